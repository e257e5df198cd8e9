/*
 * Decides whether a folder can be imported from, and replaces the fiscal year's tables with those
 * found there. import_source turns what the user typed into a folder or a refusal; import_tables
 * then copies the tables and adapts their rows within a single write. The adapting steps work on
 * the rows just imported, so they come after the last copy.
 */
#include "inventory/utilities/rules/table_import.h"

#include "common/data/dictionary.h"
#include "inventory/utilities/rules/counters.h"
#include "inventory/utilities/rules/import_refusals.h"
#include "inventory/utilities/rules/imported_keys.h"
#include "platform/desktop/drive.h"

#include <QRegularExpression>

namespace {

// Names are trimmed and put in capitals, so "in_trans " and "IN_TRANS" in the list count once. A
// table that either folder lacks is passed over without a message.
QStringList tables_to_import(const Tables& tables, const QString& source) {
    QStringList names;
    for (const IN_DBFS& listed : tables.table<IN_DBFS>().all()) {
        const QString name = listed.campo.trimmed().toUpper();
        if (name.isEmpty() || names.contains(name)) continue;
        if (dbf::table_exists(tables.folder(), name) && dbf::table_exists(source, name)) names << name;
    }
    return names;
}

// Fills the mark only where it is 0, so rows that arrive with another value keep it.
template <class Row>
void mark_stock_control(Write& write) {
    write.rewrite<Row>([](EditedRecord<Row>& record) {
        if (record.template get<&Row::controlsin>() == 0)
            record.template set<&Row::controlsin>(with_stock_control);
    });
}

void derive_sequences(Write& write) {
    write.rewrite<IN_ITEMS>([](EditedRecord<IN_ITEMS>& item) {
        item.set<&IN_ITEMS::no_corre>(sequence_in_code(item.get<&IN_ITEMS::cod_prod>()));
    });
}

} // namespace

Outcome<QString> import_source(const Globals& globals, const QString& typed) {
    if (typed.trimmed().isEmpty()) return no_previous_edition_given();
    const QString source = globals.drive.resolve(typed, globals.folder);
    try {
        // Held until the item table has been looked for. An empty source skips the hold and falls
        // through to the refusal at the end.
        const auto held =
            source.isEmpty() ? std::vector<dbf::HeldFolder>{} : globals.drive.hold_typed_folder(source);
        if (!source.isEmpty() && dbf::table_exists(source, "IN_ITEMS")) return source;
    } catch (const Failure& failure) {
        return nothing_to_import(failure.text());
    }
    return nothing_to_import("NO EXISTEN DATOS DE LA  VERSION ANTERIOR  \"PEL-VURW\"  EN LA RUTA ( " +
                             typed.trimmed() + " )");
}

void import_tables(const QString& folder, const QString& source, const dbf::OnBusy& on_busy,
                   const dbf::Progress& progress) {
    // Another user may have put a link in the source's place since it was checked.
    const auto held = Drive::of_year(folder).hold_typed_folder(source);
    Tables tables(folder, on_busy);
    const QStringList names = tables_to_import(tables, source);
    for (const QString& name : names) tables.open(name, Access::exclusive);
    // These three are rewritten below even when the source lacks them, so they are opened whether
    // or not they are among the names.
    tables.open<IN_ITEMS, IN_TRANS_POC, IN_GLOSA_POC>(Access::exclusive);

    tables.write<IN_ITEMS, IN_TRANS_POC, IN_GLOSA_POC, IN_NTRAN, FC_CODIG>(names, [&](Write& write) {
        write.on_progress(progress);
        for (const QString& name : names) {
            write.import(name, source);
            check_unique_keys(write, name, dbf::table_path(source, name), progress);
        }
        derive_sequences(write);
        mark_stock_control<IN_TRANS_POC>(write);
        mark_stock_control<IN_GLOSA_POC>(write);
        catch_up_counters(write, progress);
    });
}

Whole sequence_in_code(const QString& cod_prod) {
    // Trimming first keeps trailing blanks from taking up the four places: "AB-0012 " gives 12.
    // "X12B7" is cut to "12B7" and gives 12, while "A7" begins with a letter and gives 0.
    static const QRegularExpression digits("^ *([0-9]+)");
    return Number::parse(digits.match(cod_prod.trimmed().right(4)).captured(1)).value_or(0).whole();
}
