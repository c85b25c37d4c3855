// The detector: how many traps lie around the token, edges included.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <utility>
#include <vector>

#include "game/trap_field.h"
#include "tests/support/field_places.h"

namespace veskor {
namespace {

using testing::kColumn0X;
using testing::kRow0Y;
using testing::kStartX;
using testing::kStartY;

// Places a token and some traps on a fresh TrapField, calls ReadDetector once and compares both
// the count and the cursor it leaves behind. The rows pin the edge rule: a lookup that would leave
// the field at column 0 or row 0 falls back on the edge cell, so one trap there can count two or
// three times. Positions are in field units of 5 per cell, so adding 50 moves the token ten cells.
// Traps are given as column, then row.
struct DetectorCase {
    const char* where;
    float x, y;
    std::vector<std::pair<int, int>> traps;
    int reading;
    float cursorI, cursorJ; // the down-left lookup
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const DetectorCase& c, std::ostream* os) { *os << c.where; }

class Detector : public ::testing::TestWithParam<DetectorCase> {};

TEST_P(Detector, CountsTheTrapsInTheEightLookups)
{
    const DetectorCase& c = GetParam();
    TrapField f;
    // Only the listed cells are set, so the expected reading relies on a new TrapField starting
    // without traps.
    for (auto [i, j] : c.traps)
        f.trapmap[i][j] = 1;
    f.tokenx = c.x;
    f.tokeny = c.y;
    // This call must come before the cursor checks, because it is what moves scani and scanj.
    EXPECT_EQ(f.ReadDetector(), c.reading) << c.where;
    EXPECT_EQ(f.scani, c.cursorI) << c.where;
    EXPECT_EQ(f.scanj, c.cursorJ) << c.where;
}

// At home (0, 0) the left, up and up-left lookups all land on the token's own cell, hence 3; a
// trap at (1, 0) is met by right and up-right, hence 2. The far side has no such fallback: from
// column 28 the lookups reach column 29, and from row 28 they reach row 29, as the cursor value 29
// shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Detector,
    ::testing::Values(
        DetectorCase{"start, nothing around", kStartX, kStartY, {}, 0, 12, 29},
        DetectorCase{"start, its own cell is not read", kStartX, kStartY, {{13, 28}}, 0, 12, 29},
        DetectorCase{"start, all five upper and side cells",
                     kStartX,
                     kStartY,
                     {{12, 28}, {12, 27}, {13, 27}, {14, 27}, {14, 28}},
                     5,
                     12,
                     29},
        DetectorCase{
            "start, a trap two cells away", kStartX, kStartY, {{15, 28}, {13, 26}}, 0, 12, 29},
        DetectorCase{"home, one trap right counts twice", kColumn0X, kRow0Y, {{1, 0}}, 2, 0, 1},
        DetectorCase{"home, its own cell counts three times", kColumn0X, kRow0Y, {{0, 0}}, 3, 0, 1},
        DetectorCase{"home, below counts twice", kColumn0X, kRow0Y, {{0, 1}}, 2, 0, 1},
        DetectorCase{"home, down-right once", kColumn0X, kRow0Y, {{1, 1}}, 1, 0, 1},
        DetectorCase{"column 0, above and below count twice",
                     kColumn0X,
                     kRow0Y + 50,
                     {{0, 9}, {0, 11}},
                     4,
                     0,
                     11},
        DetectorCase{"column 0, own cell once", kColumn0X, kRow0Y + 50, {{0, 10}}, 1, 0, 11},
        DetectorCase{"row 0, left and right count twice",
                     kColumn0X + 50,
                     kRow0Y,
                     {{9, 0}, {11, 0}},
                     4,
                     9,
                     1},
        DetectorCase{"column 28 reads column 29",
                     kColumn0X + 140,
                     kRow0Y + 50,
                     {{29, 9}, {29, 10}, {29, 11}},
                     3,
                     27,
                     11},
        DetectorCase{"eight around",
                     kColumn0X + 50,
                     kRow0Y + 50,
                     {{9, 9}, {10, 9}, {11, 9}, {9, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}},
                     8,
                     9,
                     11}));

// The table's suite is registered as Cases/Detector, so this plain test can share the name without
// a clash.
TEST(Detector, ReadsTheStartCellsNeighboursAsTheTokenSeesThem)
{
    TrapField f;
    f.tokenx = kStartX;
    f.tokeny = kStartY;
    EXPECT_EQ(std::floor(f.tokenx / 5), 13);
    EXPECT_EQ(std::floor(f.tokeny / 5), 28);
    f.trapmap[14][27] = 1; // up-right
    EXPECT_EQ(f.ReadDetector(), 1);
}

} // namespace
} // namespace veskor
