#pragma once

#include "inventory/documents/rules/group_exit.h"
#include "platform/print/report.h"

/// `IN_BAGRUPO`: who gets how much of a group exit, with room for each to sign.
print::Report group_list(const GroupExit& group, Date date);
