// Messages for a screen reader.
#include "ui/main/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "ui/main/announcement_note.h"

namespace veskor {

Announcer::Announcer(QWidget* window) : window_(window) { window_->installEventFilter(this); }

void Announcer::Say(const QString& words)
{
    if (!QAccessible::isActive())
        return;
    pending_ = words;
    if (window_->isActiveWindow())
        SayNow();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // After the activation has been handled to its end, so the window's own reading comes first.
    if (watched == window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::SayNow);
    return QObject::eventFilter(watched, event);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::SayNow()
{
    if (pending_.isEmpty())
        return;
    // A step's message replaces the one before it: the newest reading is the one that counts.
    QAccessibleAnnouncementEvent event(window_, pending_);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
    pending_.clear();
}

#else

void Announcer::MakeNote()
{
    // Made on the first message, so a game without a screen reader never has them. Both take
    // no room: they carry words, not pictures.
    auto* bar = new QStatusBar(window_);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 0, 0, 0);
    bar->setAccessibleName(QStringLiteral("сообщения игры"));
    bar->lower();
    bar->show();
    note_ = new AnnouncementNote(bar);
    note_->setGeometry(0, 0, 0, 0);
    note_->setFocusPolicy(Qt::NoFocus);
}

void Announcer::SayNow()
{
    if (pending_.isEmpty())
        return;
    if (!note_)
        MakeNote();
    // Shown anew for every message: the appearance is what Orca speaks, so the same words
    // twice are heard twice.
    note_->hide();
    note_->setAccessibleName(pending_);
    note_->show();
    pending_.clear();
}

#endif

} // namespace veskor
