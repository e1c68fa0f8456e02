// fwbench: times the program's heavy firmware paths (download, MD5 check, unpacking) and the
// media-manager installer's SHA-1 check through the very objects the program uses, driven by
// their events and signals on a Qt event loop, so the figures can be set beside curl, md5sum,
// sha1sum and bsdtar on the same machine; the bounded XML reader the version documents go
// through, on the event loop as the version check runs it; and the version read of a package.
//
// Prints one line per run:
//   <command> result=<success|failure> <what the program sees> bytes=N seconds=S MB/s=R max_gap_ms=G
//   rss_growth_mb=M
// MB is 1048576 bytes, the unit of the program's own speed text. max_gap_ms is the longest
// time between two ticks of a 10 ms timer on the event loop, i.e. how long the GUI thread
// would have stood still. rss_growth_mb is the peak resident memory less the resident memory
// at the start of the run. Exit status: 0 success, 1 failure, 2 wrong arguments.
#include "CZV_UnZipMgr.h"
#include "CheckiTunesVersion.h"
#include "Kelvane.h"
#include "LibCurlDown.h"
#include "NetworkManager.h"
#include "RvXml.h"
#include "RvZip.h"
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QUrl>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <zip.h>

namespace {

// A "Vm...:" value of this process in KiB; 0 when it cannot be read.
qint64 statusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

enum ExitCode { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

// Wall time of one run and the longest stretch in which the event loop served no timer.
class LoopWatch
{
public:
    LoopWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_startRssKb = statusKb("VmRSS:");
        m_maxGapNs = 0;
        m_lastNs = 0;
        m_clock.start();
        m_timer.start();
    }

    // Called while handling the finish, so a stall just before it still counts.
    void stop()
    {
        tick();
        m_timer.stop();
        m_seconds = m_clock.nsecsElapsed() / 1e9;
        m_peakRssKb = statusKb("VmHWM:");
    }

    double seconds() const { return m_seconds; }
    double maxGapMs() const { return m_maxGapNs / 1e6; }
    double rssGrowthMb() const { return qMax<qint64>(0, m_peakRssKb - m_startRssKb) / 1024.0; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_maxGapNs = qMax(m_maxGapNs, now - m_lastNs);
        m_lastNs = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_maxGapNs = 0;
    double m_seconds = 0.0;
    qint64 m_startRssKb = 0;
    qint64 m_peakRssKb = 0;
};

struct Outcome
{
    bool success = false;
    QString seen;       // the status or code the program receives, as "name=value"
    qint64 bytes = 0;
};

void printLine(const QString &command, const Outcome &outcome, const LoopWatch &watch)
{
    const double seconds = watch.seconds();
    const double rate = seconds > 0.0 ? outcome.bytes / (1024.0 * 1024.0) / seconds : 0.0;
    QTextStream out(stdout);
    out << command << " result=" << (outcome.success ? "success" : "failure") << ' ' << outcome.seen
        << " bytes=" << outcome.bytes
        << " seconds=" << QString::number(seconds, 'f', 3)
        << " MB/s=" << QString::number(rate, 'f', 2)
        << " max_gap_ms=" << QString::number(watch.maxGapMs(), 'f', 1)
        << " rss_growth_mb=" << QString::number(watch.rssGrowthMb(), 'f', 1) << '\n';
    out.flush();
}

// Receives the device library's events the way the device event manager does.
class KelvaneReceiver : public QObject
{
public:
    std::function<void(QEvent::Type)> handler;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User && handler) {
            handler(e->type());
            return true;
        }
        return QObject::event(e);
    }
};

