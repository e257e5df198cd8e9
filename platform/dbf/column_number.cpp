// The numeric half of Column. Reading a number is the hot path of every report, so the usual shape has a
// short road of its own.

#include "platform/dbf/bytes.h"
#include "platform/dbf/column.h"

#include <charconv>

namespace dbf {
namespace {

constexpr int most_digits = 18;
constexpr int currency_decimals = 4;
constexpr auto powers_of_ten = [] {
    std::array<std::int64_t, most_digits + 1> powers{};
    for (int exponent = 0; exponent <= most_digits; ++exponent)
        powers[exponent] = exact::power_of_ten(exponent);
    return powers;
}();

const char* past_blanks(const char* at, const char* end) {
    // A blank XORed with a blank is 0, so the lowest set bit lies in the first other byte: two
    // blanks before '1' give 16 / 8 = 2.
    for (; end - at >= 8; at += 8) {
        if (const auto others = get_little<std::uint64_t>(at) ^ 0x2020202020202020)
            return at + std::countr_zero(others) / 8;
    }
    while (at != end && *at == ' ') ++at;
    return at;
}

bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

/// Right-aligned digits with at most `places` decimals; false for anything else.
bool parse_usual(const char* at, const char* end, int places, std::int64_t& units) {
    at = past_blanks(at, end);
    if (at == end) {
        units = 0;
        return true;
    }
    const bool negative = *at == '-';
    at += negative ? 1 : 0;
    // Any 18 digits fit in an int64, so `digits` cannot overflow below. The point is counted too,
    // which only sends a few more fields down the long road.
    if (end - at > most_digits) return false;
    const char* const first = at;
    std::int64_t digits = 0;
    for (; at != end && is_digit(*at); ++at) digits = digits * 10 + (*at - '0');
    bool any_digit = at != first;
    if (at != end && *at == '.') {
        // What follows the point tells how many decimals the field has. With `places` 4, "-12.50"
        // leaves 2 and gives -1250 × 100; with 1 it leaves -1, and the caller must take the long
        // road.
        places -= static_cast<int>(end - ++at);
        any_digit = any_digit || at != end;
        for (; at != end && is_digit(*at); ++at) digits = digits * 10 + (*at - '0');
    }
    // The test of `places` has to come before its use as an index. On overflow `units` is left
    // with a wrong value, so it counts only when the result is true.
    return at == end && any_digit && places >= 0 &&
           !__builtin_mul_overflow(negative ? -digits : digits, powers_of_ten[places], &units);
}

/// digits × 10^shift to the nearest whole number, when that can be held. `rounded`, when given, is set when
/// that number is not the value itself.
std::optional<std::int64_t> scaled(exact::Wide digits, int shift, bool* rounded = nullptr) {
    if (digits == 0) return 0;
    // The digits passed in stay below 10^31, so a shift under -36 always leaves less than half a
    // unit.
    if (shift < -2 * most_digits) {
        if (rounded) *rounded = true;
        return 0;
    }
    if (shift < 0) {
        const exact::Wide divisor = exact::power_of_ten(-shift);
        if (rounded && digits % divisor != 0) *rounded = true;
        // Half the divisor is added away from zero before the division truncates: 125 with shift
        // -1 gives 13, and -125 gives -13.
        digits = (digits + (digits < 0 ? -divisor : divisor) / 2) / divisor;
    }
    // INT64_MIN is left out, so the result can always be negated. Testing before each step ends
    // the loop as soon as the product is too large, even for a huge shift.
    const auto held = [&] { return digits <= INT64_MAX && digits >= -INT64_MAX; };
    for (; shift > 0 && held(); --shift) digits *= 10;
    return held() ? std::optional<std::int64_t>(digits) : std::nullopt;
}

/// Any alignment, any number of decimals, and an exponent. Blanks are 0, and so are stars; a field of
/// padding alone, or a sign or a point without a digit, is no number.
std::optional<std::int64_t> parse_any(std::string_view text, int places, bool* rounded) {
    constexpr std::string_view padding(" \0", 2);
    // This test has to come before the one for padding: blanks alone are 0, but a field of NULs,
    // with or without blanks, is refused.
    if (text.find_first_not_of(std::string_view(" *", 2)) == std::string_view::npos) return 0;
    if (text.find_first_not_of(padding) == std::string_view::npos) return std::nullopt;
    text.remove_prefix(text.find_first_not_of(padding));
    text = text.substr(0, text.find_last_not_of(padding) + 1);

    const auto take = [&](std::string_view any_of) {
        const bool found = !text.empty() && any_of.find(text.front()) != std::string_view::npos;
        if (found) text.remove_prefix(1);
        return found;
    };
    const bool negative = !take("+") && take("-");
    exact::Wide digits = 0;
    bool any_digit = false;
    for (bool after_point = false;; text.remove_prefix(1)) {
        after_point = after_point || take(".");
        if (text.empty() || !is_digit(text.front())) break;
        any_digit = true;
        // Up to 31 digits are kept. A later one before the point is dropped but raises `places` by
        // 1 to keep the magnitude; a kept one after the point lowers it by 1. "12.345" with
        // `places` 2 becomes 12345 and -1, so 1235.
        const bool counts = digits < exact::power_of_ten(30);
        if (counts) digits = digits * 10 + (text.front() - '0');
        if (!counts && text.front() != '0' && rounded) *rounded = true;
        places += (counts ? 0 : 1) - (after_point ? 1 : 0);
    }
    if (!any_digit) return std::nullopt;
    // from_chars takes no plus sign, and it reports an exponent that 16 bits cannot hold, which
    // keeps the sum below from overflowing.
    std::int16_t exponent = 0;
    if (take("Ee")) {
        take("+");
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
        if (error != std::errc{}) return std::nullopt;
        text.remove_prefix(rest - text.data());
    }
    return text.empty() ? scaled(negative ? -digits : digits, places + exponent, rounded) : std::nullopt;
}

std::optional<std::int64_t> read_unusual(const Column& column, const char* record, int places,
                                         bool* rounded = nullptr) {
    const char* const field = record + column.offset;
    if (column.type == 'I') return scaled(get_little<std::int32_t>(field), places, rounded);
    if (column.type == 'Y')
        return scaled(get_little<std::int64_t>(field), places - currency_decimals, rounded);
    if (column.type != 'B') return parse_any(column.bytes(record), places, rounded);
    // The shortest text that reads back as the same double is used, not its exact binary value:
    // 0.1 gives "0.1" without a long tail. A NaN or an infinity gives letters, which parse_any
    // refuses.
    char shortest[32];
    return parse_any({shortest, std::to_chars(shortest, std::end(shortest), get_little<double>(field)).ptr},
                     places, rounded);
}

bool put_digits(char* field, int width, Number number, int places) {
    const auto units =
        number.decimals == places ? number.units : scaled(number.units, places - number.decimals);
    if (!units) return false;
    char text[2 * most_digits];
    char* at = std::end(text);
    // The sign is taken off in unsigned arithmetic, since INT64_MIN has no positive counterpart.
    auto rest = *units < 0 ? 0 - static_cast<std::uint64_t>(*units) : static_cast<std::uint64_t>(*units);
    // Runs on until a digit stands before the point: 5 units with 2 places give "0.05".
    for (int place = 0; rest > 0 || place <= places; ++place, rest /= 10) {
        if (place == places && places > 0) *--at = '.';
        *--at = static_cast<char>('0' + rest % 10);
    }
    if (*units < 0) *--at = '-';
    const auto length = std::end(text) - at;
    // The field is still untouched here, so write_fitting can try again with fewer places.
    if (length > width) return false;
    std::memset(field, ' ', width - length);
    std::memcpy(field + width - length, at, length);
    return true;
}

bool put_number(const Column& column, char* record, Number number, int places) {
    char* const field = record + column.offset;
    if (column.type == 'I') {
        const Whole whole = number.whole();
        if (!std::in_range<std::int32_t>(whole)) return false;
        put_little<std::int32_t>(field, whole);
    } else if (column.type == 'Y') {
        const auto units = scaled(number.units, currency_decimals - number.decimals);
        if (!units) return false;
        put_little(field, *units);
    } else if (column.type == 'B') {
        put_little(field, number.text().toDouble());
    } else {
        return put_digits(field, column.width, number, places);
    }
    return true;
}

} // namespace

std::int64_t Column::read_number(const char* record, int places) const {
    std::int64_t units = 0;
    if (type == 'N' && parse_usual(record + offset, record + offset + width, places, units)) return units;
    if (const auto unusual = read_unusual(*this, record, places)) return *unusual;
    throw invalid();
}

std::optional<std::int64_t> Column::read_every_digit(const char* record, int places) const {
    std::int64_t units = 0;
    // parse_usual refuses more decimals than `places`, so what it accepts has lost nothing.
    // "12.50" at 1 place goes on to parse_any and gives 125, while "12.55" gives nothing.
    if (type == 'N' && parse_usual(record + offset, record + offset + width, places, units)) return units;
    bool rounded = false;
    const auto unusual = read_unusual(*this, record, places, &rounded);
    if (!unusual) throw invalid();
    return rounded ? std::nullopt : unusual;
}

void Column::write_number(char* record, Number number) const {
    if (!put_number(*this, record, number, decimals)) throw too_large(number.text());
}

void Column::write_fitting(char* record, Number number) const {
    // 12345.67 in a character field 7 wide with 2 decimals would need 8 characters, so it goes in
    // as 12345.7.
    for (int places = decimals; places >= 0; --places) {
        if (put_number(*this, record, number, places)) return;
    }
    throw too_large(number.text());
}

} // namespace dbf
