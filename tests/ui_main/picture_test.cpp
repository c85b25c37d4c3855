// The picture loader: raw pictures show their renderings' pixels, and broken raw files are refused.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QResource>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <cstring>

#include "ui/picture.h"
#include "ui/picture_pixels.h"

namespace veskor::testing {
namespace {

const char* const kRawPictures[] = {"pole",   "home",      "kvorlik", "start",  "save",
                                    "load",   "backstory", "icon",    "icon14", "icon16",
                                    "icon22", "icon24",    "icon32"};

QImage Rendering(const QString& file)
{
    return QImage(QStringLiteral(VESKOR_RENDERED_DIR "/rendered-") + file)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(PictureTest, EveryRawPictureShowsThePixelsOfItsRendering)
{
    for (const char* name : kRawPictures) {
        const QImage loaded =
            LoadPicture(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(loaded, Rendering(QStringLiteral("%1.png").arg(name))) << name;
    }
}

TEST(PictureTest, TheHiDpiRawPicturesShowThePixelsOfTheirRenderings)
{
    for (const char* name : kRawPictures) {
        QFile file(QStringLiteral(":/pictures/%1@2x.argb").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        const QImage view =
            PixelsView(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        EXPECT_EQ(view, Rendering(QStringLiteral("%1@2x.png").arg(name))) << name;
    }
}

// A picture drawn again for 2x (the token, the home marker, the panel's buttons) is drawn on a page
// of twice the size, so that it shows at the picture's own size on a HiDPI screen.
TEST(PictureTest, EveryHiDpiRenderingIsTwiceTheSizeOfItsPicture)
{
    for (const char* name : kRawPictures) {
        const QSize size = Rendering(QStringLiteral("%1.png").arg(name)).size();
        ASSERT_FALSE(size.isEmpty()) << name;
        EXPECT_EQ(Rendering(QStringLiteral("%1@2x.png").arg(name)).size(), size * 2) << name;
    }
}

TEST(PictureTest, TheRawPicturesAreShownStraightFromTheExecutable)
{
    for (const char* name : kRawPictures) {
        const QResource resource(QStringLiteral(":/pictures/%1.argb").arg(name));
        EXPECT_EQ(LoadPicture(name).toImage().constBits(), resource.data() + sizeof(PixelsHeader))
            << name;
    }
}

// A 3 x 2 raw picture with 16 bytes a line (4 of them padding), its pixels numbered.
QByteArray SmallPicture()
{
    PixelsHeader header{};
    std::memcpy(header.magic, kPixelsMagic, sizeof header.magic);
    header.width = 3;
    header.height = 2;
    header.bytesPerLine = 16;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (quint32 pixel = 0; pixel < 8; ++pixel) {
        const quint32 opaque = 0xff000000u | pixel;
        bytes.append(reinterpret_cast<const char*>(&opaque), sizeof opaque);
    }
    return bytes;
}

TEST(PictureTest, AnAlignedRawPictureIsShownInPlaceAndAnUnalignedOneAsACopy)
{
    const QByteArray aligned = SmallPicture(); // QByteArray data is at least 8-byte aligned
    const auto* data = reinterpret_cast<const uchar*>(aligned.constData());
    const QImage inPlace = PixelsView(data, aligned.size());
    ASSERT_EQ(inPlace.size(), QSize(3, 2));
    EXPECT_EQ(inPlace.constBits(), data + sizeof(PixelsHeader));
    EXPECT_EQ(inPlace.pixel(2, 1), 0xff000006u);

    const QByteArray unaligned = QByteArray(1, '\0') + aligned;
    const auto* shifted = reinterpret_cast<const uchar*>(unaligned.constData()) + 1;
    const QImage copy = PixelsView(shifted, aligned.size());
    EXPECT_NE(copy.constBits(), shifted + sizeof(PixelsHeader));
    EXPECT_EQ(copy, inPlace);
}

TEST(PictureTest, BrokenRawFilesAreRefused)
{
    struct Case {
        const char* what;
        int offset;    // of the header field to overwrite, -1 to cut the file instead
        quint32 value; // the field's new value, or the bytes the cut file keeps
    };
    const Case cases[] = {
        {"wrong magic", 0, 0x30585056u /* "VPX0" */},
        {"no width", 4, 0},
        {"no height", 8, 0},
        {"huge width", 4, 1u << 20},
        {"lines shorter than their pixels", 12, 8},
        {"lines not 4-byte multiples", 12, 14},
        {"more lines than the file holds", 8, 3},
        {"cut inside the last line", -1, 44},
        {"cut inside the header", -1, 12},
    };
    const QByteArray whole = SmallPicture();
    ASSERT_FALSE(
        PixelsView(reinterpret_cast<const uchar*>(whole.constData()), whole.size()).isNull());
    for (const Case& c : cases) {
        QByteArray bytes = SmallPicture();
        if (c.offset < 0)
            bytes.truncate(int(c.value));
        else
            std::memcpy(bytes.data() + c.offset, &c.value, sizeof c.value);
        EXPECT_TRUE(
            PixelsView(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).isNull())
            << c.what;
    }
}

QImage Pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon's drawings: the bush for 14 to 32 pixels and for twice each, and the big picture.
const QList<QSize> kIconDrawings = {{14, 14}, {16, 16}, {22, 22}, {24, 24}, {28, 28}, {32, 32},
                                    {44, 44}, {44, 41}, {48, 48}, {64, 64}, {88, 82}};

// Title bars and task lists ask the window system for the icon at 14 to 32 pixels at 1x, and at
// twice that at 2x: each size has a drawing of its own for each, and the icon hands out that
// drawing itself, on every screen.
TEST(GameIconTest, HandsEverySizeItsOwnDrawingAt1xAnd2x)
{
    const QIcon icon = GameIcon();
    for (const int size : {14, 16, 22, 24, 32}) {
        const QString name = QStringLiteral("icon%1").arg(size);
        const QPixmap at1x = icon.pixmap(QSize(size, size), 1.0);
        EXPECT_EQ(Pixels(at1x), Rendering(name + QStringLiteral(".png"))) << size;
        // transparent in the corners, so no white square shows in a title bar
        EXPECT_EQ(at1x.toImage().pixelColor(0, 0).alpha(), 0) << size;
        const QPixmap at2x = icon.pixmap(QSize(size, size), 2.0);
        EXPECT_EQ(at2x.size(), QSize(size, size) * 2) << size;
        EXPECT_EQ(Pixels(at2x), Rendering(name + QStringLiteral("@2x.png"))) << size;
    }
    EXPECT_EQ(Pixels(icon.pixmap(QSize(44, 41), 1.0)), Rendering(QStringLiteral("icon.png")));
    EXPECT_EQ(Pixels(icon.pixmap(QSize(44, 41), 2.0)), Rendering(QStringLiteral("icon@2x.png")));
}

// What the window system is handed, as the X11 platform asks for it (every available size, each
// at the application's ratio): every drawing at its own pixel size, at 1x and at 2x alike, so a
// title bar that stays at 14 pixels on a doubled screen still finds its drawing.
TEST(GameIconTest, TheWindowSystemGetsEveryDrawingAtItsOwnSize)
{
    const QIcon icon = GameIcon();
    const bool doubled = qApp->devicePixelRatio() > 1.0;
    QList<QSize> handed;
    for (const QSize size : icon.availableSizes())
        handed.append(icon.pixmap(size).size());
    QList<QSize> expected = kIconDrawings;
    if (doubled)
        expected.removeAll(QSize(44, 41)); // no whole number of logical pixels at 2x
    EXPECT_EQ(handed, expected) << (doubled ? "at 2x" : "at 1x");
}

// A size no drawing was made for gets the next bigger drawing, shrunk smoothly.
TEST(GameIconTest, ASizeWithoutADrawingOfItsOwnComesFromTheNextBiggerOne)
{
    const QPixmap twenty = GameIcon().pixmap(QSize(20, 20), 1.0);
    EXPECT_EQ(twenty.size(), QSize(20, 20));
    const QPixmap huge = GameIcon().pixmap(QSize(64, 64), 1.0);
    EXPECT_LE(huge.width(), 64);
    EXPECT_FALSE(huge.isNull());
}

} // namespace
} // namespace veskor::testing
