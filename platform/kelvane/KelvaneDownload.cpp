#include "KelvaneDownload.h"
#include "config/AppConfig.h"
#include "SmallDocumentFetch.h"
#include "KelvaneControl.h"
#include "RvSystem.h"
#include "platform/fetch/ProxyRoute.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QStorageInfo>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcKelvane)

namespace {

// What Qt may buffer for us and what one read takes: packages are gigabytes.
const int kReadBytes = 1 << 20;
const int kMaxRedirects = 10;
// How much lower the transfer's threads run than the thread that started them.
const int kTransferNice = 5;
// How often a running download checks that its folder is still there.
const qint64 kFolderCheckMs = 250;
// Write-back is started every this many bytes, so the final flush has little left to do.
const qint64 kWriteBackStep = qint64(32) << 20;

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Download threads still ending; the program's exit waits for them (see start()).
QMutex g_endingMutex;
QSet<QThread *> g_ending;

// Downloads that have not reported their end; the caller's side (the GUI thread) only.
QSet<KelvaneDownload *> g_running;

void waitForEndingThreads()
{
    // An application that never ran its event loop ends here: the downloads end first.
    KelvaneDownload::endAllForExit();
    QSet<QThread *> threads;
    {
        QMutexLocker lock(&g_endingMutex);
        threads = g_ending;
    }
    for (QThread *thread : qAsConst(threads))
        thread->wait(5000);
}

} // namespace

// What the transfer and the caller's side share. The caller's side watches the time limits
// from its own thread, since Qt may hold the transfer's thread for minutes inside one call
// (a flood of header lines); whichever side ends the transfer first decides its outcome.
struct KelvaneDownloadLink
{
    enum State { Running, Committing, Ended };

    QMutex mutex;
    KelvaneDownload *owner = nullptr; // cut when the caller's object goes away first
    RvSystem::NotedFile noted;        // the temporary file, once noted; under the mutex
    std::atomic<int> state{Running};
    std::atomic<qint64> received{0};
    std::atomic<qint64> lastActivityMs{0};
    QElapsedTimer clock;

    KelvaneDownloadLink() { clock.start(); }

    // Running -> to; false when the other side got there first.
    bool leaveRunning(State to)
    {
        int expected = Running;
        return state.compare_exchange_strong(expected, to);
    }
    void noteActivity(qint64 bytes)
    {
        received.store(bytes);
        lastActivityMs.store(clock.elapsed());
    }

    template <typename F>
    void post(F &&call)
    {
        QMutexLocker lock(&mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, std::forward<F>(call), Qt::QueuedConnection);
    }
};

// Lives on the download's own thread: network access, its timer and the file all stay there.
class KelvaneTransfer : public QObject
{
public:
    KelvaneTransfer(std::shared_ptr<KelvaneDownloadLink> link, const KelvaneTimings &timings,
                    const QUrl &address, const QString &finalPath, qint64 expected,
                    const KelvaneDownload::CompleteHook &hook)
        : m_link(std::move(link)), m_timings(timings), m_address(address), m_current(address),
          m_finalPath(finalPath), m_expected(qMax<qint64>(0, expected)), m_hook(hook),
          m_source(this), m_chunkTimer(this)
    {
        // Parented so they move to the transfer's thread with it.
    }

    ~KelvaneTransfer() override
    {
        dropReply();
        dropFile();
    }

    void begin();
    // The caller's side has ended the transfer: clean up, confirm, and end the thread, which
    // needs nothing from the caller's event loop (it may have ended already).
    void abandoned(int code)
    {
        if (!m_done)
            cleanUp();
        report(code);
        thread()->quit();
    }

private:
    bool acceptAnswer();
    void onReadyRead();
    void onReplyFinished();
    void ask(const QUrl &address);
    void followRedirect();
    void copyChunk();
    bool writeData(const char *data, qint64 size);
    bool folderStillThere();
    int writeFailure() const;
    void startWriteBack();
    qint64 limit() const;
    void noteProgress(bool force);
    void complete();
    void stop(int code);
    void cleanUp();
    void dropFile();
    void dropReply();
    void report(int code);

