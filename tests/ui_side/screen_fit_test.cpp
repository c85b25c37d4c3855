// Where a window that would not fit the screen's available area is moved.
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <ostream>

#include "ui/side/screen_fit.h"

namespace veskor {
namespace {

struct FitCase {
    const char* what;
    QRect frame;
    QRect available;
    QPoint expected;
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class FittedTopLeftCases : public testing::TestWithParam<FitCase> {};

TEST_P(FittedTopLeftCases, MovesJustEnough)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FittedTopLeft(c.frame, c.available), c.expected) << c.what;
}

// The main window's frame (708 x 569 client, 1 px border, 19 px title) and the screens it
// meets: at 100 % on 1280 x 1024, at 200 % on 1920 x 1080 (960 x 540), a panel on top.
INSTANTIATE_TEST_SUITE_P(
    Screens, FittedTopLeftCases,
    testing::Values(
        FitCase{"fits: stays", {166, 57, 710, 589}, {0, 0, 1280, 1024}, {166, 57}},
        FitCase{"fits exactly at the corner", {570, 435, 710, 589}, {0, 0, 1280, 1024}, {570, 435}},
        FitCase{"past the bottom: up", {166, 57, 710, 589}, {0, 0, 1280, 600}, {166, 11}},
        FitCase{"past the right: left", {700, 57, 710, 589}, {0, 0, 1280, 1024}, {570, 57}},
        FitCase{"past both", {700, 500, 710, 589}, {0, 0, 1280, 1024}, {570, 435}},
        FitCase{"above a top panel: down", {166, 10, 710, 589}, {0, 32, 1280, 992}, {166, 32}},
        FitCase{"left of a side panel: right", {20, 57, 710, 589}, {48, 0, 1232, 1024}, {48, 57}},
        FitCase{"taller than the screen: title bar at the top",
                {166, 57, 710, 589},
                {0, 0, 960, 540},
                {166, 0}},
        FitCase{"wider than the screen: left edge at the left",
                {166, 57, 710, 589},
                {0, 0, 640, 1024},
                {0, 57}},
        FitCase{"a second screen to the right",
                {1500, 900, 710, 589},
                {1280, 0, 1920, 1080},
                {1500, 491}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace veskor
