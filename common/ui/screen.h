#pragma once

#include "common/data/globals.h"
#include "common/data/tables.h"
#include "common/ui/form.h"
#include "platform/print/report.h"

/// What a screen lends to its parts and look-ups.
struct Context {
    Globals& globals;
    Tables& tables;
    Form* form;

    /// The same, for what stands inside a look-up.
    Context within(Form& other) const { return {globals, tables, &other}; }
};

/// A working screen of the inventory program. The shell opens one at a time, with menu and toolbar
/// disabled until it is gone; its tables close with it.
class Screen : public Form {
public:
    Screen(Globals& globals, QWidget* main_window, const Look& look);

    Context context() { return {globals, tables, this}; }

protected:
    Globals& globals;
    Tables tables;
};

using ScreenMaker = std::function<Screen*(Globals&, QWidget* main_window)>;

/// For a screen whose constructor takes the global values, the main window and then `arguments`.
template <class AnyScreen, class... Arguments>
ScreenMaker maker(Arguments... arguments) {
    return [=](Globals& globals, QWidget* main_window) {
        return new AnyScreen(globals, main_window, arguments...);
    };
}

void preview(const Context& context, const print::Report& report);
/// The preview, and when it is closed the printer dialog.
void preview_then_print(const Context& context, const print::Report& report);

/// Starts the calculator without waiting for it, or says that there is none.
void open_calculator(QWidget* parent);
