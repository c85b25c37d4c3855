// Locale-independent number text for captions and the save file.
#include "game/number_text.h"

#include <charconv>
#include <cmath>

namespace veskor {

namespace {

// Seven significant digits and the decimal exponent of value (which is finite and not zero),
// from std::to_chars: printf would take the decimal point from the C locale, which
// QCoreApplication sets from the environment (a Russian desktop writes "3,55e+01").
void SevenDigits(double value, std::string& digits, int& exponent)
{
    char sci[32];
    const auto [end, ec] =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 6);
    (void)ec; // 32 bytes always hold "-d.dddddde-xxx"
    const char* p = sci;
    if (*p == '-')
        ++p;
    digits.assign(1, *p);
    digits.append(p + 2, 6);   // skip the point
    const char* e = p + 8 + 1; // past "d.dddddd" and 'e'
    if (*e == '+')
        ++e; // from_chars takes no plus sign
    std::from_chars(e, end, exponent);
}

} // namespace

std::string NumberText(float value)
{
    if (!std::isfinite(value)) {
        char buf[16];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    if (value == 0)
        return "0"; // also for -0
    std::string digits;
    int exponent = 0;
    SevenDigits(static_cast<double>(value), digits, exponent);
    // Place the point by hand: seven digits d1..d7 stand for d1.d2..d7 x 10^exponent.
    std::string text = value < 0 ? "-" : "";
    if (exponent >= 6) {
        text += digits;
        text.append(static_cast<size_t>(exponent - 6), '0');
        return text;
    }
    if (exponent >= 0) {
        text.append(digits, 0, static_cast<size_t>(exponent) + 1);
        text += '.';
        text.append(digits, static_cast<size_t>(exponent) + 1);
    } else {
        text += "0.";
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    }
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<float> LeadingNumber(std::string_view text)
{
    size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    if (*first == '+') {
        ++first; // from_chars takes no plus sign
        if (first != last && *first == '-')
            return std::nullopt; // "+-5" is no number
    }
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end == first)
        return std::nullopt;
    return value;
}

} // namespace veskor
