#include "platform/desktop/calculator.h"
#include "platform/desktop/search_path.h"

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <array>

namespace {

constexpr auto own_calculator = "calcula";
// Elsewhere `calc` is a terminal program; only the one of Windows is wanted.
constexpr std::array calculators{own_calculator, "calc.exe",   "gnome-calculator", "kcalc",
                                 "mate-calc",    "galculator", "qalculate-gtk",    "xcalc"};

bool start(const QString& program) {
    // Started elsewhere, so that it does not keep the fiscal year's folder in use.
    return !program.isEmpty() && QProcess::startDetached(program, {}, QDir::homePath());
}

} // namespace

// Only on the search path: the working folder is the fiscal year's, which every user of the company may
// write, and a program left there would run as whoever pressed the button.
bool start_calculator() {
    return std::ranges::any_of(calculators,
                               [](const char* name) { return start(find_on_search_path(name)); });
}