    std::shared_ptr<KelvaneDownloadLink> m_link;
    KelvaneTimings m_timings;
    QUrl m_address;
    QUrl m_current;          // the address now asked, after redirects
    QString m_finalPath;
    qint64 m_expected;
    KelvaneDownload::CompleteHook m_hook;

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile m_source;
    std::unique_ptr<QSaveFile> m_file;
    int m_fd = -1;
    RvSystem::NotedFile m_noted;  // the temporary file, when it has a name on disk
    std::vector<char> m_buffer;
    QTimer m_chunkTimer;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceProgress;
    DownloadingInfo m_info;
    qint64 m_received = 0;
    qint64 m_total = 0;
    qint64 m_writeBackFrom = 0;   // start of the range whose write-back was started last
    qint64 m_writeBackTo = 0;
    struct stat m_folder {};         // the download folder as it was at the start
    QElapsedTimer m_sinceFolderCheck;
    int m_redirects = 0;
    bool m_accepted = false;
    bool m_done = false;
};

void KelvaneTransfer::begin()
{
    // Behind the GUI thread for the processor (the transfer waits on the disk, not on it):
    // Qt may spend minutes of processor inside one answer, on this thread and on the HTTP
    // thread it starts from here, which takes this thread's nice value.
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, 0, qMin(19, nice + kTransferNice));
    m_file.reset(new QSaveFile(m_finalPath));
    // Unbuffered: every write goes straight to the kernel, which the write-back ranges rely on.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        stop(KelvaneDownloadError::Write);
        return;
    }
    m_fd = m_file->handle();
    // Noted before the first byte: a download killed from here on leaves a file the next
    // start can find, wherever the folder is.
    m_noted = RvSystem::NoteDownloadFile(m_fd, limit());
    if (!m_noted.path.isEmpty() && m_noted.journal.isEmpty()) {
        // Unnoted, a killed download would leave gigabytes that no start removes.
        qCWarning(lcKelvane).noquote() << "download refused: no download journal can be written for"
                                       << m_noted.path << "in" << RvSystem::DownloadJournalPath() << "or"
                                       << RvSystem::UserDownloadJournalPath();
        stop(KelvaneDownloadError::Unnoted);
        return;
    }
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->noted = m_noted;
    }
    if (!m_noted.journal.isEmpty() && m_noted.journal != RvSystem::DownloadJournalPath())
        qCInfo(lcKelvane).noquote() << "the program folder's download journal cannot be written;"
                                    << m_noted.path << "is noted in" << m_noted.journal;
    // The folder is watched: writes into an open file go on after it was deleted.
    if (::stat(QFile::encodeName(QFileInfo(m_finalPath).absolutePath()).constData(), &m_folder) != 0) {
        stop(KelvaneDownloadError::Write);
        return;
    }
    m_sinceFolderCheck.start();
    m_clock.start();
    m_info.llTotalSize = m_expected;

    if (m_address.isLocalFile()) {
        m_source.setFileName(m_address.toLocalFile());
        if (!QFileInfo(m_source.fileName()).isFile() || !m_source.open(QIODevice::ReadOnly)) {
            stop(KelvaneDownloadError::Server);
            return;
        }
        m_total = m_source.size();
        if (m_total <= 0 || (m_expected > 0 && m_total != m_expected)) {
            stop(KelvaneDownloadError::Server);
            return;
        }
        m_info.llTotalSize = m_total;
        m_chunkTimer.setInterval(m_timings.fileChunkMs);
        connect(&m_chunkTimer, &QTimer::timeout, this, &KelvaneTransfer::copyChunk);
        m_chunkTimer.start();
        return;
    }

    m_buffer.resize(kReadBytes);
    m_nam = new QNetworkAccessManager(this);
    RvFetch::UseProgramProxy(m_nam);
    ask(m_address);
}

void KelvaneTransfer::ask(const QUrl &address)
{
    dropReply();
    m_current = address;
    QNetworkRequest request(address);
    // Each redirect is a new request of ours: checked against the address rules, and its
    // answer never mixed with the one before.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Bytes on disk must be the bytes served: no transparent decompression.
    RvFetch::AskPlainBody(request);
    m_reply = m_nam->get(request);
    RvFetch::LimitReadBuffer(m_reply, kReadBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { acceptAnswer(); });
    connect(m_reply, &QNetworkReply::readyRead, this, &KelvaneTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &KelvaneTransfer::onReplyFinished);
}

