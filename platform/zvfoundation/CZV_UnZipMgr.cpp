#include "CZV_UnZipMgr.h"
#include "ZipBlockWriter.h"
#include "ZipExtractControl.h"
#include "RvSystem.h"
#include "RvZip.h"
#include "logging/LogFront.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <QVector>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace {

using ZVFoundation::ZipBlockWriter;

QMutex g_spaceMutex;
std::function<qint64(const QString &)> g_spaceProvider;
std::atomic<int> g_renamesBeforeFault{-1};
std::function<void(const QString &)> g_entryGate;   // under g_spaceMutex

void passEntryGate(const QString &entry)
{
    std::function<void(const QString &)> gate;
    {
        QMutexLocker lock(&g_spaceMutex);
        gate = g_entryGate;
    }
    if (gate)
        gate(entry);
}

// rename(2), failing with EIO once the test seam's count of renames is used up.
int renameFile(const char *from, const char *to)
{
    int left = g_renamesBeforeFault.load();
    while (left >= 0 && !g_renamesBeforeFault.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0) {
        errno = EIO;
        return -1;
    }
    return ::rename(from, to);
}

qint64 freeSpace(const QString &folder)
{
    {
        QMutexLocker lock(&g_spaceMutex);
        if (g_spaceProvider)
            return g_spaceProvider(folder);
    }
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

std::function<qint64(const QString &)> g_sizeLimitProvider;   // under g_spaceMutex

// FAT drives (USB sticks) hold no file of 4 GiB or more; a write past that fails with EFBIG
// after hours of work, so it is checked first.
qint64 fileSizeLimit(const QString &folder)
{
    {
        QMutexLocker lock(&g_spaceMutex);
        if (g_sizeLimitProvider)
            return g_sizeLimitProvider(folder);
    }
    const QStorageInfo storage(folder);
    const QByteArray type = storage.isValid() ? storage.fileSystemType().toLower() : QByteArray();
    if (type == "vfat" || type == "msdos" || type == "fat" || type == "fat32")
        return qint64(0xFFFFFFFFu);
    return -1;
}

// Limits on what an archive may ask for; real packages stay far below them.
constexpr int kMaxDepth = 128;
constexpr int kMaxNameBytes = 4096;
constexpr size_t kInputSize = 256 * 1024;
// What an entry is written under until the whole archive is in place.
constexpr char kTemporaryPrefix[] = ".rvunzip-";

struct Entry
{
    zip_uint64_t index = 0;
    QString relative;     // below the folder, "/"-separated, never empty for a file
    bool directory = false;
    zip_uint64_t size = 0;
    zip_uint64_t compressedSize = 0;
    zip_uint32_t crc = 0;
    zip_int32_t method = ZIP_CM_STORE;
    bool encrypted = false;
};

// The entry's place below the folder, or false when it would land anywhere else.
bool relativePath(const QString &raw, Entry *entry)
{
    QString name = raw;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    entry->directory = name.endsWith(QLatin1Char('/'));
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            parts.append(part);
    }
    if ((parts.isEmpty() && !entry->directory) || parts.size() > kMaxDepth)
        return false;
    entry->relative = parts.join(QLatin1Char('/'));
    return true;
}

// Links, devices and pipes are never unpacked.
bool isPlainEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// A file that another entry also writes, or that stands where another entry needs a folder,
// would make the result depend on the order of the entries.
bool entriesCollide(const QVector<Entry> &entries)
{
    QSet<QString> files;
    QSet<QString> folders;
    for (const Entry &entry : entries) {
        QStringList parts = entry.relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!entry.directory) {
            if (files.contains(entry.relative))
                return true;
            files.insert(entry.relative);
            parts.removeLast();
        }
        QString folder;
        for (const QString &part : qAsConst(parts)) {
            folder += (folder.isEmpty() ? QString() : QStringLiteral("/")) + part;
            folders.insert(folder);
        }
    }
    for (const QString &file : qAsConst(files)) {
        if (folders.contains(file))
            return true;
    }
    return false;
}


// Status of a failed call on the unpack folder: the package is not at fault.
ENServerZip_Status errnoStatus(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return ServerZip_NoDiskSpace;
    if (error == ELOOP)
        return ServerZip_UnsafeEntry;
    return ServerZip_WriteFailed;
}

class Extraction
{
public:
    // stopRequests: how often a stop was asked for since the extraction began.
    Extraction(const std::atomic<int> &stopRequests, std::function<void(float)> progress)
        : m_stopRequests(stopRequests), m_progress(std::move(progress)) {}
    ~Extraction()
    {
        if (m_archive)
            zip_discard(m_archive);
    }