int runDownload(const QString &url, const QString &folder)
{
    KelvaneReceiver receiver;
    Kelvane kelvane;
    kelvane.init(&receiver);
    LoopWatch watch;
    Outcome outcome;
    receiver.handler = [&](QEvent::Type type) {
        if (type == KelvaneEvent::m_downloadProgressEvent) {
            outcome.bytes = kelvane.GetDownloadFirmWareProgress()->llDownloadedSize;
        } else if (type == KelvaneEvent::m_downloadSuccessEvent
                   || type == KelvaneEvent::m_downloadFailedEvent) {
            watch.stop();
            outcome.success = type == KelvaneEvent::m_downloadSuccessEvent;
            outcome.bytes = kelvane.GetDownloadFirmWareProgress()->llDownloadedSize;
            const int code = outcome.success ? 0 : kelvane.GetDownloadFirmWareErrCode();
            outcome.seen = QStringLiteral("code=%1").arg(code);
            QCoreApplication::exit(0);
        }
    };
    watch.start();
    kelvane.DownloadFirmWare(url, folder);
    QCoreApplication::exec();
    printLine(QStringLiteral("download"), outcome, watch);
    return outcome.success ? ExitSuccess : ExitFailure;
}

int runMd5(const QString &file, const QString &md5)
{
    KelvaneReceiver receiver;
    Kelvane kelvane;
    kelvane.init(&receiver);
    const qint64 size = QFileInfo(file).isFile() ? QFileInfo(file).size() : 0;
    LoopWatch watch;
    Outcome outcome;
    receiver.handler = [&](QEvent::Type type) {
        if (type == KelvaneEvent::m_fileCheckSuccessEvent
            || type == KelvaneEvent::m_fileCheckFailedEvent) {
            watch.stop();
            outcome.success = type == KelvaneEvent::m_fileCheckSuccessEvent;
            outcome.seen = outcome.success ? QStringLiteral("verify=true") : QStringLiteral("verify=false");
            // A mismatch is only known after the last byte; a read error stops earlier.
            outcome.bytes = size * qBound(0, kelvane.getFileCheckProgress(), 100) / 100;
            QCoreApplication::exit(0);
        }
    };
    watch.start();
    kelvane.fileCheck(file, md5);
    QCoreApplication::exec();
    printLine(QStringLiteral("md5"), outcome, watch);
    return outcome.success ? ExitSuccess : ExitFailure;
}

// The installer check of the media-manager module: CThreadCheckHash on its own thread, its
// verdict taken from its signal on this loop. A file that does not match is deleted, as there.
int runSha1(const QString &file, const QString &sha1)
{
    const qint64 size = QFileInfo(file).isFile() ? QFileInfo(file).size() : 0;
    LoopWatch watch;
    Outcome outcome;
    CThreadCheckHash thread(file, sha1);
    QObject::connect(&thread, &CThreadCheckHash::SignalCheckFileHashFinish, &thread, [&](bool ok) {
        watch.stop();
        outcome.success = ok;
        outcome.seen = ok ? QStringLiteral("verify=true") : QStringLiteral("verify=false");
        outcome.bytes = size;
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    watch.start();
    thread.start();
    QCoreApplication::exec();
    thread.wait();
    printLine(QStringLiteral("sha1"), outcome, watch);
    return outcome.success ? ExitSuccess : ExitFailure;
}

// Bytes the archive unpacks to, from its directory; 0 when it cannot be read or libzip should not
// be given it (a hostile file would cost here what the extractor refuses).
qint64 unpackedSize(const QString &package)
{
    if (RvSystem::CheckZipLayout(package) != RvSystem::ZipLayout::Fits)
        return 0;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return 0;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            total += qint64(stat.size);
    }
    zip_discard(archive);
    return total;
}

int runUnzip(const QString &package, const QString &folder)
{
    const qint64 total = unpackedSize(package);
    CZV_UnZipMgr extractor;
    LoopWatch watch;
    Outcome outcome;
    float percent = 0.0f;
    QObject::connect(&extractor, &CZV_UnZipMgr::signalExtractProgress,
                     [&](float value) { percent = value; });
    QObject::connect(&extractor, &CZV_UnZipMgr::signalExtractFinish, [&](ENServerZip_Status status) {
        watch.stop();
        outcome.success = status == ServerZip_Success;
        outcome.seen = QStringLiteral("status=%1").arg(int(status));
        outcome.bytes = outcome.success ? total : qint64(total * double(qBound(0.0f, percent, 100.0f)) / 100.0);
        QCoreApplication::exit(0);
    });
    watch.start();
    extractor.Extract(package, folder, QString());
    QCoreApplication::exec();
    printLine(QStringLiteral("unzip"), outcome, watch);
    return outcome.success ? ExitSuccess : ExitFailure;
}

// Peak resident memory of this process, on a line of its own after the result line.
void printPeakMemory()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream out(stdout);
    out << "peak_rss_mb=" << QString::number(usage.ru_maxrss / 1024.0, 'f', 1) << '\n';
    out.flush();
}

