#pragma once

// A save over a record that a screen showed. The screen hands over each value as it read it and as the clerk
// left it, with how it showed it; inside the save's write, the value as stored now joins them. The clerk
// changed a value only by leaving it otherwise than the screen showed it (showing.h). Where a value that the
// clerk changed, or one that belongs with it, reads otherwise than the screen read it, another user got
// there first: the save is refused whole and names that value, as the screen shows it. Otherwise only the
// clerk's changes are written, onto the record as stored, so what another user changed elsewhere stands.

#include "base/value.h"
#include "common/data/refusal.h"
#include "common/data/showing.h"

#include <span>
#include <vector>

/// One value of a record: as the screen read it, as the clerk left it and as it is stored now.
struct Reading {
    QString label; ///< as the screen names it to the clerk
    Value shown;
    Value typed;
    Value stored;
    /// Values of one group other than 0 mean something only together, and are judged as one.
    int group = 0;
    /// How the screen showed it: the clerk changed it only by leaving it otherwise.
    Showing showing = {};

    bool changed() const { return left_otherwise(shown, typed, showing); }
};

/// How a value of a record is read for the judgement: a number, a text or a date.
template <class T>
Value reading_of(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value{QString(value ? "Sí" : "No")};
    } else {
        return Value{value};
    }
}

template <class T>
Reading reading(const QString& label, const T& shown, const T& typed, const T& stored, int group = 0,
                const Showing& showing = {}) {
    return {label, reading_of(shown), reading_of(typed), reading_of(stored), group, showing};
}

/// The refusal of a save that another user overtook: the first value that the clerk changed, or of its
/// group, that no longer reads as shown, as the screen shows it; a value of the group that the screen does
/// not show is told by the one that the clerk changed. Nothing when the clerk's changes may go onto the
/// stored record.
Verdict overtaken(std::span<const Reading> readings, const QString& title = "Inventarios");

/// Whether the refusal says that another user changed what the screen showed, which it must show again.
inline bool is_overtaken(const Verdict& verdict) {
    return verdict && verdict->overtaken;
}
