#pragma once

// The calendars of exchange rates and UFV values: at most one record per day. A day without a record
// counts as one that holds 0.

#include "common/data/settings_tables.h"
#include "common/data/tables.h"

Decimal<5> rate_of(const Tables& tables, Date date);
/// The last rate above 0 on or before `date`; 0 when there is none.
Decimal<5> latest_rate(const Tables& tables, Date date);

Decimal<6> ufv_of(const Tables& tables, Date date);
/// The UFV of the last day of the previous fiscal year.
Decimal<6> previous_year_ufv(const Tables& tables);

/// These look for the day's record inside the write, so two users never both append it.
void store_rate(Write& write, Date date, Decimal<5> rate);
void store_ufv(Write& write, Date date, Decimal<6> ufv);
/// Goes into every record there is, so it comes after the days are stored.
void store_previous_year_ufv(Write& write, Decimal<6> ufv);

/// The records of a table file that a calendar did not take, by why.
struct LeftOut {
    int without_date = 0;
    int of_another_year = 0;
    int without_value = 0; ///< 0 or below
    int total() const { return without_date + of_another_year + without_value; }
};

/// Empties the calendar and fills it with the records of a table file that lie in `year` and hold a value.
LeftOut replace_rates(Write& write, const QString& source_path, Period year);
LeftOut replace_ufvs(Write& write, const QString& source_path, Period year);
