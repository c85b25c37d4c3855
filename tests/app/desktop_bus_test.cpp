// The question put to the desktop bus before the window opens, against buses of the test's own:
// unix sockets that answer, answer late, refuse, hang up or never say a word.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/desktop_bus.h"

namespace veskor {
namespace {

using namespace std::chrono_literals;
} // namespace

void PrintTo(BusAnswer answer, std::ostream* out)
{
    *out << (answer == BusAnswer::Answers  ? "Answers"
             : answer == BusAnswer::Silent ? "Silent"
                                           : "NotThere");
}

namespace {
using Clock = std::chrono::steady_clock;

// A bus of the test's own on a unix socket in a fresh folder. `reply` is what it says after the
// first bytes it reads, `delay` how long it thinks first; with `accept` false it never takes the
// connection off its backlog.
class FakeBus {
public:
    struct Behaviour {
        bool accept = true;
        bool read = true;
        std::chrono::milliseconds delay{0};
        std::string reply;     // empty: says nothing
        bool hangUp = false;   // closes at once instead
        bool abstract = false; // a name in the abstract namespace instead of a file
    };

    explicit FakeBus(Behaviour b) : b_(std::move(b))
    {
        char folder[] = "/tmp/veskor-bus.XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/bus";
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socklen_t length;
        if (b_.abstract) {
            std::memcpy(address.sun_path + 1, path_.data(), path_.size());
            length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path_.size());
        } else {
            std::strcpy(address.sun_path, path_.c_str());
            length = sizeof address;
        }
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(fd_, 4), 0);
        if (b_.accept)
            server_ = std::thread([this] { Serve(); });
    }
    ~FakeBus()
    {
        done_ = true;
        shutdown(fd_, SHUT_RDWR);
        if (server_.joinable())
            server_.join();
        close(fd_);
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::string Address() const
    {
        return (b_.abstract ? "unix:abstract=" : "unix:path=") + path_ + ",guid=0123456789abcdef";
    }
    std::string Heard() const { return heard_; }

private:
    void Serve()
    {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0)
            return;
        if (b_.hangUp) {
            close(client);
            return;
        }
        if (b_.read) {
            char buffer[256];
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n > 0)
                heard_.assign(buffer, std::size_t(n));
        }
        std::this_thread::sleep_for(b_.delay);
        if (!b_.reply.empty())
            send(client, b_.reply.data(), b_.reply.size(), MSG_NOSIGNAL);
        // Holds the connection open, as a hung bus does, until the test ends.
        while (!done_)
            std::this_thread::sleep_for(10ms);
        close(client);
    }

    Behaviour b_;
    std::string folder_, path_;
    int fd_ = -1;
    std::thread server_;
    std::string heard_;
    volatile bool done_ = false;
};

struct BusCase {
    const char* what;
    FakeBus::Behaviour bus;
    BusAnswer expected;
};

void PrintTo(const BusCase& c, std::ostream* out) { *out << c.what; }

class BusAnswers : public ::testing::TestWithParam<BusCase> {};

// The budget is far longer than any answer here takes, so a loaded machine cannot make an
// answering bus look silent; the silent buses spend it all.
TEST_P(BusAnswers, AreToldApartFromSilence)
{
    FakeBus bus(GetParam().bus);
    EXPECT_EQ(AskDesktopBus(bus.Address(), 3000ms), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, BusAnswers,
    ::testing::Values(
        BusCase{"a bus that accepts the user at once",
                {.reply = "OK 0123456789abcdef\r\n"},
                BusAnswer::Answers},
        BusCase{"a bus that answers after 300 ms",
                {.delay = 300ms, .reply = "OK 01\r\n"},
                BusAnswer::Answers},
        BusCase{
            "a bus that refuses the user", {.reply = "REJECTED EXTERNAL\r\n"}, BusAnswer::Answers},
        BusCase{"a bus that hangs up", {.reply = "", .hangUp = true}, BusAnswer::Answers},
        BusCase{"a bus in the abstract namespace",
                {.reply = "OK 01\r\n", .abstract = true},
                BusAnswer::Answers},
        BusCase{"a bus that takes the connection and never says a word", {}, BusAnswer::Silent},
        BusCase{"a bus that never reads", {.read = false, .reply = ""}, BusAnswer::Silent},
        BusCase{"a bus that never takes the connection off its backlog",
                {.accept = false, .reply = ""},
                BusAnswer::Silent}));

TEST(DesktopBus, SaysWhoAsksAsTheBusExpects)
{
    FakeBus bus({.reply = "OK 01\r\n"});
    ASSERT_EQ(AskDesktopBus(bus.Address(), 3000ms), BusAnswer::Answers);
    std::string uidInHex;
    for (const char digit : std::to_string(getuid()))
        uidInHex += "3" + std::string(1, digit);
    EXPECT_EQ(bus.Heard(), std::string(1, '\0') + "AUTH EXTERNAL " + uidInHex + "\r\n");
}

TEST(DesktopBus, WaitsForASilentBusNoLongerThanItsBudget)
{
    FakeBus bus({});
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(AskDesktopBus(bus.Address(), 200ms), BusAnswer::Silent);
    const auto waited = Clock::now() - start;
    // It gives up only when the budget is spent; the upper bound is a budget no slow machine
    // misses by accident, far below the 25 s that one of Qt's calls waits.
    EXPECT_GE(waited, 200ms);
    EXPECT_LT(waited, 10s);
}

struct AddressCase {
    const char* what;
    std::string address;
    BusAnswer expected;
};

void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.what; }

class BusAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(BusAddresses, AreReadAsLibdbusReadsThem)
{
    EXPECT_EQ(AskDesktopBus(GetParam().address, 1000ms), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BusAddresses,
    ::testing::Values(AddressCase{"no socket there", "unix:path=/nonexistent/veskor-bus",
                                  BusAnswer::NotThere},
                      AddressCase{"no path in the entry", "unix:guid=01", BusAnswer::NotThere},
                      AddressCase{"an empty address", "", BusAnswer::NotThere},
                      AddressCase{"a transport other than unix sockets",
                                  "tcp:host=localhost,port=1", BusAnswer::Answers},
                      AddressCase{"a path longer than a socket address holds",
                                  "unix:path=/" + std::string(200, 'a'), BusAnswer::NotThere}));

TEST(DesktopBus, TriesTheNextEntryWhenOneIsNotThere)
{
    FakeBus bus({.reply = "OK 01\r\n"});
    EXPECT_EQ(AskDesktopBus("unix:path=/nonexistent/bus;" + bus.Address(), 3000ms),
              BusAnswer::Answers);
}

TEST(DesktopBus, ReadsEscapedBytesInAPath)
{
    FakeBus bus({.reply = "OK 01\r\n"});
    std::string escaped = bus.Address();
    const std::size_t slash = escaped.find("/bus,");
    escaped.replace(slash, 4, "%2f%62us"); // "/bus" with two bytes escaped
    EXPECT_EQ(AskDesktopBus(escaped, 3000ms), BusAnswer::Answers);
}

TEST(DesktopBus, ASilentBusIsLeftForNothingWithOneLine)
{
    FakeBus bus({});
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LeaveASilentDesktopBus());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_EQ(said, kSilentBusLine);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(DesktopBus, AnAnsweringBusIsKept)
{
    FakeBus bus({.delay = 300ms, .reply = "OK 01\r\n"});
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LeaveASilentDesktopBus());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
} // namespace veskor
