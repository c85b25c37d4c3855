// Reads VmRSS from /proc/self/status.
#include "tests/soak/process_memory.h"

#include <fstream>
#include <string>

namespace veskor::testing {

long ResidentKb()
{
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kb = -1;
            in >> kb;
            return kb;
        }
        // Drops the rest of the line, so the next word read is again a key and not a value or
        // unit.
        in.ignore(1 << 16, '\n');
    }
    return -1;
}

} // namespace veskor::testing
