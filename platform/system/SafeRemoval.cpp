#include "RvSystem.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace RvSystem {
namespace {

bool deviceOf(const QString &path, dev_t *device)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *device = st.st_dev;
    return true;
}

// Empties `folder`, which lies on `device`. True when nothing that was to go is left.
bool removeEntries(const QString &folder, dev_t device, const KeepRule &keep, const RemoveReport &report,
                   bool *keptAny)
{
    bool removedAll = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink() || !entry.isDir()) {
            if (keep && keep(entry)) {
                *keptAny = true;
                continue;
            }
            // A link goes as a link; what it points to is left alone.
            const bool removed = QFile::remove(path);
            if (report)
                report(path, removed, false);
            removedAll = removed && removedAll;
            continue;
        }
        if (keep && keep(entry)) {
            // A kept folder stays whole; nothing inside it is looked at.
            *keptAny = true;
            continue;
        }
        dev_t entryDevice = 0;
        if (!deviceOf(path, &entryDevice) || entryDevice != device) {
            // Another file system mounted inside is not ours to empty.
            if (report)
                report(path, false, true);
            removedAll = false;
            continue;
        }
        bool keptInside = false;
        bool removed = removeEntries(path, device, keep, report, &keptInside);
        if (keptInside) {
            *keptAny = true;
        } else {
            removed = QDir().rmdir(path) && removed;
            if (report)
                report(path, removed, true);
        }
        removedAll = removed && removedAll;
    }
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
    return own != parent;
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

bool RemoveTree(const QString &folder, RemoveScope scope, const KeepRule &keep, const RemoveReport &report)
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
    dev_t device = 0;
    if (!deviceOf(clean, &device))
        return false;
    bool keptAny = false;
    bool removedAll = removeEntries(clean, device, keep, report, &keptAny);
    if (scope == RemoveScope::Folder && !keptAny)
        removedAll = QDir().rmdir(clean) && removedAll;
    return removedAll;
}

} // namespace RvSystem
