#pragma once

#include "common/ui/screen.h"
#include "inventory/documents/rules/group_exit.h"

/// `in_bagrupo`: a group built from nothing, its shares dated `date`. Nothing after "Cancelar".
std::optional<GroupExit> build_group(const Context& caller, Date date);

/// The same form, only to look at a saved group and print it.
void view_group(const Context& caller, const Document& saved);