// A redirect answer has ended: follow it when its target passes the rules.
void KelvaneTransfer::followRedirect()
{
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl next = m_current.resolved(target);
    if (target.isEmpty() || ++m_redirects > kMaxRedirects
        || !KelvaneDownload::isAcceptedRedirect(m_current, next)) {
        stop(KelvaneDownloadError::Refused);
        return;
    }
    ask(next);
}

// Only a whole package is taken: status 200 with a body of the expected size. Anything else
// ends the transfer at once instead of reading an error page to its end.
bool KelvaneTransfer::acceptAnswer()
{
    if (m_accepted)
        return true;
    if (m_done || !m_reply)
        return false;
    const QVariant statusValue = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid())
        return false;
    const int status = statusValue.toInt();
    if (isRedirectStatus(status))
        return false; // followed or refused when it ends
    qint64 headerBytes = 0;
    const QList<QNetworkReply::RawHeaderPair> &headers = m_reply->rawHeaderPairs();
    for (const QNetworkReply::RawHeaderPair &pair : headers)
        headerBytes += pair.first.size() + pair.second.size() + 4;
    // Identity was asked for: an encoded body is not the package, whatever its size.
    if (headerBytes > KelvaneDownload::kMaxHeaderBytes || status != 200 || RvFetch::IsEncodedAnswer(m_reply)) {
        stop(KelvaneDownloadError::Server);
        return false;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
        const qint64 announced = length.toLongLong();
        if (announced <= 0 || (m_expected > 0 && announced != m_expected)) {
            stop(KelvaneDownloadError::Server);
            return false;
        }
        m_total = announced;
        m_info.llTotalSize = m_total;
    }
    m_accepted = true;
    return true;
}

void KelvaneTransfer::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    m_link->noteActivity(m_received);
    if (!acceptAnswer()) {
        m_reply->skip(m_reply->bytesAvailable());
        return;
    }
    while (!m_done && m_reply->bytesAvailable() > 0) {
        const qint64 n = m_reply->read(m_buffer.data(), qint64(m_buffer.size()));
        if (n <= 0)
            break;
        if (!writeData(m_buffer.data(), n))
            return;
    }
    noteProgress(false);
}

void KelvaneTransfer::onReplyFinished()
{
    if (m_done || !m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirectStatus(status)) {
        followRedirect();
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        stop(status >= 400 ? KelvaneDownloadError::Server : KelvaneDownloadError::Network);
        return;
    }
    if (!acceptAnswer()) {
        if (!m_done)
            stop(KelvaneDownloadError::Server);
        return;
    }
    onReadyRead();
    if (m_done)
        return;
    if (m_received == 0)
        stop(KelvaneDownloadError::Server); // no body: not a package
    else if (m_received != limit() && (m_total > 0 || m_expected > 0))
        stop(KelvaneDownloadError::Network); // the connection ended early
    else
        complete();
}

void KelvaneTransfer::copyChunk()
{
    if (m_done)
        return;
    const QByteArray data = m_source.read(qMax(1, m_timings.fileChunkBytes));
    if (data.isEmpty() && !m_source.atEnd()) {
        stop(KelvaneDownloadError::Server);
        return;
    }
    if (!writeData(data.constData(), data.size()))
        return;
    if (m_source.atEnd()) {
        if (m_received != m_total)
            stop(KelvaneDownloadError::Server); // the source changed under us
        else
            complete();
        return;
    }
    noteProgress(false);
}

qint64 KelvaneTransfer::limit() const
{
    if (m_expected > 0)
        return m_expected;
    return m_total > 0 ? m_total : KelvaneDownload::kMaxPackageBytes;
}

bool KelvaneTransfer::writeData(const char *data, qint64 size)
{
    if (size <= 0)
        return true;
    if (size > limit() - m_received) {
        stop(KelvaneDownloadError::Server); // more than the package holds
        return false;
    }
    if (m_file->write(data, size) != size) {
        stop(writeFailure());
        return false;
    }
    if (!folderStillThere()) {
        stop(KelvaneDownloadError::Write);
        return false;
    }
    m_received += size;
    m_link->noteActivity(m_received);
    startWriteBack();
    return true;
}

