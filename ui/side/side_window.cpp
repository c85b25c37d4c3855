// The common frame of the side windows.
#include "ui/side/side_window.h"

#include <QIcon>
#include <QString>

#include "ui/picture.h"
#include "ui/side/screen_fit.h"

namespace veskor {

SideWindow::SideWindow(const QString& caption, QRect client, Qt::WindowType type)
    : QWidget(nullptr,
              type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // No parent: the main window can still be brought in front of a side window, and the
    // owner deletes what is left when the game ends.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(GameIcon());
    // setGeometry places the client area, not the frame, so the title bar lies above it.
    setGeometry(client);
    setFixedSize(client.size());
    KeepOnScreen(this);
}

} // namespace veskor
