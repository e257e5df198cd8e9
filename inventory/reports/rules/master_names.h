#pragma once

// What the codes on a movement stand for, read from the masters as they are now.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

#include <QHash>

using Names = QHash<Whole, QString>;

template <class Row>
Names names_in(Tables& tables, Whole Row::*code, QString Row::*name) {
    Names names;
    for (const Row& row : tables.table<Row>().all()) names.insert(row.*code, (row.*name).trimmed());
    return names;
}

/// The suppliers for entries, the clients for exits.
Names party_names(Tables& tables, Whole e_s);
/// The types of entry or of exit.
Names type_names(Tables& tables, Whole e_s);

struct StaffName {
    QString nom_emp;
    QString ap_pat;
    QString ap_mat;

    static StaffName of(const IN_PERSO& member) {
        return {member.nom_emp.trimmed(), member.ap_pat.trimmed(), member.ap_mat.trimmed()};
    }

    /// Given names first.
    QString full() const { return nom_emp + ' ' + ap_pat + ' ' + ap_mat; }
    QString surnames_first() const { return ap_pat + ' ' + ap_mat + ' ' + nom_emp; }
};

QHash<Whole, StaffName> staff_names(Tables& tables);

/// An item with its place in the catalogue. A category or sub-category without a record has no name.
struct FiledItem {
    QString nom_prod;
    Whole no_cate = 0;
    Whole no_scate = 0;
    std::optional<QString> nom_cate;
    std::optional<QString> nom_scate;
};

/// By trimmed code.
QHash<QString, FiledItem> filed_items(Tables& tables);
