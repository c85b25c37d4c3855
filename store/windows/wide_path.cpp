// Windows file names: UTF-16 from a QString, '\' between the parts.
#include "store/windows/wide_path.h"

namespace veskor {

std::wstring WidePath(const QString& path)
{
    std::wstring wide(reinterpret_cast<const wchar_t*>(path.utf16()), std::size_t(path.size()));
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    return wide;
}

void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos) {
        folder = L".";
        name = path;
        return;
    }
    // "C:\save.txt": the folder is the drive's root, with its separator.
    folder =
        cut == 0 || (cut == 2 && path[1] == L':') ? path.substr(0, cut + 1) : path.substr(0, cut);
    name = path.substr(cut + 1);
}

} // namespace veskor
