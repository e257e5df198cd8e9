/*
 * Stops an import when a loaded table repeats a key. The name of the table selects which check
 * scans it; the scan gathers the normalised keys in a set and throws at the first one already
 * there.
 */
#include "inventory/utilities/rules/imported_keys.h"

#include "base/text.h"
#include "common/data/dictionary.h"
#include "inventory/utilities/rules/long_scan.h"

#include <QDir>
#include <set>

namespace {

QString shown(const QString& text) {
    return printable(text);
}
QString shown(Whole number) {
    return QString::number(number);
}
QString shown(const Date& date) {
    return date_text(date);
}

/// The key as the screens compare it: codes without their blanks, user names also without case.
template <auto Member>
dbf::TypeOf<Member> key_of(const Record<dbf::RowOf<Member>>& record) {
    // "A1 " and "A1" thus make one key, and for USUARIO so do "ana" and "ANA".
    const dbf::TypeOf<Member> value = record.template get<Member>();
    if constexpr (std::is_same_v<dbf::TypeOf<Member>, QString>)
        return std::is_same_v<dbf::RowOf<Member>, USUARIO> ? upper(value.trimmed()) : value.trimmed();
    else
        return value;
}

// Several members form one combined key: for IN_SCATE, (1, 2) and (2, 2) may stand together, but
// (1, 2) may not come twice.
template <auto... Members>
void refuse_repeats(Write& write, const QString& table, const QString& source_path,
                    const dbf::Progress& progress) {
    using Row = std::common_type_t<dbf::RowOf<Members>...>;
    // The caller tries its checks in turn, so those for other tables must leave here, before a
    // scan.
    if (table != QString::fromLatin1(Row::table)) return;
    std::set<std::tuple<dbf::TypeOf<Members>...>> seen;
    long_scan(write.table<Row>(), progress, [&](const Record<Row>& record) {
        // The insertion fails when an equal key is present, so the second holder of a code is the
        // one reported.
        if (seen.insert(std::tuple(key_of<Members>(record)...)).second) return;
        const QStringList fields{
            QString::fromLatin1(dbf::schema_of<Row>().fields[dbf::position_of<Members>].name)...};
        // Expands the same members as the field names, which keeps both lists in the same order.
        const QStringList values{shown(key_of<Members>(record))...};
        throw Failure(QString("El archivo %1 tiene dos veces el código %2 en %3 %4: no se puede importar.")
                          .arg(QDir::toNativeSeparators(source_path), values.join(" - "),
                               fields.size() == 1 ? "el campo" : "los campos", fields.join(", ")));
    });
}

} // namespace

// A table that matches none of these calls passes unchecked, so a new table with a unique code
// needs its own call.
void check_unique_keys(Write& write, const QString& table, const QString& source_path,
                       const dbf::Progress& progress) {
    refuse_repeats<&IN_ITEMS::cod_prod>(write, table, source_path, progress);
    refuse_repeats<&IN_CATE::no_cate>(write, table, source_path, progress);
    refuse_repeats<&IN_SCATE::no_cate, &IN_SCATE::no_scate>(write, table, source_path, progress);
    refuse_repeats<&IN_UNID::no_unid>(write, table, source_path, progress);
    refuse_repeats<&IN_CLIE::no_clie>(write, table, source_path, progress);
    refuse_repeats<&IN_PROV::no_prov>(write, table, source_path, progress);
    refuse_repeats<&IN_PERSO::no_emp>(write, table, source_path, progress);
    refuse_repeats<&IN_TENT::no_tent>(write, table, source_path, progress);
    refuse_repeats<&IN_TSAL::no_tsal>(write, table, source_path, progress);
    refuse_repeats<&USUARIO::usuario>(write, table, source_path, progress);
    refuse_repeats<&CN_TC::fecha>(write, table, source_path, progress);
    refuse_repeats<&CN_UFV::fecha>(write, table, source_path, progress);
}
