#include "ProcessMutexGuard.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProcessMutexGuard::~ProcessMutexGuard()
{
    Unlock();
}

QString ProcessMutexGuard::LockFilePath(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '.' ? c : QChar('_');
    QString folder = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QDir(folder).exists()) {
        // The temporary folder is shared between users: the user id keeps the names apart.
        folder = QDir::tempPath();
        safe += "-" + QString::number(getuid());
    }
    return folder + "/" + safe + ".lock";
}

bool ProcessMutexGuard::Lock(const QString &name)
{
    Unlock();
    if (name.isEmpty()) {
        m_handle = UnnamedHandle;
        return true;
    }
    // Close-on-exec: a program started from here (a relauncher) must not inherit the lock.
    const QByteArray path = QFile::encodeName(LockFilePath(name));
    m_handle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_handle < 0) {
        // Like a mutex that cannot be created: the caller runs as if alone.
        m_handle = UnnamedHandle;
        return true;
    }
    int rc;
    do {
        rc = ::flock(m_handle, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 || errno != EWOULDBLOCK;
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
