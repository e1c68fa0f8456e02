#include "CommonTools.h"

#include "iTunesMgr/iTunesMgr.h"
#include "logging/LogFront.h"
#include "RvSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStorageInfo>

#include <sys/stat.h>

namespace {
const char kFirstStartKey[] = "global/IsFirstStart";
const char kDownloadPathKey[] = "global/FirmwareDownloadPath";

// GUI thread only, like every other use of the download root.
QString &RunDownloadPath()
{
    static QString path;
    return path;
}

bool IsFirmwarePackage(const QFileInfo &entry)
{
    return entry.suffix().compare(QLatin1String("ipsw"), Qt::CaseInsensitive) == 0;
}

bool DeviceOf(const QString &path, dev_t *device)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *device = st.st_dev;
    return true;
}

bool IsMountPoint(const QString &canonicalPath)
{
    const QStorageInfo storage(canonicalPath);
    if (storage.isValid() && QDir::cleanPath(storage.rootPath()) == canonicalPath)
        return true;
    dev_t own = 0;
    dev_t parent = 0;
    return DeviceOf(canonicalPath, &own) && DeviceOf(QFileInfo(canonicalPath).path(), &parent) && own != parent;
}

// Folders whose clean-up would reach the user's files or the whole machine.
bool IsProtectedFolder(const QString &canonicalPath)
{
    if (canonicalPath.isEmpty() || canonicalPath == QLatin1String("/"))
        return true;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (!home.isEmpty() && (canonicalPath == home || home.startsWith(canonicalPath + QLatin1Char('/'))))
        return true;
    return IsMountPoint(canonicalPath);
}

// Deletes below `folder` every file that is not a firmware package and removes the
// sub-folders left empty. A link is removed as an entry, never followed; a sub-folder on
// another file system is left alone.
void ClearEntries(const QString &folder, dev_t device)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isDir()) {
            if (!IsFirmwarePackage(entry))
                QFile::remove(entry.filePath());
            continue;
        }
        dev_t entryDevice = 0;
        if (!DeviceOf(entry.filePath(), &entryDevice) || entryDevice != device)
            continue;
        ClearEntries(entry.filePath(), device);
        QDir().rmdir(entry.filePath());
    }
}

// The folder whose volume holds `path`: the nearest existing one, or the drive root of a
// Windows drive path inside the system root.
QString VolumeProbePath(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (drive.match(path).hasMatch())
        return RvSystem::MapDrivePath(path.left(3));
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(probe)) {
        const QString up = QFileInfo(probe).path();
        if (up == probe)
            return QString();
        probe = up;
    }
    return probe;
}
}

QString CommonTools::SettingsFileName()
{
    return RvSystem::ProgramFolder() + QStringLiteral("/MendrelSetting.ini");
}

namespace {
// Far beyond two keys: such a file is not ours to parse.
const qint64 kMaxSettingsFileBytes = 1024 * 1024;

bool IsDamagedSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.size() > kMaxSettingsFileBytes)
        return true;
    // QSettings parses its sections lazily and reports a format error only when it syncs: every
    // section is parsed first, and a sync with nothing changed writes nothing.
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    probe.sync();
    return probe.status() == QSettings::FormatError;
}

// QSettings replaces a file it cannot parse by what it knows, losing the rest without a
// word: a damaged file is moved aside under a new name first, so a fresh one takes its place.
void SetAsideIfDamaged(const QString &path)
{
    if (!IsDamagedSettingsFile(path))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (QFile::rename(path, aside))
        CommonTools::PrintLogInfo(QStringLiteral("[CommonTools] %1 is damaged; kept as %2, a fresh one is written.")
                                      .arg(path, aside));
    else
        CommonTools::PrintLogInfo(QStringLiteral("[CommonTools] %1 is damaged and cannot be moved aside.").arg(path));
}

QString CheckedSettingsFile()
{
    const QString path = CommonTools::SettingsFileName();
    SetAsideIfDamaged(path);
    return path;
}
}

bool CommonTools::IsFirstStart()
{
    QSettings settings(CheckedSettingsFile(), QSettings::IniFormat);
    return settings.value(QLatin1String(kFirstStartKey), 0).toInt() == 0;
}

