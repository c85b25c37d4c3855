// The shape of a text asset: its UTF-8 validity, its lines and how they end.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace veskor {

// What a text file looks like to a text box that splits it at CR LF.
struct TextShape {
    bool validUtf8 = true;                // every byte sequence is a well-formed UTF-8 code point
    bool startsWithBom = false;           // U+FEFF as the first code point
    std::size_t codePoints = 0;           // all of them, line breaks included
    std::vector<std::size_t> lineLengths; // code points of each CR LF-ended line, break excluded
    std::size_t loneBreaks = 0;           // CR without LF after it, or LF without CR before it
    std::size_t unendedTail = 0;          // code points after the last CR LF
    std::size_t latinLetters = 0;         // A-Z, a-z: in a Russian text, a look-alike slipped in
};

// Measures the text; a malformed UTF-8 sequence clears validUtf8 and counts as one code point.
TextShape MeasureText(std::string_view bytes);

} // namespace veskor
