// The installed programs, used as on a firm's first day.

#include "tests/journey/desktop.h"

namespace {

using Files = QMap<QString, QByteArray>;

constexpr auto chooser = "Empresas y gestiones";
constexpr auto main_window = "FERRETERIA EL CONDOR     GESTION: 2016";

Files files_of(const QString& folder, const QStringList& masks = {}) {
    Files files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(masks, QDir::Files)) {
        files[file.fileName()] = read_file(file.filePath());
    }
    return files;
}

class Journey : public testing::Test {
protected:
    void install() {
        QProcess& setup = desktop.start(program_path("setup"), {drive.path()});
        desktop.wait_for("Instalación de TOL-VUR");
        desktop.type("secreto\nsecreto\n\n");
        desktop.wait_for_end(setup);
    }

    QProcess& start_launcher() {
        QProcess& launcher = desktop.start(drive.filePath("PEL-VURV/launcher"));
        desktop.wait_for(chooser);
        return launcher;
    }

    void create_company() {
        QProcess& launcher = start_launcher();
        desktop.press("alt+e");
        desktop.wait_for("ADICIÓN DE UNA NUEVA EMPRESA");
        desktop.type("ferreteria el condor\nav. arce 2020\n2441122\n1020304050\nla paz\n\n2016\n\n");
        desktop.wait_for("ADICION DE UNA NUEVA EMPRESA");
        desktop.press("alt+s");
        desktop.wait_for("Adición de una Empresa");
        desktop.press("Return");
        desktop.wait_for_end(launcher);
    }

    void open_year_and_log_in() {
        desktop.press("Return Return");
        desktop.wait_for("^TOL-VUR$");
        desktop.type("\n6.96\nadmin\nsecreto\n\n");
        desktop.wait_for(main_window);
    }

    void leave_with_a_backup() {
        desktop.press("alt+l");
        desktop.wait_for("Copia de Seguridad");
        desktop.press("alt+o");
        desktop.wait_for("Copia de Respaldo");
        desktop.press("Return");
        desktop.wait_for(chooser);
    }

    void expect_the_archive_to_hold_the_tables() {
        const QFileInfoList archives = QDir(year + "/BACKUP").entryInfoList(QDir::Files);
        ASSERT_EQ(archives.size(), 1);
        EXPECT_THAT(archives[0].fileName().toStdString(),
                    testing::MatchesRegex("IN_011601_[0-9_]{13}\\.ZIP"));
        const ScratchFolder unpacked;
        output_of("unzip", {"-q", archives[0].filePath(), "-d", unpacked.path()});

        const Files archived = files_of(unpacked.path());
        const Files masked = files_of(year, {"CN_*.DBF", "CN_*.CDX", "CN_*.FPT", "PL_*.DBF", "PL_*.CDX",
                                             "AF_*.DBF", "AF_*.CDX", "IN_*.DBF", "IN_*.CDX"});
        EXPECT_EQ(archived.keys(), masked.keys());
        EXPECT_TRUE(archived == masked);
        EXPECT_TRUE(archived["CN_EMPRESAS.DBF"].contains("FERRETERIA EL CONDOR"));
        EXPECT_TRUE(archived["CN_TC.DBF"].contains("6.96"));
    }

    ScratchFolder drive;
    QString year = drive.filePath("PEL-VURV/01-EMPRE/2016");
    Desktop desktop;
};

} // namespace

TEST_F(Journey, FromInstallationToAWorkingCompanyAndBack) {
    install();
    create_company();

    QProcess& launcher = start_launcher();
    open_year_and_log_in();
    leave_with_a_backup();
    expect_the_archive_to_hold_the_tables();

    desktop.press("alt+s");
    desktop.wait_for_end(launcher);
}
