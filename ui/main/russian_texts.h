// Qt's own texts (buttons of message boxes, context menus) in Russian, whatever the desktop's
// language.
#pragma once

class QCoreApplication;

namespace veskor {

// Returns false when Qt's Russian translations are not installed; the game then runs on
// with Qt's English texts.
bool InstallRussianTexts(QCoreApplication& app);

} // namespace veskor
