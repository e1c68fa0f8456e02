#pragma once
// What the programs ask of the operating system: processes, the program folder, read-only
// Windows drive paths and machine registry values (both under the system root), file versions,
// the Windows version and free disk space. Everything here answers quietly: a failure gives
// false, an empty text or -1, never a message.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QFileInfo;

namespace RvSystem {

// ---------------------------------------------------------------- program folder
// The folder of the running executable, and the executable itself.
QString ProgramFolder();
QString ProgramFilePath();

// ---------------------------------------------------------------- processes
struct ProcessEntry
{
    qint64 pid = 0;
    QString exeName;   // file name of the executable image, e.g. "iTunes.exe"
};

// Running processes of the current user (real and effective user both ours), in /proc order.
// Processes that already ended (zombies) are left out.
QList<ProcessEntry> ListProcesses();

// The running processes of the current user whose executable file name is exeName exactly
// (the same rule as ListProcesses), in /proc order, into `found`. False when the process list
// cannot be read: nothing is known then, which is not the same as none running. An empty name
// finds nothing. Made for a watch that runs every few hundred milliseconds: a process whose
// name cannot match costs one system call.
bool FindProcesses(const QString &exeName, QList<qint64> *found);

// Ends a process of the current user at once (SIGKILL). False when there is no such running
// process, when it belongs to someone else, or when the signal cannot be sent.
bool TerminateProcess(qint64 pid);

// ---------------------------------------------------------------- system root
// Folder that stands in for the Windows drives and the machine registry. Taken from the
// environment variable RV_SYSTEM_ROOT, else the configuration key "System/Root" (a relative
// value is relative to the program folder), else <program folder>/sysroot.
QString SystemRoot();

// "C:\Foo\Bar" (or "c:/Foo/Bar") -> "<root>/C/Foo/Bar". Each component that does not exist with
// the given letter case is matched without regard to case, as Windows would. Not a drive path,
// or a path with a ".." component: the empty text.
QString MapDrivePath(const QString &windowsPath);
bool DriveFileExists(const QString &windowsPath);
bool DriveDirExists(const QString &windowsPath);

// The Windows system folder, "<SystemRoot value of the machine registry>\system32";
// "C:\Windows\system32" when the registry does not say.
QString SystemDirectory();

// Machine registry: "<root>/registry/<hive>.ini" per hive ("HKEY_LOCAL_MACHINE.ini"; "HKLM" and
// the other short hive names are accepted). A group is a key path ("[SOFTWARE\Vendor\App]"), a
// line "Name=value" a value, "@" the key's default value. Key paths and value names compare
// without regard to case; "/" in a key path counts as "\".
bool ReadRegistryValue(const QString &hive, const QString &keyPath, const QString &valueName,
                       QString *value);
bool RegistryKeyExists(const QString &hive, const QString &keyPath);

// ---------------------------------------------------------------- file versions
// Linux files carry no version resource. A file's versions come from the text file
// "<file>.version" beside it: either one line with the version, or lines "FileVersion=..." and
// "ProductVersion=...". The running executable without such a file has the build's version.

// The "FileVersion" text; empty when the file has none.
QString FileVersionString(const QString &filePath);
// The numeric product version as four 16-bit numbers; false when the file has none or it is
// not made of up to four numbers from 0 to 65535.
bool FileProductVersion(const QString &filePath, quint16 parts[4]);
// The version the build gave the programs, "major.minor.patch.tweak".
QString BuildVersion();

// ---------------------------------------------------------------- disk serial
// The serial number of the disk that holds "/" (a partition counts as its disk, a mapped or
// RAID volume as its first member), else of the first disk by name; read from what every user
// may read (sysfs, then udev's data), trimmed; empty when none can be read.
QString SystemDiskSerial();
// The same rule over other folders: `sysRoot` stands for "/sys", `udevDataDir` for
// "/run/udev/data", `rootDevice` is "major:minor" of the volume that holds "/" (empty: unknown).
QString DiskSerialFrom(const QString &sysRoot, const QString &udevDataDir, const QString &rootDevice);

// ---------------------------------------------------------------- Windows version
// Values as Windows gives them, so the callers can keep Windows' own tables.
enum : quint32 { VerPlatformWin32s = 0, VerPlatformWin32Windows = 1, VerPlatformWin32NT = 2 };
enum : quint8 { VerNtWorkstation = 1, VerNtDomainController = 2, VerNtServer = 3 };
enum : quint16 {
    ProcessorArchitectureIntel = 0,
    ProcessorArchitectureArm = 5,
    ProcessorArchitectureIa64 = 6,
    ProcessorArchitectureAmd64 = 9,
    ProcessorArchitectureArm64 = 12,
    ProcessorArchitectureUnknown = 0xffff
};

struct OsVersionInfo
{
    quint32 majorVersion = 0;
    quint32 minorVersion = 0;
    quint32 buildNumber = 0;
    quint32 platformId = VerPlatformWin32NT;
    quint8 productType = VerNtWorkstation;
    quint16 processorArchitecture = ProcessorArchitectureUnknown;
    int serverR2 = 0;          // the SM_SERVERR2 system metric
};

class IOsVersionProvider
{
public:
    virtual ~IOsVersionProvider() = default;
    // The kernel's own version numbers (not subject to compatibility shims); false when unknown.
    virtual bool NtVersionNumbers(quint32 &majorVersion, quint32 &minorVersion) const = 0;
    // The extended version record with processor and server metrics; false when unknown.
    virtual bool VersionEx(OsVersionInfo &info) const = 0;
    // Whether a 32-bit program would run under WOW64 here, i.e. the system is 64-bit.
    virtual bool IsWow64() const = 0;
};

// The provider in use: the Linux one unless a test put its own in place (SystemControl.h).
const IOsVersionProvider &OsVersionProvider();

// The Windows name of the provider's version ("Windows 10", "Windows Server 2008 R2", ...):
// `unknownName` when nothing is known or the major version is not in the table, empty for a
// known major version with an unknown minor one.
QString WindowsName(const QString &unknownName);

// ---------------------------------------------------------------- disk space
// Bytes free for the current user, total bytes and total free bytes of the volume that holds
// `path` (an existing file or folder). False when the path does not exist or the volume
// cannot be read. Any of the out pointers may be null.
bool DiskFreeSpace(const QString &path, qint64 *freeForUser, qint64 *totalBytes = nullptr,
                   qint64 *totalFree = nullptr);
// The total free bytes of the volume that holds `root`; false (and `bytes` untouched) when
// `root` is empty or the volume cannot be read.
bool TotalFreeBytes(const QString &root, quint64 *bytes);

// ---------------------------------------------------------------- download drive
// A "drive" is a mounted volume. Its root is the home folder when the volume holds it (a
// volume's own root is seldom writable here), otherwise the volume's mount point.
struct DownloadDrive
{
    QString rootPath;           // ends with "/"
    QByteArray fileSystemType;  // as the mount table names it ("ext4", "nfs4", "fuse.sshfs")
    bool readOnly = false;
    bool writable = true;       // the user may create folders in rootPath
    quint64 freeBytes = 0;      // total free bytes of the volume; 0 when not asked or the query failed
};

bool IsNetworkFileSystem(const QByteArray &fileSystemType);
// Volumes held in memory (tmpfs, ramfs) or read-only images (squashfs, ...): no place for
// packages of several GB.
bool IsMemoryOrImageFileSystem(const QByteArray &fileSystemType);
// Every mounted volume, in mount-table order; free space is asked only of the candidates.
QList<DownloadDrive> MountedDrives();
// The candidate with the most free bytes (the earlier one on a tie): not read-only, writable,
// not a network, memory or image file system. Empty when there is none.
QString ChooseDownloadRoot(const QList<DownloadDrive> &drives);

// ---------------------------------------------------------------- safe removal

// Entries below the folder that a removal keeps: a kept file or link stays, a kept folder stays
// whole without being entered, and a folder holding a kept entry stays too.
using KeepRule = std::function<bool(const QFileInfo &entry)>;

// Told of every entry below the folder that a removal tried, after the try: its path, whether
// it is gone, and whether it was a folder (emptied first). Kept entries are not told.
using RemoveReport = std::function<void(const QString &path, bool removed, bool isFolder)>;

enum class RemoveScope {
    Folder,         // the folder and everything in it
    ContentsOnly,   // everything in it; the folder stays
    FilesOnly       // the files and links in it and below it; every folder stays, empty or not
};

// "/", the home folder and every folder holding it, and mount points: never removed or emptied.
// `path` is taken as it is (not resolved).
bool IsProtectedFolder(const QString &path);
bool IsMountPoint(const QString &path);

// The one way the programs delete a tree of files. `folder` is refused (false, nothing touched)
// when it is a link, not a folder, or protected. Below it a link is removed as an entry and never
// followed, a folder on another file system is left alone, and what `keep` names stays. The
// folder itself goes last (with Folder scope, when it is empty by then); its parents are never
// touched. A folder that does not exist is already removed. True when everything that was to go
// is gone. `report`, when given, hears of each entry as it is handled (depth first).
bool RemoveTree(const QString &folder, RemoveScope scope = RemoveScope::Folder,
                const KeepRule &keep = KeepRule(), const RemoveReport &report = RemoveReport());

// Whether the folder with this device and inode (looked at, never followed) is one the caller made.
using MadeRule = std::function<bool(quint64 device, quint64 inode)>;
// Asked before each entry; true ends a removal at once, leaving the rest as it is.
using StopRule = std::function<bool()>;

// Takes back the folders a run made, in one pass: `folder`, which must be one that `made` names,
// and the folders below it that `made` names. Anything else there (a file, a link, a folder the run
// did not make or one put in a made one's place) stays unentered, and so do the folders holding
// it. Links are never followed and other mounts and protected folders are left alone, as by
// RemoveTree. `stop` ends the pass at once. False when `folder` is refused, a removal failed or
// the pass was stopped.
bool RemoveMadeTree(const QString &folder, const MadeRule &made, const StopRule &stop = StopRule());

// ---------------------------------------------------------------- download journal
// The named temporary files of running downloads, each by its path, device, inode and the most
// it may hold, in "<program folder>/DownloadJournal.json", or, where the program folder cannot be
// written, in the user's journal "<XDG data folder>/Restovane/DownloadJournal.json". A download
// killed with the program leaves its entry; the next start removes that file, when it lies in a
// download folder under a download's temporary name.
struct NotedFile
{
    QString path;        // absolute; empty when the file has no name on disk
    quint64 device = 0;
    quint64 inode = 0;
    qint64 maxBytes = 0; // the most the download writes; 0 when not known
    QString journal;     // the journal that notes it; empty when none could be written
    quint64 folderDevice = 0;   // the folder it lies in, as noted; 0 in entries noted without it
    quint64 folderInode = 0;
    // The file system's own identity, which another drive given the same device number has not:
    // statfs's f_fsid (0 where the file system sets none) and the volume's UUID as udev names its
    // block device (empty where none can be had). Entries noted without them leave them unset.
    quint64 folderFsid = 0;
    QString folderUuid;
};

// The program folder's journal and the user's; empty when that folder is not known.
QString DownloadJournalPath();
QString UserDownloadJournalPath();

// A download's temporary name: the package's name ("<name>.ipsw", any case) followed by "." and
// six letters or digits, as the download writes beside the package where the file system has no
// unnamed temporary files.
bool IsDownloadTemporaryName(const QString &fileName);

// Notes the file open as `fd` when it has a name on disk; call it before anything is written.
// `maxBytes` is the most the download will write into it. The program folder's journal is tried
// first, then the user's; a journal that is not this user's, or that others may write, is
// passed over. A file without a name leaves nothing behind and is not noted (empty path); a named
// file that no journal could take comes back with its path and an empty journal.
NotedFile NoteDownloadFile(int fd, qint64 maxBytes);
// Drops the entry once the file is known gone from its noted path (committed under its own name
// or removed): its name is missing from the very folder it was noted in. A file still there, a
// folder that cannot be reached (a drive pulled), another folder in its place or another drive
// at its path keeps the entry for the next start.
void ForgetDownloadFile(const NotedFile &file);
// Removes the noted file now if it is still the very file noted, and drops its entry.
bool RemoveDownloadFile(const NotedFile &file);

enum class JournalState {
    Missing,    // no journal: nothing to do
    Read,
    Damaged     // not the journal's form, too large or too many entries: nothing removed,
                // an empty journal took its place
};

// What a clean-up found besides the files it removed.
struct JournalFindings
{
    QStringList damaged;    // journals replaced by an empty one; nothing in them was removed
    QStringList untrusted;  // journals not this user's or writable by others: ignored, left alone
    QStringList refused;    // noted files outside the download folders or not under a download's
                            // temporary name: left alone, their entries dropped
};

// Removes the noted files, of both journals, that are leftovers of downloads: a regular file of
// this user, not a link, directly in one of `downloadFolders`, under a download's temporary name,
// and still the very file noted (same device and inode; on a file system without stable inode
// numbers, such as exFAT or FAT, the same name and no larger than the download could make it).
// An entry whose folder is absent (a drive not plugged in) or is not the folder noted (another
// made at its path, the empty mount point of a drive that is away, a mount over it: told by the
// folder's device and inode, by its device alone where inode numbers do not last; or another
// drive given the same device, told by the file system's own identity) stays for a later start,
// and nothing in it is removed; one whose file is gone from the noted folder or is another file now is dropped;
// one whose removal failed stays. Run before anything downloads. `report` hears of each removal
// tried.
JournalState RemoveNotedDownloadFiles(const QStringList &downloadFolders,
                                      const RemoveReport &report = RemoveReport(),
                                      JournalFindings *findings = nullptr);

} // namespace RvSystem
