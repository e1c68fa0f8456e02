#include "RvSystem.h"
#include "SystemControl.h"
#include "SystemState.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace RvSystem {
namespace {

// A few downloads at a time; far more than that is not a journal of ours.
const int kMaxEntries = 16;
const int kMaxPathBytes = 4096;
// Room for every entry at its longest, escapes included.
const qint64 kMaxJournalBytes = 512 * 1024;

// File systems whose inode numbers change when the volume is mounted again (or even while it is
// mounted): FAT and vfat, exFAT, and FUSE volumes, which number what they are shown.
const long kMsdosMagic = 0x4d44;
const long kExfatMagic = 0x2011BAB0;
const long kFuseMagic = 0x65735546;

// Downloads run on threads of their own: one change of the journal at a time.
QMutex g_journalMutex;

// A volume's UUID as udev names its block device: "XXXX-XXXX" on FAT, 36 characters on ext4.
const int kMaxUuidChars = 64;
// Bounds on what is read to find it: far more drives and mounts than a computer has.
const int kMaxUuidLinks = 1024;
const qint64 kMaxMountTableBytes = 4 * 1024 * 1024;

// A file system's own identity, beside the device number it was given when mounted.
struct VolumeIdentity
{
    quint64 fsid = 0;
    QString uuid;
};

// The identity a test gives the file systems of one device.
struct IdentityOverride
{
    QMutex mutex;
    bool set = false;
    dev_t device = 0;
    VolumeIdentity identity;
    QString uuidFolder;
};

IdentityOverride &identityOverride()
{
    static IdentityOverride o;
    return o;
}

enum class Journal { Absent, Read, Damaged, Untrusted };

bool sameFile(const struct stat &st, const NotedFile &file)
{
    return S_ISREG(st.st_mode) && quint64(st.st_dev) == file.device && quint64(st.st_ino) == file.inode;
}

bool lstatPath(const QString &path, struct stat *st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

bool readNumber(const QJsonValue &value, quint64 *number)
{
    bool ok = false;
    *number = value.toString().toULongLong(&ok);
    return value.isString() && ok;
}

// Only a journal this user wrote and no one else can write is acted on: an entry is a removal.
bool trusted(const struct stat &st)
{
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// `entries` is empty unless the journal was read.
Journal readJournal(const QString &path, QList<NotedFile> *entries)
{
    entries->clear();
    // Looked at as it is opened: a link is not followed, a fifo does not block.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Journal::Absent;
        // What the user cannot read, the user did not write.
        return errno == EACCES || errno == EPERM ? Journal::Untrusted : Journal::Damaged;
    }
    QFile file;
    struct stat st {};
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Journal::Damaged;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Journal::Damaged;
    if (!trusted(st))
        return Journal::Untrusted;
    if (st.st_size > kMaxJournalBytes)
        return Journal::Damaged;
    const QByteArray bytes = file.read(kMaxJournalBytes + 1);
    if (bytes.size() > kMaxJournalBytes)
        return Journal::Damaged;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue files = document.object().value(QLatin1String("files"));
    if (error.error != QJsonParseError::NoError || !files.isArray() || files.toArray().size() > kMaxEntries)
        return Journal::Damaged;
    for (const QJsonValue &value : files.toArray()) {
        const QJsonObject object = value.toObject();
        NotedFile entry;
        entry.path = object.value(QLatin1String("path")).toString();
        quint64 size = 0;
        const QJsonValue sizeValue = object.value(QLatin1String("size"));
        if (!value.isObject() || entry.path.isEmpty() || !QDir::isAbsolutePath(entry.path)
            || QDir::cleanPath(entry.path) != entry.path || entry.path.contains(QChar(0))
            || QFile::encodeName(entry.path).size() > kMaxPathBytes
            || !readNumber(object.value(QLatin1String("device")), &entry.device)
            || !readNumber(object.value(QLatin1String("inode")), &entry.inode)
            || (!sizeValue.isUndefined() && (!readNumber(sizeValue, &size) || size > quint64(LLONG_MAX)))) {
            entries->clear();
            return Journal::Damaged;
        }
        // The folder's identity came later: an entry without it is still read.
        const QJsonValue folderDevice = object.value(QLatin1String("folderDevice"));
        const QJsonValue folderInode = object.value(QLatin1String("folderInode"));
        if (folderDevice.isUndefined() != folderInode.isUndefined()
            || (!folderDevice.isUndefined()
                && (!readNumber(folderDevice, &entry.folderDevice) || !readNumber(folderInode, &entry.folderInode)))) {
            entries->clear();
            return Journal::Damaged;
        }
        // So did the file system's own: unset when missing.
        const QJsonValue folderFsid = object.value(QLatin1String("folderFsid"));
        const QJsonValue folderUuid = object.value(QLatin1String("folderUuid"));
        if ((!folderFsid.isUndefined() && !readNumber(folderFsid, &entry.folderFsid))
            || (!folderUuid.isUndefined() && (!folderUuid.isString() || folderUuid.toString().size() > kMaxUuidChars))) {
            entries->clear();
            return Journal::Damaged;
        }
        entry.folderUuid = folderUuid.toString();
        entry.maxBytes = qint64(size);
        entry.journal = path;
        entries->append(entry);
    }
    return Journal::Read;
}

// Written whole under a temporary name and renamed: a crash leaves the old journal or the new.
bool writeJournal(const QString &path, const QList<NotedFile> &entries)
{
    struct stat st {};
    // Never written through a link or into something else put there.
    if (lstatPath(path, &st) && !S_ISREG(st.st_mode) && !QFile::remove(path))
        return false;
    QJsonArray files;
    for (const NotedFile &entry : entries)
        files.append(QJsonObject{{QLatin1String("path"), entry.path},
                                 {QLatin1String("device"), QString::number(entry.device)},
                                 {QLatin1String("inode"), QString::number(entry.inode)},
                                 {QLatin1String("size"), QString::number(entry.maxBytes)},
                                 {QLatin1String("folderDevice"), QString::number(entry.folderDevice)},
                                 {QLatin1String("folderInode"), QString::number(entry.folderInode)},
                                 {QLatin1String("folderFsid"), QString::number(entry.folderFsid)},
                                 {QLatin1String("folderUuid"), entry.folderUuid}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{QLatin1String("files"), files}}).toJson();
    QSaveFile file(path);
    // The user's alone, whatever the umask: a journal others may write is not read.
    return bytes.size() <= kMaxJournalBytes && file.open(QIODevice::WriteOnly)
        && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) == 0 && file.write(bytes) == bytes.size()
        && file.commit();
}

// Where the open file is on disk; empty when it has no name there.
QString namedPathOf(int fd, struct stat *st)
{
    if (fd < 0 || ::fstat(fd, st) != 0 || !S_ISREG(st->st_mode) || st->st_nlink == 0)
        return QString();
    char target[kMaxPathBytes + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t size = ::readlink(link.constData(), target, sizeof target);
    if (size <= 0 || size > kMaxPathBytes || target[0] != '/')
        return QString();
    const QString path = QFile::decodeName(QByteArray(target, int(size)));
    // An unnamed file reads as "/folder/#123 (deleted)": no file of that name is this one.
    struct stat there {};
    NotedFile file;
    file.path = path;
    file.device = quint64(st->st_dev);
    file.inode = quint64(st->st_ino);
    return lstatPath(path, &there) && sameFile(there, file) ? QDir::cleanPath(path) : QString();
}

// The block device a volume on an anonymous device reads (a FUSE volume such as ntfs-3g or
// exfat-fuse, a btrfs subvolume), from the kernel's table of mounts; 0 when there is none.
dev_t mountSourceDevice(dev_t device)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    QByteArray bytes;
    // The kernel hands it out a page at a time.
    while (bytes.size() < kMaxMountTableBytes) {
        const QByteArray part = table.read(kMaxMountTableBytes - bytes.size());
        if (part.isEmpty())
            break;
        bytes += part;
    }
    const QByteArray number = QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    for (const QByteArray &line : bytes.split('\n')) {
        // "id parent major:minor root point options [optional...] - type source options"
        const QList<QByteArray> fields = line.split(' ');
        const int separator = fields.indexOf("-");
        if (fields.size() < 3 || fields.at(2) != number || separator < 0 || separator + 2 >= fields.size())
            continue;
        const QByteArray source = fields.at(separator + 2);
        struct stat st {};
        if (source.startsWith("/dev/") && ::stat(source.constData(), &st) == 0 && S_ISBLK(st.st_mode))
            return st.st_rdev;
    }
    return 0;
}

// The name udev gives the block device in "/dev/disk/by-uuid"; readable without rights, absent
// where udev does not run.
QString uuidOfBlockDevice(dev_t device)
{
    QString folder = QStringLiteral("/dev/disk/by-uuid");
    {
        IdentityOverride &o = identityOverride();
        QMutexLocker lock(&o.mutex);
        if (!o.uuidFolder.isEmpty())
            folder = o.uuidFolder;
    }
    DIR *links = ::opendir(QFile::encodeName(folder).constData());
    if (!links)
        return QString();
    QString uuid;
    int seen = 0;
    while (const dirent *link = ::readdir(links)) {
        if (++seen > kMaxUuidLinks)
            break;
        struct stat st {};
        if (link->d_name[0] == '.' || ::fstatat(::dirfd(links), link->d_name, &st, 0) != 0
            || !S_ISBLK(st.st_mode) || st.st_rdev != device)
            continue;
        const QString name = QFile::decodeName(link->d_name);
        if (name.size() <= kMaxUuidChars)
            uuid = name;
        break;
    }
    ::closedir(links);
    return uuid;
}

// The identity of the file system the open file or folder lies on. f_fsid comes from the UUID on
// ext4 and btrfs and is random per mount on tmpfs; FAT, exFAT and xfs give their device number
// there, which says nothing more, and FUSE gives 0. The UUID udev reads is what tells FAT and
// exFAT volumes apart.
VolumeIdentity identityOf(int fd)
{
    VolumeIdentity identity;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return identity;
    {
        IdentityOverride &o = identityOverride();
        QMutexLocker lock(&o.mutex);
        if (o.set && o.device == st.st_dev)
            return o.identity;
    }
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0) {
        int halves[2] = {};
        static_assert(sizeof halves == sizeof fs.f_fsid, "f_fsid is two ints");
        std::memcpy(halves, &fs.f_fsid, sizeof halves);
        identity.fsid = quint64(quint32(halves[0])) | quint64(quint32(halves[1])) << 32;
    }
    const dev_t block = major(st.st_dev) != 0 ? st.st_dev : mountSourceDevice(st.st_dev);
    if (block != 0)
        identity.uuid = uuidOfBlockDevice(block);
    return identity;
}

