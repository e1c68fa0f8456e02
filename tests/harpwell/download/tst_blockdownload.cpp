/*
 * Runs block downloads against a local HTTP or TLS server and checks the file, the stored record,
 * the requests the server saw and the one result a run reports. A run learns the size from a HEAD
 * request, splits the file into three byte ranges and fetches them with GET; the bytes done per
 * block are kept in QSettings, so a later run can continue. init() builds a new folder and server
 * for each test, run() drives the shared CNetworkManager to its result, and cleanup() restores the
 * global DownloadControl settings. A few tests drive the worker, timer and writer objects
 * directly.
 */
#include "DownloadControl.h"
#include "DownloadTestHelpers.h"
#include "DownloadTask.h"
#include "NetworkManager.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <sys/resource.h>
#include <sys/statvfs.h>

using namespace DownloadTest;

namespace {
// Organization and application of the QSettings that hold the download records. init() hands both
// to the downloader through the setting file and record() opens the same pair, so the two places
// must stay in step.
const char kOrg[] = "TestQuorvia";
const char kApp[] = "TestRenovex";


// Returns false for a short write as well as for a failed open. The file is closed on return, so
// callers can hand the path to the downloader at once.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

class TestBlockDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshDownloadMatchesAndIsRecorded();
    void stopThenResumeFetchesOnlyTheRest();
    void cutAtRandomPointsAndResumed();
    void storedBlocksAskOnlyTheirRest();
    void completeRecordSendsNoRequest();
    void serverSizeChangedStartsOver();
    void failures_data();
    void failures();
    void rangeAnswerRefused_data();
    void rangeAnswerRefused();
    void stalledBlocksTimeOutOnce();
    void redirectFollowedKeepsFileName();
    void redirectsRefused_data();
    void redirectsRefused();
    void redirectFromHttps_data();
    void redirectFromHttps();
    void sizeRequestSilence_data();
    void sizeRequestSilence();
    void largerThanTheFreeSpace();
    void minimumRate_data();
    void minimumRate();
    void stopDuringSizeRequest();
    void stoppedRunIsNeverTooSlow();
    void stoppedWorkerChecksItsRateNoMore();
    void completeBlocksWithOtherTotalFail();
    void progressIsReported();
    void speedText_data();
    void speedText();
    void percentAndFirstTick();
    void writerReportsFailedWrite();
    void failedWriteEndsTheRunAndKeepsTheRecord();
    void traceLineFormat();

private:
    // Runs one download to its single result; returns the failure code, 0 for success.
    int run(const QString &url, int timeoutMs = 20000);
    QVariant record(const QString &fileName, const QString &key) const;
    // Serves the source a few bytes at a time.
    void trickle(int bytes, int intervalMs);

    // Created first in init() and released last in cleanup(), so it outlasts the folder and the
    // server of its test.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    QString m_folder;
    QString m_source;
    QByteArray m_data;
    // Trace lines of the current test. The sink that fills the list captures this, which is why
    // cleanup() removes the sink again.
    QList<QByteArray> m_trace;
    // Set by run(): the reported path after a success, empty after a failure.
    QString m_finishedPath;
};

// Qt can pass a QFile * through a queued connection only if the type is registered, so this has to
// happen before the first download.
void TestBlockDownload::initTestCase()
{
    qRegisterMetaType<QFile *>("QFile*");
}

void TestBlockDownload::init()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString renovex = m_dir->filePath("RenovexSetting");
    // Name holds organization and application separated by a space. The extra blank at the end
    // must not become part of the application name, or record() would look in a different place
    // than the downloader writes to.
    QVERIFY(writeFile(renovex, QByteArray("[RenovexSetting]\nProduct=x\nVersion=1\nName=") + kOrg + ' ' + kApp + " \n"));
    DownloadControl::SetRenovexSettingFile(renovex);
    DownloadControl::SetReadTimeoutMs(15000);
    DownloadControl::SetTickIntervalMs(1000);
    DownloadControl::SetMaxFileSize(-1);
    m_trace.clear();
    DownloadControl::SetDebugTraceSink([this](const QByteArray &line) { m_trace << line; });
    // The slash at the end lets tests append a file name directly. The folder is only named here:
    // tests that put a file in it beforehand create it with mkpath(), and the others leave that to
    // the download.
    m_folder = m_dir->filePath("dl") + '/';
    // Not a multiple of three, so the last block is one byte longer.
    m_source = m_dir->filePath("source.bin");
    // 300002 bytes. With cuts at total / 3 and 2 * total / 3 the blocks start at 0, 100000 and
    // 200001, and many expected values below follow from these numbers.
    QVERIFY(TestFiles::makeFileOfSize(m_source, 3 * 100000 + 2));
    m_data = readAll(m_source);
    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());
    m_server->setFile("/files/setup.bin", m_source);
}

