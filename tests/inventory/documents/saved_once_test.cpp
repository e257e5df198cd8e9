#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"
#include "tests/support/faulty_disk.h"

namespace {

using dbf::os::Fault;

/// A base, so that the disk outlives the program that has files open on it.
struct OwnDisk {
    std::optional<FaultyDisk> disk;
};

struct SavedOnce : OwnDisk, Warehouse {
    /// Saves a second entry while that call fails on that file, from the moment the journal holds the entry.
    void save_failing(std::string_view failing_call, const std::string& failing_file) {
        store(
            Movement::entry,
            document(Movement::entry, {{.cod_prod = "FE", .cantidad = 1, .imp_fac_bs = 1, .importe_bs = 1}}));
        start();
        log_in();
        disk.emplace(folder.toStdU16String());
        open(entry_screen());
        clerk.click("cmd_new");
        clerk.fill("txtNo_Fact", "2");
        clerk.click_cell(0, 0);
        clerk.type("CEM\n3\n100\n");
        disk->plan = [=, safe = false](std::string_view call, const std::string& file) mutable {
            safe = safe || (call == "flush" && file.ends_with(".JNL"));
            return safe && call == failing_call && file.ends_with(failing_file) ? std::optional(Fault::denied)
                                                                                : std::nullopt;
        };
        save();
    }

    void expect_closed_and_stored() {
        EXPECT_EQ(clerk.window(), "main");
        disk->plan = {};
        let_go();
        EXPECT_EQ(stored<IN_GLOSA>().size(), 2);
        EXPECT_EQ(item("CEM").cantidad, 3);
    }
};

TEST_F(SavedOnce, WhenTheEntryCannotBeShownAfterwards) {
    save_failing("read", "IN_PROV.DBF");
    EXPECT_THAT(clerk.take_message(), HasText("IN_PROV"));
    clerk.expect_message("Datos Grabados  ", "Inventario");
    expect_closed_and_stored();
}

TEST_F(SavedOnce, WhenTheEntryWaitsInTheJournal) {
    save_failing("write", "IN_TRANS.DBF");
    EXPECT_THAT(clerk.take_message(), HasText("no los grabe otra vez"));
    expect_closed_and_stored();
}

} // namespace
