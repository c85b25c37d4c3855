// Reads /proc/<pid>/status and /proc/<pid>/stat.
#include "bench/startup/process_stats.h"

#include <fstream>
#include <sstream>
#include <string>

namespace veskor::bench {

Memory ReadMemory(pid_t pid)
{
    Memory m;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (!(fields >> key >> value))
            continue;
        if (key == "VmRSS:")
            m.rssKb = value;
        else if (key == "VmHWM:")
            m.peakKb = value;
    }
    return m;
}

long ReadCpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return -1;
    // The command name may hold blanks and brackets: the fields start after its last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) // state .. cmajflt
        fields >> skip;
    long utime = 0, stime = 0;
    if (!(fields >> utime >> stime))
        return -1;
    return utime + stime;
}

} // namespace veskor::bench
