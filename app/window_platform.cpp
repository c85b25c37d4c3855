// Which Qt platform the game's window opens on, and what happens when there is none.
#include "app/window_platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

std::string_view Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

QtMessageHandler previousHandler = nullptr;

void EndOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    // Qt's own words here blame the installation; the cause is a missing or refused display.
    std::fputs(kNoDisplayLine, stderr);
    std::fflush(stderr);
    _exit(1);
}

} // namespace

bool PrepareWindowPlatform()
{
    const std::string platform =
        ChoosePlatform(Env("QT_QPA_PLATFORM"), Env("DISPLAY"), Env("WAYLAND_DISPLAY"));
    if (platform == "none") {
        std::fputs(kNoDisplayLine, stderr);
        return false;
    }
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    return true;
}

PlatformFailureGuard::PlatformFailureGuard()
{
    previousHandler = qInstallMessageHandler(EndOnPlatformFailure);
}

PlatformFailureGuard::~PlatformFailureGuard() { Done(); }

void PlatformFailureGuard::Done()
{
    if (previousHandler) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
    }
}

} // namespace veskor
