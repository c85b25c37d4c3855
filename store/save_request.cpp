/*
 * Runs the caption through ParseLevel, the parser that loading uses, so a save and a later read
 * accept the same text.
 */
#include "store/save_request.h"

#include <QByteArray>

#include <string_view>

#include "store/level_text.h"

namespace veskor {

SaveFault RefusedSave(const QString& path, const QString& caption)
{
    if (path.isEmpty())
        return SaveFault::NoFolder;
    const QByteArray text = caption.toUtf8();
    // The caption is whole, so a number reaching its end is not refused as cut.
    if (!ParseLevel(std::string_view(text.constData(), std::size_t(text.size())), false))
        return SaveFault::Unsavable;
    return SaveFault::None;
}

} // namespace veskor