    // A failed extraction takes back everything it wrote, so the folder is as it was.
    ENServerZip_Status run(const QString &package, const QString &folder, const QString &password)
    {
        const ENServerZip_Status status = extract(package, folder, password);
        if (status != ServerZip_Success)
            rollBack();
        return status;
    }

private:
    struct Written
    {
        QByteArray temporary;   // the new file, until it is renamed to its final name
        QByteArray final;
        QByteArray backup;      // a second name of the replaced file while the set is renamed
        bool replaces = false;  // a file of that name was there before
        bool committed = false;
    };

    ENServerZip_Status extract(const QString &package, const QString &folder, const QString &password)
    {
        int error = 0;
        if (!QFileInfo(package).isFile())
            return ServerZip_OpenFailed;
        // What libzip may cost is bounded here first, and the layout check also holds the
        // consistency the entries are read by (each local header agreeing with its central one,
        // the data lying apart). libzip's own consistency mode is not used: it refuses the zips
        // of common archivers (a data descriptor with the size in the local header, a folder's
        // version number) that are sound.
        const RvSystem::ZipLayout layout = RvSystem::CheckZipLayout(package);
        if (layout != RvSystem::ZipLayout::Fits) {
            LogPrintInfoLine(QStringLiteral("[CZV_UnZipMgr] refused (%1): %2")
                                 .arg(RvSystem::ZipLayoutText(layout), package));
            return ServerZip_OpenFailed;
        }
        m_archive = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, &error);
        if (!m_archive)
            return ServerZip_OpenFailed;
        if (!password.isEmpty())
            zip_set_default_password(m_archive, password.toUtf8().constData());

