// The backstory text has the shape its window was laid out for: 28 CR LF lines, 1,058 letters.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "text_shape.h"

namespace veskor {
namespace {

// Reads the backstory in binary, so that CR LF reaches MeasureText untranslated, and the tests
// then compare the measured shape with fixed numbers. A file that cannot be opened fails the check
// here without stopping the test, which goes on with empty text.
std::string ReadWholeFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Backstory : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the file is read and measured anew every
    // time.
    TextShape shape = MeasureText(ReadWholeFile(VESKOR_BACKSTORY_PATH));
};

TEST_F(Backstory, IsPlainUtf8WithoutAByteOrderMark)
{
    EXPECT_TRUE(shape.validUtf8);
    EXPECT_FALSE(shape.startsWithBom);
}

TEST_F(Backstory, IsRussianWithoutLatinLookAlikes) { EXPECT_EQ(shape.latinLetters, 0u); }

TEST_F(Backstory, HasTwentyEightLinesEachEndedByCrLf)
{
    EXPECT_EQ(shape.lineLengths.size(), 28u);
    EXPECT_EQ(shape.loneBreaks, 0u) << "a CR or LF on its own";
    EXPECT_EQ(shape.unendedTail, 0u) << "text after the last CR LF";
}

TEST_F(Backstory, KeepsEveryLineBetweenTenAndFortyEightLetters)
{
    // With no lines this loop checks nothing; the test for 28 lines catches that.
    for (std::size_t i = 0; i < shape.lineLengths.size(); ++i) {
        EXPECT_GE(shape.lineLengths[i], 10u) << "line " << i + 1;
        EXPECT_LE(shape.lineLengths[i], 48u) << "line " << i + 1;
    }
}

TEST_F(Backstory, CountsExactly1058CodePointsWithItsLineBreaks)
{
    EXPECT_EQ(shape.codePoints, 1058u);
}

} // namespace
} // namespace veskor
