#pragma once

// The exchange rates or the UFV values of a fiscal year, as 31 days by 12 months.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

#include <array>

struct CalendarRow {
    int dia = 0;
    std::array<Decimal<6>, 12> mm; ///< January first, whatever month the year starts in

    Decimal<6>& in(int month) { return mm.at(month - 1); }
    Decimal<6> in(int month) const { return mm.at(month - 1); }
};

using Calendar = std::vector<CalendarRow>;

/// The twelve months in the order of the fiscal year.
std::array<int, 12> months_of(Period year);
QString month_name(int month);
/// The empty date when that month has no such day.
Date date_in(Period year, int day, int month);

Calendar rate_calendar(Tables& tables, Period year);
Calendar ufv_calendar(Tables& tables, Period year);

/// What the screen loaded, and what the user made of it. Where the two agree, whatever another user has
/// stored meanwhile is left alone.
template <class T>
struct Edited {
    T loaded;
    T typed;
};

// A day that the user changed and another user changed too since the screen loaded it refuses the whole
// save, and names that day.

/// Every day of the year gets a record. A 0 takes the day's rate away; a negative cell is passed over.
Verdict save_rates(Tables& tables, Period year, const Edited<Calendar>& rates);
/// Only values above 0 are stored.
Verdict save_ufvs(Tables& tables, Period year, const Edited<Calendar>& ufvs,
                  Edited<Decimal<6>> previous_year);

/// The calendar as `load` reads it now, with what the user typed where another user has not changed the day
/// since: what a refused save shows again.
Calendar as_stored(Tables& tables, Period year, const Edited<Calendar>& calendar,
                   Calendar (*load)(Tables&, Period));

// Both replace the whole calendar by this year's values in a previous edition's folder. The answer says
// how many records of the file were left out, and why; it is empty when none was.
Outcome<QString> import_rates(Tables& tables, Period year, const QString& folder);
Outcome<QString> import_ufvs(Tables& tables, Period year, const QString& folder);
