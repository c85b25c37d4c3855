// GLib's messages without a domain sent nowhere. GLib comes into the process with Qt, so its
// handler is looked up there rather than linked: the game needs no GLib headers.
#include "app/quiet_glib.h"

#include <dlfcn.h>

namespace veskor {
namespace {

// GLib's types, matched by hand: gchar, GLogLevelFlags (an int-sized enum), gpointer.
using LogFunction = void (*)(const char* domain, int level, const char* message, void* data);
using SetHandler = unsigned (*)(const char* domain, int levels, LogFunction function, void* data);

constexpr int kCritical = 1 << 3, kWarning = 1 << 4, kMessage = 1 << 5, kInfo = 1 << 6,
              kDebug = 1 << 7;

extern "C" void DropGlibMessage(const char*, int, const char*, void*) {}

} // namespace

void QuietGlibMessages()
{
    static bool done = false;
    if (done)
        return;
    auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
    if (!set)
        return;
    // Errors stay: GLib aborts on them whatever the handler does.
    set(nullptr, kCritical | kWarning | kMessage | kInfo | kDebug, DropGlibMessage, nullptr);
    done = true;
}

} // namespace veskor
