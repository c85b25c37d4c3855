// Picture loading without the detours that cost start-up time.
#include "ui/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <cstring>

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

} // namespace veskor
