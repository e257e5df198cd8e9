/*
 * Reads, stores and replaces the daily values of two calendars through one set of templates, each
 * picked by a pointer to the value field, from which the row type follows. Lookups go through
 * Tables and changes through the caller's Write. The previous year's UFV is no day of its own but
 * a field repeated in the UFV records.
 */
#include "common/data/rates.h"

namespace {

// `Value` is the field that tells the two calendars apart.

template <auto Value, class Row = dbf::RowOf<Value>>
dbf::TypeOf<Value> value_of(const Tables& tables, Date date) {
    const auto day = tables.table<Row>().template find<&Row::fecha>(date);
    return day ? (*day).*Value : 0;
}

template <auto Value, class Row = dbf::RowOf<Value>>
void store(Write& write, Date date, dbf::TypeOf<Value> value) {
    if (const auto day = write.table<Row>().template find<&Row::fecha>(date)) {
        // Only the value field is set, so the rest of the day's record, such as ufv_gesant, stays.
        write.set<Value>(day->record, value);
    } else {
        Row added{.fecha = date};
        added.*Value = value;
        write.append(added);
    }
}

template <auto Value, class Row = dbf::RowOf<Value>>
LeftOut replace(Write& write, const QString& source_path, std::string_view value_field, Period year) {
    // The file is brought in whole first, with just these two fields, and the rewrite below then
    // drops what does not belong.
    write.import_file(QString::fromLatin1(Row::table), source_path, {"fecha", value_field});
    LeftOut left_out;
    write.rewrite<Row>([&](const EditedRecord<Row>& day) {
        const Date date = day.template get<&Row::fecha>();
        // The first reason that fits is the only one counted, so total() counts no record twice: a
        // 0 dated in another year adds to of_another_year alone.
        int* const why = !date.isValid()                    ? &left_out.without_date
                         : !year.contains(date)             ? &left_out.of_another_year
                         : !(day.template get<Value>() > 0) ? &left_out.without_value
                                                            : nullptr;
        if (why) ++*why;
        return why == nullptr;
    });
    return left_out;
}

} // namespace

Decimal<5> rate_of(const Tables& tables, Date date) {
    return value_of<&CN_TC::tc>(tables, date);
}

Decimal<5> latest_rate(const Tables& tables, Date date) {
    Decimal<5> latest;
    for (const CN_TC& day : tables.table<CN_TC>().ordered<&CN_TC::fecha>()) {
        // Days come in date order, so the last one to pass wins: with 6.96 on the 1st and 0 on the
        // 2nd, the 3rd gets 6.96.
        if (day.fecha <= date && day.tc > 0) latest = day.tc;
    }
    return latest;
}

Decimal<6> ufv_of(const Tables& tables, Date date) {
    return value_of<&CN_UFV::ufv>(tables, date);
}

Decimal<6> previous_year_ufv(const Tables& tables) {
    // Any record would do, since store_previous_year_ufv writes the same value into all of them.
    const auto first = tables.table<CN_UFV>().first();
    return first ? first->ufv_gesant : 0;
}

void store_rate(Write& write, Date date, Decimal<5> rate) {
    store<&CN_TC::tc>(write, date, rate);
}

void store_ufv(Write& write, Date date, Decimal<6> ufv) {
    store<&CN_UFV::ufv>(write, date, ufv);
}

void store_previous_year_ufv(Write& write, Decimal<6> ufv) {
    // With no days in the calendar this stores nothing, and previous_year_ufv goes on giving 0.
    for (const auto& day : write.table<CN_UFV>().all()) write.set<&CN_UFV::ufv_gesant>(day.record, ufv);
}

LeftOut replace_rates(Write& write, const QString& source_path, Period year) {
    return replace<&CN_TC::tc>(write, source_path, "tc", year);
}

LeftOut replace_ufvs(Write& write, const QString& source_path, Period year) {
    return replace<&CN_UFV::ufv>(write, source_path, "ufv", year);
}
