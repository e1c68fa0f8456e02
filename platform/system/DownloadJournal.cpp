#include "RvSystem.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RvSystem {
namespace {

// A few downloads at a time; far more than that is not a journal of ours.
const int kMaxEntries = 16;
const int kMaxPathBytes = 4096;
// Room for every entry at its longest, escapes included.
const qint64 kMaxJournalBytes = 512 * 1024;

// Downloads run on threads of their own: one change of the journal at a time.
QMutex g_journalMutex;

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

// False when the journal is there but not in its form; `entries` is empty then.
bool readJournal(const QString &path, QList<NotedFile> *entries, bool *present)
{
    entries->clear();
    struct stat st {};
    *present = lstatPath(path, &st);
    if (!*present)
        return true;
    QFile file(path);
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxJournalBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kMaxJournalBytes + 1);
    if (bytes.size() > kMaxJournalBytes)
        return false;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue files = document.object().value(QLatin1String("files"));
    if (error.error != QJsonParseError::NoError || !files.isArray() || files.toArray().size() > kMaxEntries)
        return false;
    for (const QJsonValue &value : files.toArray()) {
        const QJsonObject object = value.toObject();
        NotedFile entry;
        entry.path = object.value(QLatin1String("path")).toString();
        if (!value.isObject() || entry.path.isEmpty() || !QDir::isAbsolutePath(entry.path)
            || QDir::cleanPath(entry.path) != entry.path || entry.path.contains(QChar(0))
            || QFile::encodeName(entry.path).size() > kMaxPathBytes
            || !readNumber(object.value(QLatin1String("device")), &entry.device)
            || !readNumber(object.value(QLatin1String("inode")), &entry.inode)) {
            entries->clear();
            return false;
        }
        entry.journal = path;
        entries->append(entry);
    }
    return true;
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
                                 {QLatin1String("inode"), QString::number(entry.inode)}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{QLatin1String("files"), files}}).toJson();
    QSaveFile file(path);
    return bytes.size() <= kMaxJournalBytes && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size() && file.commit();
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
    NotedFile file{path, quint64(st->st_dev), quint64(st->st_ino), QString()};
    return lstatPath(path, &there) && sameFile(there, file) ? QDir::cleanPath(path) : QString();
}

bool isEntryOf(const NotedFile &entry, const NotedFile &file)
{
    return entry.path == file.path && entry.device == file.device && entry.inode == file.inode;
}

// Removes the file if it is still the very file noted: looked at and removed in its folder,
// never through a link.
bool removeIfNoted(const NotedFile &entry, bool *tried)
{
    *tried = false;
    const QFileInfo info(entry.path);
    const int dir = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno == ENOENT || errno == ENOTDIR;
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat st {};
    bool done = true;
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, entry)
        && st.st_uid == ::getuid()) {
        *tried = true;
        done = ::unlinkat(dir, name.constData(), 0) == 0 || errno == ENOENT;
    }
    ::close(dir);
    return done;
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

NotedFile NoteDownloadFile(int fd)
{
    struct stat st {};
    NotedFile file;
    file.path = namedPathOf(fd, &st);
    if (file.path.isEmpty())
        return NotedFile();
    file.device = quint64(st.st_dev);
    file.inode = quint64(st.st_ino);
    QMutexLocker lock(&g_journalMutex);
    // The program folder may be read-only (an installation for all users): the user's journal
    // then, so that the leftover of a killed download is still found.
    for (const QString &journal : {DownloadJournalPath(), UserDownloadJournalPath()}) {
        if (journal.isEmpty() || !QDir().mkpath(QFileInfo(journal).path()))
            continue;
        QList<NotedFile> entries;
        bool present = false;
        // A damaged journal was never trusted; it is replaced by what is noted now.
        readJournal(journal, &entries, &present);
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
    struct stat st {};
    if (lstatPath(file.path, &st) && sameFile(st, file))
        return;
    QMutexLocker lock(&g_journalMutex);
    QList<NotedFile> entries;
    bool present = false;
    if (!readJournal(file.journal, &entries, &present) || !present)
        return;
    const int before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&file](const NotedFile &entry) { return isEntryOf(entry, file); }),
                  entries.end());
    if (entries.size() != before)
        writeJournal(file.journal, entries);
}

JournalState RemoveNotedDownloadFiles(const RemoveReport &report, QStringList *damaged)
{
    QMutexLocker lock(&g_journalMutex);
    JournalState state = JournalState::Missing;
    QStringList journals;
    for (const QString &journal : {DownloadJournalPath(), UserDownloadJournalPath()}) {
        if (!journal.isEmpty() && !journals.contains(QFileInfo(journal).absoluteFilePath()))
            journals << QFileInfo(journal).absoluteFilePath();
    }
    for (const QString &journal : qAsConst(journals)) {
        QList<NotedFile> entries;
        bool present = false;
        if (!readJournal(journal, &entries, &present)) {
            writeJournal(journal, QList<NotedFile>());
            if (damaged)
                damaged->append(journal);
            state = JournalState::Damaged;
            continue;
        }
        if (!present)
            continue;
        if (state == JournalState::Missing)
            state = JournalState::Read;
        QList<NotedFile> left;
        for (const NotedFile &entry : qAsConst(entries)) {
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
