#include "RvSystem.h"
#include "SystemControl.h"
#include "SystemState.h"
#include <QMutex>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace RvSystem {
namespace {

// Folders deeper than this are left alone: one descriptor stays open per level.
const int kMaxDepth = 128;

bool deviceOf(const QString &path, dev_t *device)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *device = st.st_dev;
    return true;
}

// Closes a descriptor when it goes out of scope.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

const int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder a test made to have no readable mount id (device and inode), if any.
struct UnreadableMountId
{
    QMutex mutex;
    bool set = false;
    dev_t device = 0;
    ino_t inode = 0;
};

UnreadableMountId &unreadableMountId()
{
    static UnreadableMountId folder;
    return folder;
}

bool mountIdUnreadable(int fd)
{
    UnreadableMountId &folder = unreadableMountId();
    QMutexLocker lock(&folder.mutex);
    if (!folder.set)
        return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_dev == folder.device && st.st_ino == folder.inode;
}

// The mount the open file was reached through: a bind mount of the same file system has the
// same device number but a mount of its own. From statx where the kernel gives it, else from
// the kernel's record of the descriptor.
bool mountIdOf(int fd, quint64 *id)
{
    if (mountIdUnreadable(fd))
        return false;
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &sx) == 0
        && (sx.stx_mask & STATX_MNT_ID)) {
        *id = sx.stx_mnt_id;
        return true;
    }
    QFile info(QStringLiteral("/proc/self/fdinfo/") + QString::number(fd));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = info.read(64 * 1024).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("mnt_id:")) {
            bool ok = false;
            *id = line.mid(7).trimmed().toULongLong(&ok);
            return ok;
        }
    }
    return false;
}

std::function<void(const QString &)> &beforeFolderOpen()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void aboutToOpenFolder(const QString &path)
{
    if (beforeFolderOpen())
        beforeFolderOpen()(path);
}

// The names in the folder open as `dir`, read before anything in it changes.
bool namesIn(int dir, std::vector<QByteArray> *names)
{
    const int copy = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    DIR *stream = ::fdopendir(copy);
    if (!stream) {
        ::close(copy);
        return false;
    }
    ::rewinddir(stream);
    while (const dirent *entry = ::readdir(stream)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names->push_back(name);
    }
    ::closedir(stream);
    return true;
}

struct Walk
{
    dev_t device;
    quint64 mountId;
    const KeepRule &keep;
    const RemoveReport &report;
    bool keepFolders;
    const MadeRule &made;   // set: only the folders it names go
    const StopRule &stop;
};

bool removeEntries(int dir, const QString &folder, int depth, const Walk &walk, bool *keptAny);

// Removes one entry of the folder open as `dir`. Everything is decided by what the name is at
// that moment, looked at without following it: a link put in a folder's place is removed as a
// link, never entered.
bool removeEntry(int dir, const QString &folder, const QByteArray &name, int depth, const Walk &walk,
                 bool *keptAny)
{
    const QString path = folder + QLatin1Char('/') + QFile::decodeName(name);
    // Two tries: the name may change from a folder to something else between looking and opening.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (walk.stop && walk.stop()) {
            *keptAny = true;
            return false;
        }
        struct stat st {};
        if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT; // gone already
        if (walk.made && (!S_ISDIR(st.st_mode) || !walk.made(quint64(st.st_dev), quint64(st.st_ino)))) {
            *keptAny = true;
            return true;
        }
        if (walk.keep && walk.keep(QFileInfo(path))) {
            // A kept folder stays whole; nothing inside it is looked at.
            *keptAny = true;
            return true;
        }
        if (!S_ISDIR(st.st_mode)) {
            // A link goes as a link; what it points to is left alone.
            const bool removed = ::unlinkat(dir, name.constData(), 0) == 0 || errno == ENOENT;
            if (walk.report)
                walk.report(path, removed, false);
            return removed;
        }
        if (st.st_dev != walk.device || depth >= kMaxDepth) {
            // Another file system mounted inside is not ours to empty.
            if (walk.report)
                walk.report(path, false, true);
            return false;
        }
        aboutToOpenFolder(path);
        Fd child(::openat(dir, name.constData(), kOpenFolder));
        if (!child.valid()) {
            if (errno == ELOOP || errno == ENOTDIR || errno == ENOENT)
                continue; // replaced meanwhile: look again
            if (walk.report)
                walk.report(path, false, true);
            return false;
        }
        struct stat opened {};
        quint64 mount = 0;
        // Any mount inside (another file system, or a bind mount of this one) is not ours to empty.
        if (::fstat(child.get(), &opened) != 0 || opened.st_dev != walk.device
            || !mountIdOf(child.get(), &mount) || mount != walk.mountId) {
            if (walk.report)
                walk.report(path, false, true);
            return false;
        }
        if (walk.made && opened.st_ino != st.st_ino)
            continue; // not the folder judged made: look again
        bool keptInside = false;
        bool removed = removeEntries(child.get(), path, depth + 1, walk, &keptInside);
        if (keptInside || walk.keepFolders) {
            *keptAny = true;
            return removed;
        }
        // AT_REMOVEDIR never follows: a link swapped in for the emptied folder fails here.
        removed = ::unlinkat(dir, name.constData(), AT_REMOVEDIR) == 0 && removed;
        if (walk.report)
            walk.report(path, removed, true);
        return removed;
    }
    if (walk.report)
        walk.report(path, false, false);
    return false;
}

