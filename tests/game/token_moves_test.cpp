// The token's moves: one cell per arrow key, stopped at the field's edges.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "game/trap_field.h"
#include "tests/support/field_places.h"

namespace veskor {
namespace {

using testing::kStartX;
using testing::kStartY;

// Drives a token from the start cell, column 13 and row 28, with MoveToken and checks the cell
// where it ends. A table row first repeats one key a number of times to reach an edge, then
// presses the key under test. The longer tests cross the whole field and compare positions within
// a tolerance. The last test covers TokenOnTrap, which depends on the same position.
struct MoveCase {
    const char* what;
    int steps; // from the start, steps of `first` before the key under test
    int first;
    int key;
    int column, row; // where the token ends
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class TokenMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(TokenMove, EndsInTheExpectedCell)
{
    const MoveCase& c = GetParam();
    TrapField f;
    f.tokenx = kStartX;
    f.tokeny = kStartY;
    // With zero steps the first key is never sent, so its 0 in those rows has no effect.
    for (int k = 0; k < c.steps; ++k)
        f.MoveToken(c.first);
    f.MoveToken(c.key);
    // Cells are 5 units wide, so dividing and rounding down turns a position into a column or row.
    EXPECT_EQ(std::floor(f.tokenx / 5), c.column) << c.what;
    EXPECT_EQ(std::floor(f.tokeny / 5), c.row) << c.what;
}

// 13 lefts reach column 0 and 28 ups reach row 0, while 15 rights go from column 13 to 28, the
// last one allowed. One more press in the same direction must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Moves, TokenMove,
    ::testing::Values(MoveCase{"up from the start", 0, 0, kKeyUp, 13, 27},
                      MoveCase{"down at row 28 stays", 0, 0, kKeyDown, 13, 28},
                      MoveCase{"left from the start", 0, 0, kKeyLeft, 12, 28},
                      MoveCase{"right from the start", 0, 0, kKeyRight, 14, 28},
                      MoveCase{"left at column 0 stays", 13, kKeyLeft, kKeyLeft, 0, 28},
                      MoveCase{"right at column 28 stays", 15, kKeyRight, kKeyRight, 28, 28},
                      MoveCase{"up at row 0 stays", 28, kKeyUp, kKeyUp, 13, 0},
                      MoveCase{"down from row 0", 28, kKeyUp, kKeyDown, 13, 1},
                      MoveCase{"another key stays", 0, 0, 65, 13, 28},
                      MoveCase{"shift alone stays", 0, 0, 16, 13, 28}));

TEST(TokenMove, ThirteenLeftAndTwentyEightUpReachHomeOnlyAtTheLastKey)
{
    TrapField f;
    f.tokenx = kStartX;
    f.tokeny = kStartY;
    for (int k = 0; k < 13; ++k) {
        f.MoveToken(kKeyLeft);
        // Column 0 alone is not home: the token is still in row 28 here.
        ASSERT_FALSE(f.TokenAtHome());
    }
    for (int k = 0; k < 28; ++k) {
        // Checked before each key, so rows 28 down to 1 are all covered and only the 28th up may
        // reach home.
        ASSERT_FALSE(f.TokenAtHome()) << "after " << k << " ups";
        f.MoveToken(kKeyUp);
    }
    EXPECT_TRUE(f.TokenAtHome());
    EXPECT_NEAR(f.tokenx, testing::kColumn0X, 1e-4);
    EXPECT_NEAR(f.tokeny, testing::kRow0Y, 1e-4);
}

TEST(TokenMove, NeverEntersColumn29OrRow29)
{
    TrapField f;
    f.tokenx = kStartX;
    f.tokeny = kStartY;
    // Row 28 is already the last one allowed, so every down is refused while the first 15 rights
    // succeed: a refused key must not disturb the other axis.
    for (int k = 0; k < 40; ++k) {
        f.MoveToken(kKeyRight);
        f.MoveToken(kKeyDown);
    }
    // The tolerance leaves room for rounding gathered over many steps.
    EXPECT_NEAR(f.tokenx, testing::kColumn0X + 28 * testing::kCellMm, 1e-4);
    EXPECT_NEAR(f.tokeny, testing::kRow0Y + 28 * testing::kCellMm, 1e-4);
    for (int k = 0; k < 40; ++k) {
        f.MoveToken(kKeyLeft);
        f.MoveToken(kKeyUp);
    }
    EXPECT_TRUE(f.TokenAtHome());
}

TEST(TokenOnTrap, TestsTheTokensOwnCell)
{
    TrapField f;
    f.tokenx = kStartX;
    f.tokeny = kStartY;
    EXPECT_FALSE(f.TokenOnTrap());
    f.trapmap[13][28] = 1;
    EXPECT_TRUE(f.TokenOnTrap());
}

} // namespace
} // namespace veskor
