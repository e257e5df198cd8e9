#pragma once

// The party masters as their menu screens show them. The look-ups start from the same declarations.

#include "common/data/dictionary.h"
#include "common/ui/master.h"

Master<IN_CLIE> client_master();
Master<IN_PROV> supplier_master();
Master<IN_PERSO> staff_master();
