// The one GoogleTest main of the tests that use Qt: a real QApplication as in the game (its
// constructor sets the C locale from the environment), on the offscreen platform unless the run
// asks for another, in a data folder of its own so that test processes running side by side
// never share save.txt. With --russian-locale the whole run writes a decimal comma.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "tests/support/test_locale.h"

namespace {

// The offscreen platform cannot raise windows or pass on size hints and says so each time;
// everything else still reaches the log.
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietAboutThePlatform);
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid() || !QDir::setCurrent(dataFolder.path()))
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    // After QApplication, whose constructor would set the locale back from the environment.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--russian-locale") == 0)
            std::printf("locale: %s\n", veskor::test::UseRussianLocale().c_str());
    }
    return RUN_ALL_TESTS();
}
