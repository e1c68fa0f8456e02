/*
 * Finds a serial number for the disk that holds the root file system, reading only sysfs and
 * udev's records. The root's device number leads through sysfs to a block device folder, which is
 * followed down to a whole disk; without one, the first non-virtual disk is taken. The serial then
 * comes from sysfs attributes or, failing those, from udev's record. Each step signals failure
 * with an empty string, which the next one tests.
 */
#include "RvSystem.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
constexpr qint64 kMaxAttributeBytes = 4 * 1024;
constexpr qint64 kMaxUdevRecordBytes = 64 * 1024;
// A mapped volume over a mapped volume over a disk is as deep as it reasonably gets.
constexpr int kMaxStackDepth = 8;

QByteArray readSmall(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(limit);
}

QString trimmedText(const QByteArray &data)
{
    QByteArray text = data;
    // Cut at the first NUL before decoding, since trimmed() strips white space but not NULs or
    // what follows them.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return QString::fromUtf8(text).trimmed();
}

// The disk's own folder for a block device folder: a partition's parent, a mapped or RAID
// volume's first member.
QString diskFolder(const QString &sysRoot, const QString &deviceFolder, int depth = 0)
{
    // An empty folder also means that canonicalFilePath() found nothing at the link. Depths 0 to 8
    // are examined, so a longer chain gives up instead of recursing on.
    if (deviceFolder.isEmpty() || depth > kMaxStackDepth)
        return QString();
    // A partition's folder lies inside its disk's: ".../block/sda/sda2" gives ".../block/sda".
    if (QFileInfo::exists(deviceFolder + "/partition"))
        return QFileInfo(deviceFolder).dir().canonicalPath();
    QStringList members = QDir(deviceFolder + "/slaves").entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    if (!members.isEmpty()) {
        const QString member = QFileInfo(deviceFolder + "/slaves/" + members.first()).canonicalFilePath();
        return diskFolder(sysRoot, member, depth + 1);
    }
    return deviceFolder;
}

QString serialOf(const QString &udevDataDir, const QString &disk)
{
    for (const QString &name : {QStringLiteral("/device/serial"), QStringLiteral("/serial")}) {
        const QString serial = trimmedText(readSmall(disk + name, kMaxAttributeBytes));
        if (!serial.isEmpty())
            return serial;
    }
    // Reads as "8:0" and a newline; trimmed, it names the udev record "b8:0".
    const QString device = trimmedText(readSmall(disk + "/dev", kMaxAttributeBytes));
    if (device.isEmpty())
        return QString();
    const QList<QByteArray> lines = readSmall(udevDataDir + "/b" + device, kMaxUdevRecordBytes).split('\n');
    // Keys are the outer loop, so a short serial wins even when the long one stands earlier in the
    // record.
    for (const QByteArray &key : {QByteArray("E:ID_SERIAL_SHORT="), QByteArray("E:ID_SERIAL=")}) {
        for (const QByteArray &line : lines) {
            if (line.startsWith(key)) {
                const QString serial = trimmedText(line.mid(key.size()));
                if (!serial.isEmpty())
                    return serial;
            }
        }
    }
    return QString();
}

QString firstDisk(const QString &sysRoot)
{
    const QString blocks = sysRoot + "/block";
    for (const QString &name : QDir(blocks).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        // Resolved first, because only the link's target shows whether the device is virtual.
        const QString folder = QFileInfo(blocks + "/" + name).canonicalFilePath();
        // Loop, RAM and mapped devices live under "virtual": no hardware behind them.
        if (!folder.isEmpty() && !folder.contains(QLatin1String("/devices/virtual/")))
            return folder;
    }
    return QString();
}

QString rootDeviceNumber()
{
    struct stat info {};
    if (::stat("/", &info) != 0 || major(info.st_dev) == 0)
        return QString(); // an overlay or another volume without a block device
    return QStringLiteral("%1:%2").arg(major(info.st_dev)).arg(minor(info.st_dev));
}
}

namespace RvSystem {

QString DiskSerialFrom(const QString &sysRoot, const QString &udevDataDir, const QString &rootDevice)
{
    QString disk;
    if (!rootDevice.isEmpty())
        disk = diskFolder(sysRoot, QFileInfo(sysRoot + "/dev/block/" + rootDevice).canonicalFilePath());
    if (disk.isEmpty())
        disk = firstDisk(sysRoot);
    // A disk found without a serial ends the search; no other disk is tried.
    return disk.isEmpty() ? QString() : serialOf(udevDataDir, disk);
}

QString SystemDiskSerial()
{
    return DiskSerialFrom(QStringLiteral("/sys"), QStringLiteral("/run/udev/data"), rootDeviceNumber());
}

}
