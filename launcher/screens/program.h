#pragma once

#include <QString>

/// The launcher, from its splash window to its end: the chooser, the chosen year's inventory program, and the
/// chooser again. Returns the process's exit status.
int run_launcher(const QString& root_folder, const QString& splash_caption = {});
