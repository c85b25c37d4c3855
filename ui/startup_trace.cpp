// Start-up marks: plain monotonic time, written straight to a file so that tracing itself costs
// a few microseconds per mark and never waits for Qt.
#include "ui/startup_trace.h"

#include "ui/first_frame_watch.h"

#include <QObject>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace veskor {

namespace {

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Total {
    const char* what = nullptr;
    long long ns = 0;
};

struct Trace {
    std::FILE* file = nullptr;
    long long t0 = 0;
    std::array<Total, 4> totals{}; // the spans' running totals, in the order first seen
};

// The first call, from a mark or a span, reads the environment once; later calls return the same
// object. A null file, whether the variable is unset or empty or fopen failed, means tracing is
// off.
Trace& Opened()
{
    static Trace trace = [] {
        Trace t;
        const char* path = std::getenv("VESKOR_STARTUP_TRACE");
        if (!path || !*path)
            return t;
        t.file = std::fopen(path, "a");
        const char* t0 = std::getenv("VESKOR_STARTUP_T0");
        // Without a given start, zero is the moment of this first call.
        t.t0 = t0 ? std::atoll(t0) : NowNs();
        return t;
    }();
    return trace;
}

} // namespace

void StartupMark(const char* what)
{
    const Trace& trace = Opened();
    if (!trace.file)
        return;
    // Nanoseconds become milliseconds: 12500000 ns after t0 prints as 12.500.
    std::fprintf(trace.file, "%.3f %s", double(NowNs() - trace.t0) / 1e6, what);
    for (const Total& total : trace.totals)
        if (total.what)
            std::fprintf(trace.file, "\t%s=%.3f", total.what, double(total.ns) / 1e6);
    std::fputc('\n', trace.file);
    // Flushed per mark, so lines already written survive an abrupt exit.
    std::fflush(trace.file);
}

StartupSpan::StartupSpan(const char* what) : what_(what), start_(Opened().file ? NowNs() : 0) {}

StartupSpan::~StartupSpan()
{
    Trace& trace = Opened();
    if (!trace.file)
        return;
    // Slots fill from the front, so reaching an empty one proves the name is new. With all four
    // taken, a fifth name is dropped.
    for (Total& total : trace.totals)
        if (!total.what || std::strcmp(total.what, what_) == 0) {
            // Only the pointer is kept, so the text must outlive the span.
            total.what = what_;
            total.ns += NowNs() - start_;
            return;
        }
}

void TraceFirstFrame(const FirstFrameWatch& watch)
{
    if (!Opened().file)
        return;
    // The connections end when watch is destroyed.
    QObject::connect(&watch, &FirstFrameWatch::Painted, [] { StartupMark("first paint begins"); });
    QObject::connect(&watch, &FirstFrameWatch::Seen, [] { StartupMark("first frame flushed"); });
}

} // namespace veskor
