/*
 * Loads, saves and imports a fiscal year's exchange rates and UFV values as a grid of 31 days by
 * twelve months. A save compares each changed day as loaded, as typed and as stored now, and
 * refuses everything before writing if another user got to one of them. The comparison and the
 * storing share one write. After a refusal, as_stored() merges the typed values into a fresh
 * reading. An import replaces the table from a file in another folder and reports the records it
 * left out.
 */
#include "inventory/utilities/rules/calendar.h"

#include "common/data/merge.h"
#include "common/data/rates.h"
#include "inventory/utilities/rules/import_refusals.h"
#include "inventory/utilities/rules/imported_keys.h"
#include "platform/desktop/drive.h"

namespace {

constexpr int longest_month = 31;

template <class Row, class Figure>
Calendar calendar_of(Tables& tables, Period year, Figure Row::*figure) {
    Calendar calendar;
    // All 31 rows are made whatever the table holds, so day d is always at index d - 1. The
    // functions below index the loaded calendar that way.
    for (int day = 1; day <= longest_month; ++day) calendar.push_back({day});
    for (const Row& day : tables.table<Row>().all()) {
        // A cell knows only its day and month, so a record of 5 March from another year would
        // overwrite this year's figure. The check on validity also keeps both indexes in range.
        if (day.fecha.isValid() && year.contains(day.fecha))
            calendar[day.fecha.day() - 1].in(day.fecha.month()) = day.*figure;
    }
    return calendar;
}

/// Visits the cells that stand for a real date.
template <class Visit>
void for_each_day(Period year, const Edited<Calendar>& calendar, Visit visit) {
    for (const CalendarRow& row : calendar.typed) {
        for (int month = 1; month <= 12; ++month) {
            const Date date = date_in(year, row.dia, month);
            // The loaded row is found by day number, not by position, so the typed rows may come
            // in another order but the loaded ones may not.
            if (date.isValid())
                visit(date, row.in(month), row.in(month) != calendar.loaded[row.dia - 1].in(month));
        }
    }
}

/// The days that the user changed, each as the screen loaded it, as typed and as stored now, with the
/// decimals of `StoredOn`'s figures. A day stands alone: its value means nothing for another.
template <class StoredOn>
std::vector<Reading> changed_days(Period year, const Edited<Calendar>& calendar, const QString& label,
                                  StoredOn stored_on) {
    using Figure = decltype(stored_on(Date{}));
    // As the calendar shows a day: a day without a figure is a blank cell.
    Showing showing{.mask = Mask{}, .blank_zero = true};
    // Messages then show as many decimals as the table's figure has, not the six of a cell.
    showing.mask->decimals = Figure::decimals;
    std::vector<Reading> days;
    for_each_day(year, calendar, [&](Date date, Decimal<6> typed, bool touched) {
        const Decimal<6> loaded = calendar.loaded[date.day() - 1].in(date.month());
        // A negative cell is never stored, so it cannot clash with another user's change and is
        // left out. The others are rounded to the stored figure's decimals, because extra decimals
        // in a cell would look like a difference.
        if (touched && typed >= 0)
            days.push_back(reading(label + date_text(date), rounded<Figure::decimals>(loaded),
                                   rounded<Figure::decimals>(typed), stored_on(date), 0, showing));
    });
    return days;
}

QString in_brackets(const QString& folder) {
    return "( " + folder + " )";
}

} // namespace

std::array<int, 12> months_of(Period year) {
    std::array<int, 12> months{};
    // For a year that starts in April, position 0 gives (4 - 1 + 0) % 12 + 1 = 4, and position 9
    // gives 12 % 12 + 1 = 1, January.
    for (int at = 0; at < 12; ++at) months[at] = (year.first.month() - 1 + at) % 12 + 1;
    return months;
}

QString month_name(int month) {
    return nom_mesy({2000, month, 1});
}

Date date_in(Period year, int day, int month) {
    // In a year from April 2023 to March 2024, May falls in 2023 and February in 2024. When the
    // year starts in January, every month takes the first year.
    return {month >= year.first.month() ? year.first.year() : year.last.year(), month, day};
}

Calendar rate_calendar(Tables& tables, Period year) {
    return calendar_of(tables, year, &CN_TC::tc);
}

Calendar ufv_calendar(Tables& tables, Period year) {
    return calendar_of(tables, year, &CN_UFV::ufv);
}

Verdict save_rates(Tables& tables, Period year, const Edited<Calendar>& rates) {
    return tables.write<CN_TC>([&](Write& write) -> Verdict {
        const auto days = changed_days(year, rates, "Tipo de Cambio del ",
                                       [&](Date date) { return rate_of(tables, date); });
        if (auto refusal = overtaken(days)) return refusal;
        for_each_day(year, rates, [&](Date date, Decimal<6> rate, bool touched) {
            // An untouched day is written only when it has no record yet, which is how each day of
            // the year comes to have one. An untouched day with a record is left as it is, since
            // another user may have changed it.
            if (rate < 0 || (!touched && write.table<CN_TC>().find<&CN_TC::fecha>(date))) return;
            store_rate(write, date, rounded<5>(rate));
        });
        return {};
    });
}

