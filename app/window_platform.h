// Which Qt platform the game's window opens on, and what happens when there is none.
#pragma once

#include <string>
#include <string_view>

namespace veskor {

// The value for QT_QPA_PLATFORM, from the environment: an explicit choice is kept (empty result);
// otherwise X11, through XWayland on a Wayland desktop, because a Wayland compositor ignores the
// positions the game gives its windows; Wayland only where no X server is named. "none" when
// neither kind of display is there.
std::string ChoosePlatform(std::string_view explicitPlatform, std::string_view x11Display,
                           std::string_view waylandDisplay);

// The one line printed, in Russian and English, when the window has nowhere to open.
extern const char kNoDisplayLine[];

// Sets QT_QPA_PLATFORM for the QApplication about to be made. Returns false, having printed
// kNoDisplayLine, when there is no display at all.
bool PrepareWindowPlatform();

// While the QApplication is made, a platform that fails to open ends the game with
// kNoDisplayLine alone and status 1 instead of Qt's abort; Qt's messages meanwhile are held and
// passed on by Done(), which is called once it is made.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
    void Done();
};

} // namespace veskor