// Another drive given the noted one's device (the same sdX1 or loop device at the same mount
// point) may even have the noted folder's inode; its own identity differs. What either side
// cannot tell is not compared, and entries noted without it are judged as before.
bool isAnotherDrive(int dir, const NotedFile &entry)
{
    struct stat st {};
    if ((entry.folderFsid == 0 && entry.folderUuid.isEmpty()) || ::fstat(dir, &st) != 0
        || quint64(st.st_dev) != entry.device)
        return false;
    const VolumeIdentity now = identityOf(dir);
    return (!entry.folderUuid.isEmpty() && !now.uuid.isEmpty() && now.uuid != entry.folderUuid)
        || (entry.folderFsid != 0 && now.fsid != 0 && now.fsid != entry.folderFsid);
}

bool isEntryOf(const NotedFile &entry, const NotedFile &file)
{
    return entry.path == file.path && entry.device == file.device && entry.inode == file.inode;
}

bool inodesUnstable(int dir)
{
    struct statfs fs {};
    if (Internal::InodesUnstableOverride())
        return true;
    if (::fstatfs(dir, &fs) != 0)
        return false;
    const long type = long(fs.f_type);
    return type == kMsdosMagic || type == kExfatMagic || type == kFuseMagic;
}

// Whether the folder open as `dir` is the one the file was noted in. Another folder made at its
// path, the empty mount point of a drive that is away, or a mount over it says nothing of the
// file, whatever it holds.
bool isNotedFolder(int dir, const NotedFile &entry)
{
    struct stat st {};
    if (::fstat(dir, &st) != 0)
        return false;
    // Where inode numbers do not last (and for entries noted without the folder's own numbers)
    // only the device tells: the file lay in that folder, so on the file's device.
    if (entry.folderInode == 0 || inodesUnstable(dir))
        return quint64(st.st_dev) == entry.device;
    return quint64(st.st_dev) == entry.folderDevice && quint64(st.st_ino) == entry.folderInode;
}

