// Locale-independent number text for captions and the save file.
#include "game/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace veskor {

std::string NumberText(float value)
{
    if (!std::isfinite(value)) {
        char buf[16];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    if (value == 0)
        return "0";
    // Round to seven significant digits first, then write without an exponent.
    char sci[32];
    std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(value));
    double rounded = 0;
    std::from_chars(sci, sci + sizeof sci, rounded);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = exponent >= 6 ? 0 : 6 - exponent;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    std::string text(buf, ec == std::errc() ? end : buf);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::optional<float> LeadingNumber(std::string_view text)
{
    size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    if (*first == '+')
        ++first; // from_chars takes no plus sign
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end == first)
        return std::nullopt;
    return value;
}

} // namespace veskor
