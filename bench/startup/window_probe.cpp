// Starts a windowed program several times under X and prints, per run and as medians: the time to
// its window being mapped and to its first complete picture, its memory, its CPU while idle, and
// the time from a close request to the process being gone. No timing is asserted here.
// Usage: bench_window_probe [--runs N] [--settle-ms MS] [--idle-s S] -- PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup/process_stats.h"
#include "bench/startup/x_window_watch.h"

namespace veskor::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int runs = 10;
    int settleMs = 1500; // how long after mapping the picture is taken as final
    int idleS = 0;
    std::vector<char*> command;
};

struct Run {
    double mappedMs = -1, frameMs = -1, closeMs = -1;
    long rssKb = -1, peakKb = -1, pssKb = -1, privateDirtyKb = -1, idleTicks = -1;
};

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

pid_t Start(const Options& o)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The moment of exec on the clock the game's start-up marks read (steady_clock is
        // CLOCK_MONOTONIC), so that a traced start counts from exec, not from main().
        const auto now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
        setenv("VESKOR_STARTUP_T0", std::to_string(now.count()).c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(o.command[0], o.command.data());
        _exit(127);
    }
    return pid;
}

// Waits for the process to end; the milliseconds it took, or -1 after the limit (then killed).
double WaitGone(pid_t pid, Clock::time_point t0, double limitMs)
{
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (MsSince(t0) > limitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return MsSince(t0);
}

struct Sampled {
    double ms;
    Picture picture;
};

Run Measure(Display* display, const Options& o)
{
    XWindowWatch watch(display);
    Run r;
    const auto t0 = Clock::now();
    const pid_t pid = Start(o);
    unsigned long window = 0;
    std::vector<Sampled> samples;
    while (MsSince(t0) < 20000) {
        if (!window && (window = watch.FindMapped(pid)))
            r.mappedMs = MsSince(t0);
        if (window) {
            const double ms = MsSince(t0);
            samples.push_back({ms, watch.Sample(window)});
            if (ms - r.mappedMs > o.settleMs)
                break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return r; // it ended on its own: nothing more to measure
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The first picture that already looks like the settled one is the first complete frame.
    if (!samples.empty())
        for (const Sampled& s : samples)
            if (Difference(s.picture, samples.back().picture) <= 0.01) {
                r.frameMs = s.ms;
                break;
            }
    const Memory m = ReadMemory(pid);
    r.rssKb = m.rssKb;
    r.peakKb = m.peakKb;
    r.pssKb = m.pssKb;
    r.privateDirtyKb = m.privateDirtyKb;
    if (o.idleS > 0) {
        const long before = ReadCpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(o.idleS));
        const long after = ReadCpuTicks(pid);
        if (before >= 0 && after >= 0)
            r.idleTicks = after - before;
    }
    if (window) {
        const auto tc = Clock::now();
        watch.RequestClose(window);
        r.closeMs = WaitGone(pid, tc, 5000);
    } else {
        WaitGone(pid, Clock::now(), 0);
    }
    return r;
}

template <typename T> T Median(std::vector<T> v)
{
    if (v.empty())
        return T(-1);
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Print(const char* label, const Run& r)
{
    std::printf(
        "%s mapped_ms=%.1f frame_ms=%.1f rss_kb=%ld peak_kb=%ld pss_kb=%ld private_dirty_kb=%ld "
        "idle_ticks=%ld close_ms=%.1f\n",
        label, r.mappedMs, r.frameMs, r.rssKb, r.peakKb, r.pssKb, r.privateDirtyKb, r.idleTicks,
        r.closeMs);
    std::fflush(stdout);
}

Options Parse(int argc, char** argv)
{
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            break;
        if (!std::strcmp(argv[i], "--runs"))
            o.runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--settle-ms"))
            o.settleMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-s"))
            o.idleS = std::atoi(argv[++i]);
    }
    for (++i; i < argc; ++i)
        o.command.push_back(argv[i]);
    o.command.push_back(nullptr);
    return o;
}

// A window that goes away while it is read is not a reason to stop measuring.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

} // namespace
} // namespace veskor::bench

int main(int argc, char** argv)
{
    using namespace veskor::bench;
    const Options o = Parse(argc, argv);
    if (o.command.size() < 2) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--settle-ms MS] [--idle-s S] -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    std::vector<Run> runs;
    for (int i = 0; i < o.runs; ++i) {
        runs.push_back(Measure(display, o));
        Print(("run=" + std::to_string(i + 1)).c_str(), runs.back());
    }
    auto pick = [&](auto field) {
        std::vector<std::decay_t<decltype(runs[0].*field)>> v;
        for (const Run& r : runs)
            if (r.*field >= 0)
                v.push_back(r.*field);
        return Median(v);
    };
    Run median;
    median.mappedMs = pick(&Run::mappedMs);
    median.frameMs = pick(&Run::frameMs);
    median.closeMs = pick(&Run::closeMs);
    median.rssKb = pick(&Run::rssKb);
    median.peakKb = pick(&Run::peakKb);
    median.pssKb = pick(&Run::pssKb);
    median.privateDirtyKb = pick(&Run::privateDirtyKb);
    median.idleTicks = pick(&Run::idleTicks);
    Print("median", median);
    XCloseDisplay(display);
    return 0;
}
