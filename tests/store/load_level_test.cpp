// Loading the saved level: which files give a trap count, which are refused and why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "store/level_text.h"
#include "store/saved_level.h"
#include "tests/store/file_kinds.h"
#include "tests/store/level_files.h"

namespace veskor {

// Checks ReadLevel and the parser beneath it against tables of texts and files, then against
// situations that need a second process or thread. The text table calls ParseLevel directly
// through ParseAsLoaded, which imitates the cut the loader makes; the file tables write or make
// something in a fresh TempFolder and load it by path. The later tests run the load on another
// thread with a time limit, so that a load that blocks is reported instead of hanging the run.
// Faults are printed by name through the stream operator here.
std::ostream& operator<<(std::ostream& out, LevelFault fault)
{
    // The fault's numeric value is the index, so the names must stand in the order of the
    // enumerators, and a new fault needs its name at the same place.
    static const char* const names[] = {
        "None",       "NoFolder",   "Missing",  "Link",     "LinkLoop", "NotAFile", "Busy",
        "NotAllowed", "Unreadable", "NoNumber", "TooLarge", "TooLong",  "TooSmall", "Negative"};
    return out << names[static_cast<int>(fault)];
}

namespace {

using namespace std::string_literals;
using test::TempFolder;

// One text and what must come of it. The bytes are a std::string because some cases hold NUL,
// where a C string would end early.
struct ContentCase {
    const char* what;
    std::string bytes;
    LevelFault fault;
    // Compared only when the expected fault is None, so refused cases leave it out.
    float count = 0;
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.what; }

// The text as the loader hands it over: the file's first kLevelPrefixBytes, and whether more
// follows.
LevelReading ParseAsLoaded(const std::string& bytes)
{
    // For kSpaces followed by "35\r\n" this is kLevelPrefixBytes: the parser sees blanks alone,
    // and the flag on the next line is true because four bytes remain. For "30\r\n" it is 4 and
    // the flag is false.
    const std::size_t shown = std::min(bytes.size(), kLevelPrefixBytes);
    return ParseLevel(std::string_view(bytes).substr(0, shown), bytes.size() > shown);
}

class LevelTextTable : public ::testing::TestWithParam<ContentCase> {};

// Touches no file, so a failure here points to the parsing rules rather than to the reading.
TEST_P(LevelTextTable, givesTheFirstNumberOrRefusesTheText)
{
    const LevelReading reading = ParseAsLoaded(GetParam().bytes);
    EXPECT_EQ(reading.fault, GetParam().fault);
    if (GetParam().fault == LevelFault::None) {
        // Exact equality is intended: the expected count is a float too, so 35.5 must come back as
        // 35.5 and not rounded to 35 or 36.
        EXPECT_EQ(reading.count, GetParam().count);
    }
}

// A few of the same through real files: the reader's own share is the prefix it reads.
class SavedFileTable : public ::testing::TestWithParam<ContentCase> {};

// The same expectations as in the text table, but here the cut at kLevelPrefixBytes is made by
// ReadLevel itself and not by the test's imitation.
TEST_P(SavedFileTable, givesTheFirstNumberOrRefusesTheFile)
{
    const TempFolder folder;
    const QString path = folder.File(QStringLiteral("save.txt"));
    test::WriteBytes(path, GetParam().bytes);
    const LevelReading reading = ReadLevel(path);
    EXPECT_EQ(reading.fault, GetParam().fault);
    if (GetParam().fault == LevelFault::None) {
        EXPECT_EQ(reading.count, GetParam().count);
    }
}

// Blanks that fill exactly what is read. kSpaces.substr(n) leaves room for n more bytes before the
// cut: with n = 4, "35\r\n" just fits; with n = 3, "123456" is shown as "123" with more to follow,
// which must give TooLong and not the count 123.
const std::string kSpaces(kLevelPrefixBytes, ' ');

// The upper limit follows from single precision: from 2^24 = 16777216 on, adding 1 to a float no
// longer changes it, so 16777215 is the largest count taken, and 16777215.5 is refused because it
// rounds to 16777216. A minus sign outranks the range: -1e39 and -1e-50 are both Negative, while
// -0 passes as 0. Literals holding NUL need the s suffix to keep their full length. Some are split
// so that an escape does not swallow the digits after it: "\xBF" directly followed by 45 would be
// read as one long hex escape.
INSTANTIATE_TEST_SUITE_P(
    Contents, LevelTextTable,
    ::testing::Values(
        ContentCase{"level one as saved", "30\r\n", LevelFault::None, 30},
        ContentCase{"35 without a line end", "35", LevelFault::None, 35},
        ContentCase{"0, a level without traps", "0\r\n", LevelFault::None, 0},
        ContentCase{"-0 is zero", "-0\r\n", LevelFault::None, 0},
        ContentCase{"35.5, used without rounding", "35.5\r\n", LevelFault::None, 35.5f},
        ContentCase{"blanks and a blank line first", "  \r\n 50", LevelFault::None, 50},
        ContentCase{"tabs and LF-only lines first", "\n\n\t40\n", LevelFault::None, 40},
        ContentCase{"1e3", "1e3\r\n", LevelFault::None, 1000},
        ContentCase{"further items ignored", "35 40\r\n", LevelFault::None, 35},
        ContentCase{"further lines ignored", "35\r\n99\r\nabc\r\n", LevelFault::None, 35},
        ContentCase{"a decimal comma ends the number", "35,5\r\n", LevelFault::None, 35},
        ContentCase{"an editor's UTF-8 byte-order mark",
                    "\xEF\xBB\xBF"
                    "45\r\n",
                    LevelFault::None, 45},
        ContentCase{"the largest count", "16777215\r\n", LevelFault::None, 16777215},
        ContentCase{"binary bytes after the number", "35\0\xFF\xFE\x01"s, LevelFault::None, 35},
        ContentCase{"the number ends just inside what is read",
                    kSpaces.substr(4) + "35\r\n" + std::string(10000, 'x'), LevelFault::None, 35},
        ContentCase{"a file of exactly the bytes read, ending in digits", kSpaces.substr(2) + "35",
                    LevelFault::None, 35},
        ContentCase{"empty", "", LevelFault::NoNumber},
        ContentCase{"only blanks and line ends", "  \r\n\r\n\t", LevelFault::NoNumber},
        ContentCase{"abc", "abc\r\n", LevelFault::NoNumber},
        ContentCase{"a word before the number", "level 35\r\n", LevelFault::NoNumber},
        ContentCase{"a NUL before the number",
                    "\0"s
                    "35",
                    LevelFault::NoNumber},
        ContentCase{"a picture's bytes", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, LevelFault::NoNumber},
        ContentCase{"UTF-16 with its byte-order mark",
                    "\xFF\xFE"
                    "3\0"
                    "5\0"s,
                    LevelFault::NoNumber},
        ContentCase{"the smallest count single precision holds, shown cut by no label here",
                    "1e-45\r\n", LevelFault::None, 1e-45f},
        ContentCase{"blanks beyond what is read, then a number", kSpaces + "35\r\n",
                    LevelFault::NoNumber},
        ContentCase{"a number cut at the end of what is read", kSpaces.substr(3) + "123456\r\n",
                    LevelFault::TooLong},
        ContentCase{"5000 digits, more than is read", std::string(5000, '7'), LevelFault::TooLong},
        ContentCase{"nan", "nan\r\n", LevelFault::NoNumber},
        ContentCase{"inf", "inf\r\n", LevelFault::TooLarge},
        ContentCase{"-5", "-5\r\n", LevelFault::Negative},
        ContentCase{"-1e38, whose caption was cut in the label", "-1e38\r\n", LevelFault::Negative},
        ContentCase{"-1e39, negative beyond single precision", "-1e39", LevelFault::Negative},
        ContentCase{"-1e-50, negative below single precision", "-1e-50", LevelFault::Negative},
        ContentCase{"-infinity", "-infinity\r\n", LevelFault::Negative},
        ContentCase{"1e38", "1e38\r\n", LevelFault::TooLarge},
        ContentCase{"1e39, beyond single precision", "1e39\r\n", LevelFault::TooLarge},
        ContentCase{"1e308, beyond single precision", "1e308\r\n", LevelFault::TooLarge},
        ContentCase{"too big for single precision", "1e50\r\n", LevelFault::TooLarge},
        ContentCase{"1e50 with a plus sign", "+1e50\r\n", LevelFault::TooLarge},
        ContentCase{"0.001e42, large by its exponent", "0.001e42", LevelFault::TooLarge},
        ContentCase{"1000 digits", std::string(1000, '9') + "\r\n", LevelFault::TooLarge},
        ContentCase{"a huge exponent", "1e99999999999999999999", LevelFault::TooLarge},
        ContentCase{"1e-50, below single precision", "1e-50\r\n", LevelFault::TooSmall},
        ContentCase{"0.00000000000000000000000000000000000000000000000001",
                    "0." + std::string(49, '0') + "1", LevelFault::TooSmall},
        ContentCase{"1000e-50, small by its exponent", "1000e-50", LevelFault::TooSmall},
        ContentCase{"16777216, where the laying loop never ends", "16777216\r\n",
                    LevelFault::TooLarge},
        ContentCase{"16777215.5, which is 16777216 in single precision", "16777215.5",
                    LevelFault::TooLarge},
        ContentCase{"what the save writes at a level of 16777215", "16777220\r\n",
                    LevelFault::TooLarge},
        ContentCase{"1e10", "1e10\r\n", LevelFault::TooLarge}));

// Mostly the cases that depend on how many bytes are read and whether the end of the file is
// noticed; number formats are left to the text table.
INSTANTIATE_TEST_SUITE_P(
    Contents, SavedFileTable,
    ::testing::Values(
        ContentCase{"level one as saved", "30\r\n", LevelFault::None, 30},
        ContentCase{"empty", "", LevelFault::NoNumber},
        ContentCase{"binary bytes after the number", "35\0\xFF\xFE\x01"s, LevelFault::None, 35},
        ContentCase{"the number ends just inside what is read",
                    kSpaces.substr(4) + "35\r\n" + std::string(10000, 'x'), LevelFault::None, 35},
        ContentCase{"a file of exactly the bytes read, ending in digits", kSpaces.substr(2) + "35",
                    LevelFault::None, 35},
        ContentCase{"a number cut at the end of what is read", kSpaces.substr(3) + "123456\r\n",
                    LevelFault::TooLong},
        ContentCase{"blanks beyond what is read, then a number", kSpaces + "35\r\n",
                    LevelFault::NoNumber}));

// Files that are not plain text files, or not plain to read.
struct SpecialCase {
    const char* what;
    // Builds the subject inside the given folder if it needs one. The path may also lie outside
    // the folder, as /dev/zero does, or be empty to stand for no data folder.
    std::function<QString(const TempFolder&)> make; // returns the path to load
    LevelFault fault;
    // Unlike in ContentCase this is compared for refused files too, so a refusal must come with a
    // count of 0.
    float count = 0;
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.what; }

// Makes nothing, and has the signature of SpecialCase::make, so the case "missing" can use it as
// its maker.
QString SaveTxt(const TempFolder& folder) { return folder.File(QStringLiteral("save.txt")); }

// A sparse file: bytes at its start, then a hole of zero bytes up to size, then tail.
QString Sparse(const TempFolder& folder, const std::string& head, qint64 size,
               const std::string& tail)
{
    const QString path = SaveTxt(folder);
    test::WriteBytes(path, head);
    QFile file(path);
    // ReadWrite keeps the head that was just written, where WriteOnly would empty the file. The
    // resize makes the hole without filling it on disk, and the tail lands after it: with size 8
    // GiB and "40\r\n", the file is 8 GiB + 4 bytes long. size must not be below the head's
    // length, or the resize cuts the head.
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size) || !file.seek(size) ||
        file.write(tail.data(), static_cast<qint64>(tail.size())) !=
            static_cast<qint64>(tail.size()))
        ADD_FAILURE() << "cannot make the sparse file";
    // Returned even after a failure: gtest's ASSERT macros need a void function, so the failure is
    // recorded and the case goes on.
    return path;
}