// At most a few times a second: the folder is still the one the download started in, and
// may still be written; a temporary file that had a name still has it. Where a removed open
// file lives on under another name (a FUSE file system hides it) the folder stays the same:
// only the name shows that the file was removed.
bool KelvaneTransfer::folderStillThere()
{
    if (m_sinceFolderCheck.elapsed() < kFolderCheckMs)
        return true;
    m_sinceFolderCheck.start();
    const QByteArray folder = QFile::encodeName(QFileInfo(m_finalPath).absolutePath());
    struct stat now {};
    if (::stat(folder.constData(), &now) != 0 || now.st_dev != m_folder.st_dev
        || now.st_ino != m_folder.st_ino || ::access(folder.constData(), W_OK) != 0)
        return false;
    if (m_noted.path.isEmpty())
        return true;
    struct stat own {};
    struct stat named {};
    return ::fstat(m_fd, &own) == 0 && own.st_nlink > 0
        && ::lstat(QFile::encodeName(m_noted.path).constData(), &named) == 0
        && named.st_dev == own.st_dev && named.st_ino == own.st_ino;
}

// A failed write on a drive without room is a full disk; anything else is the folder's.
int KelvaneTransfer::writeFailure() const
{
    const QStorageInfo storage(QFileInfo(m_finalPath).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < kReadBytes)
        return KelvaneDownloadError::DiskFull;
    return KelvaneDownloadError::Write;
}

// Writes back as the file grows: wait for the previous range, start the new one. The disk
// works while the network does, and dirty memory stays bounded.
void KelvaneTransfer::startWriteBack()
{
    if (m_fd < 0 || m_received - m_writeBackTo < kWriteBackStep)
        return;
    if (m_writeBackTo > m_writeBackFrom)
        ::sync_file_range(m_fd, m_writeBackFrom, m_writeBackTo - m_writeBackFrom,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                              | SYNC_FILE_RANGE_WAIT_AFTER);
    ::sync_file_range(m_fd, m_writeBackTo, m_received - m_writeBackTo, SYNC_FILE_RANGE_WRITE);
    m_writeBackFrom = m_writeBackTo;
    m_writeBackTo = m_received;
}

void KelvaneTransfer::noteProgress(bool force)
{
    const double seconds = qMax<qint64>(1, m_clock.elapsed()) / 1000.0;
    const double perSecond = m_received / seconds;
    const qint64 total = m_total > 0 ? m_total : m_expected;
    m_info.dProgress = total > 0 ? m_received * 100.0 / total : 0.0;
    m_info.strSpeed = perSecond >= 1024.0 * 1024.0
        ? QString::number(perSecond / (1024.0 * 1024.0), 'f', 2) + QStringLiteral("MB/s")
        : QString::number(perSecond / 1024.0, 'f', 2) + QStringLiteral("KB/s");
    m_info.llDownloadedSize = m_received;
    m_info.llTotalSize = total;
    if (!force && m_sinceProgress.isValid()
        && m_sinceProgress.elapsed() < m_timings.progressIntervalMs)
        return;
    m_sinceProgress.start();
    const DownloadingInfo info = m_info;
    KelvaneDownloadLink *link = m_link.get();
    m_link->post([link, info] { link->owner->takeProgress(info); });
}

void KelvaneTransfer::complete()
{
    m_done = true;
    m_chunkTimer.stop();
    m_source.close();
    dropReply();
    if (!m_link->leaveRunning(KelvaneDownloadLink::Committing)) {
        dropFile(); // the caller's side has ended it: nothing may appear under the name
        return;
    }
    // QSaveFile's own flush ignores errors; a failed one must not be reported as success.
    const bool written = ::fdatasync(m_fd) == 0 && m_file->commit();
    m_file.reset();
    RvSystem::ForgetDownloadFile(m_noted);
    m_link->state.store(KelvaneDownloadLink::Ended);
    if (!written) {
        report(KelvaneDownloadError::Write);
        return;
    }
    KelvaneDownload::syncFolderOf(m_finalPath);
    if (m_total <= 0)
        m_total = m_received;
    if (m_hook)
        m_hook(m_finalPath, m_received);
    noteProgress(true);
    report(0);
}

