// Saving into a data folder someone else can write into: save.txt made a link, a pipe, a device,
// a folder or a socket, changed while the save runs. Nothing outside the name save.txt may change.
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "store/saved_level.h"
#include "tests/store/file_kinds.h"
#include "tests/store/level_files.h"

namespace veskor {

std::ostream& operator<<(std::ostream& out, SaveFault fault)
{
    static const char* const names[] = {"None",       "NoFolder", "Unsavable",
                                        "Link",       "NotAFile", "FolderMissing",
                                        "NotAllowed", "NoRoom",   "Failed"};
    return out << names[static_cast<int>(fault)];
}

namespace {

using test::TempFolder;

// What stands at a name, as lstat sees it, and what a link there points to.
struct Standing {
    bool exists = false;
    mode_t type = 0;
    ino_t inode = 0;
    std::string linkTarget;
    std::string bytes; // a regular file's content

    bool operator==(const Standing&) const = default;
};

Standing Look(const QString& path)
{
    Standing s;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (lstat(name.constData(), &st) != 0)
        return s;
    s.exists = true;
    s.type = st.st_mode & S_IFMT;
    s.inode = st.st_ino;
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(name.constData(), target, sizeof target);
        s.linkTarget.assign(target, n > 0 ? std::size_t(n) : 0);
    } else if (S_ISREG(st.st_mode)) {
        s.bytes = test::ReadBytes(path);
    }
    return s;
}

std::ostream& operator<<(std::ostream& out, const Standing& s)
{
    if (!s.exists)
        return out << "nothing";
    return out << "type " << std::oct << s.type << std::dec << " inode " << s.inode << " link '"
               << s.linkTarget << "' bytes '" << s.bytes << "'";
}

// The folder the player saves into, and another one holding what a planted link aims at.
struct Folders {
    TempFolder data;
    TempFolder elsewhere;
    QString Victim() const { return elsewhere.File(QStringLiteral("victim.txt")); }
};

struct KindCase {
    const char* what;
    std::function<QString(const Folders&)> make; // makes save.txt; returns what it aims at
    SaveFault fault;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

QString Precious(const Folders& f)
{
    test::WriteBytes(f.Victim(), "precious\n");
    return f.Victim();
}

QString Fifo(const QString& path)
{
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe");
    return path;
}

class SaveIntoKind : public ::testing::TestWithParam<KindCase> {};

// The save is refused, the player told why, and nothing at save.txt or behind it changes: a link
// stays the same link, its target keeps its inode and bytes, a dangling link makes no file.
TEST_P(SaveIntoKind, isRefusedAndChangesNothing)
{
    const Folders f;
    const QString aim = GetParam().make(f);
    if (aim == QStringLiteral("-"))
        GTEST_SKIP() << "only root may make a device node (ctest -L root runs this as root)";
    const QString save = f.data.File(QStringLiteral("save.txt"));
    const Standing saveBefore = Look(save);
    const Standing aimBefore = aim.isEmpty() ? Standing{} : Look(aim);
    const QStringList dataBefore = test::Entries(f.data.Path());
    const QStringList elsewhereBefore = test::Entries(f.elsewhere.Path());

    EXPECT_EQ(SaveLevel(save, QStringLiteral("50")).fault, GetParam().fault);

    EXPECT_EQ(Look(save), saveBefore);
    if (!aim.isEmpty()) {
        EXPECT_EQ(Look(aim), aimBefore);
    }
    EXPECT_EQ(test::Entries(f.data.Path()), dataBefore);
    EXPECT_EQ(test::Entries(f.elsewhere.Path()), elsewhereBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveIntoKind,
    ::testing::Values(
        KindCase{"a link to a file in another folder",
                 [](const Folders& f) { return test::LinkTo(f.data, Precious(f)); },
                 SaveFault::Link},
        KindCase{"a relative link to a file beside it",
                 [](const Folders& f) {
                     test::WriteBytes(f.data.File(QStringLiteral("mine.txt")), "35\r\n");
                     test::LinkTo(f.data, QStringLiteral("mine.txt"));
                     return f.data.File(QStringLiteral("mine.txt"));
                 },
                 SaveFault::Link},
        KindCase{"a dangling link",
                 [](const Folders& f) {
                     test::LinkTo(f.data, f.elsewhere.File(QStringLiteral("new.txt")));
                     return f.elsewhere.File(QStringLiteral("new.txt"));
                 },
                 SaveFault::Link},
        KindCase{"a link loop",
                 [](const Folders& f) {
                     test::LinkLoop(f.data);
                     return QString();
                 },
                 SaveFault::Link},
        KindCase{"a link to a pipe",
                 [](const Folders& f) {
                     return test::LinkTo(f.data, Fifo(f.elsewhere.File(QStringLiteral("pipe"))));
                 },
                 SaveFault::Link},
        KindCase{"a link to the null device",
                 [](const Folders& f) {
                     test::LinkToDevice(f.data);
                     return QStringLiteral("/dev/null");
                 },
                 SaveFault::Link},
        KindCase{"a link to a folder",
                 [](const Folders& f) { return test::LinkTo(f.data, f.elsewhere.Path()); },
                 SaveFault::Link},
        KindCase{"a pipe",
                 [](const Folders& f) {
                     test::Fifo(f.data);
                     return QString();
                 },
                 SaveFault::NotAFile},
        KindCase{"a socket",
                 [](const Folders& f) {
                     test::Socket(f.data);
                     return QString();
                 },
                 SaveFault::NotAFile},
        KindCase{"a folder",
                 [](const Folders& f) {
                     test::Directory(f.data);
                     return QString();
                 },
                 SaveFault::NotAFile}));

// Only root may make a device node: CI runs these as root (the tests labelled root).
INSTANTIATE_TEST_SUITE_P(AsRoot, SaveIntoKind,
                         ::testing::Values(KindCase{"a device node",
                                                    [](const Folders& f) {
                                                        return test::DeviceNode(f.data).isEmpty()
                                                                   ? QStringLiteral("-")
                                                                   : QString();
                                                    },
                                                    SaveFault::NotAFile}));

// The look at save.txt and the rename over it are two steps: in between, another program can
// make the name a link. The rename then replaces the link itself, never what it points to. A
// thread swaps save.txt between a file and a link to another folder's file while saves go on.
TEST(SaveIntoKindRace, neverWritesThroughALinkMadeWhileSaving)
{
    const Folders f;
    const QString victim = Precious(f);
    const Standing victimBefore = Look(victim);
    const QByteArray save = QFile::encodeName(f.data.File(QStringLiteral("save.txt")));
    const QByteArray plainFile = QFile::encodeName(f.data.File(QStringLiteral("plain")));
    const QByteArray link = QFile::encodeName(f.data.File(QStringLiteral("link")));
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            test::WriteBytes(QFile::decodeName(plainFile), "40\r\n");
            rename(plainFile.constData(), save.constData());
            symlink(QFile::encodeName(victim).constData(), link.constData());
            rename(link.constData(), save.constData());
        }
    });
    int saved = 0, refused = 0;
    for (int k = 0; k < 3000; ++k) {
        const SaveFault fault = SaveLevel(QFile::decodeName(save), QStringLiteral("50")).fault;
        if (fault == SaveFault::None)
            ++saved;
        else if (fault == SaveFault::Link)
            ++refused;
        else
            ADD_FAILURE() << "save " << k << " gave " << fault;
    }
    stop = true;
    swapper.join();
    std::printf("%d saves replaced the name, %d found a link\n", saved, refused);
    EXPECT_EQ(Look(victim), victimBefore);
    EXPECT_EQ(test::Entries(f.elsewhere.Path()), QStringList{QStringLiteral("victim.txt")});
}

} // namespace
} // namespace veskor
