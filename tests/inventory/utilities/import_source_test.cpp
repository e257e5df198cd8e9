#include "inventory/utilities/screens/table_import_screen.h"
#include "platform/dbf/journal.h"
#include "tests/driver/inventory_test.h"
#include "tests/support/faulty_disk.h"

namespace {

using namespace testing;

using Files = std::map<QString, QByteArray>;

Files files_in(const QString& folder, const QStringList& masks = {}) {
    Files files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(masks, QDir::Files | QDir::Hidden))
        files[file.fileName()] = read_file(file.filePath());
    return files;
}

/// A year, and a copy of it with items of its own that *Importa Datos* may be pointed at.
class ImportSource : public InventoryTest {
protected:
    ImportSource() {
        add<IN_ITEMS>({{.cod_prod = "PROPIO", .nom_prod = "DEL AÑO"}});
        let_go();
        copy_year_to(elsewhere.path());
    }

    void copy_year_to(const QString& source) {
        QDir().mkpath(source);
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.DBF", "*.CDX", "*.FPT"}, QDir::Files))
            QFile::copy(file.filePath(), source + '/' + file.fileName());
        Tables(source).write<IN_ITEMS>(
            [](Write& write) { write.append(IN_ITEMS{.cod_prod = "SECRETO", .nom_prod = "PRIVADO"}); });
    }

    QString import_from(const QString& typed) {
        open(table_import_screen());
        clerk.fill("txtrutae_", typed);
        clerk.click("Command3");
        QString told = clerk.take_message();
        if (clerk.window() == "in_ddos") clerk.click("Command1");
        return told;
    }

    ScratchFolder elsewhere; ///< another user's, outside the drive
};

} // namespace

// Another user makes a folder of the drive a link to a folder of the clerk's own, outside the shared tree:
// following it would copy private tables into the year, where the whole group reads them.
TEST_F(ImportSource, ALinkInTheDriveIsRefusedAndNothingIsCopied) {
    const QString link = drive.filePath("RESPALDO");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    const Files year = files_in(folder, {"IN_*"}), source = files_in(elsewhere.path());

    EXPECT_THAT(import_from(R"(\RESPALDO\)"),
                AllOf(HasText("No se usa la carpeta " + link), HasText("enlace")));
    EXPECT_TRUE(files_in(folder, {"IN_*"}) == year);
    EXPECT_TRUE(files_in(elsewhere.path()) == source);

    // The clerk's own folders outside the drive are the clerk's to link.
    const QString own = elsewhere.filePath("mio");
    ASSERT_TRUE(QFile::link(elsewhere.path(), own));
    EXPECT_THAT(import_from(own + '/'), HasText("COPIA CONCLUIDA"));
    EXPECT_THAT(Tables(folder).table<IN_ITEMS>().all(), Contains(Field(&IN_ITEMS::cod_prod, "SECRETO")));
}

// A save that was cut short in the source folder is that folder's to finish: the import reads the source
// only, and refuses it, naming it.
TEST_F(ImportSource, ASourceWithAnUnfinishedSaveIsRefusedAndLeftAsItIs) {
    const QString source = drive.filePath("FUENTE");
    copy_year_to(source);
    {
        FaultyDisk disk(source.toStdString());
        bool journal_written = false;
        disk.plan = [&](std::string_view call, const std::string& file) -> std::optional<dbf::os::Fault> {
            if (call == "flush" && file.ends_with(dbf::journal_name)) journal_written = true;
            if (call == "write" && journal_written && !file.ends_with(dbf::journal_name))
                return dbf::os::Fault::other;
            return std::nullopt;
        };
        EXPECT_THROW(
            Tables(source).write<IN_ITEMS>([](Write& write) { write.append(IN_ITEMS{.cod_prod = "A"}); }),
            Failure);
    }
    const Files year = files_in(folder, {"IN_*"}), before = files_in(source);
    ASSERT_TRUE(before.contains(dbf::journal_name));

    EXPECT_THAT(import_from(source + '/'), AllOf(HasText(source), HasText("grabación sin terminar")));
    EXPECT_TRUE(files_in(folder, {"IN_*"}) == year);
    EXPECT_TRUE(files_in(source) == before);
}