class SpecialFileTable : public ::testing::TestWithParam<SpecialCase> {};

// The maker has to run before the load, since it both creates the subject and names it.
TEST_P(SpecialFileTable, givesTheFirstNumberOrRefusesTheFile)
{
    const TempFolder folder;
    const QString path = GetParam().make(folder);
    const LevelReading reading = ReadLevel(path);
    EXPECT_EQ(reading.fault, GetParam().fault);
    EXPECT_EQ(reading.count, GetParam().count);
}

// A link is refused as a link whatever it leads to, be it a good saved file, nothing or a device;
// only one that leads back to itself is told apart as LinkLoop. /proc/self/mem passes for a
// regular file by its type, so its fault comes from the read itself. The two sparse files show
// that size alone is no reason to refuse: the first has its number at the start, while the second
// begins with a zero byte, which ends the search at once.
INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFileTable,
    ::testing::Values(
        SpecialCase{"missing", SaveTxt, LevelFault::Missing},
        SpecialCase{"in a missing folder",
                    [](const TempFolder& f) { return f.File(QStringLiteral("gone/save.txt")); },
                    LevelFault::Missing},
        SpecialCase{"a directory named save.txt",
                    [](const TempFolder& f) {
                        QDir(f.Path()).mkdir(QStringLiteral("save.txt"));
                        return SaveTxt(f);
                    },
                    LevelFault::NotAFile},
        SpecialCase{"a device", [](const TempFolder&) { return QStringLiteral("/dev/zero"); },
                    LevelFault::NotAFile},
        SpecialCase{"a link to a saved file", test::LinkToSavedFile, LevelFault::Link},
        SpecialCase{"a dangling link", test::DanglingLink, LevelFault::Link},
        SpecialCase{"a link loop", test::LinkLoop, LevelFault::LinkLoop},
        SpecialCase{"a link to a device", test::LinkToDevice, LevelFault::Link},
        SpecialCase{"a pipe", test::Fifo, LevelFault::NotAFile},
        SpecialCase{"a socket", test::Socket, LevelFault::NotAFile},
        SpecialCase{"a folder whose path loops",
                    [](const TempFolder& f) {
                        // The loop is a folder on the way to save.txt and not save.txt itself, so
                        // even looking at the name fails with ELOOP.
                        QFile::link(f.File(QStringLiteral("loop")), f.File(QStringLiteral("loop")));
                        return f.File(QStringLiteral("loop/save.txt"));
                    },
                    LevelFault::LinkLoop},
        SpecialCase{"no data folder", [](const TempFolder&) { return QString(); },
                    LevelFault::NoFolder},
        SpecialCase{"a file whose reading fails (EIO)",
                    [](const TempFolder&) { return QStringLiteral("/proc/self/mem"); },
                    LevelFault::Unreadable},
        SpecialCase{
            "35 and then 8 GiB of hole",
            [](const TempFolder& f) { return Sparse(f, "35\r\n", qint64(8) << 30, "40\r\n"); },
            LevelFault::None, 35},
        SpecialCase{"100 MB of zero bytes, then a number",
                    [](const TempFolder& f) { return Sparse(f, "", 100'000'000, "35\r\n"); },
                    LevelFault::NoNumber}));

