// Laying, sweeping and walking the trap map.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "game/random_source.h"
#include "game/trap_field.h"
#include "tests/support/scripted_source.h"

namespace veskor {
namespace {

using testing::ScriptedSource;

// Exercises the trap map's life: ScatterTraps lays traps from a random source, WalkCells runs the
// cursor over the cells, and SweepTraps clears them. Scripted sources give chosen numbers to pin
// the arithmetic, and FixedStateSource gives one repeatable sequence for whole layouts. Traps are
// counted by cell, so two that fall on the same cell count once. Map, trap count and cursor are
// all members of TrapField, so the order of calls on one object matters.
int TrapCells(const TrapField& f)
{
    int n = 0;
    for (auto& column : f.trapmap)
        for (float v : column)
            n += v == 1;
    return n;
}

TEST(ScatterTraps, ThirtyTrapsLieOnlyInColumns0To29AndRows0To28)
{
    TrapField f;
    FixedStateSource random;
    f.trapcount = 30;
    f.ScatterTraps(random);
    const int cells = TrapCells(f);
    // Draws may repeat a cell, so 30 traps can cover fewer than 30 cells but never more.
    EXPECT_GE(cells, 1);
    EXPECT_LE(cells, 30);
    for (int i = 0; i < kMapSize; ++i)
        for (int j = 0; j < kMapSize; ++j) {
            const float v = f.trapmap[i][j];
            EXPECT_TRUE(v == 0 || v == 1);
            // The map has cells beyond the area where traps are laid, and these must stay empty.
            if (i >= 30 || j >= 29) {
                EXPECT_EQ(v, 0) << "cell " << i << "," << j;
            }
        }
}

struct DrawCase {
    float count;
    size_t draws;
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.count << " traps"; }

class ScatterDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ScatterDraws, DrawsTwiceForEveryWholeTrapOfTheCount)
{
    TrapField f;
    ScriptedSource random({0.5, 0.25, 0.1, 0.9});
    f.trapcount = GetParam().count;
    f.ScatterTraps(random);
    // Only the number of draws is checked, so the scripted values themselves do not matter.
    EXPECT_EQ(random.draws, GetParam().draws);
}

// A fraction adds no trap: 35.5 gives 35 traps and 70 draws, 0.99 gives none. Negative and NaN
// counts draw nothing, and infinity still comes to an end.
INSTANTIATE_TEST_SUITE_P(
    Counts, ScatterDraws,
    ::testing::Values(DrawCase{30, 60}, DrawCase{35.5f, 70}, DrawCase{1, 2}, DrawCase{0.99f, 0},
                      DrawCase{0, 0}, DrawCase{-5, 0}, DrawCase{1000, 2000},
                      DrawCase{std::numeric_limits<float>::quiet_NaN(), 0},
                      // Past 2^24 the float counter cannot count on; the draws stop there.
                      DrawCase{16777216, 2 * 16777215u}, DrawCase{1e30f, 2 * 16777215u},
                      DrawCase{std::numeric_limits<float>::infinity(), 2 * 16777215u}));

TEST(ScatterTraps, CountBelowOneLeavesTheMapAsItWas)
{
    TrapField f;
    f.trapmap[3][4] = 1;
    // One stray draw pair of 0.5 would put a second trap at column 15, row 14, and the count below
    // would show it.
    ScriptedSource random({0.5});
    f.trapcount = 0.5f;
    f.ScatterTraps(random);
    EXPECT_EQ(TrapCells(f), 1);
    EXPECT_EQ(f.trapmap[3][4], 1);
}

TEST(ScatterTraps, DoesNotClearTheMapFirst)
{
    TrapField f;
    f.trapmap[0][0] = 1;
    ScriptedSource random({0.5, 0.5});
    f.trapcount = 1;
    f.ScatterTraps(random);
    EXPECT_EQ(f.trapmap[0][0], 1);
    // 30 x 0.5 is column 15, and 29 x 0.5 is 14.5, rounded down to row 14.
    EXPECT_EQ(f.trapmap[15][14], 1);
}

TEST(ScatterTraps, ColumnIsDrawnBeforeRowAndAlmostOneGivesTheLastCell)
{
    // The largest double below 1. In double, 30 times it stays under 30 and rounds down to 29;
    // narrowed to float first it would become 1 and give column 30, outside the trap area.
    const double almostOne = std::nextafter(1.0, 0.0);
    TrapField f;
    ScriptedSource random({almostOne, almostOne, 0.0, 0.999});
    f.trapcount = 2;
    f.ScatterTraps(random);
    EXPECT_EQ(f.trapmap[29][28], 1);
    // From the pair 0.0, 0.999. Had the row been drawn first, this trap would lie at column 29,
    // row 0.
    EXPECT_EQ(f.trapmap[0][28], 1);
    EXPECT_EQ(TrapCells(f), 2);
    // The cursor stays on the last trap's cell.
    EXPECT_EQ(f.scani, 0);
    EXPECT_EQ(f.scanj, 28);
}

TEST(ScatterTraps, StartAndHomeCellsCanHoldTraps)
{
    TrapField f;
    // 13/30 and 28/29 land in the start cell; 0, 0 in the home cell.
    ScriptedSource random({13.5 / 30, 28.5 / 29, 0.0, 0.0});
    f.trapcount = 2;
    f.ScatterTraps(random);
    EXPECT_EQ(f.trapmap[13][28], 1);
    EXPECT_EQ(f.trapmap[0][0], 1);
}

TEST(ScatterTraps, MoreTrapsThanCellsFillTheFieldAndStillMakeEveryDraw)
{
    TrapField f;
    FixedStateSource random;
    f.trapcount = 100000;
    f.ScatterTraps(random);
    // 30 columns by 29 rows. With about 115 traps per cell, the fixed sequence leaves none empty.
    EXPECT_EQ(TrapCells(f), 870);
}

// The cells (column, row) holding a trap.
std::set<std::pair<int, int>> TrapSet(const TrapField& f)
{
    // A set ignores the order of laying and merges repeats, which is why 30 traps can give 29
    // entries.
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < kMapSize; ++i)
        for (int j = 0; j < kMapSize; ++j)
            if (f.trapmap[i][j] == 1)
                cells.insert({i, j});
    return cells;
}

