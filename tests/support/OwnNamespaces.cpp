/*
 * Moves the calling process into new namespaces, first through a user namespace that maps the
 * caller's ids onto themselves, else by a direct unshare that needs privilege.
 */
#include "OwnNamespaces.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool WriteProc(const char *file, const QByteArray &text)
{
    QFile f(QString::fromLatin1(file));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QString Failed(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

}

QString EnterOwnNamespaces(int namespaces)
{
    // Read before unshare, because an unmapped user namespace reports the overflow ids instead.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | namespaces) == 0) {
        // An unprivileged process may write gid_map only after setgroups is denied. Uid 1000 gives
        // the map "1000 1000 1".
        if (!WriteProc("/proc/self/setgroups", "deny")
            || !WriteProc("/proc/self/uid_map", QByteArray::number(uid) + " " + QByteArray::number(uid) + " 1")
            || !WriteProc("/proc/self/gid_map", QByteArray::number(gid) + " " + QByteArray::number(gid) + " 1"))
            return QStringLiteral("the user namespace's id maps cannot be written");
    } else if (::unshare(namespaces) != 0) {
        return Failed(QStringLiteral("unshare"));
    }
    if ((namespaces & CLONE_NEWNS) && ::mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) != 0)
        return Failed(QStringLiteral("mounts cannot be made private"));
    return QString();
}
