// Reads /proc/<pid>/status, /proc/<pid>/smaps_rollup and /proc/<pid>/stat.
#include "bench/startup/process_stats.h"

#include <fstream>
#include <sstream>
#include <string>

namespace veskor::bench {

namespace {

// Calls take(key, value) for every "Key: value kB" line of a /proc file.
template <typename Take> void ReadKbLines(const std::string& path, Take take)
{
    std::ifstream in(path);
    std::string key;
    long value = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (fields >> key >> value)
            take(key, value);
    }
}

} // namespace

Memory ReadMemory(pid_t pid)
{
    Memory m;
    const std::string dir = "/proc/" + std::to_string(pid);
    ReadKbLines(dir + "/status", [&](const std::string& key, long value) {
        if (key == "VmRSS:")
            m.rssKb = value;
        else if (key == "VmHWM:")
            m.peakKb = value;
    });
    ReadKbLines(dir + "/smaps_rollup", [&](const std::string& key, long value) {
        if (key == "Pss:")
            m.pssKb = value;
        else if (key == "Private_Dirty:")
            m.privateDirtyKb = value;
    });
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
