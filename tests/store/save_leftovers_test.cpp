// The temporary files an interrupted save leaves beside save.txt: the next save removes those of
// ours, and nothing else.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "store/save_leftovers.h"
#include "store/saved_level.h"
#include "tests/store/level_files.h"

namespace veskor {
namespace {

using test::TempFolder;

// Both tests and the planted cases save to this one path, so a temporary name counts as ours only
// when it starts with save.txt.
QString SaveTxt(const TempFolder& folder) { return folder.File(QStringLiteral("save.txt")); }

// Last changed an hour ago, as a crashed save's file is by the next save.
void Age(const QString& path)
{
    // Access time comes first, then modification time, each as seconds and nanoseconds.
    const timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    // A link would have its own time set, not its target's. The throw fails the test at once, so a
    // file that is still fresh cannot mislead it.
    if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the file's time");
}

// The crash happens in a death test's child process working on the same folder, so the parent can
// look at what was left there and then save again itself.
TEST(SaveLeftoversDeathTest, aCrashedSavesTemporaryFileGoesAtTheNextSave)
{
    const TempFolder folder;
    test::WriteBytes(SaveTxt(folder), "40\r\n");
    // SIGXFSZ ends the child without running destructors, so nothing tidies up after it; the empty
    // pattern accepts whatever the child prints.
    EXPECT_EXIT(test::SaveAndDieAtTheWrite(SaveTxt(folder)), ::testing::KilledBySignal(SIGXFSZ),
                "");
    const QStringList left = test::Entries(folder.Path());
    // This has to stop the test, since left[1] is read below. The list must also put save.txt
    // first for left[1] to be the temporary file.
    ASSERT_EQ(left.size(), 2) << "the crash left no temporary file: "
                              << left.join(' ').toStdString();
    EXPECT_TRUE(IsTemporaryName(QFile::encodeName(left[1]), "save.txt"));
    // Without this the file would be moments old, and a save leaves so fresh a file alone, as one
    // of the planted cases below expects.
    Age(folder.File(left[1]));
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QStringLiteral("60")));
    EXPECT_EQ(test::Entries(folder.Path()), QStringList{QStringLiteral("save.txt")});
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), "60\r\n");
}

TEST(SaveLeftovers, temporaryNamesAreTheSaveNameAndSixLettersOrDigits)
{
    // Repeated because names may differ from call to call, and the maker and the recogniser must
    // agree on each one.
    for (int k = 0; k < 100; ++k) {
        const QByteArray name = TemporaryName("save.txt");
        ASSERT_TRUE(IsTemporaryName(name, "save.txt")) << name.constData();
    }
    // Names written by hand test the recogniser apart from TemporaryName.
    EXPECT_TRUE(IsTemporaryName("save.txt.Ab3xZ9", "save.txt"));
    EXPECT_FALSE(IsTemporaryName("save.txt.Ab3xZ", "save.txt"));   // five
    EXPECT_FALSE(IsTemporaryName("save.txt.Ab3xZ90", "save.txt")); // seven
    // The length is right, but '-' is neither a letter nor a digit.
    EXPECT_FALSE(IsTemporaryName("save.txt.Ab3-Z9", "save.txt"));
    EXPECT_FALSE(IsTemporaryName("save.txt-Ab3xZ9", "save.txt"));
    // Upper and lower case differ in the save's name, so this belongs to another file.
    EXPECT_FALSE(IsTemporaryName("Save.txt.Ab3xZ9", "save.txt"));
}

// Each planted entry with the name a temporary file would have; only a plain file of this user
// that no save is still writing is one of ours to remove.
struct Planted {
    const char* what;
    const char* name;
    // Creates the entry at path. It may set keepOpen to a descriptor that must stay open during
    // the save, or to -2 to have the case skipped; -1 means neither.
    std::function<void(const QString& path, int& keepOpen)> make;
    bool removed;
};

void PrintTo(const Planted& c, std::ostream* out) { *out << c.what; }

// Old, unlocked and owned by this user, so a case that builds on it differs from a removable file
// in just the one thing it tests.
void PlainFile(const QString& path, int&)
{
    test::WriteBytes(path, "5");
    Age(path);
}

class PlantedLeftover : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedLeftover, goesOnlyIfItIsOneOfOurs)
{
    const TempFolder folder;
    const TempFolder elsewhere;
    const QString target = elsewhere.File(QStringLiteral("victim"));
    test::WriteBytes(target, "precious");
    const QString path = folder.File(QString::fromLatin1(GetParam().name));
    int keepOpen = -1;
    GetParam().make(path, keepOpen);
    if (keepOpen == -2)
        GTEST_SKIP()
            << "only root may give a file to another user (ctest -L root runs this as root)";
    ASSERT_TRUE(SaveLevel(SaveTxt(folder), QStringLiteral("30")));
    // exists() follows a link and is false when the target is missing, so isSymLink() is needed to
    // see that the link itself is still there.
    const bool stillThere = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    EXPECT_EQ(!stillThere, GetParam().removed);
    EXPECT_EQ(test::ReadBytes(target), "precious");
    EXPECT_EQ(test::ReadBytes(SaveTxt(folder)), "30\r\n");
    // Closing drops the lock, so it must wait until the save has run.
    if (keepOpen >= 0)
        close(keepOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PlantedLeftover,
    ::testing::Values(Planted{"a crashed save's file", "save.txt.k2P9qZ", PlainFile, true},
                      Planted{"a file made a moment ago (a save between its creation and its lock)",
                              "save.txt.k2P9qZ",
                              [](const QString& path, int&) { test::WriteBytes(path, ""); }, false},
                      Planted{"the file of a save still writing (locked)", "save.txt.k2P9qZ",
                              [](const QString& path, int& keepOpen) {
                                  // Aged first, so that only the lock can keep the file from being
                                  // removed.
                                  PlainFile(path, keepOpen);
                                  keepOpen = open(QFile::encodeName(path).constData(), O_RDONLY);
                                  // The lock belongs to this open file, so even a save in the same
                                  // process meets it when it opens the file anew.
                                  flock(keepOpen, LOCK_EX);
                              },
                              false},
                      Planted{"a link with that name", "save.txt.k2P9qZ",
                              [](const QString& path, int&) {
                                  QFile::link(QDir::tempPath() + QStringLiteral("/none"), path);
                              },
                              false},
                      Planted{"a folder with that name", "save.txt.k2P9qZ",
                              [](const QString& path, int&) { QDir().mkdir(path); }, false},
                      Planted{"a pipe with that name", "save.txt.k2P9qZ",
                              [](const QString& path, int&) {
                                  // Opening a pipe to read can wait forever for a writer, so a
                                  // save that did so plainly would hang here.
                                  mkfifo(QFile::encodeName(path).constData(), 0600);
                              },
                              false},
                      Planted{"a backup", "save.txt.bak", PlainFile, false},
                      Planted{"a name one letter short", "save.txt.k2P9q", PlainFile, false},
                      Planted{"another file's temporary name", "notes.txt.k2P9qZ", PlainFile,
                              false}));

// Only root may give a file to another user: CI runs this as root (the tests labelled root).
INSTANTIATE_TEST_SUITE_P(AsRoot, PlantedLeftover,
                         ::testing::Values(Planted{
                             "another user's file", "save.txt.k2P9qZ",
                             [](const QString& path, int& keepOpen) {
                                 PlainFile(path, keepOpen);
                                 // Without root the chown is not even tried; if it is tried and
                                 // fails, the case is skipped as well.
                                 if (geteuid() != 0 ||
                                     chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
                                     keepOpen = -2;
                             },
                             false}));

} // namespace
} // namespace veskor
