// The game's entry point: the sound server's names for the music, the window platform, the
// application, quiet libraries, Qt's own texts in Russian, and the main window.
#include <QApplication>

#include <cstdlib>
#include <string>

#include "app/quiet_glib.h"
#include "app/window_platform.h"
#include "ui/main/form1.h"
#include "ui/main/russian_texts.h"

namespace {

// The game's application id: its .desktop entry and its installed icon carry this name.
constexpr char kAppId[] = "io.github.veskor.Veskor";

} // namespace

int main(int argc, char** argv)
{
    // The volume mixer shows the music under the game's name and installed icon. libpulse's
    // simple API takes no stream properties, so the names go in through the variable libpulse
    // reads for exactly this; set here, before any thread starts, since setting the environment
    // is not thread-safe. A user's own choice is kept.
    const std::string names = std::string("application.name='ВЕСКОРЬ' application.icon_name='") +
                              kAppId + "' media.role='music'";
    setenv("PULSE_PROP_OVERRIDE", names.c_str(), 0);
    if (!veskor::PrepareWindowPlatform())
        return 1;
    veskor::PlatformFailureGuard guard;
    QApplication app(argc, argv);
    guard.Done();
    veskor::QuietGlibMessages();
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    veskor::InstallRussianTexts(app);

    veskor::Form1 form1;
    form1.show();
    return app.exec();
}
