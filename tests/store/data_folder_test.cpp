// The data folder taken from the folder the game starts in: removed, too long to name, or named
// in bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/data_folder.h"
#include "store/file_name.h"
#include "store/saved_level.h"
#include "tests/store/level_files.h"

namespace veskor {

std::ostream& operator<<(std::ostream& out, FolderFault fault)
{
    static const char* const names[] = {"None", "Removed", "TooLong", "Unnamed"};
    return out << names[static_cast<int>(fault)];
}

namespace {

using test::TempFolder;

// Each test moves the process into another folder and back.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { home_ = open(".", O_RDONLY | O_DIRECTORY); }
    void TearDown() override
    {
        if (fchdir(home_) != 0)
            ADD_FAILURE() << "cannot go back";
        close(home_);
    }
    // Whether the root folder holds a save.txt: a data folder taken as "/" would put one there.
    static bool RootHasSave()
    {
        struct stat st;
        return lstat("/save.txt", &st) == 0;
    }

    const TempFolder folder_;

private:
    int home_ = -1;
};

TEST_F(DataFolderTest, aFolderRemovedBeforeTheStartIsNoDataFolder)
{
    const QByteArray sub = QFile::encodeName(folder_.File(QStringLiteral("gone")));
    ASSERT_EQ(mkdir(sub.constData(), 0700), 0);
    ASSERT_EQ(chdir(sub.constData()), 0);
    ASSERT_EQ(rmdir(sub.constData()), 0);
    const bool rootHadSave = RootHasSave();

    const DataFolder data = CurrentDataFolder();
    EXPECT_EQ(data.fault, FolderFault::Removed);
    EXPECT_TRUE(data.path.isEmpty()) << data.path.toStdString();
    // What the buttons then do with no folder: refuse, and look nowhere else.
    EXPECT_EQ(SaveLevel(QString(), QStringLiteral("30")).fault, SaveFault::NoFolder);
    EXPECT_EQ(ReadLevel(QString()).fault, LevelFault::NoFolder);
    EXPECT_EQ(RootHasSave(), rootHadSave);
}

// Walks down through folders of 200-letter names until the current path is exactly length bytes
// long, and back up removing them (by names relative to each parent: the full path may be too
// long for the system to take).
class DeepFolder {
public:
    DeepFolder(const QString& base, std::size_t length)
    {
        const QByteArray start = QFile::encodeName(base);
        if (chdir(start.constData()) != 0)
            throw std::runtime_error("cannot enter the base");
        std::size_t path = std::size_t(start.size());
        while (path < length) {
            std::size_t step = std::min<std::size_t>(200, length - path - 1);
            if (length - path - 1 - step == 1)
                --step; // else the last step would have to be a name of no letters
            names_.emplace_back(step, names_.size() % 2 ? 'd' : 'e');
            if (mkdir(names_.back().c_str(), 0700) != 0 || chdir(names_.back().c_str()) != 0)
                throw std::runtime_error("cannot go deeper");
            path += 1 + step;
        }
    }
    ~DeepFolder()
    {
        for (auto name = names_.rbegin(); name != names_.rend(); ++name)
            if (chdir("..") != 0 || rmdir(name->c_str()) != 0)
                break;
    }

private:
    std::vector<std::string> names_;
};

TEST_F(DataFolderTest, aPathLongerThanTheSystemTakesIsNoDataFolder)
{
    const DeepFolder deep(folder_.Path(), PATH_MAX + 300);
    const bool rootHadSave = RootHasSave();
    const DataFolder data = CurrentDataFolder();
    EXPECT_EQ(data.fault, FolderFault::TooLong);
    EXPECT_TRUE(data.path.isEmpty());
    EXPECT_EQ(RootHasSave(), rootHadSave);
}

TEST_F(DataFolderTest, aPathThatOnlySaveTxtsNameTakesPastTheLimitIsNoDataFolder)
{
    const DeepFolder deep(folder_.Path(), PATH_MAX - 5); // "/save.txt" would not fit
    EXPECT_EQ(CurrentDataFolder().fault, FolderFault::TooLong);
}

TEST_F(DataFolderTest, aPathJustShortEnoughIsTheDataFolderAndTakesASave)
{
    const DeepFolder deep(folder_.Path(), PATH_MAX - 11);
    const DataFolder data = CurrentDataFolder();
    ASSERT_EQ(data.fault, FolderFault::None);
    const QString save = data.path + QStringLiteral("/save.txt");
    ASSERT_TRUE(SaveLevel(save, QStringLiteral("30")));
    const LevelReading back = ReadLevel(save);
    EXPECT_EQ(back.fault, LevelFault::None);
    EXPECT_EQ(back.count, 30.f);
    unlink("save.txt");
}

// Folder names in the encodings old archives carry; Linux keeps their bytes as they are.
class NonUtf8Folder : public DataFolderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NonUtf8Folder, isFoundAgainByItsOwnBytesAndTakesASave)
{
    const QByteArray sub = QFile::encodeName(folder_.Path()) + '/' + GetParam();
    ASSERT_EQ(mkdir(sub.constData(), 0700), 0);
    ASSERT_EQ(chdir(sub.constData()), 0);
    const DataFolder data = CurrentDataFolder();
    ASSERT_EQ(data.fault, FolderFault::None);
    EXPECT_EQ(NativeName(data.path), sub);
    const QString save = data.path + QStringLiteral("/save.txt");
    ASSERT_TRUE(SaveLevel(save, QStringLiteral("35")));
    EXPECT_EQ(test::ReadBytes(QStringLiteral("save.txt")), "35\r\n");
    // Qt's own name for the folder has lost the bytes, and finds nothing there.
    EXPECT_NE(QFile::encodeName(QDir::currentPath()), sub);
    const LevelReading back = ReadLevel(save);
    EXPECT_EQ(back.fault, LevelFault::None);
    EXPECT_EQ(back.count, 35.f);
}

