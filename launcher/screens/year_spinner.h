#pragma once

#include "common/ui/boxes.h"

/// A year from 1900 to 2100, or 0 for none. Any four digits can be typed, so that a wrong year is refused
/// with a reason instead of half taken.
class YearSpinner : public Spinner {
public:
    YearSpinner() : Spinner("Spinner1", "9999") { set_bounds(first_year, last_year); }

    int year() const { return static_cast<int>(whole()); }

    bool may_leave(Leave how) override {
        if (!Spinner::may_leave(how)) return false;
        if (year() == 0 || (year() >= first_year && year() <= last_year)) return true;
        refuse(QString("El año debe estar entre %1 y %2.").arg(first_year).arg(last_year));
        selectAll();
        return false;
    }

private:
    static constexpr int first_year = 1900;
    static constexpr int last_year = 2100;
};
