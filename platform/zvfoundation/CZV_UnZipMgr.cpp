#include "CZV_UnZipMgr.h"
#include "ZipExtractControl.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStorageInfo>
#include <QThread>
#include <QVector>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

QMutex g_spaceMutex;
std::function<qint64(const QString &)> g_spaceProvider;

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

struct Entry
{
    zip_uint64_t index = 0;
    QString relative;     // below the folder, "/"-separated, never empty for a file
    bool directory = false;
    zip_uint64_t size = 0;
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
    if (parts.isEmpty() && !entry->directory)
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

// Status of a failed call on the unpack folder: the package is not at fault.
ENServerZip_Status errnoStatus(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return ServerZip_NoDiskSpace;
    if (error == ELOOP)
        return ServerZip_UnsafeEntry;
    return ServerZip_WriteFailed;
}

// Creates the folders of relative below root one by one, refusing any that is a link.
ENServerZip_Status makeFolders(const QString &root, const QStringList &parts)
{
    QString path = root;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(path);
        struct stat info;
        if (::lstat(native.constData(), &info) == 0) {
            if (S_ISLNK(info.st_mode))
                return ServerZip_UnsafeEntry;
            if (!S_ISDIR(info.st_mode))
                return ServerZip_ExtractFailed;
            continue;
        }
        if (::mkdir(native.constData(), 0755) != 0 && errno != EEXIST)
            return errnoStatus(errno);
    }
    return ServerZip_Success;
}

class Extraction
{
public:
    Extraction(const std::atomic<bool> &abort, std::function<void(float)> progress)
        : m_abort(abort), m_progress(std::move(progress)) {}
    ~Extraction()
    {
        if (m_archive)
            zip_discard(m_archive);
    }

    ENServerZip_Status run(const QString &package, const QString &folder, const QString &password)
    {
        int error = 0;
        if (!QFileInfo(package).isFile())
            return ServerZip_OpenFailed;
        m_archive = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!m_archive)
            return ServerZip_OpenFailed;
        if (!password.isEmpty())
            zip_set_default_password(m_archive, password.toUtf8().constData());

        // Every entry is checked before the first byte is written.
        QVector<Entry> entries;
        zip_uint64_t total = 0;
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) != 0
                || !(stat.valid & ZIP_STAT_NAME))
                return ServerZip_OpenFailed;
            Entry entry;
            entry.index = zip_uint64_t(i);
            entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
            if (!relativePath(QString::fromUtf8(stat.name), &entry)
                || !isPlainEntry(m_archive, entry.index))
                return ServerZip_UnsafeEntry;
            total += entry.size;
            entries.append(entry);
        }

        if (!QDir().mkpath(folder))
            return ServerZip_WriteFailed;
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
            if (m_abort)
                return ServerZip_Aborted;
            const ENServerZip_Status status = writeEntry(folder, entry);
            if (status != ServerZip_Success)
                return status;
        }
        if (m_lastPercent < 100.0f)
            m_progress(100.0f);
        return ServerZip_Success;
    }

private:
    ENServerZip_Status writeEntry(const QString &folder, const Entry &entry)
    {
        QStringList parts = entry.relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (entry.directory)
            return makeFolders(folder, parts);
        parts.removeLast(); // the file itself
        ENServerZip_Status status = makeFolders(folder, parts);
        if (status != ServerZip_Success)
            return status;

        const QByteArray target = QFile::encodeName(folder + QLatin1Char('/') + entry.relative);
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return errnoStatus(errno);
        zip_file_t *file = zip_fopen_index(m_archive, entry.index, 0);
        status = file ? copy(file, fd) : ServerZip_ExtractFailed;
        if (file)
            zip_fclose(file);
        if (::close(fd) != 0 && status == ServerZip_Success)
            status = errnoStatus(errno);
        return status;
    }

    ENServerZip_Status copy(zip_file_t *file, int fd)
    {
        QByteArray buffer(256 * 1024, Qt::Uninitialized);
        for (;;) {
            if (m_abort)
                return ServerZip_Aborted;
            const zip_int64_t n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0)
                return ServerZip_ExtractFailed; // damaged data or wrong password
            if (n == 0)
                return ServerZip_Success;
            for (zip_int64_t written = 0; written < n;) {
                const ssize_t w = ::write(fd, buffer.constData() + written, size_t(n - written));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    return errnoStatus(errno);
                }
                written += w;
            }
            m_done += zip_uint64_t(n);
            const float percent = m_total ? float(double(m_done) * 100.0 / double(m_total)) : 100.0f;
            if (percent - m_lastPercent >= 1.0f || (percent >= 100.0f && m_lastPercent < 100.0f)) {
                m_lastPercent = percent;
                m_progress(percent);
            }
        }
    }

    const std::atomic<bool> &m_abort;
    std::function<void(float)> m_progress;
    zip_t *m_archive = nullptr;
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

namespace ZVFoundation {

CZV_UnZipMgr::CZV_UnZipMgr(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<ENServerZip_Status>("ENServerZip_Status");
}

CZV_UnZipMgr::~CZV_UnZipMgr()
{
    m_abort = true;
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
    m_abort = false;
    m_worker = QThread::create([this, source, target, password] {
        Extraction extraction(m_abort, [this](float percent) {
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

int CZV_UnZipMgr::Abort()
{
    m_abort = true;
    return 0;
}

} // namespace ZVFoundation