INSTANTIATE_TEST_SUITE_P(Names, NonUtf8Folder,
                         ::testing::Values("\xF5\xC5\xD2\xCF\xD7\xCE\xC9", // KOI8-R "Уровни"
                                           "\xD3\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF", // CP1251
                                           "caf\xE9",                                  // Latin-1
                                           "\xFF\xFE",     // never UTF-8
                                           "\xC0\xAF",     // an overlong '/'
                                           "\xED\xA0\x80", // a surrogate in UTF-8 form
                                           "\xE2\x82"      // a sequence cut short
                                           ));

// Names carried through a QString and back, byte for byte.
struct NameCase {
    const char* what;
    QByteArray bytes;
    bool utf8; // valid UTF-8: then the text is the plain decoding
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }

class FileNameText : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameText, keepsEveryByteAndReadsUtf8AsItIs)
{
    const QString text = NameText(GetParam().bytes);
    EXPECT_EQ(NativeName(text), GetParam().bytes);
    if (GetParam().utf8) {
        EXPECT_EQ(text, QString::fromUtf8(GetParam().bytes));
    } else {
        EXPECT_NE(NativeName(QString::fromUtf8(GetParam().bytes)), GetParam().bytes)
            << "Qt's own decoding keeps this one too: the case shows nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameText,
    ::testing::Values(NameCase{"plain ASCII", "/home/player/save.txt", true},
                      NameCase{"Cyrillic in UTF-8", "/home/игрок/ВЕСКОРЬ", true},
                      NameCase{"four-byte UTF-8", "/tmp/\xF0\x9F\x8E\xB2", true},
                      NameCase{"KOI8-R", "/tmp/\xF5\xC5\xD2\xCF\xD7\xCE\xC9", false},
                      NameCase{"a lone continuation byte", "/tmp/\x80", false},
                      NameCase{"an overlong form", "/tmp/\xC0\xAF", false},
                      NameCase{"a surrogate in UTF-8 form", "/tmp/\xED\xB2\x80", false},
                      NameCase{"past U+10FFFF", "/tmp/\xF4\x90\x80\x80", false},
                      NameCase{"cut short at the end", "/tmp/\xE2\x82", false},
                      NameCase{"0xFF", "/tmp/\xFF", false}));

} // namespace
} // namespace veskor
