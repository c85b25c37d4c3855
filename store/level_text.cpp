// The saved level's text turned into a trap count.
#include "store/level_text.h"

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

} // namespace

LevelReading ParseLevel(std::string_view prefix, bool moreFollows)
{
    if (prefix.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        prefix.remove_prefix(kByteOrderMark.size());
    const std::optional<float> count = LeadingNumber(prefix);
    if (!count)
        return {0, LevelFault::NoNumber};
    if (moreFollows && NumberEnd(prefix) == prefix.size())
        return {0, LevelFault::NoNumber}; // its digits may go on beyond what was read
    // Negative counts stay: the laying loop lays nothing below 1, so they are levels without
    // traps. From 2^24 on the float counter of ScatterTraps stops counting and never ends.
    if (!std::isfinite(*count) || *count > kMaxTrapCount)
        return {0, LevelFault::OutOfRange};
    return {*count, LevelFault::None};
}

} // namespace veskor
