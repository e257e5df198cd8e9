#pragma once

// Every table of a fiscal-year folder, and the register of companies. docs/data-dictionary.md says who
// writes each one.

#include "common/data/catalogue_tables.h"
#include "common/data/company_tables.h"
#include "common/data/movement_tables.h"
#include "common/data/party_tables.h"
#include "common/data/pending_tables.h"
#include "common/data/settings_tables.h"
