/*
 * Looks up the names behind a header's codes, choosing the tables by the header's kind. `names_of`
 * gathers them for the vouchers, and `party_name` also serves `check_header`, which takes a blank
 * name as a missing party.
 */
#include "inventory/documents/rules/names.h"

namespace {

template <auto Code, auto Name>
QString name_of(Tables& tables, Whole code) {
    // The table follows from the record type that the key field belongs to, so a call names just
    // the two fields.
    const auto row = tables.table<dbf::RowOf<Code>>().template find<Code>(code);
    return row ? ((*row).*Name).trimmed() : QString{};
}

const QString group_name = QStringLiteral("SALIDA GRUPAL");

QString full_name(Tables& tables, Whole code) {
    // The group mark stands for no single person, so it is answered before the staff table is
    // searched.
    if (code == group_mark) return group_name;
    const auto person = tables.table<IN_PERSO>().find<&IN_PERSO::no_emp>(code);
    // `simplified` closes the double space that a blank surname would leave.
    return person ? (person->nom_emp + " " + surnames(*person)).simplified() : QString{};
}

} // namespace

QString listed_name(const IN_PERSO& person) {
    return person.ap_pat.trimmed() + " " + person.nom_emp.trimmed();
}

QString surnames(const IN_PERSO& person) {
    return person.ap_pat.trimmed() + " " + person.ap_mat.trimmed();
}

QString surnames_of(Tables& tables, Whole code) {
    if (code == group_mark) return group_name;
    const auto person = tables.table<IN_PERSO>().find<&IN_PERSO::no_emp>(code);
    return person ? surnames(*person) : QString{};
}

QString party_name(Tables& tables, const IN_GLOSA& header) {
    return header.e_s == e_s_entry ? name_of<&IN_PROV::no_prov, &IN_PROV::nom_prov>(tables, header.no_prov)
                                   : name_of<&IN_CLIE::no_clie, &IN_CLIE::nom_clie>(tables, header.no_clie);
}

HeaderNames names_of(Tables& tables, const IN_GLOSA& header) {
    // `no_tmov` and `no_fuente` point to different tables by kind: a type code of 3 is looked up
    // in `IN_TENT` for an entry and in `IN_TSAL` for an exit.
    const bool entry = header.e_s == e_s_entry;
    return {.party = party_name(tables, header),
            .type = entry ? name_of<&IN_TENT::no_tent, &IN_TENT::nom_tent>(tables, header.no_tmov)
                          : name_of<&IN_TSAL::no_tsal, &IN_TSAL::nom_tsal>(tables, header.no_tmov),
            .source =
                entry ? name_of<&CN_FUENT::no_fuente, &CN_FUENT::nom_fuente>(tables, header.no_fuente)
                      : name_of<&IN_PROYECTO::no_proyec, &IN_PROYECTO::nom_proyec>(tables, header.no_fuente),
            .authoriser = full_name(tables, header.no_empa),
            .receiver = full_name(tables, header.no_empe)};
}
