// The text measurer itself: it must see the faults the backstory check relies on it to see.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "text_shape.h"

namespace veskor {
namespace {

// Feeds short byte strings to MeasureText and checks all seven fields of the TextShape it returns.
// Each row of the table is one ShapeCase, written in field order: name, bytes, then the expected
// validity, mark, code points, lines, lone breaks, tail and Latin letters. The test body copies
// nothing and keeps no state, so rows can be added or moved freely. A row's numbers must agree:
// code points equal the sum of the line lengths, plus two per CR LF, plus the tail.
struct ShapeCase {
    const char* what;
    std::string bytes;
    bool validUtf8;
    bool bom;
    std::size_t codePoints;
    std::vector<std::size_t> lines;
    std::size_t loneBreaks;
    std::size_t tail;
    std::size_t latin;
};

// Keeps the case's name, not its bytes, in the test listing.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class MeasuringAText : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeasuringAText, FindsItsCodePointsLinesAndBreaks)
{
    const ShapeCase& c = GetParam();
    const TextShape s = MeasureText(c.bytes);
    // EXPECT rather than ASSERT, so one run shows every field that differs for the case.
    EXPECT_EQ(s.validUtf8, c.validUtf8) << c.what;
    EXPECT_EQ(s.startsWithBom, c.bom) << c.what;
    EXPECT_EQ(s.codePoints, c.codePoints) << c.what;
    EXPECT_EQ(s.lineLengths, c.lines) << c.what;
    EXPECT_EQ(s.loneBreaks, c.loneBreaks) << c.what;
    EXPECT_EQ(s.unendedTail, c.tail) << c.what;
    EXPECT_EQ(s.latinLetters, c.latin) << c.what;
}

// A rejected sequence costs one code point per byte skipped: "\xC0\xAF" gives two, the surrogate
// three. Lone breaks count inside their line, so "a\n\rb\r\n" has one line of 4. Bytes come from C
// string literals, so a row holding a zero byte would end there. A literal is split where the next
// letter would be read as part of the hex escape, as with "\x80" before "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuringAText,
    ::testing::Values(
        ShapeCase{"empty", "", true, false, 0, {}, 0, 0, 0},
        ShapeCase{"two Cyrillic lines count letters, not bytes",
                  "\xD0\xB4\xD0\xB0\r\n\xD0\xBD\xD0\xB5\xD1\x82\r\n",
                  true,
                  false,
                  9,
                  {2, 3},
                  0,
                  0,
                  0},
        ShapeCase{"a last line without its break", "ab\r\ncd", true, false, 6, {2}, 0, 2, 4},
        ShapeCase{"a lone LF does not end a line", "ab\ncd\r\n", true, false, 7, {5}, 1, 0, 4},
        ShapeCase{"a lone CR does not end a line", "ab\rcd\r\n", true, false, 7, {5}, 1, 0, 4},
        ShapeCase{"LF CR is two lone breaks", "a\n\rb\r\n", true, false, 6, {4}, 2, 0, 2},
        ShapeCase{"a CR at the very end", "a\r\nb\r", true, false, 5, {1}, 1, 2, 2},
        ShapeCase{
            "CR CR LF: one lone CR, then a line end", "a\r\r\n", true, false, 4, {2}, 1, 0, 1},
        ShapeCase{"a byte-order mark is seen and counted",
                  "\xEF\xBB\xBF\xD0\xB0\r\n",
                  true,
                  true,
                  4,
                  {2},
                  0,
                  0,
                  0},
        ShapeCase{"a Latin o among Cyrillic letters",
                  "\xD0\xBA"
                  "o\xD1\x82\r\n",
                  true,
                  false,
                  5,
                  {3},
                  0,
                  0,
                  1},
        ShapeCase{"a two-byte sequence cut short", "\xD0\r\n", false, false, 3, {1}, 0, 0, 0},
        ShapeCase{"a stray continuation byte",
                  "a\x80"
                  "b\r\n",
                  false,
                  false,
                  5,
                  {3},
                  0,
                  0,
                  2},
        ShapeCase{"an overlong slash", "\xC0\xAF\r\n", false, false, 4, {2}, 0, 0, 0},
        ShapeCase{"a UTF-16 surrogate", "\xED\xA0\x80\r\n", false, false, 5, {3}, 0, 0, 0},
        ShapeCase{"above U+10FFFF", "\xF4\x90\x80\x80\r\n", false, false, 6, {4}, 0, 0, 0},
        ShapeCase{"a four-byte emoji is one code point",
                  "\xF0\x9F\x90\x89\r\n",
                  true,
                  false,
                  3,
                  {1},
                  0,
                  0,
                  0},
        ShapeCase{
            "Windows-1251 bytes are not UTF-8", "\xE4\xE0\r\n", false, false, 4, {2}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        // GoogleTest wants names of letters, digits and underscores, unique within the suite. Two
        // cases whose descriptions differ only in punctuation would therefore clash.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
} // namespace veskor