void TestBlockDownload::cleanup()
{
    m_server.reset();
    DownloadControl::SetDebugTraceSink({});
    DownloadControl::SetRenovexSettingFile(QString());
    DownloadControl::SetReadTimeoutMs(15000);
    DownloadControl::SetTickIntervalMs(1000);
    DownloadControl::SetMaxFileSize(-1);
    // init() does not set the rate rule, so this line alone keeps a test's short period from
    // carrying over into the next test.
    DownloadControl::SetMinimumRate(32 * 1024, 60000);
    DownloadControl::SetTrustedCaPem(QByteArray());
    // The manager is shared by all tests, so a run still active here would go on into the next
    // one.
    QVERIFY(!CNetworkManager::GetInstance()->IsRunning());
    m_dir.reset();
    m_env.reset();
}

// Expects exactly one result. A run that reports nothing within the timeout, or more than one
// result, gives -1, which no test takes as an expected code.
int TestBlockDownload::run(const QString &url, int timeoutMs)
{
    CNetworkManager *manager = CNetworkManager::GetInstance();
    // Both spies exist before the start, so a failure reported from within StartDownload() is
    // caught too.
    QSignalSpy finished(manager, &CNetworkManager::signalDownloadFileFinished);
    QSignalSpy failed(manager, &CNetworkManager::signalDownloadFileFailure);
    manager->StartDownload(url, m_folder);
    // On a timeout the macro executes a plain return, which an int function cannot contain. Inside
    // the lambda it leaves only the lambda, and the count check below then returns -1.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, timeoutMs); }();
    // A second result would be queued right behind the first.
    QTest::qWait(100);
    if (finished.count() + failed.count() != 1) {
        qWarning("results: %d finished, %d failed", finished.count(), failed.count());
        return -1;
    }
    m_finishedPath = finished.isEmpty() ? QString() : finished.first().first().toString();
    return failed.isEmpty() ? 0 : failed.first().first().toInt();
}

// Replaces the route for setup.bin, so it must be called before the run starts. A test that wants
// full speed again sets the plain file anew.
void TestBlockDownload::trickle(int bytes, int intervalMs)
{
    TestHttpRoute route = TestHttpRoute::fromFile(m_source);
    route.trickleBytes = bytes;
    route.trickleIntervalMs = intervalMs;
    m_server->setRoute("/files/setup.bin", route);
}

// Opens the settings anew on each call. An absent key gives an invalid QVariant, which
// toLongLong() turns into 0, so tests that must tell absent from zero ask isValid().
QVariant TestBlockDownload::record(const QString &fileName, const QString &key) const
{
    QSettings settings(kOrg, kApp);
    return settings.value(fileName + '/' + key);
}

void TestBlockDownload::freshDownloadMatchesAndIsRecorded()
{
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(m_finishedPath, m_folder + "setup.bin");
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
    const qint64 total = m_data.size();
    QCOMPARE(record("setup.bin", "TotalSize").toLongLong(), total);
    QCOMPARE(record("setup.bin", "DownloadSize").toLongLong(), total);
    // For 300002 bytes the three counts are 100000, 200001 - 100000 = 100001 and 300002 - 200001 =
    // 100001. The multiplication comes before the division, so the rounding has to match the
    // downloader's.
    QCOMPARE(record("setup.bin", "blockA").toLongLong(), total / 3);
    QCOMPARE(record("setup.bin", "blockB").toLongLong(), 2 * total / 3 - total / 3);
    QCOMPARE(record("setup.bin", "blockC").toLongLong(), total - 2 * total / 3);
    const QList<QByteArray> ranges = rangesAsked(*m_server);
    QCOMPARE(ranges, (QList<QByteArray>{"bytes=0-99999", "bytes=100000-200000", "bytes=200001-300001"}));
    for (const TestHttpRequest &r : m_server->requests()) {
        QVERIFY(r.header("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
        // The body is counted against the size: it must not come compressed.
        QCOMPARE(r.header("Accept-Encoding"), QByteArray("identity"));
    }
}

// Stops a slow transfer halfway and checks that the second run asks for exactly the missing bytes:
// if the record says 60000, the new ranges must add up to 240002.
void TestBlockDownload::stopThenResumeFetchesOnlyTheRest()
{
    trickle(1000, 5);
    CNetworkManager *manager = CNetworkManager::GetInstance();
    QSignalSpy failed(manager, &CNetworkManager::signalDownloadFileFailure);
    manager->StartDownload(m_server->urlString("/files/setup.bin"), m_folder);
    // One size request and three block requests: from here on all blocks are under way. At 1000
    // bytes every 5 ms a block needs about half a second, so the stop 100 ms later finds them
    // unfinished.
    QTRY_VERIFY(m_server->requestCount() >= 4);
    QTest::qWait(100);
    manager->StopDownload();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), int(DownloadError_Stopped));
    const qint64 done = record("setup.bin", "DownloadSize").toLongLong();
    QVERIFY2(done > 0 && done < m_data.size(), QByteArray::number(done));
    const qint64 blocks = record("setup.bin", "blockA").toLongLong() + record("setup.bin", "blockB").toLongLong()
                          + record("setup.bin", "blockC").toLongLong();
    // The total in the record must equal the sum of the block counts, since the next run derives
    // its ranges from the blocks.
    QCOMPARE(blocks, done);

    m_server->setFile("/files/setup.bin", m_source);
    // Forgets the first run's requests, so that bytesAsked() counts only the second run.
    m_server->clearRequests();
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
    QCOMPARE(bytesAsked(*m_server), m_data.size() - done);
}

