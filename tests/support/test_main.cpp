// The one GoogleTest main of the tests that use Qt: a real QApplication as in the game (its
// constructor sets the C locale from the environment), on the offscreen platform unless the run
// asks for another, in a data folder of its own so that test processes running side by side
// never share save.txt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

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
    return RUN_ALL_TESTS();
}
