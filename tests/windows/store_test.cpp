// The saved level and the data folder with Windows' own calls, in folders named in Cyrillic with
// spaces: UTF-16 names, the atomic replace, and every refusal with its reason.
#include <gtest/gtest.h>

#include <windows.h>

#include <QByteArray>
#include <QDir>
#include <QString>

#include <string>
#include <vector>

#include "store/data_folder.h"
#include "store/saved_level.h"
#include "store/windows/wide_path.h"

namespace veskor {
namespace {

// A fresh folder below the temporary one, named as a Russian player's would be.
class WindowsStore : public ::testing::Test {
protected:
    // The process id and a counter make the folder's name, so neither two runs at the same time
    // nor two tests of one run share a folder. In process 4120 the third test would get "Пётр
    // Иванов 4120 3".
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        const std::wstring name = L"Пётр Иванов " + std::to_wstring(GetCurrentProcessId()) + L" " +
                                  std::to_wstring(++count_);
        // GetTempPathW ends its answer with a backslash, so the name follows directly.
        folder_ = std::wstring(temp) + name;
        // A folder that already exists is accepted: an earlier run with the same process id may
        // have left it.
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        save_ = folder_ + L"\\save.txt";
    }
    void TearDown() override
    {
        for (const std::wstring& path : made_)
            RemoveDirectoryW(path.c_str()) || DeleteFileW(path.c_str());
        // The entries go first because RemoveDirectoryW removes empty folders only. For the same
        // reason a subfolder goes only if it is empty itself.
        WIN32_FIND_DATAW entry;
        const HANDLE list = FindFirstFileW((folder_ + L"\\*").c_str(), &entry);
        if (list != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring full = folder_ + L"\\" + entry.cFileName;
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(full.c_str());
                else
                    DeleteFileW(full.c_str());
            } while (FindNextFileW(list, &entry));
            // The search holds the folder open, so it is closed before the folder is removed.
            FindClose(list);
        }
        RemoveDirectoryW(folder_.c_str());
    }

    // The path as the game holds it: a QString with '/' separators.
    QString Qt(const std::wstring& path) const
    {
        return QDir::fromNativeSeparators(QString::fromStdWString(path));
    }
    // A file that cannot be opened gives "<missing>", which shows up plainly in a failed
    // comparison. That includes a file another handle holds without sharing. At most 256 bytes are
    // read, plenty for the few bytes these tests write.
    QByteArray Bytes(const std::wstring& path) const
    {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return "<missing>";
        char buffer[256];
        DWORD got = 0;
        ReadFile(file, buffer, sizeof buffer, &got, nullptr);
        CloseHandle(file);
        return QByteArray(buffer, int(got));
    }
    // Creates the file or replaces its old content. The handle is closed before returning, because
    // it shares nothing and would block whatever opens the file next.
    void Write(const std::wstring& path, const QByteArray& bytes)
    {
        const HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    // The names in the folder without the two dot entries, in the order the file system gives
    // them. The tests use it to see that a save leaves nothing but save.txt behind.
    std::vector<std::wstring> Entries() const
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW entry;
        const HANDLE list = FindFirstFileW((folder_ + L"\\*").c_str(), &entry);
        if (list == INVALID_HANDLE_VALUE)
            return names;
        // The first entry is already filled in by FindFirstFileW, so it is handled before the next
        // one is asked for.
        do {
            if (std::wstring(entry.cFileName) != L"." && std::wstring(entry.cFileName) != L"..")
                names.push_back(entry.cFileName);
        } while (FindNextFileW(list, &entry));
        FindClose(list);
        return names;
    }

    std::wstring folder_;
    std::wstring save_;
    std::vector<std::wstring> made_;
    // Static because gtest builds a new fixture object for each test; an ordinary member would
    // start from zero again and repeat the folder name.
    static inline int count_ = 0;
};