Verdict save_ufvs(Tables& tables, Period year, const Edited<Calendar>& ufvs,
                  Edited<Decimal<6>> previous_year) {
    return tables.write<CN_UFV>([&](Write& write) -> Verdict {
        auto days = changed_days(year, ufvs, "UFV del ", [&](Date date) { return ufv_of(tables, date); });
        // The index of the day before the year begins, 31 March for a year starting on 1 April,
        // goes through the same check as the days, so a clash there also refuses the whole save.
        days.push_back(reading("Indice UFV de Fecha " + date_text(year.first.addDays(-1)),
                               previous_year.loaded, previous_year.typed, previous_year_ufv(tables)));
        if (auto refusal = overtaken(days)) return refusal;
        const bool touched_previous = previous_year.typed != previous_year.loaded;
        // This value is written back in either case. If the user left it alone, the one stored now
        // is taken instead of the one loaded, so that another user's change is not undone.
        const Decimal<6> previous = touched_previous ? previous_year.typed : previous_year_ufv(tables);
        for_each_day(year, ufvs, [&](Date date, Decimal<6> ufv, bool touched) {
            if (touched && ufv > 0) store_ufv(write, date, ufv);
        });
        store_previous_year_ufv(write, previous);
        return {};
    });
}

Calendar as_stored(Tables& tables, Period year, const Edited<Calendar>& calendar,
                   Calendar (*load)(Tables&, Period)) {
    Calendar shown = load(tables, year);
    for_each_day(year, calendar, [&](Date date, Decimal<6> typed, bool touched) {
        const Decimal<6> loaded = calendar.loaded[date.day() - 1].in(date.month());
        Decimal<6>& cell = shown[date.day() - 1].in(date.month());
        // A stored value that still equals the loaded one gives way to the typed one. With 6.96
        // loaded and 6.97 typed, a stored 6.96 shows as 6.97, but a stored 6.98 stays, so the user
        // sees the other change.
        if (touched && cell == loaded) cell = typed;
    });
    return shown;
}

namespace {

QString told(const LeftOut& left_out, Period year) {
    if (left_out.total() == 0) return {};
    QStringList why;
    const auto add = [&](int count, const QString& text) {
        // Reasons without records are left out. Two records without a date and one with a value of
        // 0 read "3 (2 sin fecha, 1 con valor 0 o negativo)".
        if (count > 0) why << QString("%1 %2").arg(QString::number(count), text);
    };
    add(left_out.without_date, "sin fecha");
    add(left_out.of_another_year,
        "con fecha fuera de la gestión " + date_text(year.first) + " - " + date_text(year.last));
    add(left_out.without_value, "con valor 0 o negativo");
    return QString("Registros del archivo que no se copiaron: %1 (%2).")
        .arg(QString::number(left_out.total()), why.join(", "));
}

} // namespace

Outcome<QString> import_rates(Tables& tables, Period year, const QString& folder) {
    if (folder.isEmpty()) return no_previous_edition_given();
    // Named so that the folder stays held through both the look for the table and the copying.
    const auto held = Drive::of_year(tables.folder()).hold_typed_folder(folder);
    if (!dbf::table_exists(folder, "CN_TC")) {
        return nothing_to_import(
            "NO EXISTEN DATOS DE LA  VERSION  \"TOL-VURW\"  (Versión WINDOWS) EN LA RUTA " +
            in_brackets(folder));
    }
    const QString source = dbf::table_path(folder, "CN_TC");
    LeftOut left_out;
    tables.write<CN_TC>([&](Write& write) {
        left_out = replace_rates(write, source, year);
        check_unique_keys(write, "CN_TC", source);
    });
    return told(left_out, year);
}

Outcome<QString> import_ufvs(Tables& tables, Period year, const QString& folder) {
    if (folder.isEmpty()) return nothing_to_import("INGRESE LA RUTA (UFV) ");
    const auto held = Drive::of_year(tables.folder()).hold_typed_folder(folder);
    // CN_UFV is preferred when the folder has it. Otherwise AF_UFV is tried, and the import is
    // refused only when neither is there.
    const QString source = dbf::table_exists(folder, "CN_UFV") ? "CN_UFV" : "AF_UFV";
    if (!dbf::table_exists(folder, source))
        return nothing_to_import("NO EXISTEN DATOS EN LA RUTA " + in_brackets(folder));
    const QString source_path = dbf::table_path(folder, source);
    LeftOut left_out;
    tables.write<CN_UFV>([&](Write& write) {
        left_out = replace_ufvs(write, source_path, year);
        check_unique_keys(write, "CN_UFV", source_path);
    });
    return told(left_out, year);
}