void CommonTools::SetFirstStart(bool bFirst)
{
    QSettings settings(CheckedSettingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kFirstStartKey), bFirst ? 0 : 1);
}

QString CommonTools::GetFirmwareDownloadPath()
{
    if (!RunDownloadPath().isEmpty())
        return RunDownloadPath();
    QSettings settings(CheckedSettingsFile(), QSettings::IniFormat);
    return settings.value(QLatin1String(kDownloadPathKey)).toString();
}

void CommonTools::SetFirmwareDownloadPath(QString strPath)
{
    RunDownloadPath().clear();
    if (!strPath.endsWith(QLatin1Char('/')))
        strPath.append(QLatin1Char('/'));
    {
        QSettings settings(CheckedSettingsFile(), QSettings::IniFormat);
        settings.setValue(QLatin1String(kDownloadPathKey), strPath);
    }
    if (!QDir(strPath).exists())
        QDir().mkpath(strPath);
}

void CommonTools::SetRunFirmwareDownloadPath(QString strPath)
{
    if (!strPath.isEmpty() && !strPath.endsWith(QLatin1Char('/')))
        strPath.append(QLatin1Char('/'));
    RunDownloadPath() = strPath;
    if (!strPath.isEmpty() && !QDir(strPath).exists())
        QDir().mkpath(strPath);
}

quint64 CommonTools::GetFreeDiskSpace()
{
    const QString path = GetFirmwareDownloadPath();
    if (path.isEmpty())
        return 0;
    const QString probe = VolumeProbePath(path);
    qint64 totalFree = 0;
    if (probe.isEmpty() || !RvSystem::DiskFreeSpace(probe, nullptr, nullptr, &totalFree) || totalFree < 0)
        return 0;
    return quint64(totalFree);
}

bool CommonTools::ClearFirmwareFolder(QString strFolder)
{
    if (strFolder.isEmpty())
        return false;
    // Without a trailing "/": the file system would resolve a link named that way.
    const QFileInfo info(QDir::cleanPath(strFolder));
    if (info.isSymLink()) {
        PrintLogInfo(QStringLiteral("[CommonTools::ClearFirmwareFolder] %1 is a link; not cleared.").arg(strFolder));
        return false;
    }
    if (!info.isDir())
        return true;
    const QString folder = info.canonicalFilePath();
    if (IsProtectedFolder(folder)) {
        PrintLogInfo(QStringLiteral("[CommonTools::ClearFirmwareFolder] %1 is not a folder to clear.").arg(strFolder));
        return false;
    }
    dev_t device = 0;
    if (!DeviceOf(folder, &device))
        return false;
    ClearEntries(folder, device);
    // Only the folder itself: a parent left empty belongs to someone else.
    return QDir().rmdir(folder);
}

bool CommonTools::DeleteFile(QString strPath)
{
    if (!QFile::exists(strPath))
        return false;
    return QFile::remove(strPath);
}

bool CommonTools::IsFileExist(QString strPath)
{
    return QFile::exists(strPath);
}

bool CommonTools::MakeDir(QString strFolder)
{
    if (QDir(strFolder).exists())
        return true;
    return QDir().mkpath(strFolder);
}

QString CommonTools::GetiTunesBackupPath()
{
    const QString desktopFolder = QDir::homePath() + QStringLiteral("/AppData/Roaming/Apple Computer/MobileSync/Backup");
    const QString storeFolder = QDir::homePath() + QStringLiteral("/Apple/MobileSync/Backup");

    QString folder = desktopFolder;
    CiTunesMgr *pMgr = CiTunesMgr::GetInstance();
    if (pMgr->IsiTunesInstall()) {
        const QString letter = RvSystem::SystemDirectory().left(1);
        if (pMgr->FindiTunesInWindowsApps(letter + QStringLiteral(":/Program Files/WindowsApps"))
            || pMgr->FindiTunesInWindowsApps(letter + QStringLiteral(":/Program Files (x86)/WindowsApps")))
            folder = storeFolder;
    }
    // The full-width colon in the narrow code page, which is UTF-8 here.
    WriteLogA("CommonTools::GetiTunesBackupPath", __FILE__, __LINE__, 1, "user backupfilePath\xEF\xBC\x9A %s",
              folder.toUtf8().constData());
    MakeDir(folder);
    return folder;
}
