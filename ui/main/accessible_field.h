// The accessible face of the field `pole`: a canvas whose description is the reading and the
// token's place as they stand.
#pragma once

#include <QAccessibleWidget>

namespace veskor {

class FieldBox;

// The description is asked for when it is read, so a step sends no description-change event:
// Qt 6.4's AT-SPI bridge sends such an event with the object in place of the new text, and
// Orca 43 fails on it.
class AccessibleField : public QAccessibleWidget {
public:
    explicit AccessibleField(FieldBox* field);

    QString text(QAccessible::Text t) const override;
};

} // namespace veskor
