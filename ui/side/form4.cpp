// The victory window Form4.
#include "ui/side/form4.h"

#include <QLabel>

#include "ui/twips.h"

namespace veskor {

// Sets up the victory window; its picture box is 30 twips wider and 1695 taller than the client
// area, which cuts off the rest.
Form4::Form4()
    : PictureWindow(QStringLiteral("ПОБЕДА"), TwipsRect(1755, 2655, 11985, 6000),
                    TwipsRect(0, 0, 12015, 7695), QStringLiteral("victory"))
{
    setAccessibleName(QStringLiteral("победа"));
    Picture1->setAccessibleName(QStringLiteral("картинка: уровень пройден"));
}

} // namespace veskor