void TestBlockDownload::cutAtRandomPointsAndResumed()
{
    // The fixed seed gives the same cut points every time, so a failure can be repeated.
    QRandomGenerator random(36);
    int runs = 0;
    int code = -1;
    while (code != 0 && runs < 40) {
        TestHttpRoute cut = TestHttpRoute::fromFile(m_source);
        // At most 59999 bytes, less than the smallest block of 100000, so the first run cannot
        // complete and the check for more than one run holds.
        cut.dropAfterBytes = random.bounded(1, 60000);
        cut.closeConnection = true;
        // Only the first six runs are cut. After that the server answers in full, so the loop ends
        // well before its limit of 40 unless resuming is broken.
        m_server->setRoute("/files/setup.bin", runs < 6 ? cut : TestHttpRoute::fromFile(m_source));
        code = run(m_server->urlString("/files/setup.bin"));
        // Failure codes are expected here, but not the -1 by which run() reports a missing or
        // double result.
        QVERIFY(code >= 0);
        ++runs;
    }
    QCOMPARE(code, 0);
    QVERIFY(runs > 1);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
    QCOMPARE(record("setup.bin", "DownloadSize").toLongLong(), qint64(m_data.size()));
}

// Ten bytes split into 0-2, 3-5 and 6-9. With 3 bytes of the first block and 1 of the second done,
// the first asks for nothing, the second for 4-5, and the third, which has no entry, for all of
// 6-9.
void TestBlockDownload::storedBlocksAskOnlyTheirRest()
{
    const QByteArray ten = "0123456789";
    m_server->setBody("/ten.bin", ten);
    QVERIFY(QDir().mkpath(m_folder));
    // The x bytes fill the part not yet downloaded, so any byte that the second run fails to fetch
    // shows up in the comparison.
    QVERIFY(writeFile(m_folder + "ten.bin", QByteArray("0123") + QByteArray(6, 'x')));
    {
        QSettings settings(kOrg, kApp);
        settings.setValue("ten.bin/TotalSize", 10);
        settings.setValue("ten.bin/DownloadSize", 4);
        settings.setValue("ten.bin/blockA", 3);
        settings.setValue("ten.bin/blockB", 1);
    }
    QCOMPARE(run(m_server->urlString("/ten.bin")), 0);
    QCOMPARE(rangesAsked(*m_server), (QList<QByteArray>{"bytes=4-5", "bytes=6-9"}));
    QCOMPARE(readAll(m_folder + "ten.bin"), ten);
    QCOMPARE(record("ten.bin", "blockB").toLongLong(), 3);
    QCOMPARE(record("ten.bin", "blockC").toLongLong(), 4);
    QCOMPARE(record("ten.bin", "DownloadSize").toLongLong(), 10);
}

// If the recorded total and count agree and the file exists, the run succeeds without asking the
// server. The content is not compared: the 1000 bytes here differ from what the server holds.
void TestBlockDownload::completeRecordSendsNoRequest()
{
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(writeFile(m_folder + "setup.bin", QByteArray(1000, 'z')));
    {
        QSettings settings(kOrg, kApp);
        settings.setValue("setup.bin/TotalSize", 1000);
        settings.setValue("setup.bin/DownloadSize", 1000);
    }
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(m_finishedPath, m_folder + "setup.bin");
    QCOMPARE(m_server->requestCount(), 0);

    // The record without its file: removed, and the whole file fetched.
    QVERIFY(QFile::remove(m_folder + "setup.bin"));
    // The record still says complete, but without the file it must not count.
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
}

// The record fits a file of 5000 bytes, while the server now reports 300002. The old block counts
// must be dropped, as they refer to other block borders.
void TestBlockDownload::serverSizeChangedStartsOver()
{
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(writeFile(m_folder + "setup.bin", QByteArray(5000, 'z')));
    {
        QSettings settings(kOrg, kApp);
        settings.setValue("setup.bin/TotalSize", 5000);
        settings.setValue("setup.bin/DownloadSize", 3000);
        settings.setValue("setup.bin/blockA", 1666);
        settings.setValue("setup.bin/blockB", 1334);
    }
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
    // Had the old count of the first block been kept, this range would begin at 1666.
    QCOMPARE(rangesAsked(*m_server).first(), QByteArray("bytes=0-99999"));
    QCOMPARE(record("setup.bin", "TotalSize").toLongLong(), qint64(m_data.size()));
}

