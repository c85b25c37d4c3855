// The temporary files a save writes beside save.txt: their names, and the clean-up of those an
// interrupted save left behind.
#pragma once

#include <QByteArray>

namespace veskor {

// The temporary name for a save of name: name + "." + six letters or digits, as Qt's QSaveFile
// names its own (so the leftovers of the game's older saves are known too).
QByteArray TemporaryName(const QByteArray& name);

// Whether entry is such a temporary name of name.
bool IsTemporaryName(const QByteArray& entry, const QByteArray& name);

// Removes from the folder open as folderFd every temporary file of name that a save of ours left:
// a regular file (never a link, a pipe or a device) owned by this user, unchanged for ten seconds
// and not locked by a save still writing it (each save holds an flock on its file from just after
// its creation until the rename). Nothing else is touched, whatever its name.
void RemoveLeftovers(int folderFd, const QByteArray& name);

} // namespace veskor
