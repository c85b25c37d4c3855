// Saving the level: the bytes written, the replace of the old file, and failed or cut saves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "game/number_text.h"
#include "store/saved_level.h"
#include "tests/store/file_kinds.h"
#include "tests/store/level_files.h"

namespace veskor {
namespace {

using test::TempFolder;

QString SaveTxt(const TempFolder& folder) { return folder.File(QStringLiteral("save.txt")); }

TEST(SaveLevel, writesLevelOneAsThirtyAndALineEnd)
{
    const TempFolder folder;
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QStringLiteral("30")));
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), std::string("\x33\x30\x0D\x0A"));
}

TEST(SaveLevel, replacesTheOldFileAndLeavesNothingBeside)
{
    const TempFolder folder;
    test::WriteBytes(SaveTxt(folder), "12345678901234567890\r\nmore\r\n");
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QStringLiteral("40")));
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QStringLiteral("50")));
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), "50\r\n");
    EXPECT_EQ(test::Entries(folder.Path()), QStringList{QStringLiteral("save.txt")});
}

TEST(SaveLevel, refusesACaptionTheLoaderWouldNotReadBackAndKeepsTheOldFile)
{
    const TempFolder folder;
    test::WriteBytes(SaveTxt(folder), "40\r\n");
    // 16777215 traps show rounded to seven digits, past the largest count a load accepts.
    EXPECT_EQ(NumberText(16777215.f), "16777220");
    EXPECT_FALSE(SaveLevel(SaveTxt(folder), QString::fromStdString(NumberText(16777215.f))));
    EXPECT_FALSE(SaveLevel(SaveTxt(folder), QStringLiteral("")));
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), "40\r\n");
}

class SaveLoadRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(SaveLoadRoundTrip, loadsTheCountTheCaptionShowed)
{
    const TempFolder folder;
    const float count = GetParam();
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QString::fromStdString(NumberText(count))));
    const LevelReading back = ReadLevel(SaveTxt(folder));
    EXPECT_TRUE(back);
    EXPECT_EQ(back.count, count);
}

INSTANTIATE_TEST_SUITE_P(Levels, SaveLoadRoundTrip,
                         ::testing::Values(30.f, 40.f, 50.f, 35.f, 35.5f, 0.f, 1000.f, 9999990.f,
                                           16777210.f));

// A negative count was once taken as a level without traps; it is no count of anything, and the
// load refuses it, so the save does not write it and the old save stays.
TEST(SaveLevel, refusesANegativeCountAndKeepsTheOldSave)
{
    const TempFolder folder;
    test::WriteBytes(SaveTxt(folder), "40\r\n");
    EXPECT_EQ(SaveLevel(SaveTxt(folder), QString::fromStdString(NumberText(-5.f))).fault,
              SaveFault::Unsavable);
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), "40\r\n");
}

// Makes writes that grow a file past one byte fail as on a full disk (EFBIG in place of
// ENOSPC); root is held back by it too, unlike by file modes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing us
        rlimit tiny = old_;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Saves that cannot be carried out: each must report failure and leave what was there.
struct FailCase {
    const char* what;
    std::function<QString(const TempFolder&)> make; // returns the path to save to
    bool rootSkips = false;                         // file modes do not stop root
    bool fullDisk = false;
};

void PrintTo(const FailCase& c, std::ostream* out) { *out << c.what; }

QString WithOldLevel(const TempFolder& folder)
{
    test::WriteBytes(SaveTxt(folder), "40\r\n");
    return SaveTxt(folder);
}

class FailedSaveTable : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailedSaveTable, reportsFailureAndLeavesTheFolderAsItWas)
{
    if (GetParam().rootSkips && test::RunningAsRoot())
        GTEST_SKIP() << "root writes into a read-only folder all the same (CI runs this as an "
                        "ordinary user)";
    const TempFolder folder;
    const QString path = GetParam().make(folder);
    const QStringList entriesBefore = test::Entries(folder.Path());
    const std::string oldBytes = test::ReadBytes(path);
    const bool wasDir = QFileInfo(path).isDir();
    bool saved = true;
    {
        std::optional<FullDisk> full;
        if (GetParam().fullDisk)
            full.emplace();
        saved = bool(SaveLevel(path, QStringLiteral("50")));
    }
    QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(test::ReadBytes(path), oldBytes);
    EXPECT_EQ(QFileInfo(path).isDir(), wasDir);
    EXPECT_EQ(test::Entries(folder.Path()), entriesBefore) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedSaveTable,
    ::testing::Values(FailCase{"the disk is full", WithOldLevel, false, true},
                      FailCase{"the folder is read-only",
                               [](const TempFolder& f) {
                                   const QString path = WithOldLevel(f);
                                   QFile::setPermissions(f.Path(),
                                                         QFile::ReadOwner | QFile::ExeOwner);
                                   return path;
                               },
                               true},
                      FailCase{"the folder is missing",
                               [](const TempFolder& f) {
                                   return f.File(QStringLiteral("gone/save.txt"));
                               }},
                      FailCase{"the folder is a file",
                               [](const TempFolder& f) {
                                   test::WriteBytes(f.File(QStringLiteral("gone")), "x");
                                   return f.File(QStringLiteral("gone/save.txt"));
                               }},
                      FailCase{"save.txt is a directory", [](const TempFolder& f) {
                                   QDir(f.Path()).mkdir(QStringLiteral("save.txt"));
                                   return SaveTxt(f);
                               }}));

TEST(SaveLevelDeathTest, keepsTheOldFileWholeWhenTheGameDiesWhileSaving)
{
    // The fork-style death test: the child saves into this very folder.
    const TempFolder folder;
    const QString path = WithOldLevel(folder);
    EXPECT_EXIT(test::SaveAndDieAtTheWrite(path), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(test::ReadBytes(path), "40\r\n");
    EXPECT_EQ(ReadLevel(path).count, 40.f);
}

} // namespace
} // namespace veskor
