// The saved level's text turned into a trap count.
#include "store/level_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "game/number_text.h"
#include "game/trap_field.h"

namespace veskor {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNumberChars = "+-.0123456789eE";

// Where the number that LeadingNumber read ends: its first byte that cannot belong to a
// number ("35abc" ends at 'a', "35\r\n" at '\r').
std::size_t NumberEnd(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    const std::size_t end = text.find_first_not_of(kNumberChars, start);
    return end == std::string_view::npos ? text.size() : end;
}

// Which way a number that single precision cannot hold falls out of it. from_chars says only
// "out of range" for 1e39 and for 1e-50 alike; the power of ten of the first significant digit,
// worked out from the text, tells them apart (the power lies beyond 38 or below -45 whenever
// from_chars refuses, so its sign decides). Nothing if the text does not begin with such a number.
std::optional<LevelFault> BeyondSinglePrecision(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return std::nullopt;
    const char* p = text.data() + start;
    const char* end = text.data() + text.size();
    if (p != end && *p == '+')
        ++p;
    float ignored = 0;
    if (std::from_chars(p, end, ignored).ec != std::errc::result_out_of_range)
        return std::nullopt;
    if (*p == '-')
        return LevelFault::Negative;
    long long before = 0; // significant digits before the point
    long long zeros = 0;  // zeros after the point before the first significant digit
    bool significant = false;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (significant || *p != '0') {
            significant = true;
            ++before;
        }
    }
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (!significant && *p == '0')
                ++zeros;
            else
                significant = true;
        }
    }
    long long power = before > 0 ? before - 1 : -(zeros + 1);
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        long long exponent = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        power += down ? -exponent : exponent;
    }
    return power >= 0 ? LevelFault::TooLarge : LevelFault::TooSmall;
}

} // namespace

LevelReading ParseLevel(std::string_view prefix, bool moreFollows)
{
    if (prefix.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        prefix.remove_prefix(kByteOrderMark.size());
    const std::optional<float> count = LeadingNumber(prefix);
    if (moreFollows && NumberEnd(prefix) == prefix.size())
        // Its digits may go on beyond what was read; blanks alone are no number.
        return {0, count || BeyondSinglePrecision(prefix) ? LevelFault::TooLong
                                                          : LevelFault::NoNumber};
    if (!count)
        return {0, BeyondSinglePrecision(prefix).value_or(LevelFault::NoNumber)};
    if (std::isnan(*count))
        return {0, LevelFault::NoNumber};
    // A negative count would lay no traps, but its caption is no count of anything: refused.
    // -0 is zero.
    if (*count < 0)
        return {0, LevelFault::Negative};
    // From 2^24 on the float counter of ScatterTraps stops counting and never ends.
    if (!std::isfinite(*count) || *count > kMaxTrapCount)
        return {0, LevelFault::TooLarge};
    return {*count, LevelFault::None};
}

} // namespace veskor