// Empties the folder open as `dir`. True when nothing that was to go is left.
bool removeEntries(int dir, const QString &folder, int depth, const Walk &walk, bool *keptAny)
{
    std::vector<QByteArray> names;
    if (!namesIn(dir, &names))
        return false;
    bool removedAll = true;
    for (const QByteArray &name : names)
        removedAll = removeEntry(dir, folder, name, depth, walk, keptAny) && removedAll;
    return removedAll;
}

} // namespace

bool IsMountPoint(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == QLatin1String("/"))
        return true;
    dev_t own = 0;
    dev_t parent = 0;
    if (!deviceOf(clean, &own) || !deviceOf(QFileInfo(clean).path(), &parent))
        return false;
    if (own != parent)
        return true;
    Fd ownFd(::open(QFile::encodeName(clean).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    Fd parentFd(::open(QFile::encodeName(QFileInfo(clean).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    quint64 ownMount = 0;
    quint64 parentMount = 0;
    // Unknown counts as a mount point: nothing is removed on a guess.
    if (!ownFd.valid() || !parentFd.valid() || !mountIdOf(ownFd.get(), &ownMount)
        || !mountIdOf(parentFd.get(), &parentMount))
        return true;
    return ownMount != parentMount;
}

bool IsProtectedFolder(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == QLatin1String("/"))
        return true;
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    for (const QString &home : {QDir::cleanPath(QDir::homePath()),
                                QFileInfo(QDir::homePath()).canonicalFilePath()}) {
        if (home.isEmpty())
            continue;
        for (const QString &candidate : {clean, canonical}) {
            if (candidate.isEmpty())
                continue;
            if (candidate == home || home.startsWith(candidate + QLatin1Char('/')))
                return true;
        }
    }
    return IsMountPoint(clean);
}

namespace {

bool removeTree(const QString &folder, RemoveScope scope, const KeepRule &keep, const RemoveReport &report,
                const MadeRule &made, const StopRule &stop)
{
    if (folder.isEmpty())
        return false;
    // Without a trailing "/": the file system would resolve a link named that way.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(clean);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    if (!info.isDir() || IsProtectedFolder(clean))
        return false;
    // The parent is held too, so the folder removed at the end is the folder emptied.
    const QByteArray parentPath = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    Fd parent(::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid())
        return false;
    aboutToOpenFolder(clean);
    Fd top(::openat(parent.get(), name.constData(), kOpenFolder));
    struct stat st {};
    if (!top.valid() || ::fstat(top.get(), &st) != 0)
        return false;
    quint64 mount = 0;
    if (!mountIdOf(top.get(), &mount))
        return false;
    if (made && !made(quint64(st.st_dev), quint64(st.st_ino)))
        return false;
    const Walk walk{st.st_dev, mount, keep, report, scope == RemoveScope::FilesOnly, made, stop};
    bool keptAny = false;
    bool removedAll = removeEntries(top.get(), clean, 0, walk, &keptAny);
    if (scope == RemoveScope::Folder && !keptAny) {
        struct stat now {};
        const bool same = ::fstatat(parent.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(now.st_mode) && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
        removedAll = same && ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0 && removedAll;
    }
    return removedAll;
}

} // namespace

bool RemoveTree(const QString &folder, RemoveScope scope, const KeepRule &keep, const RemoveReport &report)
{
    return removeTree(folder, scope, keep, report, MadeRule(), StopRule());
}

bool RemoveMadeTree(const QString &folder, const MadeRule &made, const StopRule &stop)
{
    // Without a rule every folder would count as made.
    if (!made)
        return false;
    return removeTree(folder, RemoveScope::Folder, KeepRule(), RemoveReport(), made, stop);
}

} // namespace RvSystem

void RvSystemControl::SetBeforeFolderOpen(const std::function<void(const QString &path)> &hook)
{
    RvSystem::beforeFolderOpen() = hook;
}

void RvSystemControl::SetMountIdUnreadable(const QString &folder)
{
    RvSystem::UnreadableMountId &unreadable = RvSystem::unreadableMountId();
    QMutexLocker lock(&unreadable.mutex);
    struct stat st {};
    unreadable.set = !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &st) == 0;
    unreadable.device = st.st_dev;
    unreadable.inode = st.st_ino;
}

void RvSystem::Internal::ResetSafeRemovalControls()
{
    RvSystemControl::SetBeforeFolderOpen({});
    RvSystemControl::SetMountIdUnreadable(QString());
}
