#include "ProcessMutexGuard.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of this user that no one else can write into: nobody else can put a file of theirs
// (or a link) where the lock is looked for.
bool isPrivateFolder(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The runtime folder when it is this user's alone; else the folder the lock falls back to, in
// the temporary folder shared by all users.
QString lockFolder(bool *fallback)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    struct stat st {};
    *fallback = runtime.isEmpty() || ::lstat(QFile::encodeName(runtime).constData(), &st) != 0
        || !isPrivateFolder(st);
    if (!*fallback)
        return runtime;
    // The user id keeps the users apart; the folder, made for the user alone, keeps out the rest.
    return QDir::tempPath() + QStringLiteral("/Quorvia-") + QString::number(::geteuid());
}

} // namespace

ProcessMutexGuard::~ProcessMutexGuard()
{
    Unlock();
}

QString ProcessMutexGuard::LockFilePath(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '.' ? c : QChar('_');
    bool fallback = false;
    return lockFolder(&fallback) + "/" + safe + ".lock";
}

bool ProcessMutexGuard::Lock(const QString &name)
{
    Unlock();
    m_problem.clear();
    if (name.isEmpty()) {
        m_handle = UnnamedHandle;
        return true;
    }
    const QString path = LockFilePath(name);
    // Like a mutex that cannot be created: the caller runs as if alone, but is told why.
    const auto alone = [this](const QString &why) {
        m_problem = why;
        m_handle = UnnamedHandle;
        return true;
    };
    bool fallback = false;
    const QString folder = lockFolder(&fallback);
    const QByteArray folderPath = QFile::encodeName(folder);
    if (fallback && ::mkdir(folderPath.constData(), 0700) != 0 && errno != EEXIST)
        return alone(QStringLiteral("%1 cannot be made: %2").arg(folder, errorText(errno)));
    struct stat st {};
    if (::lstat(folderPath.constData(), &st) != 0)
        return alone(QStringLiteral("%1 cannot be read: %2").arg(folder, errorText(errno)));
    if (!isPrivateFolder(st))
        return alone(QStringLiteral("%1 is not a folder of this user alone").arg(folder));
    // Close-on-exec: a program started from here (a relauncher) must not inherit the lock.
    // Never through a link, and never waiting on a pipe put there.
    m_handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                      0600);
    if (m_handle < 0)
        return alone(QStringLiteral("%1 cannot be opened: %2").arg(path, errorText(errno)));
    if (::fstat(m_handle, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(m_handle);
        return alone(QStringLiteral("%1 is not a file of this user").arg(path));
    }
    int rc;
    do {
        rc = ::flock(m_handle, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    m_problem = QStringLiteral("%1 cannot be locked: %2").arg(path, errorText(errno));
    return true;
}

bool ProcessMutexGuard::Unlock()
{
    if (m_handle == NoHandle)
        return false;
    // The file stays: removing it would let a third process lock a new file beside the held one.
    // A descriptor is released even when close reports an error, so it is never closed twice.
    const bool closed = m_handle == UnnamedHandle || ::close(m_handle) == 0;
    m_handle = NoHandle;
    return closed;
}