        // Every entry is checked before the first byte is written.
        QVector<Entry> entries;
        QSet<QByteArray> names;   // an archive naming one entry twice is damaged
        zip_uint64_t total = 0;
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0 || count > RvSystem::kZipMaxEntries)
            return ServerZip_OpenFailed;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE
                                        | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
            if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) != 0
                || (stat.valid & needed) != needed)
                return ServerZip_OpenFailed;
            const QByteArray name(stat.name);
            if (names.contains(name))
                return ServerZip_OpenFailed;
            names.insert(name);
            Entry entry;
            entry.index = zip_uint64_t(i);
            if (qstrlen(stat.name) > uint(kMaxNameBytes)
                || !relativePath(QString::fromUtf8(stat.name), &entry)
                || !isPlainEntry(m_archive, entry.index))
                return ServerZip_UnsafeEntry;
            entry.size = stat.size;
            entry.compressedSize = stat.comp_size;
            entry.crc = stat.crc;
            entry.method = stat.comp_method;
            entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
                              && stat.encryption_method != ZIP_EM_NONE;
            // Sizes beyond what a file can hold, or a sum that wraps, cannot be real.
            if (!entry.directory
                && (entry.size > zip_uint64_t(std::numeric_limits<qint64>::max())
                    || __builtin_add_overflow(total, entry.size, &total)
                    || total > zip_uint64_t(std::numeric_limits<qint64>::max())))
                return ServerZip_OpenFailed;
            entries.append(entry);
        }
        if (entriesCollide(entries))
            return ServerZip_UnsafeEntry;

        ENServerZip_Status status = makeTarget(folder);
        if (status != ServerZip_Success)
            return status;
        const qint64 available = freeSpace(folder);
        if (available >= 0 && total > zip_uint64_t(available))
            return ServerZip_NoDiskSpace;
        const qint64 limit = fileSizeLimit(folder);
        for (const Entry &entry : qAsConst(entries)) {
            if (limit >= 0 && entry.size > zip_uint64_t(limit))
                return ServerZip_WriteFailed;
        }

        m_total = total;
        m_progress(0.0f);
        for (const Entry &entry : qAsConst(entries)) {
            if (aborted())
                return ServerZip_Aborted;
            passEntryGate(entry.relative);
            status = writeEntry(folder, entry);
            if (status != ServerZip_Success)
                return status;
        }
        // Only a complete, checked set of files replaces what was there. A replaced file keeps
        // a second name until the end, so a failure here can still put it back.
        for (Written &file : m_written) {
            if (file.replaces) {
                file.backup = file.temporary + ".old";
                if (::link(file.final.constData(), file.backup.constData()) != 0)
                    file.backup.clear(); // no hard links here: replaced without a way back
            }
            if (renameFile(file.temporary.constData(), file.final.constData()) != 0)
                return errnoStatus(errno);
            file.committed = true;
        }
        for (const Written &file : qAsConst(m_written)) {
            if (!file.backup.isEmpty())
                ::unlink(file.backup.constData());
        }
        if (m_lastPercent < 100.0f)
            m_progress(100.0f);
        return ServerZip_Success;
    }

    void rollBack()
    {
        for (auto it = m_written.crbegin(); it != m_written.crend(); ++it) {
            if (!it->committed)
                ::unlink(it->temporary.constData());
            else if (!it->backup.isEmpty())
                renameFile(it->backup.constData(), it->final.constData());
            else if (!it->replaces)
                ::unlink(it->final.constData());
            if (!it->committed && !it->backup.isEmpty())
                ::unlink(it->backup.constData());
        }
        // Each tree made is walked once, newest first, whatever its depth. A stop asked for during
        // the undo ends it (the one that ended the unpack does not), leaving the rest in place.
        const int seen = m_stopRequests.load();
        const RvSystem::StopRule stop = [this, seen] { return m_stopRequests.load() != seen; };
        const RvSystem::MadeRule made = [this](quint64 device, quint64 inode) {
            return m_madeFolders.contains(qMakePair(device, inode));
        };
        for (auto it = m_madeRoots.crbegin(); it != m_madeRoots.crend() && !stop(); ++it)
            RvSystem::RemoveMadeTree(*it, made, stop);
    }

    bool aborted() const { return m_stopRequests.load() != 0; }

    // Creates the folder and notes it as made, by what it is on disk, so the undo takes back this
    // folder and nothing put in its place. *noted is false when it could not be looked at: such a
    // folder, and what is below it, stays.
    bool makeFolder(const QString &path, bool root, bool *noted)
    {
        const QByteArray name = QFile::encodeName(path);
        *noted = false;
        if (::mkdir(name.constData(), 0755) != 0)
            return false;
        struct stat info;
        if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            m_madeFolders.insert(qMakePair(quint64(info.st_dev), quint64(info.st_ino)));
            if (root)
                m_madeRoots.append(path);
            *noted = true;
        }
        return true;
    }

    // The target folder and its missing parents; the existing part may hold links.
    ENServerZip_Status makeTarget(const QString &folder)
    {
        QStringList missing;
        QString path = folder;
        for (;;) {
            struct stat info;
            if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
                if (!S_ISDIR(info.st_mode))
                    return ServerZip_WriteFailed;
                break;
            }
            if (errno != ENOENT)
                return errnoStatus(errno);
            missing.prepend(path);
            const QString parent = QFileInfo(path).path();
            if (parent == path)
                return ServerZip_WriteFailed;
            path = parent;
        }
        bool parentMade = false;
        for (const QString &create : qAsConst(missing)) {
            if (!makeFolder(create, !parentMade, &parentMade))
                return errnoStatus(errno);
        }
        return ServerZip_Success;
    }

    // Creates the folders of relative below root one by one, refusing any that is a link. A folder
    // made right below root starts a tree of its own even when root was made too, so no undo walk
    // runs deeper than the entries go.
    ENServerZip_Status makeFolders(const QString &root, const QStringList &parts)
    {
        QString path = root;
        bool parentMade = false;
        for (const QString &part : parts) {
            path += QLatin1Char('/') + part;
            struct stat info;
            if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
                if (S_ISLNK(info.st_mode))
                    return ServerZip_UnsafeEntry;
                if (!S_ISDIR(info.st_mode))
                    return ServerZip_ExtractFailed;
                parentMade = m_madeFolders.contains(qMakePair(quint64(info.st_dev), quint64(info.st_ino)));
                continue;
            }
            if (!makeFolder(path, !parentMade, &parentMade) && errno != EEXIST)
                return errnoStatus(errno);
        }
        return ServerZip_Success;
    }

    ENServerZip_Status writeEntry(const QString &folder, const Entry &entry)
    {
        QStringList parts = entry.relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (entry.directory)
            return makeFolders(folder, parts);
        parts.removeLast(); // the file itself
        ENServerZip_Status status = makeFolders(folder, parts);
        if (status != ServerZip_Success)
            return status;

        Written file;
        file.final = QFile::encodeName(folder + QLatin1Char('/') + entry.relative);
        struct stat info;
        if (::lstat(file.final.constData(), &info) == 0) {
            if (S_ISLNK(info.st_mode))
                return ServerZip_UnsafeEntry;
            if (!S_ISREG(info.st_mode))
                return ServerZip_ExtractFailed;
            file.replaces = true;
        } else if (errno != ENOENT) {
            return errnoStatus(errno);
        }
        // A new file renamed over the old one: a hard link to the old one keeps its content.
        file.temporary = QFile::encodeName(QFileInfo(folder + QLatin1Char('/') + entry.relative).path()
                                           + QLatin1Char('/') + QLatin1String(kTemporaryPrefix)
                                           + QLatin1String("XXXXXX"));
        const int fd = ::mkostemp(file.temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return errnoStatus(errno);
        m_written.append(file);
        ::fchmod(fd, 0644);

        status = copyEntry(entry, fd);
        if (::close(fd) != 0 && status == ServerZip_Success)
            status = errnoStatus(errno);
        return status;
    }

    ENServerZip_Status copyEntry(const Entry &entry, int fd)
    {
        const bool raw = !entry.encrypted
                         && (entry.method == ZIP_CM_STORE || entry.method == ZIP_CM_DEFLATE);
        zip_file_t *file = zip_fopen_index(m_archive, entry.index, raw ? ZIP_FL_COMPRESSED : 0);
        if (!file)
            return ServerZip_ExtractFailed;
        m_writer.Begin(fd);
        ENServerZip_Status status;
        if (!raw)
            status = copyDecoded(entry, file);
        else if (entry.method == ZIP_CM_DEFLATE)
            status = inflateEntry(entry, file);
        else
            status = entry.compressedSize == entry.size ? copyDecoded(entry, file) : ServerZip_ExtractFailed;
        zip_fclose(file);

        zip_uint32_t crc = 0;
        zip_uint64_t written = 0;
        const int error = m_writer.Finish(&crc, &written);
        if (error != 0)
            return errnoStatus(error);
        if (status == ServerZip_Success && (written != entry.size || crc != entry.crc))
            return ServerZip_ExtractFailed;
        return status;
    }

    // Reads the entry as libzip hands it over, never past its declared size.
    ENServerZip_Status copyDecoded(const Entry &entry, zip_file_t *file)
    {
        zip_uint64_t produced = 0;
        char spare = 0;
        for (;;) {
            if (aborted())
                return ServerZip_Aborted;
            const zip_uint64_t left = entry.size - produced;
            char *buffer = left > 0 ? m_writer.Acquire() : &spare;
            if (!buffer)
                return ServerZip_Success; // the write failed; Finish says how
            const zip_uint64_t room = left > 0 ? qMin<zip_uint64_t>(ZipBlockWriter::kBlockSize, left) : 1;
            const zip_int64_t n = zip_fread(file, buffer, room);
            if (left == 0)
                return n == 0 ? ServerZip_Success : ServerZip_ExtractFailed; // holds more
            if (n <= 0) {
                m_writer.Release(buffer);
                return ServerZip_ExtractFailed; // damaged, cut short or wrong password
            }
            m_writer.Submit(buffer, size_t(n));
            produced += zip_uint64_t(n);
            advance(zip_uint64_t(n));
        }
    }

    // Raw deflate with large buffers; the output stops at the declared size.
    ENServerZip_Status inflateEntry(const Entry &entry, zip_file_t *file)
    {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return ServerZip_ExtractFailed;
        if (!m_input)
            m_input.reset(new char[kInputSize]);
        zip_uint64_t inputLeft = entry.compressedSize;
        zip_uint64_t produced = 0;
        char spare = 0;
        ENServerZip_Status status = ServerZip_Success;
        bool ended = false;
        while (!ended && status == ServerZip_Success) {
            if (aborted()) {
                status = ServerZip_Aborted;
                break;
            }
            const zip_uint64_t left = entry.size - produced;
            char *buffer = left > 0 ? m_writer.Acquire() : &spare;
            if (!buffer)
                break; // the write failed; Finish says how
            const uInt room = left > 0 ? uInt(qMin<zip_uint64_t>(ZipBlockWriter::kBlockSize, left)) : 1;
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = room;
            while (stream.avail_out > 0) {
                if (stream.avail_in == 0 && inputLeft > 0) {
                    const zip_int64_t n = zip_fread(file, m_input.get(), qMin<zip_uint64_t>(kInputSize, inputLeft));
                    if (n <= 0) {
                        status = ServerZip_ExtractFailed;
                        break;
                    }
                    inputLeft -= zip_uint64_t(n);
                    stream.next_in = reinterpret_cast<Bytef *>(m_input.get());
                    stream.avail_in = uInt(n);
                }
                const int result = inflate(&stream, Z_NO_FLUSH);
                if (result == Z_STREAM_END) {
                    ended = true;
                    break;
                }
                if (result != Z_OK) { // damaged, or cut short (no input left)
                    status = ServerZip_ExtractFailed;
                    break;
                }
            }
            const size_t got = room - stream.avail_out;
            if (left == 0) {
                if (got > 0)
                    status = ServerZip_ExtractFailed; // holds more than it declares
            } else if (got > 0 && status == ServerZip_Success) {
                m_writer.Submit(buffer, got);
                produced += got;
                advance(got);
            } else {
                m_writer.Release(buffer);
            }
        }
        inflateEnd(&stream);
        if (status == ServerZip_Success && ended && produced != entry.size)
            status = ServerZip_ExtractFailed; // holds less than it declares
        return status;
    }

    void advance(zip_uint64_t bytes)
    {
        m_done += bytes;
        const float percent = m_total ? float(double(m_done) * 100.0 / double(m_total)) : 100.0f;
        if (percent - m_lastPercent >= 1.0f || (percent >= 100.0f && m_lastPercent < 100.0f)) {
            m_lastPercent = percent;
            m_progress(percent);
        }
    }

    const std::atomic<int> &m_stopRequests;
    std::function<void(float)> m_progress;
    zip_t *m_archive = nullptr;
    ZipBlockWriter m_writer;
    std::unique_ptr<char[]> m_input;
    QVector<Written> m_written;
    QSet<QPair<quint64, quint64>> m_madeFolders;   // device and inode of each folder made
    QStringList m_madeRoots;                        // the top folder of each tree made, in order
    zip_uint64_t m_total = 0;
    zip_uint64_t m_done = 0;
    float m_lastPercent = 0.0f;
};

} // namespace

