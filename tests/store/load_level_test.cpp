// Loading the saved level: which files give a trap count, which are refused and why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <string>

#include "store/level_text.h"
#include "store/saved_level.h"
#include "tests/store/level_files.h"

namespace veskor {

std::ostream& operator<<(std::ostream& out, LevelFault fault)
{
    static const char* const names[] = {"None",       "Missing",  "NotAFile",
                                        "Unreadable", "NoNumber", "OutOfRange"};
    return out << names[static_cast<int>(fault)];
}

namespace {

using namespace std::string_literals;
using test::TempFolder;

struct ContentCase {
    const char* what;
    std::string bytes;
    LevelFault fault;
    float count = 0;
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.what; }

class SavedFileTable : public ::testing::TestWithParam<ContentCase> {};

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

const std::string kSpaces(kLevelPrefixBytes, ' ');

INSTANTIATE_TEST_SUITE_P(
    Contents, SavedFileTable,
    ::testing::Values(
        ContentCase{"level one as saved", "30\r\n", LevelFault::None, 30},
        ContentCase{"35 without a line end", "35", LevelFault::None, 35},
        ContentCase{"0, a level without traps", "0\r\n", LevelFault::None, 0},
        ContentCase{"-5, laid as no traps", "-5\r\n", LevelFault::None, -5},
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
        ContentCase{"too big for single precision", "1e50\r\n", LevelFault::NoNumber},
        ContentCase{"blanks beyond what is read, then a number", kSpaces + "35\r\n",
                    LevelFault::NoNumber},
        ContentCase{"a number cut at the end of what is read", kSpaces.substr(3) + "123456\r\n",
                    LevelFault::NoNumber},
        ContentCase{"nan", "nan\r\n", LevelFault::OutOfRange},
        ContentCase{"inf", "inf\r\n", LevelFault::OutOfRange},
        ContentCase{"-infinity", "-infinity\r\n", LevelFault::OutOfRange},
        ContentCase{"16777216, where the laying loop never ends", "16777216\r\n",
                    LevelFault::OutOfRange},
        ContentCase{"16777215.5, which is 16777216 in single precision", "16777215.5",
                    LevelFault::OutOfRange},
        ContentCase{"what the save writes at a level of 16777215", "16777220\r\n",
                    LevelFault::OutOfRange},
        ContentCase{"1e10", "1e10\r\n", LevelFault::OutOfRange}));

// Files that are not plain text files, or not plain to read.
struct SpecialCase {
    const char* what;
    std::function<QString(const TempFolder&)> make; // returns the path to load
    LevelFault fault;
    float count = 0;
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.what; }

QString SaveTxt(const TempFolder& folder) { return folder.File(QStringLiteral("save.txt")); }

// A sparse file: bytes at its start, then a hole of zero bytes up to size, then tail.
QString Sparse(const TempFolder& folder, const std::string& head, qint64 size,
               const std::string& tail)
{
    const QString path = SaveTxt(folder);
    test::WriteBytes(path, head);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size) || !file.seek(size) ||
        file.write(tail.data(), static_cast<qint64>(tail.size())) !=
            static_cast<qint64>(tail.size()))
        ADD_FAILURE() << "cannot make the sparse file";
    return path;
}

class SpecialFileTable : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFileTable, givesTheFirstNumberOrRefusesTheFile)
{
    const TempFolder folder;
    const QString path = GetParam().make(folder);
    const LevelReading reading = ReadLevel(path);
    EXPECT_EQ(reading.fault, GetParam().fault);
    EXPECT_EQ(reading.count, GetParam().count);
}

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
        SpecialCase{"a link to a saved file",
                    [](const TempFolder& f) {
                        test::WriteBytes(f.File(QStringLiteral("level.txt")), "50\r\n");
                        QFile::link(f.File(QStringLiteral("level.txt")), SaveTxt(f));
                        return SaveTxt(f);
                    },
                    LevelFault::None, 50},
        SpecialCase{"a dangling link",
                    [](const TempFolder& f) {
                        QFile::link(f.File(QStringLiteral("none.txt")), SaveTxt(f));
                        return SaveTxt(f);
                    },
                    LevelFault::Missing},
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
        GTEST_SKIP() << "root reads a file of mode 000 all the same";
    const TempFolder folder;
    const QString path = SaveTxt(folder);
    test::WriteBytes(path, "35\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    EXPECT_EQ(ReadLevel(path).fault, LevelFault::Unreadable);
}

TEST(LoadLevel, refusesAPipeWithNoWriterWithoutWaiting)
{
    const TempFolder folder;
    const QString path = SaveTxt(folder);
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] { return ReadLevel(path); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits for a writer";
        // Release the waiting open so the test can end: a writer that closes at once.
        close(open(name.constData(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(reading.get().fault, LevelFault::NotAFile);
}

} // namespace
} // namespace veskor
