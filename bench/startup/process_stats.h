// What /proc tells about a running process: its memory and CPU ticks used so far (the soak run
// reads its own memory with it too).
#pragma once

#include <sys/types.h>

namespace veskor::bench {

struct Memory {
    long rssKb = -1;  // VmRSS
    long peakKb = -1; // VmHWM
    // From smaps_rollup: the process's share of every page it maps (a page shared by n processes
    // counts 1/n), and the pages it has written that no other process shares.
    long pssKb = -1;
    long privateDirtyKb = -1;
};

// The process's memory now; -1 fields when it is gone.
Memory ReadMemory(pid_t pid);
// utime + stime of every thread of the process, in clock ticks; -1 when it is gone.
long ReadCpuTicks(pid_t pid);

} // namespace veskor::bench
