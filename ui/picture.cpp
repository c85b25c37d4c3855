// Picture loading without the detours that cost start-up time.
#include "ui/picture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/picture_pixels.h"
#include "ui/startup_trace.h"

namespace veskor {

QImage PixelsView(const uchar* data, qint64 size)
{
    if (size < qint64(sizeof(PixelsHeader)))
        return {};
    PixelsHeader header;
    std::memcpy(&header, data, sizeof header);
    const qint64 lineBytes = qint64(header.width) * 4;
    if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > 1u << 15 || header.height > 1u << 15 ||
        header.bytesPerLine < lineBytes || header.bytesPerLine % 4 != 0 ||
        size - qint64(sizeof header) < qint64(header.bytesPerLine) * header.height)
        return {};
    const uchar* pixels = data + sizeof header;
    const QImage view(pixels, int(header.width), int(header.height), int(header.bytesPerLine),
                      QImage::Format_ARGB32_Premultiplied);
    // QImage wants its lines 4-byte aligned; the pictures' own resource keeps them so.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return view;
    return view.copy();
}

namespace {

// Raw pixels in the resource, read where the executable holds them.
QImage PixelsImage(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return PixelsView(resource.data(), resource.size());
}

// A PNG read by Qt's own reader, named outright: left to guess, Qt first offers the picture to
// every image plugin it finds (SVG, JPEG, GIF, ICO), loading each with its libraries, about
// 2 ms before the first frame.
QImage PngImage(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

namespace {

QPixmap LoadRendering(const QString& name, bool hiDpi)
{
    const StartupSpan traced("pictures");
    const QString base = QStringLiteral(":/pictures/%1%2").arg(name, hiDpi ? "@2x" : "");
    QImage pixels = PixelsImage(base + QStringLiteral(".argb"));
    // The raw pixels are in the window's own format already, and kept so: an opaque picture
    // would otherwise be converted to a format that the window blends instead of copying.
    QPixmap picture = !pixels.isNull()
                          ? QPixmap::fromImage(std::move(pixels), Qt::NoFormatConversion)
                          : QPixmap::fromImage(PngImage(base + QStringLiteral(".png")));
    if (hiDpi)
        picture.setDevicePixelRatio(2.0);
    return picture;
}

} // namespace

QPixmap LoadPicture(const QString& name)
{
    return LoadRendering(name, qGuiApp && qGuiApp->devicePixelRatio() > 1.0);
}

QPixmap LoadPictureAt1x(const QString& name) { return LoadRendering(name, false); }

namespace {

// The icon's drawings, each kept at its own pixel size, and handed out exactly: asked for a size
// at a device pixel ratio, the engine gives the drawing of that many device pixels. It offers
// every drawing at every ratio (the 2x drawings at 1x too, and the 1x ones at 2x, at half their
// size), so a title bar of 14 pixels on a doubled screen whose window manager is not doubled
// still finds its own drawing. (Qt's own engine, asked at 2x, scales whichever drawing comes
// nearest, and a 2x window handed the window system only the 32 and 44 px drawings.)
class DrawnSizesEngine : public QIconEngine {
public:
    explicit DrawnSizesEngine(std::vector<QPixmap> drawings) : drawings_(std::move(drawings))
    {
        std::stable_sort(drawings_.begin(), drawings_.end(),
                         [](const QPixmap& a, const QPixmap& b) { return a.width() < b.width(); });
    }

    QIconEngine* clone() const override { return new DrawnSizesEngine(drawings_); }
    QString key() const override { return QStringLiteral("veskor-drawn-sizes"); }

    // Every drawing's size in the application's logical pixels, where it is a whole number.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        const int ratio = qApp && qApp->devicePixelRatio() > 1.0 ? 2 : 1;
        QList<QSize> sizes;
        for (const QPixmap& d : drawings_)
            if (d.width() % ratio == 0 && d.height() % ratio == 0)
                sizes.append(d.size() / ratio);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Nearest(size).size().boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Sized(Nearest(size), size);
    }
    // `size` in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override
    {
        return Sized(Nearest(size), size);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, Sized(Nearest(rect.size() * dpr), rect.size() * dpr));
    }

private:
    // The drawing of exactly `size` device pixels, or else the smallest one bigger than it, or
    // the biggest of all.
    const QPixmap& Nearest(const QSize& size) const
    {
        for (const QPixmap& d : drawings_)
            if (d.size() == size)
                return d;
        for (const QPixmap& d : drawings_)
            if (d.width() >= size.width() && d.height() >= size.height())
                return d;
        return drawings_.back();
    }
    static QPixmap Sized(QPixmap drawing, const QSize& size)
    {
        drawing.setDevicePixelRatio(1.0);
        if (drawing.size() == size || drawing.isNull())
            return drawing;
        return drawing.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    std::vector<QPixmap> drawings_;
};

} // namespace

QIcon GameIcon()
{
    // The bush drawn for 14, 16, 22, 24 and 32 px and again for twice each (the 32 px drawing
    // serves as both, once), and the 44 x 41 picture at 1x and 2x.
    std::vector<QPixmap> drawings;
    for (const char* name : {"icon14", "icon16", "icon22", "icon24", "icon32", "icon"}) {
        const QString picture = QLatin1String(name);
        for (const bool hiDpi : {false, true}) {
            QPixmap drawing = LoadRendering(picture, hiDpi);
            const bool known = std::any_of(drawings.begin(), drawings.end(), [&](const QPixmap& d) {
                return d.size() == drawing.size();
            });
            if (!known)
                drawings.push_back(std::move(drawing));
        }
    }
    return QIcon(new DrawnSizesEngine(std::move(drawings)));
}

} // namespace veskor
