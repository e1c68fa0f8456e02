/*
 * Reports a volume's sizes in bytes for an existing path; on false the outputs stay untouched, and
 * a null pointer skips a figure the caller doesn't need.
 */
#include "RvSystem.h"
#include <QFileInfo>
#include <QStorageInfo>

bool RvSystem::DiskFreeSpace(const QString &path, qint64 *freeForUser, qint64 *totalBytes, qint64 *totalFree)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return false;
    if (freeForUser)
        *freeForUser = storage.bytesAvailable();
    if (totalBytes)
        *totalBytes = storage.bytesTotal();
    if (totalFree)
        *totalFree = storage.bytesFree();
    return true;
}