// Three kinds of code come through the same signal: Qt's network error numbers, the bare HTTP
// status for an answer that is no error to Qt but unusable here, and the downloader's own
// DownloadError values.
void TestBlockDownload::failures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("code");
    QTest::newRow("size request 404") << "404" << int(QNetworkReply::ContentNotFoundError);
    QTest::newRow("size request 204") << "204" << 204;
    QTest::newRow("size request 301") << "301" << 301;
    QTest::newRow("no length") << "nolength" << int(DownloadError_NoLength);
    QTest::newRow("connection refused") << "refused" << int(QNetworkReply::ConnectionRefusedError);
    QTest::newRow("address not allowed") << "address" << int(DownloadError_Address);
    QTest::newRow("name with a backslash") << "backslash" << int(DownloadError_Address);
    QTest::newRow("no file name") << "noname" << int(DownloadError_Address);
    QTest::newRow("file cannot be opened") << "folder" << int(DownloadError_FileAccess);
    QTest::newRow("larger than the room") << "large" << int(DownloadError_TooLarge);
}

void TestBlockDownload::failures()
{
    QFETCH(QString, setup);
    QFETCH(int, code);
    QString url = m_server->urlString("/files/setup.bin");
    if (setup == "404") {
        url = m_server->urlString("/missing.bin");
    } else if (setup == "204" || setup == "301") {
        TestHttpRoute r = TestHttpRoute::fromBody(QByteArray(), setup.toInt());
        // The address points back at the same path, so following it would end in
        // DownloadError_Redirect, as the loop in redirectsRefused() does, and not in 301.
        if (setup == "301")
            r.addHeader("Location", m_server->urlString("/files/setup.bin").toUtf8());
        m_server->setRoute("/files/setup.bin", r);
    } else if (setup == "nolength") {
        TestHttpRoute r = TestHttpRoute::fromBody("abc");
        r.addHeader("Content-Length", QByteArray());
        m_server->setRoute("/files/setup.bin", r);
    } else if (setup == "refused") {
        // The port is noted before the server goes, so that the URL leads to a port where nothing
        // listens any more. From here on m_server is null and must not be used in this test.
        const quint16 port = m_server->port();
        m_server.reset();
        url = QStringLiteral("http://127.0.0.1:%1/files/setup.bin").arg(port);
    } else if (setup == "address") {
        url = QStringLiteral("http://10.255.255.1/files/setup.bin");
    } else if (setup == "backslash") {
        // The encoded backslashes decode to a name that would climb two folders up on a system
        // where they separate paths. The search for "escape" below makes sure that no such file
        // appears.
        url = m_server->urlString("/files/..%5C..%5Cescape.bin");
    } else if (setup == "noname") {
        url = m_server->urlString("/files/");
    } else if (setup == "folder") {
        // A folder with the target's name makes opening the file fail. That is also why the check
        // for a leftover path skips this row.
        QVERIFY(QDir().mkpath(m_folder + "setup.bin"));
    } else if (setup == "large") {
        // One byte less than the source, so this tests the limit at its boundary.
        DownloadControl::SetMaxFileSize(m_data.size() - 1);
    }
    QCOMPARE(run(url), code);
    if (setup != "folder")
        QVERIFY(!QFileInfo::exists(m_folder + "setup.bin"));
    QVERIFY(QDir(m_dir->path()).entryList(QStringList("*escape*")).isEmpty());
    QVERIFY(!record("setup.bin", "DownloadSize").isValid());
    // The total is left unchecked for these two rows, where the run can fail after it has learned
    // the size.
    if (setup != "large" && setup != "folder")
        QVERIFY(!record("setup.bin", "TotalSize").isValid());
}

void TestBlockDownload::rangeAnswerRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("200 with the whole file") << "200";
    QTest::newRow("206 of another range") << "range";
    QTest::newRow("206 of another total") << "total";
}

// Each block answer must be a 206 whose Content-Range matches the range and the total asked for.
// Here the whole file, the bytes 0-100000 (no block has that range) and a total of 999999 are each
// refused.
void TestBlockDownload::rangeAnswerRefused()
{
    QFETCH(QString, answer);
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    if (answer == "200")
        r.ignoreRange = true;
    else if (answer == "range")
        r.addHeader("Content-Range", "bytes 0-100000/300002");
    else
        r.addHeader("Content-Range", "bytes 0-100000/999999");
    m_server->setRoute("/files/setup.bin", r);
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), int(DownloadError_RangeRefused));
    // Nothing of a refused answer reaches the file or the record.
    const QByteArray file = readAll(m_folder + "setup.bin");
    // The file already has its full size, filled with zero bytes, before any block arrives. A
    // refused answer therefore shows as zeros that stayed.
    QCOMPARE(file.size(), m_data.size());
    if (answer != "total") {
        QCOMPARE(file, QByteArray(m_data.size(), '\0'));
    }
    const qint64 blocks = record("setup.bin", "blockA").toLongLong() + record("setup.bin", "blockB").toLongLong()
                          + record("setup.bin", "blockC").toLongLong();
    // The count and the block entries must agree even after a refusal; with nothing stored both
    // sides are 0.
    QCOMPARE(record("setup.bin", "DownloadSize").toLongLong(), blocks);
    QCOMPARE(file.left(int(record("setup.bin", "blockA").toLongLong())),
             m_data.left(int(record("setup.bin", "blockA").toLongLong())));
}

