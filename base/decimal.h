#pragma once

// Exact numbers. Sums are exact; products and quotients go through 128 bits, name the decimals of their
// result and round halves away from zero. What does not fit throws a Failure and never wraps around.

#include <QString>
#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

/// Codes, counters and document numbers.
using Whole = std::int64_t;

namespace exact {

using Wide = __int128;

[[noreturn]] void overflow();
[[noreturn]] void division_by_zero();

constexpr Wide power_of_ten(int exponent) {
    Wide power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

constexpr Wide times(Wide a, Wide b) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product)) overflow();
    return product;
}

constexpr std::int64_t narrow(Wide value) {
    if (value > INT64_MAX || value < -INT64_MAX) overflow();
    return static_cast<std::int64_t>(value);
}

/// numerator / denominator × 10^shift, to the nearest whole number.
constexpr std::int64_t ratio(Wide numerator, Wide denominator, int shift) {
    if (denominator == 0) division_by_zero();
    if (shift > 0) numerator = times(numerator, power_of_ten(shift));
    if (shift < 0) denominator = times(denominator, power_of_ten(-shift));
    if (denominator == 1) return narrow(numerator);
    const bool negative = (numerator < 0) != (denominator < 0);
    const Wide top = numerator < 0 ? -numerator : numerator;
    const Wide bottom = denominator < 0 ? -denominator : denominator;
    const Wide nearest = (top + bottom / 2) / bottom;
    return narrow(negative ? -nearest : nearest);
}

} // namespace exact

/// A number with N decimals. Whole numbers and numbers with fewer decimals convert to it silently;
/// losing decimals takes `rounded`.
template <int N>
class Decimal {
public:
    static constexpr int decimals = N;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) : units_(exact::ratio(whole, 1, N)) {}
    template <int M, std::enable_if_t<(M < N), int> = 0>
    constexpr Decimal(Decimal<M> coarser) : units_(exact::ratio(coarser.units(), 1, N - M)) {}

    static constexpr Decimal from_units(std::int64_t units) {
        Decimal number;
        number.units_ = units;
        return number;
    }

    /// The number times 10^N.
    constexpr std::int64_t units() const { return units_; }

    constexpr Decimal operator-() const { return from_units(-units_); }
    constexpr Decimal& operator+=(Decimal other) {
        if (__builtin_add_overflow(units_, other.units_, &units_)) exact::overflow();
        return *this;
    }
    constexpr Decimal& operator-=(Decimal other) { return *this += -other; }

    // Found for mixed operands too, the coarser one being widened.
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend constexpr bool operator==(Decimal a, Decimal b) { return a.units_ == b.units_; }
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.units_ <=> b.units_; }

private:
    std::int64_t units_ = 0;
};

template <int R, int A>
constexpr Decimal<R> rounded(Decimal<A> a) {
    return Decimal<R>::from_units(exact::ratio(a.units(), 1, R - A));
}

template <int R, int A, int B>
constexpr Decimal<R> multiply(Decimal<A> a, Decimal<B> b) {
    return Decimal<R>::from_units(exact::ratio(exact::Wide{a.units()} * b.units(), 1, R - A - B));
}

template <int R, int A, int B>
constexpr Decimal<R> divide(Decimal<A> a, Decimal<B> b) {
    return Decimal<R>::from_units(exact::ratio(a.units(), b.units(), R - A + B));
}

/// a × b / c, rounded once.
template <int R, int A, int B, int C>
constexpr Decimal<R> multiply_divide(Decimal<A> a, Decimal<B> b, Decimal<C> c) {
    return Decimal<R>::from_units(exact::ratio(exact::Wide{a.units()} * b.units(), c.units(), R - A - B + C));
}

template <int R, int A, int B>
constexpr Decimal<R> percent_of(Decimal<A> amount, Decimal<B> percentage) {
    return multiply_divide<R>(amount, percentage, Decimal<0>{100});
}

/// a − b × c, rounded once.
template <int R, int A, int B, int C>
constexpr Decimal<R> subtract_product(Decimal<A> a, Decimal<B> b, Decimal<C> c) {
    static_assert(A <= B + C);
    const auto minuend = exact::times(a.units(), exact::power_of_ten(B + C - A));
    return Decimal<R>::from_units(exact::ratio(minuend - exact::Wide{b.units()} * c.units(), 1, R - B - C));
}

/// A literal has the decimals it is written with: 6.96_d is a Decimal<2>.
template <char... Characters>
constexpr auto operator""_d() {
    constexpr auto parsed = [] {
        struct {
            std::int64_t units = 0;
            int decimals = -1;
        } result;
        for (const char c : {Characters...}) {
            if (c == '\'') continue;
            if (c != '.') result.units = result.units * 10 + (c - '0');
            if (c == '.' || result.decimals >= 0) ++result.decimals;
        }
        return result;
    }();
    return Decimal<std::max(parsed.decimals, 0)>::from_units(parsed.units);
}

/// An exact number whose decimals are known only at run time: what boxes, cells and printed columns carry.
struct Number {
    std::int64_t units = 0;
    int decimals = 0;

    constexpr Number() = default;
    constexpr Number(std::int64_t scaled, int places) : units(scaled), decimals(places) {}
    template <std::integral Integer>
    constexpr Number(Integer value) : units(static_cast<std::int64_t>(value)) {}
    template <int N>
    constexpr Number(Decimal<N> value) : units(value.units()), decimals(N) {}

    constexpr Number rounded(int places) const { return {exact::ratio(units, 1, places - decimals), places}; }
    template <int N>
    constexpr Decimal<N> to() const {
        return Decimal<N>::from_units(rounded(N).units);
    }
    constexpr Whole whole() const { return rounded(0).units; }

    /// "-1234.50": all its decimals, no separators.
    QString text() const;
    /// Reads a sign, digits and a point; commas and outer blanks are passed over.
    static std::optional<Number> parse(QStringView text);

    Number& operator+=(Number other);
    friend std::strong_ordering operator<=>(Number a, Number b);
    friend bool operator==(Number a, Number b) { return (a <=> b) == 0; }
};
