/*
 * Declares the printed lists of parties and movement types, which take their rows by value so
 * callers can move them in.
 */
#pragma once

#include "common/data/dictionary.h"
#include "platform/print/report.h"

print::Report client_list(std::vector<IN_CLIE> clients);
print::Report supplier_list(std::vector<IN_PROV> suppliers);
print::Report staff_list(std::vector<IN_PERSO> staff);
print::Report entry_type_list(std::vector<IN_TENT> types);
print::Report exit_type_list(std::vector<IN_TSAL> types);
