/*
 * Saves an entry while chosen disk calls fail, and checks that the clerk is told, that no table
 * changes and that the typed entry can be saved once the calls succeed. The faulty disk comes into
 * play only after log-in, and its plan decides call by call what fails. Each Trouble supplies the
 * calls, the fault and the text expected.
 */
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"
#include "tests/support/faulty_disk.h"

namespace {

using dbf::os::Fault;

struct Trouble {
    const char* name;
    std::vector<std::string_view> failing_calls;
    Fault fault;
    QString message;
};

/// A base, so that the disk outlives the program that has files open on it.
struct WithDisk {
    std::optional<FaultyDisk> disk;
};

// WithDisk comes first among the bases: they are built in this order and destroyed in reverse, so
// Warehouse goes before the disk does.
struct DiskTrouble : WithDisk, Warehouse, testing::WithParamInterface<Trouble> {
    QMap<QString, QByteArray> tables_on_disk() const {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.DBF", "*.CDX"}))
            files[file.fileName()] = read_file(file.filePath());
        return files;
    }
};

TEST_P(DiskTrouble, ASaveSaysSoLosesNothingAndWorksOnceTheDiskDoes) {
    start();
    log_in();
    const auto before = tables_on_disk();
    disk.emplace(folder.toStdU16String());
    disk->plan = [](std::string_view call, const std::string&) {
        const Trouble& trouble = GetParam();
        // An empty optional lets the call through.
        return std::ranges::count(trouble.failing_calls, call) > 0 ? std::optional(trouble.fault)
                                                                   : std::nullopt;
    };
    open(entry_screen());
    type_invoiced_header();
    clerk.type("CEM\n3\n100\nFE\n7\n10.05\n");

    save();
    EXPECT_THAT(clerk.take_message(), HasText(GetParam().message));
    // Compared byte for byte, index files included.
    EXPECT_TRUE(tables_on_disk() == before);
    EXPECT_EQ(clerk.text("txtRef"), "COMPRA DE MARZO");
    EXPECT_EQ(clerk.column(0).first(2), (QStringList{"CEM", "FE"}));

    disk->plan = {};
    save();
    clerk.expect_message("Datos Grabados  ", "Inventario");
    ASSERT_EQ(stored<IN_GLOSA>().size(), 1);
    // The refused save used up no number and did not count the stock twice.
    EXPECT_EQ(std::tuple(stored<IN_GLOSA>()[0].no_orden, item("CEM").cantidad, item("FE").importe_bs),
              std::tuple(1, 3, 8.743_d));
}

const QString disk_is_full = "No hay espacio en el disco para grabar";

INSTANTIATE_TEST_SUITE_P(
    , DiskTrouble,
    testing::Values(Trouble{"NoRoomForTheTables", {"reserve", "write"}, Fault::full, disk_is_full},
                    Trouble{"NoRoomForTheJournal", {"write"}, Fault::full, disk_is_full},
                    Trouble{"ReadOnlyFolder", {"open_to_write"}, Fault::denied, "es de sólo lectura"}),
    [](const auto& info) { return info.param.name; });

} // namespace
