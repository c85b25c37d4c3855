// File names as the file system spells them, carried in a QString without losing a byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace veskor {

// Linux takes any bytes but '/' and NUL in a name, and old archives hold folder names in KOI8-R or
// CP1251 that are not UTF-8. Qt 6 decodes every name as UTF-8 and turns such bytes into U+FFFD, so
// a folder with one of them could never be found again. These two keep each byte that is not part
// of valid UTF-8 as a lone surrogate U+DC80..U+DCFF (the way Python's "surrogateescape" does), so
// NativeName(NameText(bytes)) == bytes for every name, and valid UTF-8 reads as the text it is.
QString NameText(const QByteArray& native);
QByteArray NativeName(const QString& text);

} // namespace veskor