// Removes the file if it is still the file noted: looked at and removed in its folder, never
// through a link. Answers whether the entry is done with; an absent folder (a drive not plugged
// in) or another folder at its path keeps it for a later start.
bool removeIfNoted(const NotedFile &entry, bool *tried)
{
    *tried = false;
    const QFileInfo info(entry.path);
    const int dir = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    // Nothing on another drive is the noted file, whatever its name and numbers.
    if (isAnotherDrive(dir, entry)) {
        ::close(dir);
        return false;
    }
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat st {};
    // A file missing from another folder is not a file gone.
    bool done = isNotedFolder(dir, entry);
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
        && st.st_uid == ::getuid()) {
        // Where inode numbers do not last, the download's own temporary name in its folder is
        // what identifies the file, with a size the download could have written.
        const bool same = sameFile(st, entry)
            || (inodesUnstable(dir) && IsDownloadTemporaryName(info.fileName()) && entry.maxBytes > 0
                && st.st_size <= entry.maxBytes);
        if (same) {
            *tried = true;
            done = ::unlinkat(dir, name.constData(), 0) == 0 || errno == ENOENT;
        }
    }
    ::close(dir);
    return done;
}

// Drops the entry from its journal; the caller holds the journal's lock.
void dropEntry(const NotedFile &file)
{
    QList<NotedFile> entries;
    if (readJournal(file.journal, &entries) != Journal::Read)
        return;
    const int before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&file](const NotedFile &entry) { return isEntryOf(entry, file); }),
                  entries.end());
    if (entries.size() != before)
        writeJournal(file.journal, entries);
}

