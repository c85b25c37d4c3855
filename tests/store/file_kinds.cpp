// The kinds of thing at save.txt: links, pipes, sockets, folders and devices.
#include "tests/store/file_kinds.h"

#include <QDir>
#include <QFile>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace veskor::test {

namespace {

// Plants one kind of thing at save.txt in a test's folder and hands back that path, so a test can
// go straight to loading or saving it. The link helpers all pass through LinkTo and differ just in
// the target; the others make their node with the matching system or Qt call. Each needs the name
// save.txt to be free, since none of these calls replaces an existing entry. A failure throws, so
// a test does not run on without its subject, except in DeviceNode, which returns an empty path.
QString SaveTxt(const TempFolder& folder) { return folder.File(QStringLiteral("save.txt")); }

} // namespace

QString LinkTo(const TempFolder& folder, const QString& target)
{
    // symlink() itself: QFile::link turns a relative target into an absolute one.
    if (symlink(QFile::encodeName(target).constData(),
                QFile::encodeName(SaveTxt(folder)).constData()) != 0)
        throw std::runtime_error("cannot make the link");
    return SaveTxt(folder);
}

QString LinkToSavedFile(const TempFolder& folder)
{
    WriteBytes(folder.File(QStringLiteral("level.txt")), "50\r\n");
    return LinkTo(folder, folder.File(QStringLiteral("level.txt")));
}

QString DanglingLink(const TempFolder& folder)
{
    return LinkTo(folder, folder.File(QStringLiteral("none.txt")));
}

// The target is the link's own full path, so following it leads back to the link until the kernel
// gives up with ELOOP.
QString LinkLoop(const TempFolder& folder) { return LinkTo(folder, SaveTxt(folder)); }

QString LinkToDevice(const TempFolder& folder)
{
    return LinkTo(folder, QStringLiteral("/dev/null"));
}

QString Fifo(const TempFolder& folder)
{
    if (mkfifo(QFile::encodeName(SaveTxt(folder)).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe");
    return SaveTxt(folder);
}

QString Socket(const TempFolder& folder)
{
    const QByteArray name = QFile::encodeName(SaveTxt(folder));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equality is refused too, because one byte must remain for the closing NUL, which the zeroed
    // address supplies.
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        throw std::runtime_error("the socket's path is too long");
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // bind() is the call that creates the entry save.txt; socket() alone leaves nothing in the
    // folder.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 1) != 0)
        throw std::runtime_error("cannot make the socket");
    return SaveTxt(folder); // the descriptor stays open until the test process ends
}

QString Directory(const TempFolder& folder)
{
    if (!QDir(folder.Path()).mkdir(QStringLiteral("save.txt")))
        throw std::runtime_error("cannot make the folder");
    return SaveTxt(folder);
}

QString DeviceNode(const TempFolder& folder)
{
    if (mknod(QFile::encodeName(SaveTxt(folder)).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return {};
    return SaveTxt(folder);
}

} // namespace veskor::test