void KelvaneTransfer::stop(int code)
{
    if (m_done)
        return;
    cleanUp();
    // Told only when the caller's side has not ended it already.
    if (m_link->leaveRunning(KelvaneDownloadLink::Ended))
        report(code);
}

void KelvaneTransfer::cleanUp()
{
    m_done = true;
    m_chunkTimer.stop();
    m_source.close();
    dropReply();
    dropFile();
}

void KelvaneTransfer::dropFile()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    m_file.reset(); // removes the temporary file
    RvSystem::ForgetDownloadFile(m_noted);
}

void KelvaneTransfer::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    m_reply = nullptr;
}

void KelvaneTransfer::report(int code)
{
    m_info.llDownloadedSize = m_received;
    const DownloadingInfo info = m_info;
    KelvaneDownloadLink *link = m_link.get();
    m_link->post([link, code, info] { link->owner->takeResult(code, info); });
}

// ---- the caller's side ---------------------------------------------------------------------

KelvaneDownload::KelvaneDownload(const KelvaneTimings &timings, QObject *parent)
    : QObject(parent), m_timings(timings), m_link(std::make_shared<KelvaneDownloadLink>())
{
    m_link->owner = this;
}

KelvaneDownload::~KelvaneDownload()
{
    g_running.remove(this);
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->owner = nullptr;
    }
    if (!m_thread)
        return;
    // Not waited for: tearing down a connection may take Qt seconds. The thread deletes the
    // transfer and itself when it ends.
    if (!m_done && m_link->leaveRunning(KelvaneDownloadLink::Ended)) {
        KelvaneTransfer *transfer = m_transfer;
        QMetaObject::invokeMethod(transfer, [transfer] { transfer->abandoned(0); },
                                  Qt::QueuedConnection);
    }
    m_thread->quit();
}

// The limits in time, watched from this side: the transfer's own thread may be held up.
void KelvaneDownload::checkLimits()
{
    if (m_done)
        return;
    const qint64 now = m_link->clock.elapsed();
    const qint64 quiet = now - m_link->lastActivityMs.load();
    if (quiet >= m_timings.downloadStallMs
        || RvSystem::BelowMinimumRate(m_link->received.load(), now, m_timings.minRateBytesPerSec,
                                      m_timings.rateGraceMs))
        abandon(KelvaneDownloadError::Network);
}

// Ends the transfer from this side, unless it is already committing its file. The transfer
// confirms once its temporary file is gone; a transfer held up inside Qt is not waited for.
void KelvaneDownload::abandon(int code)
{
    if (m_done || !m_link->leaveRunning(KelvaneDownloadLink::Ended))
        return;
    KelvaneTransfer *transfer = m_transfer;
    QMetaObject::invokeMethod(transfer, [transfer, code] { transfer->abandoned(code); },
                              Qt::QueuedConnection);
    m_limitTimer->stop();
    QTimer::singleShot(kConfirmMs, this, [this, code] { takeResult(code, m_info); });
}

void KelvaneDownload::endForExit()
{
    if (m_done)
        return;
    if (m_link->leaveRunning(KelvaneDownloadLink::Ended)) {
        KelvaneTransfer *transfer = m_transfer;
        QMetaObject::invokeMethod(transfer, [transfer] { transfer->abandoned(KelvaneDownloadError::Terminated); },
                                  Qt::QueuedConnection);
    }
    // A file being committed is finished first; anything else stops at the thread's next turn.
    if (m_thread)
        m_thread->quit();
    if (m_thread && !m_thread->wait(m_timings.exitWaitMs)) {
        // Held up inside Qt: its file goes now, before the process ends, whatever it does later.
        RvSystem::NotedFile noted;
        {
            QMutexLocker lock(&m_link->mutex);
            noted = m_link->noted;
        }
        if (m_link->state.load() != KelvaneDownloadLink::Committing)
            RvSystem::RemoveDownloadFile(noted);
        qCWarning(lcKelvane) << "a download thread did not end in" << m_timings.exitWaitMs << "ms at exit";
    }
    takeResult(KelvaneDownloadError::Terminated, m_info);
}