// The folder a path names, as the journal writes paths: absolute and clean, and as it resolves.
QStringList folderForms(const QString &folder)
{
    QStringList forms;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    forms << clean;
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != clean)
        forms << canonical;
    return forms;
}

} // namespace

QString DownloadJournalPath()
{
    const QString folder = ProgramFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/DownloadJournal.json");
}

QString UserDownloadJournalPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Restovane/DownloadJournal.json");
}

bool IsDownloadTemporaryName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^[^/]+\\.ipsw\\.[A-Za-z0-9]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

NotedFile NoteDownloadFile(int fd, qint64 maxBytes)
{
    struct stat st {};
    NotedFile file;
    file.path = namedPathOf(fd, &st);
    if (file.path.isEmpty())
        return NotedFile();
    file.device = quint64(st.st_dev);
    file.inode = quint64(st.st_ino);
    struct stat folder {};
    if (lstatPath(QFileInfo(file.path).path(), &folder)) {
        file.folderDevice = quint64(folder.st_dev);
        file.folderInode = quint64(folder.st_ino);
    }
    // The file lies on the file system mounted at its folder.
    const VolumeIdentity identity = identityOf(fd);
    file.folderFsid = identity.fsid;
    file.folderUuid = identity.uuid;
    file.maxBytes = qMax<qint64>(0, maxBytes);
    QMutexLocker lock(&g_journalMutex);
    // The program folder may be read-only (an installation for all users): the user's journal
    // then, so that the leftover of a killed download is still found.
    for (const QString &journal : {DownloadJournalPath(), UserDownloadJournalPath()}) {
        if (journal.isEmpty() || !QDir().mkpath(QFileInfo(journal).path()))
            continue;
        QList<NotedFile> entries;
        // A damaged journal was never trusted; it is replaced by what is noted now. One that is
        // not the user's alone is not written into, nor over.
        if (readJournal(journal, &entries) == Journal::Untrusted)
            continue;
        // The oldest go first; each start empties the journal, so this takes a run of many downloads.
        while (entries.size() >= kMaxEntries)
            entries.removeFirst();
        file.journal = journal;
        entries.append(file);
        if (writeJournal(journal, entries))
            return file;
    }
    file.journal.clear();
    return file;
}

