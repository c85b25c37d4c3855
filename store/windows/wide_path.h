// Windows file names as the system takes them: UTF-16 straight from a QString, never through the
// 8-bit code page, with Windows' own separators.
#pragma once

#include <QString>

#include <string>

namespace veskor {

// The path with '\' separators, as the wide-character calls (CreateFileW ...) take it. A QString
// is UTF-16 like the file system, so every name, a lone surrogate included, passes unchanged.
std::wstring WidePath(const QString& path);

// Splits a path at its last separator into the folder ("." when there is none) and the name.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name);

} // namespace veskor
