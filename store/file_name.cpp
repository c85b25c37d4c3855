// File names: UTF-8 where the bytes are UTF-8, a lone surrogate for each byte that is not.
#include "store/file_name.h"

#include <cstdint>

namespace veskor {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // a byte b >= 0x80 that is no UTF-8 becomes 0xDC00 + b

// The code point of the valid UTF-8 sequence at the start of [p, end) and its length, or length 0
// if the bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
int DecodeOne(const unsigned char* p, const unsigned char* end, char32_t& out)
{
    const unsigned char lead = p[0];
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, out = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, out = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, out = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        out = (out << 6) | (p[i] & 0x3F);
    }
    if (out < least || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString NameText(const QByteArray& native)
{
    QString text;
    text.reserve(native.size());
    const auto* p = reinterpret_cast<const unsigned char*>(native.constData());
    const unsigned char* end = p + native.size();
    while (p < end) {
        char32_t code = 0;
        const int length = DecodeOne(p, end, code);
        if (length == 0) {
            text.append(QChar(char16_t(kEscapeBase + *p)));
            ++p;
            continue;
        }
        text.append(QString::fromUcs4(&code, 1));
        p += length;
    }
    return text;
}

QByteArray NativeName(const QString& text)
{
    QByteArray native;
    native.reserve(text.size());
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    while (p < end) {
        const char16_t unit = p->unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            native.append(char(unit - kEscapeBase));
            ++p;
            continue;
        }
        // Everything else, surrogate pairs included, is plain UTF-8.
        const bool pair = QChar::isHighSurrogate(unit) && p + 1 < end && p[1].isLowSurrogate();
        native.append(QStringView(p, pair ? 2 : 1).toUtf8());
        p += pair ? 2 : 1;
    }
    return native;
}

} // namespace veskor
