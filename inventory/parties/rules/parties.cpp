/*
 * Searches projects by name or number, and holds the rules for adding a supplier or a movement
 * type. Both searches read the projects through `project_rules` and then erase those that do not
 * match.
 */
#include "inventory/parties/rules/parties.h"

#include "base/text.h"

bool name_holds(const QString& name, const QString& wanted) {
    return upper(name).contains(wanted);
}

std::vector<IN_PROYECTO> projects_named(Tables& tables, const QString& wanted) {
    auto projects = project_rules.all(tables);
    std::erase_if(projects,
                  [&](const IN_PROYECTO& project) { return !name_holds(project.nom_proyec, wanted); });
    return projects;
}

std::vector<IN_PROYECTO> projects_numbered(Tables& tables, const QString& digits) {
    auto projects = project_rules.all(tables);
    std::erase_if(projects, [&](const IN_PROYECTO& project) {
        // The digits may stand anywhere in the number: "12" keeps 12, 120 and 312. An empty text
        // keeps every project.
        return !QString::number(project.no_proyec).contains(digits);
    });
    return projects;
}

Verdict add_supplier(Tables& tables, IN_PROV& supplier, const QString& name_box) {
    return supplier_rules.save(tables, supplier, Operation::add, name_box, {});
}

Verdict check_type_code(Whole code, Operation operation) {
    constexpr Whole highest = 99; // `no_tmov` has two digits
    // 99 is still accepted and 100 is refused, but only when adding.
    if (operation != Operation::add || code <= highest) return {};
    return Refusal{
        QString("No se pueden adicionar más tipos: el código no puede ser mayor a %1").arg(highest),
        master_title, Icon::stop};
}
