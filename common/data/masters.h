#pragma once

// The rules of the code-and-name masters: categories, units, parties, movement types. A record's code is
// proposed by the screen, given when the record is stored, and never changes; no record is deleted.

#include "common/data/next_code.h"
#include "common/data/tables.h"

/// `sw_op`: what an open panel does.
enum class Operation { none, add, modify, remove };

inline const QString master_title = QStringLiteral("Entra de datos");
inline const QString master_added_text = QStringLiteral("     Datos ingresados  ");

/// What an add is told when another user stored the code that its panel showed first.
inline QString code_given_text(const QString& shown, const QString& given) {
    return "Otro usuario grabó antes el Código " + shown + ".\nEste registro se grabó con el Código " +
           given + ".";
}
inline QString code_given_text(Whole shown, Whole given) {
    return code_given_text(QString::number(shown), QString::number(given));
}

template <class Row>
struct MasterRules {
    Whole Row::*code;
    QString Row::*name; ///< the one text that must not be blank
    /// For codes that are counted within a parent record.
    Whole Row::*parent = nullptr;
    /// Runs before the checks that all masters share, and again on an added record once it has its code.
    std::function<Verdict(const Row&, Operation)> first_check;

    bool same_parent(const Row& a, const Row& b) const { return !parent || a.*parent == b.*parent; }
    bool same_key(const Row& a, const Row& b) const { return a.*code == b.*code && same_parent(a, b); }

    /// Every record, in code order.
    std::vector<Row> all(Tables& tables) const {
        const auto stored = tables.table<Row>().all();
        std::vector<Row> rows(stored.begin(), stored.end());
        std::ranges::stable_sort(
            rows, {}, [this](const Row& row) { return std::pair(parent ? row.*parent : 0, row.*code); });
        return rows;
    }

    std::vector<Stored<Row>> with_key_of(Table<Row>& table, const Row& row) const {
        return table.where([&](const Row& other) { return same_key(other, row); });
    }

    /// Outside a write, only a proposal.
    Whole next_code(Table<Row>& table, const Row& row) const {
        return ::next_code(table, code, [&](const Row& other) { return same_parent(other, row); });
    }
    Whole next_code(Tables& tables, const Row& row) const { return next_code(tables.table<Row>(), row); }

    /// Adds `row` under the next free code, which it then holds, or runs `rewrite` on each stored record
    /// with its key, also given the first, which the panel showed, so that a modification changes only the
    /// fields that its panel shows. A refusal of `rewrite` refuses the whole save, and so does a record that
    /// is gone.
    Verdict save(Tables& tables, Row& row, Operation operation, const QString& name_box,
                 const std::function<Verdict(Row& stored, const Row& first)>& rewrite) const {
        if (auto refusal = first_check ? first_check(row, operation) : Verdict{}) return refusal;
        if (row.*code == 0) return Refusal{"Ingrese el Código ", master_title};
        if ((row.*name).trimmed().isEmpty())
            return Refusal{"Ingrese el nombre ", master_title, Icon::none, name_box};
        return tables.write<Row>([&](Write& write) -> Verdict {
            if (operation == Operation::add) {
                row.*code = next_code(write.table<Row>(), row);
                if (auto refusal = first_check ? first_check(row, operation) : Verdict{}) return refusal;
                write.append(row);
                return {};
            }
            auto stored = with_key_of(write.table<Row>(), row);
            if (stored.empty()) {
                return Refusal{
                    QString("El Código %1 fue borrado por otro usuario.\nNo se grabó nada.").arg(row.*code),
                    master_title, Icon::exclamation};
            }
            const Row first = stored.front();
            for (auto& record : stored) {
                if (auto refusal = rewrite(record, first)) return refusal;
                write.update(record);
            }
            return {};
        });
    }
};