TEST_F(WindowsStore, ASaveWritesTheCaptionAndCrLfAndReadsBackInACyrillicFolder)
{
    struct Case {
        QString caption;
        QByteArray bytes;
        float count;
    };
    // The caption is stored as it is written, followed by CR LF: "35.5" becomes six bytes and
    // reads back as 35.5. From the second case on, the save replaces an existing file.
    const Case cases[] = {
        {"10", "10\r\n", 10}, {"250", "250\r\n", 250}, {"35.5", "35.5\r\n", 35.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        ASSERT_TRUE(SaveLevel(Qt(save_), c.caption));
        EXPECT_EQ(Bytes(save_), c.bytes);
        const LevelReading reading = ReadLevel(Qt(save_));
        // The count is looked at only after the reading has reported success.
        ASSERT_TRUE(reading);
        EXPECT_FLOAT_EQ(reading.count, c.count);
    }
    // Replaced in one step: no temporary file of the save is left beside it.
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"save.txt"});
}

TEST_F(WindowsStore, AFolderUnderTheNameIsRefusedAndLeftAsItIs)
{
    ASSERT_TRUE(CreateDirectoryW(save_.c_str(), nullptr));
    EXPECT_EQ(SaveLevel(Qt(save_), "20").fault, SaveFault::NotAFile);
    EXPECT_EQ(ReadLevel(Qt(save_)).fault, LevelFault::NotAFile);
    // The folder must still be a folder: the save may neither remove it nor put a file in its
    // place.
    EXPECT_TRUE(GetFileAttributesW(save_.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(WindowsStore, AFileAnotherProgramHoldsIsRefusedAtOnceAndKept)
{
    Write(save_, "40\r\n");
    // Another program's handle that shares nothing.
    const HANDLE held = CreateFileW(save_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // One clock covers both calls, in milliseconds, so the read and the save together must stay
    // below two seconds.
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(ReadLevel(Qt(save_)).fault, LevelFault::Busy);
    EXPECT_EQ(SaveLevel(Qt(save_), "50").fault, SaveFault::Busy);
    EXPECT_LT(GetTickCount64() - start, 2000u) << "refused at once, never waited for";
    // Released before the content is checked, since Bytes could not open the file while it is
    // held.
    CloseHandle(held);
    EXPECT_EQ(Bytes(save_), "40\r\n");
    // A refused save must clean up as well: no temporary file may stay beside the level.
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"save.txt"});
}

TEST_F(WindowsStore, ADeviceIsNoLevel)
{
    // Two spellings of the null device. It can be opened and reads as empty, so a failed open
    // cannot be counted on to refuse it; the kind of file has to be found out.
    for (const QString& device : {QString("//./NUL"), QString("NUL")}) {
        SCOPED_TRACE(device.toStdString());
        EXPECT_EQ(ReadLevel(device).fault, LevelFault::NotAFile);
    }
}

TEST_F(WindowsStore, ASymbolicLinkOrJunctionIsNeitherReadNorWrittenThrough)
{
    const std::wstring target = folder_ + L"\\цель.txt";
    Write(target, "60\r\n");
    // The flag permits links without administrator rights where the system allows that. A system
    // that does not know the flag rejects the call, so it is tried again without it before the
    // test is skipped.
    if (!CreateSymbolicLinkW(save_.c_str(), target.c_str(), 0x2 /* unprivileged */) &&
        !CreateSymbolicLinkW(save_.c_str(), target.c_str(), 0))
        GTEST_SKIP() << "this system makes no symbolic links here (error " << GetLastError() << ")";
    const DWORD attributes = GetFileAttributesW(save_.c_str());
    // Wine 8 answers success here and leaves no reparse point behind.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "the link made here is no reparse point";
    EXPECT_EQ(ReadLevel(Qt(save_)).fault, LevelFault::Link);
    EXPECT_EQ(SaveLevel(Qt(save_), "70").fault, SaveFault::Link);
    // The target keeps its old content, which shows that the refused save did not write through
    // the link.
    EXPECT_EQ(Bytes(target), "60\r\n");
}

TEST_F(WindowsStore, ALeftoverOfAnInterruptedSaveGoesAndOneInUseStays)
{
    // The first two carry a six-character suffix after the save's name and are made old below. The
    // third, save.txt.bak, keeps its fresh time and must survive the save.
    const std::wstring old = save_ + L".Ab3dE9";
    const std::wstring busy = save_ + L".Zz1234";
    const std::wstring other = save_ + L".bak";
    for (const std::wstring& path : {old, busy, other})
        Write(path, "1\r\n");
    // Both leftovers last written a minute ago.
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // A file time comes in two 32-bit halves; joined into one 64-bit number, it can be subtracted
    // from without handling the borrow.
    ULARGE_INTEGER then{{now.dwLowDateTime, now.dwHighDateTime}};
    // File times count steps of 100 nanoseconds, ten million to the second, so a minute is
    // 600,000,000 steps.
    then.QuadPart -= 60ULL * 10000000ULL;
    const FILETIME past{then.LowPart, then.HighPart};
    for (const std::wstring& path : {old, busy}) {
        const HANDLE file =
            CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // The null arguments leave the creation and access times alone; just the time of the last
        // write moves back.
        SetFileTime(file, nullptr, nullptr, &past);
        CloseHandle(file);
    }
    // Opened without sharing, so the file cannot be deleted while this handle lives. It must stay
    // open across the save.
    const HANDLE held =
        CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The save has to succeed even though one leftover cannot be removed.
    ASSERT_TRUE(SaveLevel(Qt(save_), "80"));
    CloseHandle(held);
    // Asking for the attributes serves as the test of existence: the invalid value means that the
    // file is gone.
    EXPECT_EQ(GetFileAttributesW(old.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(busy.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(other.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(WindowsStore, ReadingRefusesWhatNoSaveWrote)
{
    struct Case {
        QByteArray bytes;
        LevelFault fault;
    };
    // "-5" does parse as a number, so it gets a reason of its own and is not lumped together with
    // text that has no number.
    const Case cases[] = {{"abc\r\n", LevelFault::NoNumber}, {"-5\r\n", LevelFault::Negative}};
    for (const Case& c : cases) {
        Write(save_, c.bytes);
        EXPECT_EQ(ReadLevel(Qt(save_)).fault, c.fault) << c.bytes.constData();
    }
    DeleteFileW(save_.c_str());
    EXPECT_EQ(ReadLevel(Qt(save_)).fault, LevelFault::Missing);
    // An empty path is told apart from a path whose file does not exist.
    EXPECT_EQ(ReadLevel(QString()).fault, LevelFault::NoFolder);
}

TEST_F(WindowsStore, TheDataFolderIsTheCurrentFolderInUtf16)
{
    wchar_t before[MAX_PATH + 1];
    GetCurrentDirectoryW(MAX_PATH + 1, before);
    ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
    const DataFolder data = CurrentDataFolder();
    // The current folder belongs to the whole process. It is put back before the checks, so a
    // failed one cannot leave later tests in this folder or keep TearDown from removing it.
    SetCurrentDirectoryW(before);
    ASSERT_TRUE(data);
    EXPECT_EQ(data.path, Qt(folder_));
    EXPECT_TRUE(data.path.contains(QString::fromUtf8("Пётр Иванов")));
    // Names from the folder lead back to it.
    ASSERT_TRUE(SaveLevel(data.path + "/save.txt", "90"));
    // The process is back in its earlier folder by now, so the save reaches this file only if
    // data.path is absolute.
    EXPECT_EQ(Bytes(save_), "90\r\n");
}

TEST(WidePath, TurnsSeparatorsAndKeepsEveryLetter)
{
    EXPECT_EQ(WidePath(QString::fromUtf8("C:/Users/Пётр Иванов/save.txt")),
              std::wstring(L"C:\\Users\\Пётр Иванов\\save.txt"));
    std::wstring folder, name;
    // At the root the backslash stays, because "C:" alone means the current folder of that drive.
    // Deeper down, as in the next call, the folder comes without one.
    SplitPath(L"C:\\save.txt", folder, name);
    EXPECT_EQ(folder, L"C:\\");
    EXPECT_EQ(name, L"save.txt");
    SplitPath(L"C:\\Игры\\save.txt", folder, name);
    EXPECT_EQ(folder, L"C:\\Игры");
    // A bare name has no separator to split at, so its folder is ".", the current one.
    SplitPath(L"save.txt", folder, name);
    EXPECT_EQ(folder, L".");
}

} // namespace
} // namespace veskor
