// The game-over window Form3.
#include "ui/side/form3.h"

#include <QLabel>

#include "ui/twips.h"

namespace veskor {

// Hands the caption, both rectangles and the picture name to PictureWindow, whose constructor
// creates Picture1 before the body gives it a spoken name.
Form3::Form3()
    : PictureWindow(QStringLiteral("game over"), TwipsRect(1935, 2280, 12030, 6045),
                    TwipsRect(0, 0, 12255, 8415), QStringLiteral("gameover"))
{
    setAccessibleName(QStringLiteral("конец игры"));
    Picture1->setAccessibleName(QStringLiteral("картинка: ловушка сработала"));
}

} // namespace veskor
