/*
 * Judges a save by walking the record's values in the order given and stops at the first conflict,
 * which two small helpers put into words for the clerk.
 */
#include "common/data/merge.h"

namespace {

/// A label as a box shows it, without the colon that follows it there.
QString bare(QString label) {
    // Trimming again after each colon turns "Total : : " into "Total".
    label = label.trimmed();
    while (label.endsWith(':')) label = label.chopped(1).trimmed();
    return label;
}

QString now_reads(const Reading& reading) {
    const QString text = as_shown(reading.stored, reading.showing);
    return text.isEmpty() ? QString("Ahora está en blanco.") : "Ahora dice: " + text;
}

} // namespace

Verdict overtaken(std::span<const Reading> readings, const QString& title) {
    const auto moved = [](const Reading& reading) { return reading.stored != reading.shown; };
    for (const Reading& changed : readings) {
        // A value that the clerk left alone starts no conflict by itself, only as a member of a
        // changed value's group.
        if (!changed.changed()) continue;
        for (const Reading& reading : readings) {
            // Comparing addresses finds the very same element, so values of group 0 are never
            // judged with one another.
            const bool together =
                &reading == &changed || (changed.group != 0 && reading.group == changed.group);
            // With 5 shown and 7 typed, a stored 6 refuses the save, and so does a stored 7; a
            // stored 5 lets it pass.
            if (together && moved(reading)) {
                const Reading& told = reading.showing.on_screen ? reading : changed;
                return Refusal{.text = "Otro usuario cambió «" + bare(told.label) +
                                       "» mientras usted lo editaba.\n" + now_reads(told) +
                                       "\nNo se grabó nada. Se muestra como está guardado: vuelva a hacer "
                                       "su cambio.",
                               .title = title,
                               .icon = Icon::exclamation,
                               .overtaken = true};
            }
        }
    }
    return {};
}
