// The saved-level file: the level's trap count as one line of text.
#pragma once

#include <QString>
#include <optional>

namespace veskor {

// Writes the caption text and CR LF, replacing the file whole; false if it could not.
bool SaveLevel(const QString& path, const QString& caption);

// The trap count at the start of the file, or nothing if the file cannot serve as a level.
std::optional<float> LoadLevel(const QString& path);

} // namespace veskor
