#include "CommonTools.h"

#include "logging/LogFront.h"
#include "RvSystem.h"
#include "CZV_UnZipMgr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>


namespace {
const char kFirstStartKey[] = "global/IsFirstStart";
const char kDownloadPathKey[] = "global/FirmwareDownloadPath";

// The firmware folders: the default download root beside the program, the unpack folder inside
// the root, and the unpack folder of a local package inside the user's "Downloads".
const char kDefaultDownloadFolder[] = "/Firmware files/";
const char kUnpackSubFolder[] = "firmware/";
const char kRestoreCacheSubFolder[] = "restore cache/";
const char kLocalFirmwareFolder[] = "/Downloads/Quorvia_Mendrel_firmware/";

// Written into each folder the program creates for firmware work; only such folders are cleared.
const char kFirmwareFolderMark[] = ".restovane-firmware";

// GUI thread only, like every other use of the download root.
QString &RunDownloadPath()
{
    static QString path;
    return path;
}

bool IsFirmwarePackage(const QFileInfo &entry)
{
    return (entry.isSymLink() || !entry.isDir())
        && entry.suffix().compare(QLatin1String("ipsw"), Qt::CaseInsensitive) == 0;
}

QString &ChosenLocalPackage()
{
    static QString path;
    return path;
}

bool IsSameFile(const QFileInfo &entry, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo other(path);
    if (QDir::cleanPath(entry.absoluteFilePath()) == QDir::cleanPath(other.absoluteFilePath()))
        return true;
    const QString canonical = entry.canonicalFilePath();
    return !entry.isSymLink() && !canonical.isEmpty() && canonical == other.canonicalFilePath();
}

bool IsMarkedFirmwareFolder(const QString &folder)
{
    const QFileInfo mark(folder + QLatin1Char('/') + QLatin1String(kFirmwareFolderMark));
    return mark.isFile() && !mark.isSymLink();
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
    // A folder made here is the program's; one the user picked is left unmarked.
    MakeFirmwareDir(strPath);
}

void CommonTools::SetRunFirmwareDownloadPath(QString strPath)
{
    if (!strPath.isEmpty() && !strPath.endsWith(QLatin1Char('/')))
        strPath.append(QLatin1Char('/'));
    RunDownloadPath() = strPath;
    if (!strPath.isEmpty())
        MakeFirmwareDir(strPath);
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

bool CommonTools::ClearFirmwareFolder(QString strFolder, const QString &strKeepFile)
{
    if (strFolder.isEmpty())
        return false;
    // Without a trailing "/": the file system would resolve a link named that way.
    const QString folder = QDir::cleanPath(strFolder);
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink() || !info.isDir() || !IsMarkedFirmwareFolder(folder)) {
        PrintLogInfo(QStringLiteral("[CommonTools::ClearFirmwareFolder] %1 was not made by the program; not cleared.")
                         .arg(strFolder));
        return false;
    }
    // Packages, the mark and the user's chosen package stay; every other name goes, hidden ones
    // too (a killed unpack leaves its temporary files under hidden names).
    const QString chosen = ChosenLocalPackage();
    const auto keep = [&chosen, &strKeepFile](const QFileInfo &entry) {
        return IsFirmwarePackage(entry) || entry.fileName() == QLatin1String(kFirmwareFolderMark)
            || IsSameFile(entry, chosen) || IsSameFile(entry, strKeepFile);
    };
    if (!RvSystem::RemoveTree(folder, RvSystem::RemoveScope::ContentsOnly, keep))
        return false;
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (left != QStringList(QLatin1String(kFirmwareFolderMark)))
        return false;
    // Only the folder itself: a parent left empty belongs to someone else.
    return QFile::remove(folder + QLatin1Char('/') + QLatin1String(kFirmwareFolderMark)) && QDir().rmdir(folder);
}

QString CommonTools::GetDefaultFirmwareDownloadPath()
{
    return QDir(RvSystem::ProgramFolder()).absolutePath() + QLatin1String(kDefaultDownloadFolder);
}

QString CommonTools::GetFirmwareDownloadFolder()
{
    QString root = GetFirmwareDownloadPath();
    if (root.isEmpty())
        return GetDefaultFirmwareDownloadPath();
    if (!root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    return root;
}

QString CommonTools::GetFirmwareUnpackFolder()
{
    return GetFirmwareDownloadFolder() + QLatin1String(kUnpackSubFolder);
}

QString CommonTools::GetRestoreCacheFolder()
{
    return GetFirmwareDownloadFolder() + QLatin1String(kRestoreCacheSubFolder);
}

QString CommonTools::GetLocalFirmwareFolder()
{
    return QDir::homePath() + QLatin1String(kLocalFirmwareFolder);
}

QStringList CommonTools::GetDownloadFolders()
{
    QStringList folders{GetFirmwareDownloadFolder(), GetDefaultFirmwareDownloadPath()};
    // The stored choice too while this run uses another folder: its drive may come back.
    QSettings settings(CheckedSettingsFile(), QSettings::IniFormat);
    const QString stored = settings.value(QLatin1String(kDownloadPathKey)).toString();
    if (!stored.isEmpty())
        folders << QDir(stored).absolutePath();
    folders.removeDuplicates();
    return folders;
}

QStringList CommonTools::GetDownloadJournals()
{
    return {RvSystem::DownloadJournalPath(), RvSystem::UserDownloadJournalPath()};
}

int CommonTools::RemoveDownloadLeftovers()
{
    int removed = 0;
    const auto report = [&removed](const QString &path, bool gone, bool) {
        if (gone)
            ++removed;
        PrintLogInfo(QStringLiteral("[CommonTools::RemoveDownloadLeftovers] %1 %2")
                         .arg(gone ? QStringLiteral("Removed the leftover of a stopped download:")
                                   : QStringLiteral("Cannot remove the leftover of a stopped download:"),
                              path));
    };
    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles(GetDownloadFolders(), report, &findings);
    for (const QString &journal : qAsConst(findings.damaged))
        PrintLogInfo(QStringLiteral("[CommonTools::RemoveDownloadLeftovers] %1 is damaged; nothing in it was "
                                    "removed, an empty one is written.")
                         .arg(journal));
    for (const QString &journal : qAsConst(findings.untrusted))
        PrintLogInfo(QStringLiteral("[CommonTools::RemoveDownloadLeftovers] %1 is not the user's alone (another "
                                    "owner, or writable by others); it is ignored.")
                         .arg(journal));
    for (const QString &path : qAsConst(findings.refused))
        PrintLogInfo(QStringLiteral("[CommonTools::RemoveDownloadLeftovers] %1 is not a download's temporary file "
                                    "in a download folder; it is left alone and no longer noted.")
                         .arg(path));
    return removed;
}

int CommonTools::RemoveUnpackLeftovers()
{
    int removed = 0;
    // Only the unpacker's temporary files, wherever it wrote them: every other name stays, links
    // and folders too, empty or not. Real folders are entered (never through a link).
    const auto keep = [](const QFileInfo &entry) {
        return (entry.isSymLink() || !entry.isDir()) && !CZV_UnZipMgr::IsTemporaryName(entry.fileName());
    };
    const auto report = [&removed](const QString &path, bool gone, bool isFolder) {
        if (gone && !isFolder) {
            ++removed;
            PrintLogInfo(QStringLiteral("[CommonTools::RemoveUnpackLeftovers] Removed the leftover of a stopped "
                                        "unpack: %1").arg(path));
        }
    };
    for (const QString &folder : {GetLocalFirmwareFolder(), GetFirmwareUnpackFolder()}) {
        const QString clean = QDir::cleanPath(folder);
        if (QFileInfo(clean).isDir() && !QFileInfo(clean).isSymLink() && IsMarkedFirmwareFolder(clean))
            RvSystem::RemoveTree(clean, RvSystem::RemoveScope::FilesOnly, keep, report);
    }
    return removed;
}

void CommonTools::ClearFirmwareFoldersAtExit()
{
    // The unpack folder first: it lies in the download folder, which may be the user's own.
    ClearFirmwareFolder(GetLocalFirmwareFolder());
    ClearFirmwareFolder(GetFirmwareUnpackFolder());
    ClearFirmwareFolder(GetRestoreCacheFolder());
    ClearFirmwareFolder(GetFirmwareDownloadFolder());
}

bool CommonTools::MakeFirmwareDir(QString strFolder)
{
    if (strFolder.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(strFolder);
    const QFileInfo info(folder);
    // A folder that is already there may be the user's: it is used but never marked.
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink() || !QDir().mkpath(folder))
        return false;
    QFile mark(folder + QLatin1Char('/') + QLatin1String(kFirmwareFolderMark));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    mark.write("Made by Restovane for firmware packages; emptied when the program ends.\n");
    return true;
}

void CommonTools::SetChosenLocalPackage(const QString &strPath)
{
    ChosenLocalPackage() = strPath;
}

QString CommonTools::GetChosenLocalPackage()
{
    return ChosenLocalPackage();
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

namespace {
// GUI thread only, as the manager that sets it.
CommonTools::MediaManagerProbe &mediaManagerProbe()
{
    static CommonTools::MediaManagerProbe probe;
    return probe;
}
}

void CommonTools::SetMediaManagerProbe(const MediaManagerProbe &probe)
{
    mediaManagerProbe() = probe;
}

void CommonTools::ClearMediaManagerProbe(const void *owner)
{
    if (mediaManagerProbe().owner == owner)
        mediaManagerProbe() = MediaManagerProbe();
}

QString CommonTools::GetiTunesBackupPath()
{
    const QString desktopFolder = QDir::homePath() + QStringLiteral("/AppData/Roaming/Apple Computer/MobileSync/Backup");
    const QString storeFolder = QDir::homePath() + QStringLiteral("/Apple/MobileSync/Backup");

    QString folder = desktopFolder;
    const MediaManagerProbe &probe = mediaManagerProbe();
    if (probe.isInstalled && probe.isInstalled()) {
        const QString letter = RvSystem::SystemDirectory().left(1);
        if (probe.findInWindowsApps(letter + QStringLiteral(":/Program Files/WindowsApps"))
            || probe.findInWindowsApps(letter + QStringLiteral(":/Program Files (x86)/WindowsApps")))
            folder = storeFolder;
    }
    // The full-width colon in the narrow code page, which is UTF-8 here.
    WriteLogA("CommonTools::GetiTunesBackupPath", __FILE__, __LINE__, 1, "user backupfilePath\xEF\xBC\x9A %s",
              folder.toUtf8().constData());
    MakeDir(folder);
    return folder;
}
