// The session bus asked whether it answers, with a plain socket and the first line of D-Bus's
// authentication, before Qt's blocking calls can wait on it.
#include "app/desktop_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace veskor {

const char kSilentBusLine[] =
    "veskor: шина рабочего стола (D-Bus) не отвечает, игра идёт без связи с экранным диктором / "
    "the desktop bus (D-Bus) does not answer; the game goes on without the screen reader bridge\n";

namespace {

using Clock = std::chrono::steady_clock;

// D-Bus escapes bytes of an address value as %XX.
std::string Unescape(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += char(std::strtol(std::string(value.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The socket address of one "unix:" entry; nothing when it names none a socket can take.
std::optional<sockaddr_un> UnixAddress(std::string_view entry, socklen_t& length)
{
    std::string_view rest = entry.substr(5);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract")
            continue;
        const std::string path = Unescape(pair.substr(equals + 1));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = key == "abstract" ? 1 : 0; // abstract names start with NUL
        if (path.empty() || offset + path.size() >= sizeof address.sun_path)
            return std::nullopt;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (offset ? 0 : 1));
        return address;
    }
    return std::nullopt;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    // Rounded up, so that a wait never ends before its deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// One unix socket: connected, the authentication's first line sent, its first byte awaited.
BusAnswer AskSocket(const sockaddr_un& address, socklen_t length, Clock::time_point deadline)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return BusAnswer::NotThere;
    BusAnswer answer = BusAnswer::Silent;
    // A full backlog makes a unix socket's connect fail with EAGAIN until the server takes one.
    for (;;) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            break;
        if (errno != EAGAIN || MillisecondsLeft(deadline) == 0) {
            answer = errno == EAGAIN ? BusAnswer::Silent : BusAnswer::NotThere;
            close(fd);
            return answer;
        }
        usleep(10000);
    }
    // The EXTERNAL mechanism names the user by the decimal uid, written in hex digits.
    std::string line = std::string(1, '\0') + "AUTH EXTERNAL ";
    for (const char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", unsigned(digit));
        line += hex;
    }
    line += "\r\n";
    if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
        close(fd);
        return BusAnswer::NotThere;
    }
    pollfd wait{fd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&wait, 1, MillisecondsLeft(deadline));
    } while (ready < 0 && errno == EINTR);
    // Any word, even a refusal or a hang-up, is an answer: Qt then does not wait either.
    if (ready > 0)
        answer = BusAnswer::Answers;
    close(fd);
    return answer;
}

} // namespace

BusAnswer AskDesktopBus(std::string_view address, std::chrono::milliseconds budget)
{
    const Clock::time_point deadline = Clock::now() + budget;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view()
                                                      : address.substr(semicolon + 1);
        if (entry.empty())
            continue;
        socklen_t length = 0;
        if (entry.substr(0, 5) != "unix:")
            return BusAnswer::Answers; // tcp:, launchd:, autolaunch: are left to Qt
        const std::optional<sockaddr_un> unixAddress = UnixAddress(entry, length);
        if (!unixAddress)
            continue; // libdbus refuses such an entry at once
        const BusAnswer answer = AskSocket(*unixAddress, length, deadline);
        // libdbus takes the first entry that connects, and would wait on a silent one too.
        if (answer != BusAnswer::NotThere)
            return answer;
    }
    return BusAnswer::NotThere;
}

bool LeaveASilentDesktopBus()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return false;
    if (AskDesktopBus(address, std::chrono::milliseconds(1000)) != BusAnswer::Silent)
        return false;
    // libdbus knows no transport "disabled": every connection fails at once, and Qt plays on
    // without the bus. Set before any thread starts, since setting the environment is not
    // thread-safe.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::fputs(kSilentBusLine, stderr);
    std::fflush(stderr);
    return true;
}

} // namespace veskor
