/*
 * Lists the mounted volumes and picks the one with the most free space for downloads. One filter,
 * which rejects read-only, unwritable, network, memory and image volumes, serves both steps: it
 * decides which drives are asked for their free space and which may be chosen. The choice works
 * only on the list it is given and queries no drive itself.
 */
#include "RvSystem.h"
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace RvSystem {

bool IsNetworkFileSystem(const QByteArray &fileSystemType)
{
    const QByteArray type = fileSystemType.toLower();
    static const char *const kNetworkTypes[] = {
        "nfs", "nfs4", "cifs", "smbfs", "smb3", "sshfs", "fuse.sshfs", "afs", "ncpfs", "9p",
        "ceph", "fuse.ceph", "glusterfs", "fuse.glusterfs", "lustre", "coda", "davfs", "fuse.davfs2",
        "fuse.rclone", "fuse.s3fs", "fuse.gvfsd-fuse", "fuse.curlftpfs", "ftpfs"};
    for (const char *network : kNetworkTypes)
        if (type == network)
            return true;
    // Catches variants the table lacks, such as "smb2".
    return type.startsWith("smb") || type.startsWith("nfs");
}

bool IsMemoryOrImageFileSystem(const QByteArray &fileSystemType)
{
    const QByteArray type = fileSystemType.toLower();
    static const char *const kTypes[] = {"tmpfs", "ramfs", "devtmpfs", "squashfs", "fuse.squashfuse",
                                         "iso9660", "udf", "erofs", "cramfs", "overlay.ro"};
    for (const char *t : kTypes)
        if (type == t)
            return true;
    return false;
}

namespace {
bool IsDownloadCandidate(const DownloadDrive &drive)
{
    return !drive.rootPath.isEmpty() && !drive.readOnly && drive.writable
        && !IsNetworkFileSystem(drive.fileSystemType) && !IsMemoryOrImageFileSystem(drive.fileSystemType);
}
} // namespace

bool TotalFreeBytes(const QString &root, quint64 *bytes)
{
    qint64 totalFree = 0;
    // On failure *bytes keeps the caller's value.
    if (root.isEmpty() || !DiskFreeSpace(root, nullptr, nullptr, &totalFree) || totalFree < 0)
        return false;
    *bytes = quint64(totalFree);
    return true;
}

QList<DownloadDrive> MountedDrives()
{
    QList<DownloadDrive> drives;
    const QString home = QDir::homePath();
    const QString homeVolume = QStorageInfo(home).rootPath();
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        DownloadDrive drive;
        drive.fileSystemType = volume.fileSystemType();
        drive.readOnly = volume.isReadOnly();
        // On the volume holding the home folder, that folder stands in for the root, so "/" may
        // become "/home/u/". The writable test below must therefore come after this.
        drive.rootPath = volume.rootPath() == homeVolume ? home : volume.rootPath();
        if (!drive.rootPath.endsWith(QLatin1Char('/')))
            drive.rootPath += QLatin1Char('/');
        drive.writable = QFileInfo(drive.rootPath).isWritable();
        // A drive we would skip anyway is not asked: a dead network mount can hang the query.
        if (IsDownloadCandidate(drive))
            TotalFreeBytes(drive.rootPath, &drive.freeBytes);
        drives.append(drive);
    }
    return drives;
}

QString ChooseDownloadRoot(const QList<DownloadDrive> &drives)
{
    QString chosen;
    quint64 best = 0;
    for (const DownloadDrive &drive : drives) {
        if (!IsDownloadCandidate(drive))
            continue;
        // Strictly greater: of 5, 9 and 9 bytes the first 9 wins, and a drive with 0 free is never
        // chosen. With no usable drive the result is empty.
        if (drive.freeBytes > best) {
            best = drive.freeBytes;
            chosen = drive.rootPath;
        }
    }
    return chosen;
}

} // namespace RvSystem
