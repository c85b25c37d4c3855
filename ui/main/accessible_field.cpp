// The accessible face of the field.
#include "ui/main/accessible_field.h"

#include "ui/main/field_box.h"

namespace veskor {

AccessibleField::AccessibleField(FieldBox* field) : QAccessibleWidget(field, QAccessible::Canvas) {}

QString AccessibleField::text(QAccessible::Text t) const
{
    // The cast holds because the constructor takes nothing but a FieldBox.
    const auto* field = static_cast<const FieldBox*>(widget());
    // With no words yet, the description comes from QAccessibleWidget, as every other kind of text
    // does.
    if (t == QAccessible::Description && !field->DescriptionWords().isEmpty())
        return field->DescriptionWords();
    return QAccessibleWidget::text(t);
}

} // namespace veskor
