// Messages for a screen reader.
#include "ui/main/announcer.h"

#include <QAccessible>
#include <QStatusBar>
#include <QWidget>

#include "ui/main/announcement_note.h"

namespace veskor {

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::Say(const QString& words)
{
    QAccessibleAnnouncementEvent event(window_, words);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
    emit Said(words);
}

#else

void Announcer::MakeNote()
{
    // Made on the first message. Both take no room: they carry words, not pictures.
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

void Announcer::Say(const QString& words)
{
    if (!note_)
        MakeNote();
    // Shown anew for every message: the appearance is what Orca speaks, so the same words
    // twice are heard twice.
    note_->hide();
    note_->setAccessibleName(words);
    note_->show();
    emit Said(words);
}

#endif

} // namespace veskor