// All blocks fall silent after 1000 bytes each. However many of them run into the timeout, run()
// accepts only one result for the whole download.
void TestBlockDownload::stalledBlocksTimeOutOnce()
{
    DownloadControl::SetReadTimeoutMs(1000);
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    r.stallAfterBytes = 1000;
    m_server->setRoute("/files/setup.bin", r);
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), int(DownloadError_Timeout));
    int timeouts = 0;
    for (const QByteArray &line : qAsConst(m_trace))
        timeouts += line.contains("Tcp connection timeout.") ? 1 : 0;
    QVERIFY(timeouts >= 1);
    // Three blocks with 1000 bytes each: what arrived before the silence stays counted.
    QCOMPARE(record("setup.bin", "DownloadSize").toLongLong(), 3000);
    const QByteArray file = readAll(m_folder + "setup.bin");
    // The second block begins at 100000, so this shows that its partial data was written at its
    // own offset.
    QCOMPARE(file.mid(100000, 1000), m_data.mid(100000, 1000));

    // The next run goes on from there.
    m_server->setFile("/files/setup.bin", m_source);
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
}

// The file is named after the URL the caller gave, not after the redirect's target. The redirect
// is asked for only once, so the three block requests go straight to the final address.
void TestBlockDownload::redirectFollowedKeepsFileName()
{
    m_server->setRedirect("/go/latest.bin", "/files/setup.bin");
    QCOMPARE(run(m_server->urlString("/go/latest.bin")), 0);
    QCOMPARE(m_finishedPath, m_folder + "latest.bin");
    QCOMPARE(readAll(m_folder + "latest.bin"), m_data);
    QCOMPARE(m_server->requestCount("/go/latest.bin"), 1);
    QCOMPARE(rangesAsked(*m_server).size(), 3);
}

void TestBlockDownload::redirectsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("loop") << "loop";
    QTest::newRow("six in a row") << "chain";
    QTest::newRow("to an address not allowed") << "address";
}

void TestBlockDownload::redirectsRefused()
{
    QFETCH(QString, kind);
    QString start = "/r/setup.bin";
    if (kind == "loop") {
        m_server->setRedirect(start, start);
    } else if (kind == "chain") {
        // Six redirects lead from /r0 to /r6. Starting at /r1 leaves five, the highest number
        // still followed.
        for (int i = 0; i < 6; ++i)
            m_server->setRedirect(QStringLiteral("/r%1/setup.bin").arg(i), QStringLiteral("/r%1/setup.bin").arg(i + 1));
        m_server->setFile("/r6/setup.bin", m_source);
        start = "/r0/setup.bin";
    } else {
        m_server->setRedirect(start, "http://10.255.255.1/setup.bin");
    }
    QCOMPARE(run(m_server->urlString(start)), int(DownloadError_Redirect));
    // /r0 to /r5 are asked, and the sixth redirect is refused before /r6 sees a request.
    QVERIFY(m_server->requestCount() <= 6);
    QVERIFY(!QFileInfo::exists(m_folder + "setup.bin"));

    // Five redirects are still followed.
    if (kind == "chain") {
        QCOMPARE(run(m_server->urlString("/r1/setup.bin")), 0);
        QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
    }
}

void TestBlockDownload::redirectFromHttps_data()
{
    redirectFromHttpsRows();
}

// Following a redirect from https to plain http would give up the encryption, so the run must end
// before the plain server gets a single request.
void TestBlockDownload::redirectFromHttps()
{
    QFETCH(bool, toHttps);
    const std::unique_ptr<TestHttpServer> tls = redirectingTlsServer(m_source, *m_server, toHttps);
    QVERIFY(tls->isListening());
    const int code = run(tls->urlString("/go/setup.bin"));
    if (toHttps) {
        QCOMPARE(code, 0);
        QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
        QCOMPARE(rangesAsked(*tls).size(), 3);
    } else {
        QCOMPARE(code, int(DownloadError_Redirect));
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(!QFileInfo::exists(m_folder + "setup.bin"));
    }
}

void TestBlockDownload::sizeRequestSilence_data()
{
    QTest::addColumn<bool>("handshake");
    QTest::newRow("the request is taken and never answered") << false;
    QTest::newRow("the TLS handshake never completes") << true;
}

