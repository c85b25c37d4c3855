// What the game sets up on Linux before its window opens: the names the sound server shows for
// the music, and the choice between X11 and Wayland.
#include "app/system.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window_platform.h"

namespace veskor {

namespace {

std::string_view Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

void NameMusicStream(const char* appId)
{
    // The volume mixer shows the music under the game's name and installed icon. libpulse's
    // simple API takes no stream properties, so the names go in through the variable libpulse
    // reads for exactly this; called before any thread starts, since setting the environment is
    // not thread-safe. A user's own choice is kept.
    const std::string names = std::string("application.name='ВЕСКОРЬ' application.icon_name='") +
                              appId + "' media.role='music'";
    setenv("PULSE_PROP_OVERRIDE", names.c_str(), 0);
}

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

} // namespace veskor
