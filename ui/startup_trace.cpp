// Start-up marks: plain monotonic time, written straight to a file so that tracing itself costs
// a few microseconds per mark and never waits for Qt.
#include "ui/startup_trace.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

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

Trace& Opened()
{
    static Trace trace = [] {
        Trace t;
        const char* path = std::getenv("VESKOR_STARTUP_TRACE");
        if (!path || !*path)
            return t;
        t.file = std::fopen(path, "a");
        const char* t0 = std::getenv("VESKOR_STARTUP_T0");
        t.t0 = t0 ? std::atoll(t0) : NowNs();
        return t;
    }();
    return trace;
}

// Watches the window for its first paint; the frame is on its way to the X server once the
// paint of the whole tree and the flush that follows it have returned to the event loop.
class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            StartupMark("first paint begins");
            QTimer::singleShot(0, this, [this] {
                StartupMark("first frame flushed");
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void StartupMark(const char* what)
{
    const Trace& trace = Opened();
    if (!trace.file)
        return;
    std::fprintf(trace.file, "%.3f %s", double(NowNs() - trace.t0) / 1e6, what);
    for (const Total& total : trace.totals)
        if (total.what)
            std::fprintf(trace.file, "\t%s=%.3f", total.what, double(total.ns) / 1e6);
    std::fputc('\n', trace.file);
    std::fflush(trace.file);
}

StartupSpan::StartupSpan(const char* what) : what_(what), start_(Opened().file ? NowNs() : 0) {}

StartupSpan::~StartupSpan()
{
    Trace& trace = Opened();
    if (!trace.file)
        return;
    for (Total& total : trace.totals)
        if (!total.what || std::strcmp(total.what, what_) == 0) {
            total.what = what_;
            total.ns += NowNs() - start_;
            return;
        }
}

void TraceFirstFrame(QWidget* window)
{
    if (!Opened().file)
        return;
    window->installEventFilter(new FirstFrameWatch(window));
}

} // namespace veskor
