// The layout of a raw picture file: a 16-byte header, then premultiplied 32-bit pixels.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace veskor {

// Written at build time on the machine that runs the game, so both use its own byte order.
inline constexpr char kPixelsMagic[4] = {'V', 'P', 'X', '1'};

struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
};
static_assert(sizeof(PixelsHeader) == 16, "the pixels follow 16 bytes in, 4-byte aligned");

// The picture held in a raw picture file of `size` bytes at `data`, without copying it where its
// lines are 4-byte aligned (the image then refers to `data`, which must outlive it); a null
// image when the file is not a whole raw picture.
QImage PixelsView(const uchar* data, qint64 size);

} // namespace veskor