// Covers silence at two stages: after the request was sent, and before the TLS handshake is done,
// where no HTTP request exists yet.
void TestBlockDownload::sizeRequestSilence()
{
    QFETCH(bool, handshake);
    DownloadControl::SetReadTimeoutMs(500);
    // Takes connections and never says a word.
    QTcpServer mute;
    QList<QTcpSocket *> held;
    QVERIFY(mute.listen(QHostAddress::LocalHost));
    connect(&mute, &QTcpServer::newConnection, &mute, [&] {
        // The accepted sockets stay open, owned by the server object, so the client sees silence
        // and not a closed connection.
        while (QTcpSocket *socket = mute.nextPendingConnection())
            held << socket;
    });
    if (handshake) {
        m_server->setRedirect("/files/setup.bin", QStringLiteral("https://127.0.0.1:%1/setup.bin").arg(mute.serverPort()));
    } else {
        TestHttpRoute r = TestHttpRoute::fromFile(m_source);
        r.stallBeforeHeaders = true;
        m_server->setRoute("/files/setup.bin", r);
    }
    QElapsedTimer clock;
    clock.start();
    // The server never says a word: ended by the read timeout set here, well before the
    // default one (15 s).
    QCOMPARE(run(m_server->urlString("/files/setup.bin"), 20000), int(DownloadError_Timeout));
    // The bound lies between the 500 ms set here and the default of 15 s, with room for a slow
    // machine, so it shows which timeout ended the run.
    QVERIFY2(clock.elapsed() < 10000, QByteArray::number(clock.elapsed()));
    // Either the stalled request itself or the one answered with the redirect. The attempt is not
    // repeated.
    QCOMPARE(m_server->requestCount(), 1);
    // Only the handshake row may reach the mute server; this proves that the redirect was really
    // followed there.
    QCOMPARE(held.isEmpty(), !handshake);
    QVERIFY(!QFileInfo::exists(m_folder + "setup.bin"));
    QVERIFY(!record("setup.bin", "TotalSize").isValid());
}

void TestBlockDownload::largerThanTheFreeSpace()
{
    // The real free-space query: a length the temporary folder's volume cannot hold, declared
    // by a HEAD answer; no body is ever asked for.
    struct statvfs volume {};
    QCOMPARE(statvfs(QFile::encodeName(m_dir->path()).constData(), &volume), 0);
    const qint64 freeBytes = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    // A margin of 1 TiB, so that space freed on the volume during the test cannot make the file
    // fit after all.
    const qint64 total = freeBytes + (qint64(1) << 40);
    m_server->setRoute("/files/huge.bin", TestHttpRoute::fromPattern(total));
    QCOMPARE(run(m_server->urlString("/files/huge.bin")), int(DownloadError_TooLarge));
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_server->lastRequest().method, QByteArray("HEAD"));
    QVERIFY(!QFileInfo::exists(m_folder + "huge.bin"));
    QVERIFY(!record("huge.bin", "TotalSize").isValid());
}

void TestBlockDownload::minimumRate_data()
{
    QTest::addColumn<int>("trickleBytes");
    QTest::addColumn<int>("trickleIntervalMs");
    QTest::addColumn<int>("code");
    // One byte now and then never falls silent long enough for the read timeout.
    QTest::newRow("a byte now and then") << 1 << 100 << int(DownloadError_TooSlow);
    QTest::newRow("well above the floor") << 2000 << 10 << 0;
}

// The rate is judged every 200 ms instead of once a minute. One byte every 100 ms is about 10
// bytes a second per answer and fails; 2000 bytes every 10 ms are about 200000 and pass.
void TestBlockDownload::minimumRate()
{
    QFETCH(int, trickleBytes);
    QFETCH(int, trickleIntervalMs);
    QFETCH(int, code);
    DownloadControl::SetMinimumRate(32 * 1024, 200);
    trickle(trickleBytes, trickleIntervalMs);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(run(m_server->urlString("/files/setup.bin"), 60000), code);
    if (code == 0) {
        QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
        // The check ran during the transfer and did not stop it.
        QVERIFY2(clock.elapsed() > 200, QByteArray::number(clock.elapsed()));
        return;
    }
    // A byte now and then would take the server days; the default grace is a minute.
    QVERIFY2(clock.elapsed() < 30000, QByteArray::number(clock.elapsed()));
    // What arrived is kept for the next run, as after any other failure.
    const qint64 blocks = record("setup.bin", "blockA").toLongLong() + record("setup.bin", "blockB").toLongLong()
                          + record("setup.bin", "blockC").toLongLong();
    QCOMPARE(record("setup.bin", "DownloadSize").toLongLong(), blocks);
    QVERIFY(blocks < m_data.size());
}

// Stops the run while the size is still unknown, before any file or block exists. It must still
// report one result and send no block requests afterwards.
void TestBlockDownload::stopDuringSizeRequest()
{
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    r.stallBeforeHeaders = true;
    m_server->setRoute("/files/setup.bin", r);
    CNetworkManager *manager = CNetworkManager::GetInstance();
    QSignalSpy finished(manager, &CNetworkManager::signalDownloadFileFinished);
    QSignalSpy failed(manager, &CNetworkManager::signalDownloadFileFailure);
    manager->StartDownload(m_server->urlString("/files/setup.bin"), m_folder);
    QTRY_COMPARE(m_server->requestCount(), 1);
    manager->StopDownload();
    QTRY_COMPARE(failed.count(), 1);
    QTest::qWait(100);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.first().first().toInt(), int(DownloadError_Stopped));
    QCOMPARE(m_server->requestCount(), 1);
    QVERIFY(!QFileInfo::exists(m_folder + "setup.bin"));
    // Stopping with no run is harmless.
    manager->StopDownload();
}

