#pragma once

// The rules of the code-and-name masters: categories, units, parties, movement types. A record's code is
// proposed by the screen and never changes, and no record is deleted.

#include "common/data/next_code.h"
#include "common/data/tables.h"

/// `sw_op`: what an open panel does.
enum class Operation { none, add, modify, remove };

inline const QString master_title = QStringLiteral("Entra de datos");
inline const QString master_added_text = QStringLiteral("     Datos ingresados  ");

template <class Row>
struct MasterRules {
    Whole Row::*code;
    QString Row::*name; ///< the one text that must not be blank
    /// For codes that are counted within a parent record.
    Whole Row::*parent = nullptr;
    /// Runs before the checks that all masters share.
    std::function<Verdict(const Row&, Operation)> first_check;
    /// What an add is told when another user stored its code first.
    Refusal code_taken{"Código  ya existente ", master_title};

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

    Whole next_code(Tables& tables, const Row& row) const {
        return ::next_code(tables.table<Row>(), code,
                           [&](const Row& other) { return same_parent(other, row); });
    }

    /// Adds `row`, or runs `rewrite` on each stored record with its key, also given the first, which the
    /// panel showed, so that a modification changes only the fields that its panel shows. A refusal of
    /// `rewrite` refuses the whole save.
    Verdict save(Tables& tables, const Row& row, Operation operation, const QString& name_box,
                 const std::function<Verdict(Row& stored, const Row& first)>& rewrite) const {
        if (auto refusal = first_check ? first_check(row, operation) : Verdict{}) return refusal;
        if (row.*code == 0) return Refusal{"Ingrese el Código ", master_title};
        if ((row.*name).trimmed().isEmpty())
            return Refusal{"Ingrese el nombre ", master_title, Icon::none, name_box};
        return tables.write<Row>([&](Write& write) -> Verdict {
            auto stored = with_key_of(write.table<Row>(), row);
            if (operation == Operation::add) {
                if (!stored.empty()) return code_taken;
                write.append(row);
            }
            const Row first = stored.empty() ? Row{} : stored.front();
            for (auto& record : stored) {
                if (auto refusal = rewrite(record, first)) return refusal;
                write.update(record);
            }
            return {};
        });
    }
};