// Harpwell's three-block downloader, to its finish or failure signal.
int runBlocks(const QString &url, const QString &folder)
{
    CNetworkManager *manager = CNetworkManager::GetInstance();
    LoopWatch watch;
    Outcome outcome;
    const auto done = [&](bool success, int code, const QString &path) {
        watch.stop();
        outcome.success = success;
        outcome.seen = QStringLiteral("code=%1").arg(code);
        if (success)
            outcome.bytes = QFileInfo(path).size();
        QCoreApplication::exit(0);
    };
    QObject::connect(manager, &CNetworkManager::signalRefreshDownloadInfo,
                     [&](int, const QString &, qlonglong downloaded, qlonglong) { outcome.bytes = downloaded; });
    QObject::connect(manager, &CNetworkManager::signalDownloadFileFinished,
                     [&](const QString &path) { done(true, 0, path); });
    QObject::connect(manager, &CNetworkManager::signalDownloadFileFailure,
                     [&](int code) { done(false, code, QString()); });
    watch.start();
    manager->StartDownload(url, folder + QLatin1Char('/'));
    QCoreApplication::exec();
    printLine(QStringLiteral("blocks"), outcome, watch);
    printPeakMemory();
    return outcome.success ? ExitSuccess : ExitFailure;
}

// Receives the segmented downloader's reports; the end comes on this thread, progress on
// the part threads.
class CurlReports : public ICallbackCurlDownFile, public ICallbackCurlDownSize
{
public:
    std::atomic<qint64> bytes {0};
    std::function<void(bool success)> finished;
    int GetOperationType() override { return m_type; }
    void ErrorLog(QString text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void DownloadFileResult(bool result) override { finished(result); }
    void ThreadCurSize(qulonglong value) override { bytes = qint64(value); }
    void ThreadTotalSize(qulonglong) override {}
    void ThreadProgress(unsigned) override {}
    void DownloadStop() override { finished(false); }
    void DownloadSize(qulonglong) override {}
    ICallbackOprationType *as(int type)
    {
        m_type = type;
        if (type == 0)
            return static_cast<ICallbackCurlDownSize *>(this);
        return static_cast<ICallbackCurlDownFile *>(this);
    }

private:
    int m_type = 0;
};

// Harpwell's segmented libcurl downloader in three parts: size query, then the download to
// its result.
int runCurlParts(const QString &url, const QString &folder)
{
    LibCurlDown down;
    CurlReports reports;
    LoopWatch watch;
    Outcome outcome;
    const QString path = folder + QStringLiteral("/") + QUrl(url).fileName();
    QDir().mkpath(folder);
    watch.start();
    down.SetCallback(reports.as(0));
    const qulonglong total = down.GetCurlDownSize(url);
    reports.finished = [&](bool success) {
        watch.stop();
        outcome.success = success;
        outcome.seen = QStringLiteral("result=%1").arg(success ? "true" : "false");
        outcome.bytes = success ? QFileInfo(path).size() : reports.bytes.load();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
    down.SetCallback(reports.as(1));
    down.StartDownLoadFile(url, total, path, 3, 3);
    QCoreApplication::exec();
    printLine(QStringLiteral("curlparts"), outcome, watch);
    printPeakMemory();
    return outcome.success ? ExitSuccess : ExitFailure;
}

// Runs work on a thread of its own while the event loop runs; work ends the loop through the
// receiver, which lives in the loop's thread.
void runReader(LoopWatch &watch, const std::function<void(QObject *receiver)> &work)
{
    QObject receiver;
    QThread *reader = QThread::create([&] { work(&receiver); });
    watch.start();
    reader->start();
    QCoreApplication::exec();
    reader->wait();
    delete reader;
}

// The bounded XML reader on one document, read as the version check reads it: on a thread of
// its own while the event loop runs. Its time runs from the start to the answer's arrival on the
// loop; the loop's longest stand-still is what the window would feel.
int runXml(const QString &path)
{
    QFile file(path);
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    LoopWatch watch;
    Outcome outcome;
    outcome.bytes = data.size();
    runReader(watch, [&](QObject *receiver) {
        QDomDocument doc;
        QString error;
        const bool success = RvSystem::ParseXml(data, &doc, &error);
        QMetaObject::invokeMethod(receiver, [&, success, error] {
            watch.stop();
            outcome.success = success;
            outcome.seen = QStringLiteral("parsed=%1").arg(success ? "true" : "false");
            if (!success)
                std::fprintf(stderr, "%s\n", qPrintable(error));
            QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
    });
    printLine(QStringLiteral("xml"), outcome, watch);
    return outcome.success ? ExitSuccess : ExitFailure;
}

// The version read of a package picked by hand, on a thread of its own as the firmware page runs
// it, to the answer's arrival on the loop. Success: a version was found.
int runVersion(const QString &package)
{
    LoopWatch watch;
    Outcome outcome;
    outcome.bytes = QFileInfo(package).size();
    runReader(watch, [&](QObject *receiver) {
        const QString version = Kelvane::FirmwarePackageVersion(package);
        QMetaObject::invokeMethod(receiver, [&, version] {
            watch.stop();
            outcome.success = !version.isEmpty();
            outcome.seen = QStringLiteral("version=%1").arg(version.isEmpty() ? QStringLiteral("none") : version);
            QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
    });
    printLine(QStringLiteral("version"), outcome, watch);
    printPeakMemory();
    return outcome.success ? ExitSuccess : ExitFailure;
}

int usage()
{
    std::fputs("usage: fwbench download URL FOLDER\n"
               "       fwbench md5 FILE MD5\n"
               "       fwbench sha1 FILE SHA1   (a file that does not match is deleted)\n"
               "       fwbench unzip FILE FOLDER\n"
               "       fwbench blocks URL FOLDER\n"
               "       fwbench curlparts URL FOLDER\n"
               "       fwbench xml FILE\n"
               "       fwbench version FILE\n",
               stderr);
    return ExitUsage;
}

// The program always hands absolute paths to these objects.
QString absolute(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("xml"))
        return runXml(absolute(args.at(1)));
    if (args.size() == 2 && args.at(0) == QLatin1String("version"))
        return runVersion(absolute(args.at(1)));
    if (args.size() != 3)
        return usage();
    const QString &command = args.at(0);
    if (command == QLatin1String("download"))
        return runDownload(args.at(1), absolute(args.at(2)));
    if (command == QLatin1String("md5"))
        return runMd5(absolute(args.at(1)), args.at(2));
    if (command == QLatin1String("sha1"))
        return runSha1(absolute(args.at(1)), args.at(2));
    if (command == QLatin1String("curlparts"))
        return runCurlParts(args.at(1), absolute(args.at(2)));
    if (command == QLatin1String("blocks"))
        return runBlocks(args.at(1), absolute(args.at(2)));
    if (command == QLatin1String("unzip"))
        return runUnzip(absolute(args.at(1)), absolute(args.at(2)));
    return usage();
}
