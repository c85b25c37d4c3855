// The panel's face, and filling in what Qt's text layout needs of it ahead of the first paint.
#include "ui/panel_font.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace veskor {

QFont PanelFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

void WarmUpPanelFont()
{
    // Glyph caches belong to the thread that draws, so one size will do: what is shared is the
    // database, the fallback list and fontconfig's own look-ups.
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(PanelFont(13.5));
    painter.drawText(0, 24, QStringLiteral("количество ловушек рядом 0123456789"));
}

} // namespace veskor
