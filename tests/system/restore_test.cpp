/*
 * Backs up a company that has traded, imports the copy into a newly created one and compares ten
 * reports text by text, then saves new documents to see that the numbering carries on. The first
 * set of reports has to be taken before the clerk leaves the first company, because the second set
 * is compared with it.
 */
#include "tests/system/firm.h"

namespace {

class Restore : public Firm {
protected:
    // Positions count: the test looks for 6,271.250 in the second text, so that two equally empty
    // sets of reports cannot pass.
    QStringList reports() {
        return {kardex_of("CEM"),
                report("in_rkard", "in_Rkard"),
                report("in_eys", "in_ORD_I"),
                report("in_e_s_p", "in_ent_p", "Command2"),
                report("in_rventas", "in_rventas", "Command2"),
                report("in_orden", "IN_ORDEN", "cmd_print"),
                report("in_ventas", "IN_Ventas", "cmd_print"),
                report("in_oc", "IN_OC", "cmd_print"),
                report("in_item3", "in_items", "cmd_print"),
                report("in_clie", "IN_CLIE", "cmd_VER")};
    }

    void back_up_into(const QString& unpacked) {
        choose_option("cn_backn");
        clerk.click("CMDCopy_ahora");
        EXPECT_THAT(clerk.take_message(), HasText("COPIA CONCLUIDA"));
        const QFileInfoList archives = QDir(folder + "/BACKUP").entryInfoList(QDir::Files);
        // The next line unpacks archives[0], so there must be exactly one archive to choose from.
        ASSERT_EQ(archives.size(), 1);
        output_of("unzip", {"-q", archives[0].filePath(), "-d", unpacked});
    }

    void import_from(const QString& source) {
        choose_option("in_ddos");
        clerk.fill("txtrutae_", source);
        clerk.click("Command3");
        clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    }
};

TEST_F(Restore, ABackupImportedIntoANewCompanyGivesTheSameReportsAndWorkGoesOn) {
    create_company();
    enter("01-EMPRE/2016");
    trade_for_a_year();
    const QStringList original = reports();
    EXPECT_THAT(original[1], HasText("6,271.250"));
    back_up_into(drive.filePath("RESPALDO"));
    leave_without_backup();

    create_company();
    enter("02-EMPRE/2016");
    import_from(R"(\RESPALDO\)");
    EXPECT_THAT(reports(), testing::ElementsAreArray(original));

    // The numbers expected here are all above 1, because each kind of document goes on from those
    // imported.
    EXPECT_EQ(save_entry({{"CLAVO", "25", "260"}}), "3");
    EXPECT_EQ(save_exit({{"CEM", "1"}}), "3");
    EXPECT_EQ(save_sale({{"FE", "5", "95"}}), "4");
    EXPECT_EQ(save_order({"CEM", "200", "11000"}), "2");
    EXPECT_EQ(save_proforma("Colegio Bolívar", "99002", {"CEM", "8", "72"}), "2");
    const IN_GLOSA sale = stored<IN_GLOSA>().back();
    EXPECT_EQ(std::tuple(sale.no_corre, sale.no_venta), std::tuple(7, 2));
}

} // namespace
