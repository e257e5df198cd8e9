/*
 * Copies the full-movement table record by record into an XLS file. Headings and cells both come
 * from `for_each_field` over the same type, which keeps each value under its own heading.
 */
#include "inventory/reports/layouts/full_movement_sheet.h"

#include "base/file_names.h"
#include "inventory/reports/rules/full_movement.h"
#include "platform/sheet/xls.h"

void write_full_movement_xls(const QString& year_folder, const Drive& drive,
                             const sheet::Progress& progress) {
    // The length is passed along because a string_view need not end in a null character.
    const auto text_of = [](std::string_view name) {
        return QString::fromLatin1(name.data(), std::ssize(name));
    };
    std::vector<sheet::XlsWriter::Heading> headings;
    dbf::for_each_field<FullMovement>([&](auto field) {
        headings.push_back({text_of(field.name).toUpper(), field.width});
    });
    // Declared before the writer, so it is released only after the writer is gone.
    const auto held = drive.hold_xls_folder();
    sheet::XlsWriter writer(path_in(drive.xls_folder(), text_of(FullMovement::table) + ".XLS"), headings,
                            progress);

    // Open only for this while: an open table cannot be replaced by the next export.
    const Tables tables(year_folder);
    // Kept outside the scan so that its memory is reused from row to row.
    std::vector<Value> cells;
    tables.table<FullMovement>().scan([&](const Record<FullMovement>& record) {
        // A local row, which is why its fields can be moved into the cells.
        FullMovement row = record.row();
        cells.clear();
        dbf::for_each_field<FullMovement>(
            [&](auto field) { cells.emplace_back(std::move(row.*field.member)); });
        writer.add_row(cells);
    });
    writer.finish();
}
