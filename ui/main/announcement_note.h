// The widget whose appearance carries a message to a screen reader where Qt has no announcement
// event (before Qt 6.8).
#pragma once

#include <QWidget>

namespace veskor {

// Takes no room and paints nothing; the accessibility factory gives it the notification role,
// and its accessible name is the message.
class AnnouncementNote : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace veskor