// A stop ends the rate check with the run: past the rule's first period only the stop is reported.
void TestBlockDownload::stoppedRunIsNeverTooSlow()
{
    // A first period long enough for the stop to come inside it, however busy the machine.
    const int periodMs = 3000;
    DownloadControl::SetMinimumRate(32 * 1024, periodMs);
    trickle(1, 100);
    CNetworkManager *manager = CNetworkManager::GetInstance();
    QSignalSpy finished(manager, &CNetworkManager::signalDownloadFileFinished);
    QSignalSpy failed(manager, &CNetworkManager::signalDownloadFileFailure);
    QElapsedTimer clock;
    clock.start();
    manager->StartDownload(m_server->urlString("/files/setup.bin"), m_folder);
    QTRY_VERIFY(m_server->requestCount() >= 4);
    manager->StopDownload();
    // Guards the test's own premise: if the stop came only after the first period, the rate rule
    // could rightly have spoken first.
    QVERIFY2(clock.elapsed() < periodMs, QByteArray::number(clock.elapsed()));
    QTRY_COMPARE(failed.count(), 1);
    QTest::qWait(periodMs + 200); // past the first period
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.first().first().toInt(), int(DownloadError_Stopped));
    for (const QByteArray &line : qAsConst(m_trace))
        QVERIFY2(!line.contains("too slow"), line.constData());
}

// The worker itself, kept alive past its stop (the manager deletes it at once): a slow run that
// was stopped is never judged by its rate afterwards.
void TestBlockDownload::stoppedWorkerChecksItsRateNoMore()
{
    DownloadControl::SetMinimumRate(32 * 1024, 200);
    trickle(1, 100);
    CWorkerObject worker(nullptr, m_server->urlString("/files/setup.bin"));
    worker.SetDownloadFolder(m_folder);
    QSignalSpy stops(&worker, &CWorkerObject::signalStopDownloadTask);
    worker.DoWork();
    QTRY_VERIFY(m_server->requestCount() >= 4);
    worker.StopWork(DownloadError_Stopped);
    QCOMPARE(stops.count(), 1);
    QTest::qWait(600); // three times the first period
    QCOMPARE(stops.count(), 1);
    for (const QByteArray &line : qAsConst(m_trace))
        QVERIFY2(!line.contains("too slow"), line.constData());
}

// The blocks add up to 300002 while the recorded count says 7. The run does not pass as complete,
// yet no block has anything left to fetch, so it ends with an error of its own instead of waiting
// for data.
void TestBlockDownload::completeBlocksWithOtherTotalFail()
{
    const qint64 total = m_data.size();
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(QFile::copy(m_source, m_folder + "setup.bin"));
    {
        QSettings settings(kOrg, kApp);
        settings.setValue("setup.bin/TotalSize", total);
        settings.setValue("setup.bin/DownloadSize", 7);
        settings.setValue("setup.bin/blockA", total / 3);
        settings.setValue("setup.bin/blockB", 2 * total / 3 - total / 3);
        settings.setValue("setup.bin/blockC", total - 2 * total / 3);
    }
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), int(DownloadError_RecordMismatch));
    QCOMPARE(rangesAsked(*m_server).size(), 0);
}

void TestBlockDownload::progressIsReported()
{
    // At 4000 bytes every 5 ms a block takes about 125 ms, so a tick of 20 ms gives several
    // reports; the usual second might give none.
    DownloadControl::SetTickIntervalMs(20);
    trickle(4000, 5);
    CNetworkManager *manager = CNetworkManager::GetInstance();
    QSignalSpy progress(manager, &CNetworkManager::signalRefreshDownloadInfo);
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QVERIFY(progress.count() >= 2);
    int last = -1;
    for (const QList<QVariant> &args : qAsConst(progress)) {
        QVERIFY(args.at(0).toInt() >= last);
        last = args.at(0).toInt();
        QVERIFY(args.at(1).toString().endsWith("B/s"));
        QCOMPARE(args.at(3).toLongLong(), qint64(m_data.size()));
        // The percentage is cut off, not rounded: 150000 of 300002 bytes give 49. It must belong
        // to the byte count of the same report.
        QCOMPARE(args.at(0).toInt(), int(args.at(2).toLongLong() * 100 / m_data.size()));
    }
}

void TestBlockDownload::speedText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("500 KB") << qint64(512000) << "500.00KB/s";
    QTest::newRow("1 MB") << qint64(1048576) << "1.00MB/s";
    QTest::newRow("nothing") << qint64(0) << "0.00KB/s";
    // 1048575 / 1024 is 1023.999, which rounds to 1024.00. The unit is chosen from the byte count
    // before rounding, so this stays in KB.
    QTest::newRow("just under 1 MB") << qint64(1048575) << "1024.00KB/s";
    QTest::newRow("a GB stays in MB") << qint64(1073741824) << "1.00MB/s";
}

