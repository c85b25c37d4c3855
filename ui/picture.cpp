// Picture loading without the detours that cost start-up time.
#include "ui/picture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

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

// The icon's drawings by size: each size a drawing for 1x and one for 2x, and the engine hands
// out exactly the one asked for. (Qt's own engine, asked for a size at 2x, scales whichever
// drawing comes nearest, so a 2x title bar got the 32 and 44 px drawings only.)
class DrawnSizesEngine : public QIconEngine {
public:
    struct Drawing {
        QPixmap at1x, at2x;
    };
    explicit DrawnSizesEngine(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {}

    QIconEngine* clone() const override { return new DrawnSizesEngine(drawings_); }
    QString key() const override { return QStringLiteral("veskor-drawn-sizes"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Drawing& d : drawings_)
            sizes.append(d.at1x.size());
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Nearest(size, 1).at1x.size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Sized(Nearest(size, 1).at1x, size);
    }
    // `size` in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (scale <= 1.0)
            return Sized(Nearest(size, 1).at1x, size);
        return Sized(Nearest(size, 2).at2x, size);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap drawing = scaledPixmap(rect.size() * dpr, QIcon::Normal, QIcon::Off, dpr);
        painter->drawPixmap(rect, drawing);
    }

private:
    // The drawing made for `size` device pixels at this ratio, or else the smallest one bigger
    // than it, or the biggest of all.
    const Drawing& Nearest(const QSize& size, int ratio) const
    {
        const auto own = [ratio](const Drawing& d) {
            return ratio == 1 ? d.at1x.size() : d.at2x.size();
        };
        const Drawing* smallestFitting = nullptr;
        const Drawing* biggest = nullptr;
        for (const Drawing& d : drawings_) {
            const QSize s = own(d);
            if (s == size)
                return d;
            if (s.width() >= size.width() && s.height() >= size.height() &&
                (!smallestFitting || s.width() < own(*smallestFitting).width()))
                smallestFitting = &d;
            if (!biggest || s.width() > own(*biggest).width())
                biggest = &d;
        }
        return smallestFitting ? *smallestFitting : *biggest;
    }
    static QPixmap Sized(const QPixmap& drawing, const QSize& size)
    {
        if (drawing.size() == size || drawing.isNull())
            return drawing;
        return drawing.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    std::vector<Drawing> drawings_;
};

} // namespace

QIcon GameIcon()
{
    std::vector<DrawnSizesEngine::Drawing> drawings;
    for (const char* name : {"icon14", "icon16", "icon22", "icon24", "icon32", "icon"}) {
        const QString picture = QLatin1String(name);
        drawings.push_back({LoadRendering(picture, false), LoadRendering(picture, true)});
    }
    return QIcon(new DrawnSizesEngine(std::move(drawings)));
}

} // namespace veskor
