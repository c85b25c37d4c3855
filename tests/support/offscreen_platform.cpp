/*
 * Puts Qt on the offscreen platform when the environment names none, and passes Qt's messages
 * through a filter that drops some by their opening words.
 */
#include "tests/support/offscreen_platform.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace veskor::testing {
namespace {

void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

} // namespace

void UseOffscreenPlatform()
{
    // A variable set to nothing counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietAboutThePlatform);
}

} // namespace veskor::testing