void ForgetDownloadFile(const NotedFile &file)
{
    if (file.path.isEmpty() || file.journal.isEmpty())
        return;
    // Only a name missing from the very folder noted is a file gone: a folder that cannot be
    // reached (a drive pulled, ENOTCONN), or another one at its path, says nothing of the file,
    // and its entry is what lets a later start remove it.
    const QFileInfo info(file.path);
    const int dir = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    // Strictly the folder noted: within one run no remount renumbers it.
    struct stat folder {};
    struct stat st {};
    const bool gone = ::fstat(dir, &folder) == 0 && quint64(folder.st_dev) == file.folderDevice
        && quint64(folder.st_ino) == file.folderInode && !isAnotherDrive(dir, file)
        && ::fstatat(dir, QFile::encodeName(info.fileName()).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        && errno == ENOENT;
    ::close(dir);
    if (!gone)
        return;
    QMutexLocker lock(&g_journalMutex);
    dropEntry(file);
}

bool RemoveDownloadFile(const NotedFile &file)
{
    if (file.path.isEmpty())
        return true;
    QMutexLocker lock(&g_journalMutex);
    bool tried = false;
    const bool done = removeIfNoted(file, &tried);
    if (done && !file.journal.isEmpty())
        dropEntry(file);
    return done;
}

JournalState RemoveNotedDownloadFiles(const QStringList &downloadFolders, const RemoveReport &report,
                                      JournalFindings *findings)
{
    QStringList folders;
    for (const QString &folder : downloadFolders) {
        if (!folder.isEmpty())
            folders << folderForms(folder);
    }
    QMutexLocker lock(&g_journalMutex);
    JournalState state = JournalState::Missing;
    QStringList journals;
    for (const QString &journal : {DownloadJournalPath(), UserDownloadJournalPath()}) {
        if (!journal.isEmpty() && !journals.contains(QFileInfo(journal).absoluteFilePath()))
            journals << QFileInfo(journal).absoluteFilePath();
    }
    for (const QString &journal : qAsConst(journals)) {
        QList<NotedFile> entries;
        const Journal read = readJournal(journal, &entries);
        if (read == Journal::Absent)
            continue;
        if (read == Journal::Untrusted) {
            if (findings)
                findings->untrusted.append(journal);
            continue;
        }
        if (read == Journal::Damaged) {
            writeJournal(journal, QList<NotedFile>());
            if (findings)
                findings->damaged.append(journal);
            state = JournalState::Damaged;
            continue;
        }
        if (state == JournalState::Missing)
            state = JournalState::Read;
        QList<NotedFile> left;
        for (const NotedFile &entry : qAsConst(entries)) {
            const QFileInfo info(entry.path);
            // A drive that is away keeps its entries: its folder cannot be told apart yet.
            if (!QFileInfo::exists(info.path())) {
                left.append(entry);
                continue;
            }
            // Whatever a journal says, only a download's leftover in a download folder goes.
            if (!folders.contains(info.path()) || !IsDownloadTemporaryName(info.fileName())) {
                if (findings)
                    findings->refused.append(entry.path);
                continue;
            }
            bool tried = false;
            const bool done = removeIfNoted(entry, &tried);
            if (tried && report)
                report(entry.path, done, false);
            if (!done)
                left.append(entry);
        }
        writeJournal(journal, left);
    }
    return state;
}

} // namespace RvSystem

void RvSystemControl::SetFileSystemIdentity(const QString &path, quint64 fsid, const QString &uuid)
{
    RvSystem::IdentityOverride &o = RvSystem::identityOverride();
    QMutexLocker lock(&o.mutex);
    struct stat st {};
    o.set = !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
    o.device = st.st_dev;
    o.identity.fsid = fsid;
    o.identity.uuid = uuid;
}

void RvSystemControl::SetVolumeUuidFolder(const QString &folder)
{
    RvSystem::IdentityOverride &o = RvSystem::identityOverride();
    QMutexLocker lock(&o.mutex);
    o.uuidFolder = folder;
}

void RvSystem::Internal::ResetJournalControls()
{
    RvSystemControl::SetFileSystemIdentity(QString(), 0, QString());
    RvSystemControl::SetVolumeUuidFolder(QString());
}
