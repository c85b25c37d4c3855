// The announcements of new readings and the accessible faces of the main window's widgets.
#include "ui/main/accessible_announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QVariant>

#include "ui/main/accessible_field.h"
#include "ui/main/accessible_reading.h"
#include "ui/main/field_box.h"

namespace veskor {

namespace {

// The caption last announced, kept on the label so that the next announcement can say what
// it replaces.
constexpr char kAnnounced[] = "veskorAnnounced";

QAccessibleInterface* Faces(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A top-level QWidget would be a "filler"; the main window is a window to a screen reader.
    if (className == QLatin1String("veskor::Form1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The field takes the keys and shows the landscape; the boxes in it are pictures. As
    // QFrames they would all be announced as windows ("frame").
    if (className == QLatin1String("veskor::FieldBox"))
        return new AccessibleField(static_cast<FieldBox*>(widget));
    if (className == QLatin1String("veskor::TokenBox") ||
        className == QLatin1String("veskor::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("veskor::ReadingLabel"))
        return new AccessibleReading(static_cast<QLabel*>(widget));
    if (className == QLatin1String("veskor::AnnouncementNote"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleFaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Faces);
        return true;
    }();
    (void)installed;
}

void AnnounceReading(QLabel* label)
{
    const QString now = label->text();
    const QString before = label->property(kAnnounced).toString();
    label->setProperty(kAnnounced, now);
    if (!QAccessible::isActive())
        return;
    // Sent after every reading, also an unchanged one: the step in between showed "0".
    QAccessibleTextUpdateEvent event(label, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

} // namespace veskor
