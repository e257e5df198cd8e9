#pragma once

#include <QString>

/// The launcher, from its splash window to its end: the chooser, the chosen year's inventory program, and the
/// chooser again. The root folder and the inventory program are those of the installation whose programs are
/// in `programs_folder`. Returns the process's exit status.
int run_launcher(const QString& programs_folder, const QString& splash_caption = {});