void TestBlockDownload::speedText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CTimerObject::SpeedText(bytes), text);
}

void TestBlockDownload::percentAndFirstTick()
{
    CTimerObject timer;
    QSignalSpy info(&timer, &CTimerObject::signalRefreshDownloadInfo);
    timer.slotInitiallizeInfo(0, 1000);
    // Stops the real timer, so that only the direct slot calls below count as ticks.
    timer.slotStopCalcTimer();
    timer.slotRefreshRecvDataNum(400);
    timer.slotSpeedAndProgressCalculateTimer();
    QCOMPARE(info.count(), 0); // the first tick of a run only takes its baseline
    timer.slotRefreshRecvDataNum(999);
    timer.slotSpeedAndProgressCalculateTimer();
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.last().at(0).toInt(), 99);
    // The received count is a running total, so the speed comes from the difference between ticks:
    // 999 - 400 = 599 bytes, or 0.58 KB. A further tick without new bytes gives 0.
    QCOMPARE(info.last().at(1).toString(), QStringLiteral("0.58KB/s"));
    QCOMPARE(info.last().at(2).toLongLong(), 999);
    timer.slotSpeedAndProgressCalculateTimer();
    QCOMPARE(info.last().at(1).toString(), QStringLiteral("0.00KB/s"));
    timer.slotStopCalcTimer(); // no timer: nothing happens
}

void TestBlockDownload::writerReportsFailedWrite()
{
    QFile file(m_source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CWriterObject writer;
    QSignalSpy written(&writer, &CWriterObject::signalWriteByte);
    QSignalSpy failedWrite(&writer, &CWriterObject::signalWriteFailed);
    // The file is open for reading only, so every write to it fails. The writer then reports -1 as
    // the byte count and also the offset it could not write, here 10.
    writer.slotInitiallizeInfo(&file);
    // The text must match exactly: Qt Test fails the test if an announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QFile, \"" + m_source.toUtf8() + "\"): ReadOnly device");
    writer.slotWriteDataToDisk("abc", 10);
    QCOMPARE(failedWrite.count(), 1);
    QCOMPARE(failedWrite.first().first().toLongLong(), 10);
    QCOMPARE(written.first().first().toLongLong(), -1);

    QFile out(m_dir->filePath("out.bin"));
    QVERIFY(out.open(QIODevice::ReadWrite));
    writer.slotInitiallizeInfo(&out);
    // Blocks arrive in any order, so the writer must seek for each piece. Writing at 140 first and
    // at 100 afterwards still gives 143 bytes with both pieces in place.
    writer.slotWriteDataToDisk("xyz", 140);
    writer.slotWriteDataToDisk("ab", 100);
    QCOMPARE(written.last().first().toLongLong(), 2);
    QCOMPARE(failedWrite.count(), 1);
    out.close();
    const QByteArray data = readAll(m_dir->filePath("out.bin"));
    QCOMPARE(data.size(), 143);
    QCOMPARE(data.mid(100, 2), QByteArray("ab"));
    QCOMPARE(data.mid(140), QByteArray("xyz"));
}

void TestBlockDownload::failedWriteEndsTheRunAndKeepsTheRecord()
{
    // A file size limit makes every write that grows the file past 150000 bytes fail, as a
    // full disk would; a short file that is not empty is not sized first.
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(writeFile(m_folder + "setup.bin", "short"));
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with an
    // error that the downloader can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again. The first block fits
    // below 150000, the second crosses it and the third lies wholly beyond it.
    small.rlim_cur = 150000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int code = run(m_server->urlString("/files/setup.bin"));
    // Limit and handler are restored before the first check, because a failing QCOMPARE returns at
    // once and would leave them in force for the remaining tests.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    QCOMPARE(code, int(DownloadError_WriteFailed));
    // Nothing of this run is counted: the next run fetches every block again.
    QVERIFY(!record("setup.bin", "DownloadSize").isValid());
    QVERIFY(!record("setup.bin", "blockA").isValid());
    QCOMPARE(run(m_server->urlString("/files/setup.bin")), 0);
    QCOMPARE(readAll(m_folder + "setup.bin"), m_data);
}

// The time and thread prefix is added in front of the formatted text, and the milliseconds may
// have two or three digits.
void TestBlockDownload::traceLineFormat()
{
    OutputDebugTrace("SessionID:%d Tcp connection timeout.", 2);
    QCOMPARE(m_trace.size(), 1);
    const QRegularExpression re("^\\*{7}\\[\\d\\d:\\d\\d:\\d\\d:\\d{2,3} threadid:0x[0-9a-f]{8}\\]SessionID:2 Tcp connection timeout\\.\\n$");
    QVERIFY2(re.match(QString::fromLatin1(m_trace.first())).hasMatch(), m_trace.first().constData());
}

QTEST_MAIN(TestBlockDownload)
#include "tst_blockdownload.moc"
