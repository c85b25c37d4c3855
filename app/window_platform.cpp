// Which Qt platform the game's window opens on, and what happens when there is none.
#include "app/window_platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace veskor {

const char kNoDisplayLine[] =
    "veskor: нет дисплея, на котором открыть окно игры (DISPLAY, WAYLAND_DISPLAY) / "
    "no display to open the game's window on (DISPLAY, WAYLAND_DISPLAY)\n";

std::string ChoosePlatform(std::string_view explicitPlatform, std::string_view x11Display,
                           std::string_view waylandDisplay)
{
    if (!explicitPlatform.empty())
        return {};
    if (!x11Display.empty())
        // An X server that has gone away still leaves the Wayland session to fall back to.
        return waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    if (!waylandDisplay.empty())
        return "wayland";
    return "none";
}

namespace {

QtMessageHandler previousHandler = nullptr;

// What Qt says while the platform opens, held back: when it fails, its notes on the way (could
// not connect to the display, could not load the plugin) give way to the one line.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> held;

void EndOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt's own words here blame the installation; the cause is a missing or refused display.
    std::fputs(kNoDisplayLine, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

PlatformFailureGuard::PlatformFailureGuard()
{
    previousHandler = qInstallMessageHandler(EndOnPlatformFailure);
}

PlatformFailureGuard::~PlatformFailureGuard() { Done(); }

void PlatformFailureGuard::Done()
{
    if (!previousHandler)
        return;
    qInstallMessageHandler(previousHandler);
    // The platform opened: what Qt said meanwhile is told after all.
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
    previousHandler = nullptr;
}

} // namespace veskor
