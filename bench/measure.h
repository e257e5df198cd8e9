#pragma once

#include "common/data/refusal.h"

#include <chrono>
#include <functional>
#include <vector>

/// Does some work once, and answers how many milliseconds the part that counts took.
using Trial = std::function<double()>;

template <class Work>
double milliseconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// For work that counts whole.
template <class Work>
Trial timing(Work work) {
    return [work] { return milliseconds_of(work); };
}

struct Measurement {
    double ours = 0;
    double yardstick = 0;
    const char* unit = "ms";
};

/// Medians, after one round that only warms the caches. The trials take turns, so that a busy moment of the
/// machine falls on all alike. Of several ways to do the yardstick's work, the fastest counts.
Measurement compare(int rounds, const Trial& ours, const std::vector<Trial>& yardsticks);

/// Work that went wrong has no time: these end the benchmark.
void require(bool holds, const QString& complaint);
void require_accepted(const Verdict& verdict);

template <class T>
T accepted(Outcome<T> outcome) {
    require_accepted(outcome.refusal());
    return std::move(*outcome);
}

// The two yardsticks that are plain file work.
std::vector<Trial> reading(const QString& path);
Trial copying(const QString& path);
