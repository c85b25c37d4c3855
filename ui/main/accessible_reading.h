// The accessible face of a panel label that shows a number: its text as name and as text.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace veskor {

// A screen reader reads the label's number as its name and can also read it as text, so the
// text-changed events of a new reading reach the accessibility bus (Qt sends them only for
// objects with a text interface); Orca 43 does not speak them for an unfocused label.
class AccessibleReading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReading(QLabel* label);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface: the whole caption, read-only, with no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString Caption() const;
};

} // namespace veskor
