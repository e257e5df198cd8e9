/*
 * Lays out the parts of a report page that surround the table, working downwards from `galley.y`,
 * which each block leaves where the next may start. Text and value calls return the y at which
 * they end, and frames, shades and following rows are placed from those results. Blocks set side
 * by side therefore continue from the lower of their ends.
 */
#include "platform/print/output/blocks.h"

#include <span>

namespace print {
namespace {

constexpr Type company_type{.size = 10, .bold = true};
constexpr Type title_type{.size = 13, .bold = true};
constexpr Type plain_type{.size = 8.5};
constexpr Type strong_type{.size = 8.5, .bold = true};
constexpr Type label_type{.size = 8.5, .bold = true, .muted = true};
constexpr Type note_type{.size = 7.5, .muted = true};
constexpr double padding = 6;

/// The `index`th of `count` equal parts.
Span part_of(Span span, std::size_t index, std::size_t count) {
    // `count` must not be zero. Part 1 of 3 in a span from 0 to 540 runs from 180 to 360.
    const double width = span.width() / static_cast<double>(count);
    const double left = span.left + width * static_cast<double>(index);
    return {left, left + width};
}

double widest_label(const std::vector<Field>& fields) {
    double widest = 0;
    for (const Field& field : fields) widest = std::max(widest, label_type.width(field.label));
    return widest;
}

// Leaves `galley.y` alone and returns the bottom of the box, since the company lines beside it
// start at the same height.
double set_number(Galley& galley, Span box, const Field& number) {
    const Span inside = box.inset(padding);
    const double divide = galley.text(inside, galley.y + 2, number.label, label_type, Align::centre) + 2;
    const double bottom =
        galley.value(inside, divide + 3, number.value, number.mask, title_type, Align::centre) + 3;
    galley.shade(box, galley.y, divide, deep_shade);
    galley.frame(box, galley.y, bottom, Stroke::firm);
    return bottom;
}

void set_closing_totals(Galley& galley, Span page, const std::vector<Field>& totals) {
    constexpr double figure_width = 100;
    // The clamp needs a page at least 160 wide, or its lower bound would exceed the upper one.
    const double label_width = std::clamp(widest_label(totals) + 3 * padding, 80.0, page.width() / 2);
    const Span figures{page.right - figure_width, page.right};
    const Span block{figures.left - label_width, page.right};
    galley.y += 6;
    for (const Field& total : totals) {
        // Compared by address, so an earlier total with the same label and value is not taken for
        // the last; the loop must keep iterating by reference.
        const bool last = &total == &totals.back();
        const double top = galley.y + 2.5;
        const double label_end =
            galley.text(Span{block.left, figures.left}.inset(padding), top, total.label, label_type);
        const double figure_end = galley.value(figures.inset(3), top, total.value, total.mask,
                                               last ? strong_type : plain_type, Align::right);
        const double bottom = std::max(label_end, figure_end) + 2.5;
        if (last) galley.shade(block, galley.y, bottom, deep_shade);
        galley.rule(block, bottom, last ? Stroke::firm : Stroke::faint);
        galley.y = bottom;
    }
}

void set_signature_row(Galley& galley, Span page, std::span<const Signature> signatures) {
    constexpr double room_to_sign = 52;
    constexpr double longest_line = 180;
    // Fixed before the loop, because `galley.y` grows inside it while all signatures of the row
    // share one line height.
    const double top = galley.y + room_to_sign;
    for (std::size_t i = 0; i < signatures.size(); ++i) {
        const Span part = part_of(page, i, signatures.size());
        // A lone signature on a page 540 wide gets an inset of 180 and so a centred line of 180;
        // four get parts of 135 and lines of 115.
        const Span line = part.inset(std::max(10.0, (part.width() - longest_line) / 2));
        galley.rule(line, top, Stroke::firm);
        const double role_end = galley.text(line, top + 3, signatures[i].role, label_type, Align::centre);
        galley.y = std::max(galley.y, galley.text(line, role_end, signatures[i].name, {}, Align::centre));
    }
}

} // namespace

void set_page_head(Galley& galley, Span page, const Report& report, const Letterhead& letterhead) {
    const Span box{page.right - 110, page.right};
    // The company lines give way to the number box only when there is a number.
    const Span firm{page.left, report.number ? box.left - 2 * padding : page.right};
    double y = galley.text(firm, galley.y, letterhead.company, company_type);
    for (const QString& line : {letterhead.place, letterhead.period})
        if (!line.isEmpty()) y = galley.text(firm, y, line, note_type);
    // The title spans the whole page, so it must start below whichever reaches lower, the company
    // lines or the box.
    if (report.number) y = std::max(y, set_number(galley, box, *report.number));

    y = galley.text(page, y + 5, report.title, title_type, Align::centre) + 1;
    for (const QString& line : report.subtitles)
        if (!line.isEmpty()) y = galley.text(page, y + 1, line, plain_type, Align::centre);
    galley.y = y + 7;
}

void set_fields(Galley& galley, Span page, const std::vector<Field>& fields) {
    if (fields.empty()) return;
    const std::size_t slots_across = page.width() > 600 ? 3 : 2;
    // One label width serves all fields, so the values line up in their slots.
    const double label_width = std::min(widest_label(fields) + 2 * padding, 120.0);
    // With two slots on a page 540 wide and labels of 60, a value has 270 - 12 - 60 = 198 before
    // it needs a whole line.
    const double slot_room = part_of(page, 0, slots_across).width() - 2 * padding - label_width;

    double top = galley.y + 4;
    double bottom = top;
    std::size_t slot = 0;
    for (const Field& field : fields) {
        const bool whole_line = plain_type.width(shown(field.value, field.mask).trimmed()) > slot_room;
        // A new row starts at the lowest end so far. For the first field `bottom` still equals
        // `top`, so a long one leaves no gap above it.
        if (whole_line || slot == slots_across) {
            slot = 0;
            top = bottom;
        }
        const Span span = (whole_line ? page : part_of(page, slot, slots_across)).inset(padding);
        const double divide = span.left + label_width;
        const double label_end = galley.text({span.left, divide - 2}, top + 1.5, field.label, label_type);
        const double value_end =
            galley.value({divide, span.right}, top + 1.5, field.value, field.mask, plain_type, Align::left);
        bottom = std::max({bottom, label_end + 1.5, value_end + 1.5});
        // Marking the row as full after a whole-line field sends the next field to a new row.
        slot = whole_line ? slots_across : slot + 1;
    }
    galley.frame(page, galley.y, bottom + 4, Stroke::faint);
    galley.shade(page, galley.y, bottom + 4, light_shade);
    galley.y = bottom + 12;
}

void set_closing(Galley& galley, Span page, const Closing& closing) {
    if (!closing.totals.empty()) set_closing_totals(galley, page, closing.totals);
    galley.y += closing.paragraphs.isEmpty() ? 0 : 4;
    for (const QString& paragraph : closing.paragraphs)
        if (!paragraph.isEmpty()) galley.y = galley.text(page.inset(3), galley.y + 6, paragraph, plain_type);

    constexpr std::size_t most_across = 4;
    for (std::span rest{closing.signatures}; !rest.empty();) {
        // Taking three while more than four remain never strands a single signature: five become 3
        // and 2, seven become 3 and 4.
        const std::size_t across = rest.size() > most_across ? most_across - 1 : rest.size();
        set_signature_row(galley, page, rest.first(across));
        rest = rest.subspan(across);
    }
}

void set_page_foot(Galley& galley, Span page, const Letterhead& letterhead, const QString& page_number) {
    const double top = galley.y + 6;
    galley.rule(page, top, Stroke::faint);
    if (letterhead.printed.isValid())
        galley.text(page, top + 3, "Impreso el " + letterhead.printed.toString("dd/MM/yyyy HH:mm"),
                    note_type);
    // The page number shares its line with the printing time and alone decides where the foot
    // ends, so the foot also works without a valid time.
    galley.y = galley.text(page, top + 3, page_number, note_type, Align::right);
}

} // namespace print