TEST(LoadLevel, refusesAFileItMayNotRead)
{
    if (test::RunningAsRoot())
        GTEST_SKIP()
            << "root reads a file of mode 000 all the same (CI runs this as an ordinary user)";
    const TempFolder folder;
    const QString path = SaveTxt(folder);
    test::WriteBytes(path, "35\r\n");
    // Mode 000 shuts out the file's owner as well, which is why an ordinary user suffices for this
    // test.
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    EXPECT_EQ(ReadLevel(path).fault, LevelFault::NotAllowed);
}

TEST(LoadLevel, refusesAPipeWithNoWriterWithoutWaiting)
{
    const TempFolder folder;
    const QString path = SaveTxt(folder);
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
    // Runs on its own thread because opening a pipe for reading normally blocks until a writer
    // comes; the test thread stays free to notice that.
    auto reading = std::async(std::launch::async, [&] { return ReadLevel(path); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits for a writer";
        // Release the waiting open so the test can end: a writer that closes at once.
        close(open(name.constData(), O_WRONLY | O_NONBLOCK));
    }
    // After a timeout this can return only because the writer above let the load go; the future's
    // destructor would wait just the same.
    EXPECT_EQ(reading.get().fault, LevelFault::NotAFile);
}

// A file lease, as a file server takes one: another process holds it, and an open for reading
// makes the kernel ask that process to let go, which it may take lease-break-time (45 s) to do.
TEST(LoadLevel, refusesAFileAnotherProcessHoldsALeaseOnWithoutWaiting)
{
    const TempFolder folder;
    const QString path = SaveTxt(folder);
    test::WriteBytes(path, "35\r\n");
    const QByteArray name = QFile::encodeName(path);
    // Two pipes keep the processes in step: the child reports over ready whether it has the lease,
    // and the parent ends the child by closing its end of done.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(done[1]); // else the child's own copy keeps its read below from ever ending
        close(ready[0]);
        // Left at its default action, SIGIO would kill the holder, the lease would vanish with it,
        // and the load would find an ordinary file.
        std::signal(SIGIO, SIG_IGN); // the lease break is told by a signal
        const int fd = open(name.constData(), O_RDONLY);
        // A write lease conflicts with any other open, reading included; a read lease would let
        // the loader in unhindered. The kernel grants it only while nobody else has the file open,
        // so the load must not start earlier.
        const char ok = fd >= 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        char end;
        (void)!read(done[0], &end, 1); // until the test is over
        // _exit and not exit: the child is a copy of the test process and must not flush its
        // buffered output or run its exit handlers a second time.
        _exit(0);
    }
    char ok = 'n';
    // Waits until the lease is in place; without this the load could win the race and read 35.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y') << "the child could not take a lease on " << name.constData();
    const auto started = std::chrono::steady_clock::now();
    auto reading = std::async(std::launch::async, [&] { return ReadLevel(path); });
    // Five seconds is far below the 45 s the kernel may grant the holder, so a load that waits for
    // the break is told clearly from one that refuses.
    const bool waited = reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    // Has to come before reading.get() and waitpid(): a blocked load and the holder both go on
    // only after this close.
    close(done[1]); // the holder ends, and its lease with it
    EXPECT_FALSE(waited) << "the load waits for the lease to be broken";
    EXPECT_EQ(reading.get().fault, LevelFault::Busy);
    std::printf("the leased file was refused after %.3f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    close(done[0]);
}

// The name is looked at, then opened: in between it can become a pipe. Another thread swaps
// save.txt between a file and a pipe as fast as it can while the loads go on; none may wait.
TEST(LoadLevel, neverWaitsWhenTheNameTurnsIntoAPipeBetweenTheLookAndTheOpen)
{
    const TempFolder folder;
    const QByteArray save = QFile::encodeName(SaveTxt(folder));
    const QByteArray file = QFile::encodeName(folder.File(QStringLiteral("file")));
    const QByteArray pipeName = QFile::encodeName(folder.File(QStringLiteral("pipe")));
    // save.txt exists before either thread starts, and each rename replaces it in one step, so
    // Missing is never a right answer in this test.
    test::WriteBytes(SaveTxt(folder), "35\r\n");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            // Written under a side name and then renamed, so a load cannot meet a half-written or
            // empty file at save.txt. The rename uses the side name up, and each round makes a new
            // file.
            test::WriteBytes(QFile::decodeName(file), "35\r\n");
            rename(file.constData(), save.constData());
            mkfifo(pipeName.constData(), 0600);
            rename(pipeName.constData(), save.constData());
        }
    });
    // Plain ints are enough: only the loading thread changes them, and they are read after its
    // future is ready.
    int loaded = 0, refused = 0;
    auto loads = std::async(std::launch::async, [&] {
        for (int k = 0; k < 3000; ++k) {
            const LevelReading r = ReadLevel(SaveTxt(folder));
            // Either state of the name is a fair outcome, depending on the moment; any other fault
            // means that the change between the look and the open was misread.
            if (r.fault == LevelFault::None && r.count == 35)
                ++loaded;
            else if (r.fault == LevelFault::NotAFile)
                ++refused;
            else
                ADD_FAILURE() << "load " << k << " gave " << r.fault;
        }
    });
    if (loads.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // The loader is stuck in open() on a pipe that may no longer have a name: nothing can
        // free it, so the test process ends here with the failure said.
        std::fprintf(stderr, "FAILED: a load waited in open() on a pipe\n");
        // Returning or throwing would not get out of here: the destructor of the future from
        // std::async waits for the stuck loader.
        std::_Exit(1);
    }
    // Must precede the join, as the swapper loops until it sees the flag, and the join must
    // precede the end of the test, whose local names the thread uses by reference.
    stop = true;
    swapper.join();
    std::printf("%d loads found the file, %d found the pipe\n", loaded, refused);
    EXPECT_EQ(loaded + refused, 3000);
}

} // namespace
} // namespace veskor
