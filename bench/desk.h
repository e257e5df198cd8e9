#pragma once

#include "bench/year.h"
#include "tests/driver/clerk.h"

/// The whole inventory program, running on a year, with a clerk who has logged in.
class Desk : public Clerk {
public:
    explicit Desk(const Year& year);

    /// Chooses the menu option of that screen.
    void open(const QString& screen);
    /// Closes whatever stands before the main window.
    void close_screen();

private:
    QWidget* main_window_ = nullptr;
};
