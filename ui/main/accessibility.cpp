// The main window's accessible faces, the readings' text events and the messages.
#include "ui/main/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>
#include <QVariant>

#include "ui/main/field_box.h"

namespace veskor {

namespace {

// The field: its description is the reading and the token's place as they stand, asked for when
// it is read, so a step sends no description-change event (Qt 6.4's AT-SPI bridge sends such an
// event with the object in place of the new text, and Orca 43 fails on it).
class AccessibleField : public QAccessibleWidget {
public:
    explicit AccessibleField(FieldBox* field) : QAccessibleWidget(field, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* field = static_cast<const FieldBox*>(widget());
        if (t == QAccessible::Description && !field->DescriptionWords().isEmpty())
            return field->DescriptionWords();
        return QAccessibleWidget::text(t);
    }
};

// A panel number: read as its name, and as text, so that the text events of a new reading reach
// the accessibility bus (Qt sends them only for objects with a text interface).
class AccessibleReading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReading(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // The number is what is read; what it means is the description.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Caption();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The whole caption, read-only, with no selection.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString caption = Caption();
        startOffset = qBound(0, startOffset, int(caption.size()));
        // AT-SPI asks for "to the end" with -1.
        endOffset = endOffset < 0 ? int(caption.size())
                                  : qBound(startOffset, endOffset, int(caption.size()));
        return caption.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Caption().size()); }
    QRect characterRect(int offset) const override
    {
        // The caption is short: each character gets an equal share of the label's width.
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect all = rect();
        const int w = all.width() / count;
        return {all.x() + offset * w, all.y(), w, all.height()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString Caption() const { return static_cast<QLabel*>(widget())->text(); }
};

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

// The caption last announced, kept on the label so that the next announcement can say what it
// replaces.
constexpr char kAnnounced[] = "veskorAnnounced";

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
    QAccessibleTextUpdateEvent event(label, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {}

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
    // Shown anew for every message: the appearance is what Orca speaks, so the same words twice
    // are heard twice.
    note_->hide();
    note_->setAccessibleName(words);
    note_->show();
    emit Said(words);
}

} // namespace veskor