void KelvaneDownload::endAllForExit()
{
    const QSet<KelvaneDownload *> running = g_running;
    for (KelvaneDownload *download : running)
        download->endForExit();
}

void KelvaneDownload::syncFolderOf(const QString &filePath)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString KelvaneDownload::fileNameFromUrl(const QString &url)
{
    const QString name = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return QString();
    return name;
}

bool KelvaneDownload::isAcceptedUrl(const QUrl &url)
{
    if (CAppConfig::IsServiceUrlAllowed(url))
        return true;
    if (url.isValid() && url.scheme().toLower() == QLatin1String("file"))
        return url.host().isEmpty() && QDir::isAbsolutePath(url.toLocalFile());
    return false;
}

bool KelvaneDownload::isAcceptedRedirect(const QUrl &from, const QUrl &to)
{
    return RvFetch::IsAcceptedRedirect(from, to);
}

int KelvaneDownload::start(const QString &url, const QString &folder, qint64 expectedSize,
                           const CompleteHook &onComplete)
{
    if (m_transfer)
        return KelvaneDownloadError::Busy;
    const QString name = fileNameFromUrl(url);
    const QUrl address(url);
    if (name.isEmpty() || !isAcceptedUrl(address))
        return KelvaneDownloadError::Refused;

    QString dir = folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return KelvaneDownloadError::Write;
    m_finalPath = dir + (dir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    const QFileInfo target(m_finalPath);
    if (target.isSymLink() || target.isDir())
        return KelvaneDownloadError::Write;

    m_info = DownloadingInfo();
    m_info.llTotalSize = qMax<qint64>(0, expectedSize);
    m_transfer = new KelvaneTransfer(m_link, m_timings, address, m_finalPath, expectedSize,
                                     onComplete);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("KelvaneDownload"));
    m_transfer->moveToThread(m_thread);
    KelvaneTransfer *transfer = m_transfer;
    QThread *thread = m_thread;
    {
        QMutexLocker lock(&g_endingMutex);
        static const bool registered = (qAddPostRoutine(waitForEndingThreads), true);
        Q_UNUSED(registered);
        g_ending.insert(thread);
    }
    g_running.insert(this);
    // Closing the program stops its downloads at once, before the window's clean-up runs.
    static QPointer<QCoreApplication> watched;
    if (QCoreApplication::instance() && watched != QCoreApplication::instance()) {
        watched = QCoreApplication::instance();
        QObject::connect(watched.data(), &QCoreApplication::aboutToQuit, &KelvaneDownload::endAllForExit);
    }
    // Direct: runs on the transfer's thread after its loop ended, so the network objects and
    // the file are torn down where they live.
    connect(thread, &QThread::finished, [transfer, thread] {
        delete transfer;
        QMutexLocker lock(&g_endingMutex);
        g_ending.remove(thread);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    QMetaObject::invokeMethod(transfer, [transfer] { transfer->begin(); }, Qt::QueuedConnection);
    m_limitTimer = new QTimer(this);
    m_limitTimer->setInterval(
        qBound(20, qMin(m_timings.downloadStallMs, qMax(1, m_timings.rateGraceMs)) / 4, 1000));
    connect(m_limitTimer, &QTimer::timeout, this, &KelvaneDownload::checkLimits);
    m_limitTimer->start();
    return 0;
}

void KelvaneDownload::terminate()
{
    if (m_transfer)
        abandon(KelvaneDownloadError::Terminated);
}

void KelvaneDownload::takeProgress(const DownloadingInfo &info)
{
    if (m_done)
        return;
    m_info = info;
    emit progress();
}

void KelvaneDownload::takeResult(int code, const DownloadingInfo &info)
{
    if (m_done)
        return;
    m_done = true;
    g_running.remove(this);
    m_info = info;
    if (m_limitTimer)
        m_limitTimer->stop();
    // The thread may have ended and gone already: an abandoned transfer ends it itself.
    if (m_thread)
        m_thread->quit();
    emit finished(code);
}
