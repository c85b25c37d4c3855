// Measures a text asset the way the backstory box will see it: code points and CR LF lines.
#include "text_shape.h"

#include <cstdint>

namespace veskor {
namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// Decodes one code point at pos and advances pos; strict RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF. A bad sequence is skipped one byte at a time.
char32_t DecodeOne(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<std::uint8_t>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kBad;
    }
    std::size_t p = pos;
    for (int k = 0; k < extra; ++k, ++p) {
        if (p >= s.size() || (static_cast<std::uint8_t>(s[p]) & 0xC0) != 0x80)
            return kBad;
        cp = (cp << 6) | (static_cast<std::uint8_t>(s[p]) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kBad;
    pos = p;
    return cp;
}

} // namespace

TextShape MeasureText(std::string_view bytes)
{
    TextShape shape;
    std::size_t line = 0;
    bool pendingCr = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const char32_t cp = DecodeOne(bytes, pos);
        if (cp == kBad)
            shape.validUtf8 = false;
        if (shape.codePoints == 0 && cp == 0xFEFF)
            shape.startsWithBom = true;
        ++shape.codePoints;
        if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z'))
            ++shape.latinLetters;
        if (pendingCr) {
            pendingCr = false;
            if (cp == U'\n') {
                shape.lineLengths.push_back(line);
                line = 0;
                continue;
            }
            ++shape.loneBreaks; // the CR before this code point had no LF
            ++line;
        }
        if (cp == U'\r') {
            pendingCr = true;
        } else {
            if (cp == U'\n')
                ++shape.loneBreaks;
            ++line;
        }
    }
    if (pendingCr) {
        ++shape.loneBreaks;
        ++line;
    }
    shape.unendedTail = line;
    return shape;
}

} // namespace veskor
