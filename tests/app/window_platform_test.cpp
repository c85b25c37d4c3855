// Which Qt platform the game opens its window on, from the player's environment.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/window_platform.h"

namespace veskor {
namespace {

// Each row hands three environment values to ChoosePlatform and compares the returned string
// exactly, so both the order of the platform names and the ';' between them count. A variable
// without a value is written as "", never as a null pointer.
struct PlatformCase {
    const char* what;
    const char* explicitPlatform;
    const char* x11Display;
    const char* waylandDisplay;
    std::string expected;
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.what; }

class ChoosePlatformCases : public testing::TestWithParam<PlatformCase> {};

TEST_P(ChoosePlatformCases, PicksTheWindowPlatform)
{
    const PlatformCase& c = GetParam();
    EXPECT_EQ(ChoosePlatform(c.explicitPlatform, c.x11Display, c.waylandDisplay), c.expected)
        << c.what;
}

// A non-empty first value gives "" whatever the displays are, even with neither set, while no
// value at all gives "none". Tests are named by row index because GoogleTest allows no spaces in
// such names, so a row inserted midway renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ChoosePlatformCases,
    testing::Values(PlatformCase{"an X11 desktop", "", ":0", "", "xcb"},
                    PlatformCase{"a Wayland desktop with XWayland: X first, Wayland if X is gone",
                                 "", ":0", "wayland-0", "xcb;wayland"},
                    PlatformCase{"Wayland without XWayland", "", "", "wayland-0", "wayland"},
                    PlatformCase{"no display at all", "", "", "", "none"},
                    PlatformCase{"the player asked for Wayland", "wayland", ":0", "wayland-0", ""},
                    PlatformCase{"the player asked for X11", "xcb", "", "wayland-0", ""},
                    PlatformCase{"the player asked for offscreen, no display", "offscreen", "", "",
                                 ""}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace veskor