void ZipExtractControl::SetFileSizeLimitProvider(std::function<qint64(const QString &)> provider)
{
    QMutexLocker lock(&g_spaceMutex);
    g_sizeLimitProvider = std::move(provider);
}

void ZipExtractControl::SetFreeSpaceProvider(std::function<qint64(const QString &)> provider)
{
    QMutexLocker lock(&g_spaceMutex);
    g_spaceProvider = std::move(provider);
}

void ZipExtractControl::SetEntryGate(std::function<void(const QString &entry)> gate)
{
    QMutexLocker lock(&g_spaceMutex);
    g_entryGate = std::move(gate);
}

void ZipExtractControl::SetRenameFault(int renamesBefore)
{
    g_renamesBeforeFault = renamesBefore;
}

void ZipExtractControl::SetWriteFault(qint64 bytes, int error)
{
    ZVFoundation::ZipBlockWriter::SetWriteFault(bytes, error);
}

namespace ZVFoundation {

CZV_UnZipMgr::CZV_UnZipMgr(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<ENServerZip_Status>("ENServerZip_Status");
}

CZV_UnZipMgr::~CZV_UnZipMgr()
{
    // Also ends an undo under way, so quitting never waits for one.
    ++m_stopRequests;
    joinWorker();
}

int CZV_UnZipMgr::InitServerZipLibray()
{
    return 0;
}

void CZV_UnZipMgr::finishLater(ENServerZip_Status status)
{
    QMetaObject::invokeMethod(this, [this, status] { emit signalExtractFinish(status); },
                              Qt::QueuedConnection);
}

void CZV_UnZipMgr::joinWorker()
{
    if (!m_worker)
        return;
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

int CZV_UnZipMgr::Extract(const QString &package, const QString &folder, const QString &password)
{
    if (m_running) {
        finishLater(ServerZip_Busy);
        return -1;
    }
    QString source = package, target = folder;
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source.isEmpty() || target.isEmpty()) {
        finishLater(ServerZip_BadArgument);
        return -1;
    }
    source = QDir::cleanPath(source);
    target = QDir::cleanPath(target);

    joinWorker();
    m_running = true;
    m_stopRequests = 0;
    m_worker = QThread::create([this, source, target, password] {
        Extraction extraction(m_stopRequests, [this](float percent) {
            QMetaObject::invokeMethod(this, [this, percent] { emit signalExtractProgress(percent); },
                                      Qt::QueuedConnection);
        });
        const ENServerZip_Status status = extraction.run(source, target, password);
        QMetaObject::invokeMethod(this, [this, status] {
            m_running = false;
            joinWorker();
            emit signalExtractFinish(status);
        }, Qt::QueuedConnection);
    });
    m_worker->start();
    return 0;
}

bool CZV_UnZipMgr::IsTemporaryName(const QString &fileName)
{
    // mkostemp fills the six places with letters and digits.
    const QLatin1String prefix(kTemporaryPrefix);
    if (fileName.size() != prefix.size() + 6 || !fileName.startsWith(prefix))
        return false;
    for (const QChar c : fileName.mid(prefix.size())) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

int CZV_UnZipMgr::Abort()
{
    ++m_stopRequests;
    return 0;
}

} // namespace ZVFoundation
