#pragma once

#include <QString>
#include <optional>

/// Asks until a sound password has been typed twice alike. Nothing when the user cancels.
std::optional<QString> ask_admin_password();
