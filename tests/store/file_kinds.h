// The kinds of thing that can stand at save.txt in a hostile data folder, each made by one helper
// that returns the path of save.txt.
#pragma once

#include <QString>

#include "tests/store/level_files.h"

namespace veskor::test {

// save.txt -> target, whatever target is.
QString LinkTo(const TempFolder& folder, const QString& target);
// save.txt -> level.txt, which holds "50\r\n".
QString LinkToSavedFile(const TempFolder& folder);
// save.txt -> none.txt, which does not exist.
QString DanglingLink(const TempFolder& folder);
// save.txt -> save.txt.
QString LinkLoop(const TempFolder& folder);
// save.txt -> /dev/null.
QString LinkToDevice(const TempFolder& folder);
// A named pipe with no writer.
QString Fifo(const TempFolder& folder);
// A listening Unix socket (bound by this process, kept open for the test's run).
QString Socket(const TempFolder& folder);
// A folder named save.txt.
QString Directory(const TempFolder& folder);
// A character device node (the null device's numbers); empty if this system will not make one.
QString DeviceNode(const TempFolder& folder);

} // namespace veskor::test
