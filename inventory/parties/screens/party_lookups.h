#pragma once

// Each answers with nothing when the user leaves with "Salir".

#include "common/data/dictionary.h"
#include "common/ui/screen.h"

// For the warehouse documents. The first three can also add and modify a party.
std::optional<IN_PROV> choose_supplier(const Context& caller);
std::optional<IN_CLIE> choose_client(const Context& caller);
std::optional<IN_PERSO> choose_staff(const Context& caller);
std::optional<IN_PROYECTO> choose_project(const Context& caller);

// For purchase orders and pro-formas: read-only lists that choose by a double-click on the number.
std::optional<IN_PROV> pick_supplier(const Context& caller);
std::optional<IN_CLIE> pick_client(const Context& caller);

/// Registers a new supplier and answers with it, as it was stored.
std::optional<IN_PROV> quick_add_supplier(const Context& caller);