TEST(ScatterTraps, EveryGameLaysTheSameFirstLevelsFromStdMt19937sDefaultState)
{
    // Worked out apart from the game, from the generator's published definition (its first
    // number is 3499211612): each trap takes two numbers r = word / 2^32, column floor(30 r) and
    // row floor(29 r). The first level's 30 draws hit cell 28, 28 twice.
    const std::set<std::pair<int, int>> firstLevel = {
        {1, 10},  {2, 15},  {3, 28},  {4, 0},   {4, 21}, {5, 8},   {8, 5},   {11, 12},
        {12, 3},  {14, 23}, {16, 28}, {18, 8},  {19, 5}, {19, 23}, {20, 11}, {22, 13},
        {22, 21}, {23, 25}, {24, 3},  {24, 8},  {25, 6}, {27, 6},  {27, 18}, {27, 24},
        {28, 3},  {28, 14}, {28, 19}, {28, 28}, {29, 28}};
    // A new game at 30 traps in the same run: the next 60 numbers.
    const std::set<std::pair<int, int>> nextLayout = {
        {0, 9},   {1, 4},   {1, 19},  {2, 28},  {3, 13},  {4, 18}, {5, 11},  {6, 0},
        {8, 20},  {8, 25},  {9, 22},  {10, 25}, {11, 6},  {13, 3}, {13, 14}, {14, 13},
        {14, 22}, {17, 23}, {19, 20}, {19, 23}, {20, 0},  {20, 3}, {21, 23}, {21, 26},
        {22, 1},  {22, 23}, {23, 1},  {24, 23}, {28, 14}, {28, 16}};
    TrapField f;
    // One source serves both layouts. A second FixedStateSource would start over and lay the first
    // level again. As a check by hand, 3499211612 / 2^32 is about 0.8147, and times 30 that gives
    // column 24.
    FixedStateSource random;
    f.trapcount = 30;
    f.ScatterTraps(random);
    EXPECT_EQ(TrapSet(f), firstLevel);
    // Needed because scattering adds to what is already on the map; otherwise the second set would
    // also hold the first level.
    f.SweepTraps();
    f.ScatterTraps(random);
    EXPECT_EQ(TrapSet(f), nextLayout);
}

TEST(FixedStateSource, GivesNumbersInTheHalfOpenUnitInterval)
{
    FixedStateSource random;
    for (int k = 0; k < 100000; ++k) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        // Exactly 1.0 would make the column 30 and the row 29, one past the last of each.
        ASSERT_LT(r, 1.0);
    }
}

TEST(WalkCells, VisitsEveryFieldCellOnceRowByRowAndEndsAtColumn0Row30)
{
    TrapField f;
    // An arbitrary cursor, to show that the walk starts from the first cell regardless.
    f.scani = 17;
    f.scanj = 9;
    std::vector<std::pair<int, int>> visited;
    // The callback is given the field itself and learns the current cell from its cursor.
    f.WalkCells([&](TrapField& g) {
        visited.emplace_back(static_cast<int>(g.scani), static_cast<int>(g.scanj));
    });
    // Must hold before the loop indexes 900 entries. Visit 31, for example, is column 1, row 1.
    ASSERT_EQ(visited.size(), 900u);
    for (int k = 0; k < 900; ++k)
        ASSERT_EQ(visited[k], std::make_pair(k % 30, k / 30)) << "visit " << k;
    EXPECT_EQ(f.scani, 0);
    EXPECT_EQ(f.scanj, 30);
}

TEST(SweepTraps, ClearsEveryTrapWhereverTheCursorStood)
{
    TrapField f;
    FixedStateSource random;
    f.trapcount = 2000;
    f.ScatterTraps(random);
    // Puts the cursor on the last trap cell; a sweep that began there would leave the traps before
    // it.
    f.scani = 29;
    f.scanj = 28;
    f.SweepTraps();
    EXPECT_EQ(TrapCells(f), 0);
    EXPECT_EQ(f.scani, 0);
    EXPECT_EQ(f.scanj, 30);
}

} // namespace
} // namespace veskor
