// A trap's dot as the trap hit draws it: 26 rings that make one solid, smooth-edged dot, at the
// screen's own pixel ratio (this test runs at 1x and again at QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>
#include <cmath>

#include "ui/main/field_box.h"
#include "ui/twips.h"

namespace veskor::testing {
namespace {

TEST(TrapDot, TwentySixRingsMakeOneSolidDotWithASmoothRim)
{
    QPixmap picture(570, 570);
    picture.fill(Qt::white);
    FieldBox field(nullptr, picture);
    field.resize(567, 567);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const qreal dpr = field.devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
        ASSERT_EQ(dpr, 2.0) << "the 2x run must draw at two device pixels a pixel";
    }

    // The trap at column 3, row 3, drawn the way the trap hit draws it.
    const QPointF centre(5 * 3 + 7.5, 5 * 3 + 7.5);
    double radius = 0;
    for (int k = 0; k < 26; ++k) {
        radius += 0.1;
        field.Circle(centre, static_cast<float>(radius), QColor(128, 0, 0));
    }
    const QImage& layer = field.Layer();
    ASSERT_EQ(layer.devicePixelRatio(), dpr);

    // The rings are stamped with their middle on a device pixel's centre.
    const double cx = std::floor(centre.x() * kPixelsPerMm * dpr) + 0.5;
    const double cy = std::floor(centre.y() * kPixelsPerMm * dpr) + 0.5;
    const double rim = 2.6 * kPixelsPerMm * dpr;
    int solid = 0, holes = 0, smooth = 0, outside = 0;
    for (int y = static_cast<int>(cy - rim - 4); y <= cy + rim + 4; ++y) {
        for (int x = static_cast<int>(cx - rim - 4); x <= cx + rim + 4; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const QColor c = layer.pixelColor(x, y);
            if (d <= rim - 1) {
                // Inside the dot: every pixel the dot's own opaque colour, the middle included.
                (c == QColor(128, 0, 0) ? solid : holes) += 1;
            } else if (d >= rim + 1.5) {
                outside += c.alpha() != 0;
            } else if (c.alpha() > 0 && c.alpha() < 255) {
                ++smooth;
            }
        }
    }
    EXPECT_EQ(holes, 0) << "pixels inside the dot that are not solid dark red, of " << solid;
    EXPECT_GT(solid, 0);
    EXPECT_EQ(outside, 0) << "pixels painted beyond the dot's rim";
    // A smooth rim: a band of part-covered pixels around the whole circle, not a staircase.
    EXPECT_GT(smooth, static_cast<int>(2 * M_PI * rim * 0.5)) << "part-covered pixels on the rim";
}

} // namespace
} // namespace veskor::testing
