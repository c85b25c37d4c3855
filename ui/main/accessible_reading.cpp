// The accessible face of the panel labels that show the detector reading and the trap count.
#include "ui/main/accessible_reading.h"

#include <QLabel>

namespace veskor {

AccessibleReading::AccessibleReading(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString AccessibleReading::Caption() const { return static_cast<QLabel*>(widget())->text(); }

QString AccessibleReading::text(QAccessible::Text t) const
{
    // The number is what is read; what it means is the description.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Caption();
    return QAccessibleWidget::text(t);
}

void* AccessibleReading::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleReading::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString AccessibleReading::text(int startOffset, int endOffset) const
{
    const QString caption = Caption();
    startOffset = qBound(0, startOffset, int(caption.size()));
    // AT-SPI asks for "to the end" with -1.
    endOffset =
        endOffset < 0 ? int(caption.size()) : qBound(startOffset, endOffset, int(caption.size()));
    return caption.mid(startOffset, endOffset - startOffset);
}

int AccessibleReading::characterCount() const { return int(Caption().size()); }

QRect AccessibleReading::characterRect(int offset) const
{
    // The caption is short: each character gets an equal share of the label's width.
    const int count = characterCount();
    if (offset < 0 || offset >= count)
        return {};
    const QRect all = rect();
    const int w = all.width() / count;
    return {all.x() + offset * w, all.y(), w, all.height()};
}

int AccessibleReading::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

QString AccessibleReading::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace veskor
