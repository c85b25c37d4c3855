// Entry point of the side-window tests: one QApplication for every test.
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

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
    // The tests need no screen; a run under a real display can still ask for one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietAboutThePlatform);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
