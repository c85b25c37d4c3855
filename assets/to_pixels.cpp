// Build tool: re-saves a rendered picture as raw premultiplied 32-bit pixels behind a 16-byte
// header, for the pictures of the first frame (the field above all). The game shows these pixels
// straight from the executable's memory: nothing to decode or copy at start-up, and in the
// window's own pixel format, so the first paint copies them line by line instead of blending
// them on a pool of helper threads (which a 24-bit bitmap cost: about 2.5 ms to decode, 1.3 MB
// of copy, and eight threads started in the first paint).
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ui/picture_pixels.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.png OUT.argb\n", argv[0]);
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1]))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot convert %s\n", argv[0], argv[1]);
        return 1;
    }
    veskor::PixelsHeader header{};
    std::copy(std::begin(veskor::kPixelsMagic), std::end(veskor::kPixelsMagic), header.magic);
    header.width = quint32(picture.width());
    header.height = quint32(picture.height());
    header.bytesPerLine = quint32(picture.bytesPerLine());
    bool written =
        out.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    for (int y = 0; written && y < picture.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
                            picture.bytesPerLine()) == picture.bytesPerLine();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
