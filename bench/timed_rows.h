#pragma once

// The rows that are times. docs/benchmark.md says what each one takes in.

#include "bench/measure.h"
#include "bench/sqlite_year.h"
#include "bench/year.h"

// Against SQLite, which was loaded from the same year.
Measurement time_save(const Year& year, SqliteYear& sqlite);
Measurement time_search(const Year& year, SqliteYear& sqlite);
Measurement time_summary(const Year& year, SqliteYear& sqlite);
Measurement time_balance(const Year& year, SqliteYear& sqlite);

Measurement time_save_growth(const Year& year, const Year& small_year);

// Against reading or copying the table of lines.
Measurement time_open_documents(const Year& year);
Measurement time_kardex(const Year& year);
Measurement time_listing(const Year& year);
Measurement time_modify(const Year& year);
Measurement time_recompute(const Year& year);
