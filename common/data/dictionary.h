#pragma once

// Every table of a fiscal-year folder, and the register of companies. docs/data-dictionary.md says who
// writes each one.

#include "common/data/catalogue_tables.h"
#include "common/data/company_tables.h"
#include "common/data/movement_tables.h"
#include "common/data/party_tables.h"
#include "common/data/pending_tables.h"
#include "common/data/settings_tables.h"

#include <tuple>

/// The tables that declare orders, so that their indexes stay current also when they are named at run time.
using OrderedTables = std::tuple<IN_ITEMS, IN_CATE, IN_UNID, EMPRESAS, IN_CLIE, IN_PROV, IN_PERSO,
                                 IN_PROYECTO, IN_TENT, IN_TSAL, CN_TC, CN_UFV>;
