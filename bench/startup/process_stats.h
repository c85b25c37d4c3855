// What /proc tells about a running process: resident memory and CPU ticks used so far (the soak
// run reads its own memory with it too).
#pragma once

#include <sys/types.h>

namespace veskor::bench {

struct Memory {
    long rssKb = -1;  // VmRSS
    long peakKb = -1; // VmHWM
};

// The process's memory now; -1 fields when it is gone.
Memory ReadMemory(pid_t pid);
// utime + stime of every thread of the process, in clock ticks; -1 when it is gone.
long ReadCpuTicks(pid_t pid);

} // namespace veskor::bench
