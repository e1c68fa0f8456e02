/*
 * Runs LibCurlDown, and the CDownloadClass coordinator on top of it, against a local HTTP server
 * and checks what comes out. init() builds a fresh environment, source file, server and downloader
 * for each test or data row, and cleanup() takes them down again, downloader first. A test shapes
 * the server's route, may write a record into QSettings as an earlier run would leave it, starts a
 * download and waits for the end report at its callback. The verdict then comes from four places:
 * the reported events, the bytes in the target file, the requests the server saw and the record
 * left in QSettings.
 */
#include "DownloadClass.h"
#include "DownloadControl.h"
#include "DownloadTestHelpers.h"
#include "HarpwellTrace.h"
#include "LibCurlDown.h"
#include "LibCurlDownControl.h"
#include "RangeAnswer.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace DownloadTest;

namespace {


// Records every report; the part threads call it, the test thread reads it.
class Recorder : public ICallbackCurlDownFile, public ICallbackCurlDownSize
{
public:
    explicit Recorder(int type) : m_type(type) {}
    // 0 stands for a size query and 1 for a file download in these tests; callback() must hand out
    // the interface that matches this number.
    int GetOperationType() override { return m_type; }
    void ErrorLog(QString text) override { add(QStringLiteral("log:") + text); }
    void DownloadFileResult(bool result) override { add(result ? "result:true" : "result:false"); }
    void ThreadCurSize(qulonglong bytes) override { add(QStringLiteral("cur:%1").arg(bytes)); }
    void ThreadTotalSize(qulonglong bytes) override { add(QStringLiteral("total:%1").arg(bytes)); }
    void ThreadProgress(unsigned percent) override { add(QStringLiteral("progress:%1").arg(percent)); }
    void DownloadStop() override { add("stop"); }
    void DownloadSize(qulonglong bytes) override { add(QStringLiteral("size:%1").arg(bytes)); }

    // Both base interfaces convert to ICallbackOprationType, so the cast names the one to go
    // through. The pointer then leads to the same interface that GetOperationType() announces.
    ICallbackOprationType *callback()
    {
        if (m_type == 0)
            return static_cast<ICallbackCurlDownSize *>(this);
        return static_cast<ICallbackCurlDownFile *>(this);
    }

    // Groups results before stops, whatever order they arrived in. A download that reported both
    // would give two entries, which download() joins into a text that no test expects.
    QStringList ends() const { return matching("result:") + matching("stop"); }
    // Returns a copy made under the lock, so the caller can go through it while part threads keep
    // adding events.
    QStringList matching(const QString &prefix) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (const QString &e : m_events) {
            if (e.startsWith(prefix))
                out << e;
        }
        return out;
    }

private:
    void add(const QString &e)
    {
        QMutexLocker lock(&m_mutex);
        m_events << e;
    }
    const int m_type;
    // Mutable because matching() is const and still has to lock.
    mutable QMutex m_mutex;
    QStringList m_events;
};



} // namespace

class TestLibCurlDown : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void threePartsMatchAndRecordState();
    void sizeQuery_data();
    void sizeQuery();
    void positionsBeyondFourGiB();
    void resumeUsesTheStoredPartSize();
    void stopThenResume();
    void failingPartStopsAll();
    void completeStateSendsNothing();
    void otherTotalStartsOver();
    void refusedAnswersFail_data();
    void refusedAnswersFail();
    void redirectFollowed();
    void redirectFromHttps_data();
    void redirectFromHttps();
    void largerThanTheDiskRefused();
    void destroyedMidTransferKeepsATrueRecord();
    void holdingServerEndsWithinTheLimits_data();
    void holdingServerEndsWithinTheLimits();
    void redirectPageIsNotWaitedFor();
    void rangeAnswers_data();
    void rangeAnswers();
    void rangeRule_data();
    void rangeRule();
    void coordinatorReportsSizeProgressAndResult();
    void coordinatorReportsFailureAndStop();

private:
    // Starts a download and waits for its one end report.
    QString download(const QString &url, qint64 total, int parts = 3, int tries = 0);
    // Starts a three-part download from a server that sends 100 kB a second per part.
    void startSlowDownload(ICallbackOprationType *callback);
    // The file and record an earlier run in `parts` parts left after finishing its first part.
    void firstPartDone(qint64 firstPart, int parts);
    // Opens the settings anew at each call, so it sees what the downloader has written by then.
    // The group is the target's file name, and a key that was not stored gives an invalid
    // QVariant, which some tests check for.
    QVariant state(const QString &key) const
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        return settings.value("setup.bin/" + key);
    }

    // The downloader reports to m_file through a plain pointer, so m_file must outlive any running
    // transfer. cleanup() destroys m_down and leaves the recorder in place until the next init()
    // replaces it.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<LibCurlDown> m_down;
    std::unique_ptr<Recorder> m_file;
    QString m_source;
    QString m_target;
    QByteArray m_data;
};

void TestLibCurlDown::init()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Ten milliseconds in place of the 10 and 20 seconds that cleanup() puts back, so tests with
    // retries stay short.
    DownloadControl::SetRetryDelaysMs(10, 10);
    m_source = m_dir->filePath("source.bin");
    // Not divisible by three on purpose of the part arithmetic: 300002 / 3 is 100000, and the last
    // part takes the two bytes left over.
    QVERIFY(TestFiles::makeFileOfSize(m_source, 300002));
    m_data = readAll(m_source);
    m_target = m_dir->filePath("setup.bin");
    m_server.reset(new TestHttpServer);
    m_server->setFile("/files/setup.bin", m_source);
    m_down.reset(new LibCurlDown);
    m_file.reset(new Recorder(1));
}

void TestLibCurlDown::cleanup()
{
    // The downloader goes first, while the server, the folder and the settings environment that
    // its threads may still use exist.
    m_down.reset();
    m_server.reset();
    // These are static settings, not tied to an object destroyed here, so without the calls the
    // values of one test would carry over into the next.
    DownloadControl::SetRetryDelaysMs(10000, 20000);
    LibCurlDownControl::SetPartLimitsMs(0, 0);
    DownloadControl::SetTrustedCaPem(QByteArray());
    m_dir.reset();
    m_env.reset();
}

QString TestLibCurlDown::download(const QString &url, qint64 total, int parts, int tries)
{
    // Deletes the previous recorder, so no earlier transfer may still be running when download()
    // is called.
    m_file.reset(new Recorder(1));
    m_down->SetCallback(m_file->callback());
    m_down->StartDownLoadFile(url, qulonglong(total), m_target, tries, parts);
    // QTRY_VERIFY leaves its function with a plain return, which a function returning QString does
    // not allow; hence the lambda. After a timeout the code goes on from here, the list is empty
    // and the caller compares against an empty string.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_file->ends().isEmpty(), 20000); }();
    // Leaves time for a second, unwanted end report to arrive. One report is returned as it is,
    // while two come back as, say, "result:true,stop" and fail the caller's comparison.
    QTest::qWait(50);
    const QStringList ends = m_file->ends();
    return ends.size() == 1 ? ends.first() : ends.join(',');
}

// Returns while the parts are still running, which lets a test stop or destroy the downloader in
// mid-transfer. At this speed a part of 100000 bytes lasts about a second.
void TestLibCurlDown::startSlowDownload(ICallbackOprationType *callback)
{
    TestHttpRoute slow = TestHttpRoute::fromFile(m_source);
    slow.trickleBytes = 1000;
    slow.trickleIntervalMs = 10;
    m_server->setRoute("/files/setup.bin", slow);
    m_down->SetCallback(callback);
    m_down->StartDownLoadFile(m_server->urlString("/files/setup.bin"), 300002, m_target, 0, 3);
}

void TestLibCurlDown::firstPartDone(qint64 firstPart, int parts)
{
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_data.left(int(firstPart)));
    // Zeros fill the file up to its full length. Bytes that a resumed download fails to fetch, or
    // counts without having them, then differ from the source.
    file.write(QByteArray(m_data.size() - int(firstPart), '\0'));
    file.close();
    QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
    settings.setValue("setup.bin/FileTotalBytes", m_data.size());
    // Must equal the sum of the Task_ values. Here that is firstPart alone, since the other parts
    // are written as 0.
    settings.setValue("setup.bin/FileHasDownloadBytes", firstPart);
    settings.setValue("setup.bin/DownloadTaskNum", parts);
    settings.setValue("setup.bin/Task_0", firstPart);
    for (int i = 1; i < parts; ++i)
        settings.setValue(QStringLiteral("setup.bin/Task_%1").arg(i), 0);
}

void TestLibCurlDown::threePartsMatchAndRecordState()
{
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/files/setup.bin")), qulonglong(300002));
    QCOMPARE(size.matching("size:"), QStringList("size:300002"));

    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    // The list holds three ranges and no more, so the size query before it asked for no range. The
    // ends are inclusive: 200000-300001 is 100002 bytes.
    QCOMPARE(rangesAsked(*m_server),
             (QList<QByteArray>{"bytes=0-99999", "bytes=100000-199999", "bytes=200000-300001"}));
    QCOMPARE(state("FileTotalBytes").toLongLong(), 300002);
    QCOMPARE(state("FileHasDownloadBytes").toLongLong(), 300002);
    QCOMPARE(state("DownloadTaskNum").toInt(), 3);
    // The Task_ values count bytes done within each part, not positions in the file: 100000 +
    // 100000 + 100002 gives the 300002 above.
    QCOMPARE(state("Task_0").toLongLong(), 100000);
    QCOMPARE(state("Task_1").toLongLong(), 100000);
    QCOMPARE(state("Task_2").toLongLong(), 100002);
}

void TestLibCurlDown::sizeQuery_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qulonglong>("size");
    QTest::newRow("exactly 40 bytes counts as none") << "forty" << qulonglong(0);
    QTest::newRow("an error page has no size") << "404" << qulonglong(0);
    QTest::newRow("redirect followed") << "redirect" << qulonglong(300002);
    QTest::newRow("redirect to an address not allowed") << "badredirect" << qulonglong(0);
    QTest::newRow("address not allowed") << "address" << qulonglong(0);
}

void TestLibCurlDown::sizeQuery()
{
    QFETCH(QString, kind);
    QFETCH(qulonglong, size);
    // The "404" row matches none of the branches below, so /x.bin keeps having no route on the
    // server.
    QString url = m_server->urlString("/x.bin");
    if (kind == "forty")
        m_server->setBody("/x.bin", QByteArray(40, 'a'));
    else if (kind == "redirect")
        m_server->setRedirect("/x.bin", "/files/setup.bin");
    else if (kind == "badredirect")
        m_server->setRedirect("/x.bin", "http://10.255.255.1/setup.bin");
    else if (kind == "address")
        url = "http://10.255.255.1/x.bin";
    Recorder recorder(0);
    m_down->SetCallback(recorder.callback());
    QCOMPARE(m_down->GetCurlDownSize(url), size);
    // The callback gets the same number as the caller, and gets it once, even when the size is 0.
    QCOMPARE(recorder.matching("size:"), QStringList(QStringLiteral("size:%1").arg(size)));
    if (kind == "address")
        QCOMPARE(m_server->requestCount(), 0);
}

void TestLibCurlDown::positionsBeyondFourGiB()
{
    // 5368709127 bytes, more than 32 bits can count. The pattern route makes up the content by
    // position, so no source file of that size is needed.
    const qint64 total = 5LL * 1024 * 1024 * 1024 + 7;
    m_server->setRoute("/big/setup.bin", TestHttpRoute::fromPattern(total));
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/big/setup.bin")), qulonglong(total));

    // Parts one and two are done, the last lacks its final 4096 bytes: only those are fetched,
    // at their place far beyond 4 GiB.
    QVERIFY(TestFiles::makeFileOfSize(m_target, total, TestFiles::Fill::Sparse));
    // 1789569709 bytes, and three of them make up the total exactly. The one range expected below
    // is 5368705031-5368709126; a start cut to 32 bits would be 1073737735, inside the first part.
    const qint64 part = total / 3;
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        settings.setValue("setup.bin/FileTotalBytes", total);
        settings.setValue("setup.bin/FileHasDownloadBytes", total - 4096);
        settings.setValue("setup.bin/DownloadTaskNum", 3);
        settings.setValue("setup.bin/Task_0", part);
        settings.setValue("setup.bin/Task_1", part);
        settings.setValue("setup.bin/Task_2", total - 2 * part - 4096);
    }
    QCOMPARE(download(m_server->urlString("/big/setup.bin"), total), QString("result:true"));
    QCOMPARE(rangesAsked(*m_server),
             QList<QByteArray>{"bytes=" + QByteArray::number(total - 4096) + '-' + QByteArray::number(total - 1)});
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), total);
    QVERIFY(file.seek(total - 4096));
    // The expected bytes are computed from their position, so data written at another place in the
    // file would not match here.
    QCOMPARE(file.read(4096), TestFiles::patternBytes(total - 4096, 4096));
    QCOMPARE(state("FileHasDownloadBytes").toLongLong(), total);
    QCOMPARE(state("Task_2").toLongLong(), total - 2 * part);
}

void TestLibCurlDown::resumeUsesTheStoredPartSize()
{
    // An earlier run in two parts finished its first half.
    firstPartDone(150001, 2);
    // Asks for three parts, but the record says two, and the stored count has to win. 300002 / 2
    // puts the boundary at 150001; split in three, the finished bytes would end in the middle of
    // the second part.
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 3), QString("result:true"));
    QCOMPARE(rangesAsked(*m_server), QList<QByteArray>{"bytes=150001-300001"});
    QCOMPARE(readAll(m_target), m_data);
    QCOMPARE(state("DownloadTaskNum").toInt(), 2);
}

void TestLibCurlDown::stopThenResume()
{
    startSlowDownload(m_file->callback());
    // All three parts must have sent their request before the stop. The wait after it lets each
    // receive some data, roughly 20000 of its 100000 bytes.
    QTRY_VERIFY(m_server->requestCount() == 3);
    QTest::qWait(200);
    m_down->DoStop();
    QTRY_COMPARE(m_file->ends(), QStringList("stop"));
    // Read after the stop report has come, so the record has to be written before that report. The
    // bounds in the next check make sure that the stop hit a download in progress.
    const qint64 done = state("FileHasDownloadBytes").toLongLong();
    QVERIFY2(done > 0 && done < m_data.size(), QByteArray::number(done));
    QCOMPARE(state("Task_0").toLongLong() + state("Task_1").toLongLong() + state("Task_2").toLongLong(), done);

    m_server->setFile("/files/setup.bin", m_source);
    // Forgets the requests of the first run, so that bytesAsked() below counts the resumed run
    // alone.
    m_server->clearRequests();
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    // The second run asks for exactly the bytes the record lacks: none twice and none left out.
    QCOMPARE(bytesAsked(*m_server), m_data.size() - done);
}

void TestLibCurlDown::failingPartStopsAll()
{
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    r.trickleBytes = 100;
    r.trickleIntervalMs = 50;      // the healthy parts would need fifty seconds
    // 200000 is where the third part starts, so that part fails while the first two go on
    // trickling.
    r.failRangeFrom = 200000;
    m_server->setRoute("/files/setup.bin", r);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 3, 1), QString("result:false"));
    // The healthy parts would take fifty seconds, so an end within fifteen shows that they were
    // stopped and not waited for.
    QVERIFY2(clock.elapsed() < 15000, QByteArray::number(clock.elapsed()));
    QVERIFY(!m_file->matching("log:DownLoadFile HTTP error code:503!").isEmpty());
    // A failed download leaves the state as it was.
    QVERIFY(!state("FileTotalBytes").isValid());
}

void TestLibCurlDown::completeStateSendsNothing()
{
    QVERIFY(QFile::copy(m_source, m_target));
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        settings.setValue("setup.bin/FileTotalBytes", 300002);
        settings.setValue("setup.bin/FileHasDownloadBytes", 300002);
        // No Task_ values are stored: a full byte count for the same total has to be enough to
        // report success without a request.
        settings.setValue("setup.bin/DownloadTaskNum", 3);
    }
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(m_server->requestCount(), 0);
}

void TestLibCurlDown::otherTotalStartsOver()
{
    QVERIFY(TestFiles::makeFileOfSize(m_target, 1000));
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        settings.setValue("setup.bin/FileTotalBytes", 1000);
        settings.setValue("setup.bin/FileHasDownloadBytes", 500);
        settings.setValue("setup.bin/DownloadTaskNum", 3);
        settings.setValue("setup.bin/Task_0", 333);
        // A part number that a three-part run does not write itself. It can only vanish if the old
        // record is removed as a whole, not just overwritten key by key.
        settings.setValue("setup.bin/Task_7", 5);
    }
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    // The 500 bytes on record belong to a file of another total, so nothing is taken over and the
    // full 300002 bytes are requested.
    QCOMPARE(bytesAsked(*m_server), m_data.size());
    QCOMPARE(readAll(m_target), m_data);
    QVERIFY(!state("Task_7").isValid());
}

void TestLibCurlDown::refusedAnswersFail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("200 with the whole file") << "200";
    QTest::newRow("206 of another range") << "range";
    QTest::newRow("redirect to an address not allowed") << "redirect";
    QTest::newRow("address not allowed") << "address";
    QTest::newRow("name leaves the folder") << "name";
}

void TestLibCurlDown::refusedAnswersFail()
{
    QFETCH(QString, kind);
    QString url = m_server->urlString("/files/setup.bin");
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    if (kind == "200")
        r.ignoreRange = true;
    else if (kind == "range")
        r.addHeader("Content-Range", "bytes 5-99/300002");
    // Set before the redirect case below, which replaces the route at the same path.
    m_server->setRoute("/files/setup.bin", r);
    if (kind == "redirect")
        m_server->setRedirect("/files/setup.bin", "http://10.255.255.1/setup.bin");
    else if (kind == "address")
        url = "http://10.255.255.1/files/setup.bin";
    else if (kind == "name")
        url = m_server->urlString("/files/..%5Csetup.bin");
    // Two tries are allowed, so repeating would be possible. With three parts, a count of at most
    // 3 means that no part came back after a refusal; it may be less when a part ends before it
    // has asked.
    QCOMPARE(download(url, 300002, 3, 2), QString("result:false"));
    // A refused answer is not asked again, and nothing is left under the file's name.
    QVERIFY(m_server->requestCount() <= 3);
    QVERIFY(!QFile::exists(m_target));
}

void TestLibCurlDown::redirectFollowed()
{
    m_server->setRedirect("/go/setup.bin", "/files/setup.bin");
    QCOMPARE(download(m_server->urlString("/go/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    // Each part goes through the redirect by itself, so the first address is asked once per part.
    QCOMPARE(m_server->requestCount("/go/setup.bin"), 3);
}

void TestLibCurlDown::redirectFromHttps_data()
{
    redirectFromHttpsRows();
}

void TestLibCurlDown::redirectFromHttps()
{
    QFETCH(bool, toHttps);
    // The TLS server redirects either to HTTPS or to the plain m_server, depending on toHttps. The
    // first has to work, the second has to be refused.
    const std::unique_ptr<TestHttpServer> tls = redirectingTlsServer(m_source, *m_server, toHttps);
    QVERIFY(tls->isListening());
    const QString url = tls->urlString("/go/setup.bin");
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(url), qulonglong(toHttps ? m_data.size() : 0));
    QCOMPARE(download(url, m_data.size()), QString(toHttps ? "result:true" : "result:false"));
    if (toHttps) {
        QCOMPARE(readAll(m_target), m_data);
    } else {
        // The plain server saw no request at all, so the redirect was refused before it was
        // followed, both for the size query and for the parts.
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(readAll(m_target) != m_data);
    }
}

void TestLibCurlDown::largerThanTheDiskRefused()
{
    // A size no disk holds, as a hostile server may declare it.
    const qint64 total = qint64(1) << 56;
    m_server->setRoute("/files/setup.bin", TestHttpRoute::fromPattern(total));
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/files/setup.bin")), qulonglong(total));
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), total), QString("result:false"));
    QVERIFY(!QFile::exists(m_target));
    // That one request is the size query. The download was refused before any part asked for data.
    QCOMPARE(m_server->requestCount("/files/setup.bin"), 1);
}

void TestLibCurlDown::destroyedMidTransferKeepsATrueRecord()
{
    // Part 0 is already in the file, so its thread ends first and the others still run while
    // the downloader goes away.
    firstPartDone(100000, 3);
    startSlowDownload(m_file->callback());
    // Two and not three, because the record has the first part complete at 100000 bytes.
    QTRY_COMPARE(m_server->requestCount(), 2);
    // Gone once the other parts have bytes in the file, however slowly they come (under
    // valgrind on a busy machine a fixed wait may see none).
    const auto pastFirstPart = [this] {
        for (const QString &event : m_file->matching("cur:")) {
            // mid(4) cuts off "cur:". The count includes the 100000 bytes of the finished part, so
            // anything above that came from the parts still running.
            if (event.mid(4).toLongLong() > 100000)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pastFirstPart(), 60000);
    // The settings and the file are read right after this, so the destructor has to end the part
    // threads and leave a final record before it returns.
    m_down.reset();

    QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
    settings.beginGroup("setup.bin");
    QStringList keys = settings.childKeys();
    keys.sort();
    // Exactly these six keys: a partly written record or a leftover helper key would show up here.
    QCOMPARE(keys, (QStringList{"DownloadTaskNum", "FileHasDownloadBytes", "FileTotalBytes", "Task_0", "Task_1",
                                "Task_2"}));
    // The record counts only bytes that are in the file.
    const QByteArray onDisk = readAll(m_target);
    qint64 sum = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 start = i * 100000;
        const qint64 done = settings.value(QStringLiteral("Task_%1").arg(i)).toLongLong();
        QVERIFY2(done >= 0 && done <= (i == 2 ? 100002 : 100000), qPrintable(QString::number(done)));
        // Compares just the bytes the record claims for this part. As the file was filled with
        // zeros, a count ahead of the data written would bring in zeros and fail.
        QCOMPARE(onDisk.mid(int(start), int(done)), m_data.mid(int(start), int(done)));
        sum += done;
    }
    QCOMPARE(settings.value("Task_0").toLongLong(), 100000);
    // More than the first part but less than the whole file, which proves that the transfer was
    // cut off in the middle.
    QVERIFY(sum > 100000 && sum < m_data.size());
    QCOMPARE(settings.value("FileHasDownloadBytes").toLongLong(), sum);
}

void TestLibCurlDown::holdingServerEndsWithinTheLimits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("log");
    QTest::newRow("redirect to itself with an endless page") << "endless" << "redirect refused!";
    QTest::newRow("redirect to itself with a trickling page") << "trickle" << "redirect refused!";
    QTest::newRow("redirect to a server that never answers") << "silent" << "no data for 400 ms!";
    QTest::newRow("silence after some data") << "stall" << "no data for 400 ms!";
    QTest::newRow("trickle above the low-speed rule") << "slow" << "took longer than 1500 ms!";
}

void TestLibCurlDown::holdingServerEndsWithinTheLimits()
{
    QFETCH(QString, kind);
    QFETCH(QString, log);
    // 400 ms without data and 1500 ms in total, as the log texts in the rows name them. Set before
    // the download starts; cleanup() resets them.
    LibCurlDownControl::SetPartLimitsMs(400, 1500);
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    if (kind == "endless" || kind == "trickle") {
        // Redirects to its own path, so following it would lead back here again and again. The
        // trickling page gives 10 bytes every 50 ms, about 20 seconds for its 4096 bytes.
        r = TestHttpRoute::redirect("/files/setup.bin");
        r.body = QByteArray(4096, 'x');
        r.endlessBody = kind == "endless";
        r.trickleBytes = kind == "trickle" ? 10 : 0;
        r.trickleIntervalMs = kind == "trickle" ? 50 : 0;
    } else if (kind == "silent") {
        r = TestHttpRoute::redirect("/never/setup.bin");
        TestHttpRoute never;
        never.stallBeforeHeaders = true;
        m_server->setRoute("/never/setup.bin", never);
    } else if (kind == "stall") {
        r.stallAfterBytes = 1000;
    } else {
        // Data comes every 20 ms, so the 400 ms silence limit is not reached and the limit on the
        // total time has to end the part.
        r.trickleBytes = 100;
        r.trickleIntervalMs = 20;   // 5000 bytes a second: a part would need 20 s
    }
    m_server->setRoute("/files/setup.bin", r);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 3, 1), QString("result:false"));
    // Well before the trickling page (20 s) or part (20 s) would end; the others never end.
    QVERIFY2(clock.elapsed() < 12000, QByteArray::number(clock.elapsed()));
    // The first part to give up stops the others.
    QVERIFY2(!m_file->matching("log:DownLoadFile part(").filter(") " + log).isEmpty(),
             qPrintable(m_file->matching("log:").join('\n')));
    QVERIFY(!QFile::exists(m_target));
    // The record was empty at the start of the test and a failed download must not create one.
    QVERIFY(!state("FileTotalBytes").isValid());
}

void TestLibCurlDown::redirectPageIsNotWaitedFor()
{
    TestHttpRoute r = TestHttpRoute::redirect("/files/setup.bin");
    r.body = QByteArray(4096, 'x');
    r.endlessBody = true;
    m_server->setRoute("/go/setup.bin", r);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(download(m_server->urlString("/go/setup.bin"), 300002), QString("result:true"));
    // The page never ends: a download that read it would not end at all.
    QVERIFY2(clock.elapsed() < 15000, QByteArray::number(clock.elapsed()));
    QCOMPARE(readAll(m_target), m_data);
}

void TestLibCurlDown::rangeAnswers_data()
{
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the asked range") << QByteArray("bytes 0-300001/300002") << true;
    QTest::newRow("another total") << QByteArray("bytes 0-300001/300003") << false;
    // The line break inside the value makes a single addHeader() call send two Content-Range
    // headers. Both are correct on their own; it is the repetition that has to be refused.
    QTest::newRow("two headers")
        << QByteArray("bytes 0-300001/300002\r\nContent-Range: bytes 0-300001/300002") << false;
    QTest::newRow("another unit") << QByteArray("items 0-300001/300002") << false;
    QTest::newRow("another start") << QByteArray("bytes 1-300001/300002") << false;
    QTest::newRow("another end") << QByteArray("bytes 0-300000/300002") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestLibCurlDown::rangeAnswers()
{
    QFETCH(QByteArray, contentRange);
    QFETCH(bool, accepted);
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    r.addHeader("Content-Range", contentRange);   // empty: the header is left out
    m_server->setRoute("/files/setup.bin", r);
    // One part, so the one request covers 0-300001 and each row's header can be judged against
    // that single range.
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 1, 2),
             QString(accepted ? "result:true" : "result:false"));
    // Two tries are allowed, yet a wrong range must end the download after its first answer.
    QCOMPARE(m_server->requestCount(), 1);
    if (accepted)
        QCOMPARE(readAll(m_target), m_data);
    else
        QVERIFY(!QFile::exists(m_target));
}

void TestLibCurlDown::rangeRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<QByteArray>>("values");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("accepted");
    using L = QList<QByteArray>;
    QTest::newRow("the asked range") << 206 << L{"bytes 10-19/100"} << qint64(100) << true;
    // A server may give "*" when it does not know the total, and the answer still counts if start
    // and end fit.
    QTest::newRow("total not known to the server") << 206 << L{"bytes 10-19/*"} << qint64(100) << true;
    QTest::newRow("status 200") << 200 << L{"bytes 10-19/100"} << qint64(100) << false;
    // Two separate header values here, one value holding both after a comma in the next row. Both
    // forms have to be refused.
    QTest::newRow("two values") << 206 << L{"bytes 10-19/100", "bytes 10-19/100"} << qint64(100) << false;
    QTest::newRow("two values joined") << 206 << L{"bytes 10-19/100, bytes 10-19/100"} << qint64(100) << false;
    QTest::newRow("total with a tail") << 206 << L{"bytes 10-19/100x"} << qint64(-1) << false;
    QTest::newRow("signed start") << 206 << L{"bytes +10-19/100"} << qint64(100) << false;
    QTest::newRow("none") << 206 << L{} << qint64(100) << false;
}

void TestLibCurlDown::rangeRule()
{
    QFETCH(int, status);
    QFETCH(QList<QByteArray>, values);
    QFETCH(qint64, total);
    QFETCH(bool, accepted);
    // The asked range is fixed at 10 to 19, so a row varies the status, the header values and the
    // expected total.
    QCOMPARE(RangeAnswerMatches(status, values, 10, 19, total), accepted);
}

void TestLibCurlDown::coordinatorReportsSizeProgressAndResult()
{
    Harpwell::InitTrace();
    QFile log(QCoreApplication::applicationDirPath() + "/Log/HarpwellUI.log");
    // The log may already hold lines from earlier runs or tests. Remembering its length lets the
    // search at the end cover what this test added.
    const qint64 logStart = log.size();
    CDownloadClass *coordinator = CDownloadClass::GetInstance();
    // Received on this thread, as the dialogs receive them.
    QObject receiver;
    // The coordinator outlives this test, while its connections to these lists end when receiver
    // is destroyed.
    QList<int> cur, total, progress;
    QStringList success;
    connect(coordinator, &CDownloadClass::signal_CurSize, &receiver, [&](int n) { cur << n; });
    connect(coordinator, &CDownloadClass::signal_TotalSize, &receiver, [&](int n) { total << n; });
    connect(coordinator, &CDownloadClass::signal_DownloadPro, &receiver, [&](int n) { progress << n; });
    connect(coordinator, &CDownloadClass::signal_DownloadSuccess, &receiver,
            [&](const QString &path, const QString &folder) { success << path << folder; });
    QSignalSpy fail(coordinator, &CDownloadClass::signal_DownloadFail);

    CCallbackDownUrlSize sizeAdapter(coordinator);
    m_down->SetCallback(&sizeAdapter);
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/files/setup.bin")), qulonglong(300002));

    TestHttpRoute slow = TestHttpRoute::fromFile(m_source);
    slow.trickleBytes = 10000;
    slow.trickleIntervalMs = 100;   // about a second a part, so progress comes while they run
    m_server->setRoute("/files/setup.bin", slow);
    CCallbackDownProcess fileAdapter(coordinator);
    m_down->SetCallback(&fileAdapter);
    m_down->StartDownLoadFile(m_server->urlString("/files/setup.bin"), 300002, m_target, 0, 3);
    // Each success signal appends two strings, path and folder, so a size of 2 means one report.
    QTRY_COMPARE_WITH_TIMEOUT(success.size(), 2, 20000);
    QCOMPARE(success, (QStringList{coordinator->GetInstallerPath(), coordinator->GetDownloadFolder()}));
    QCOMPARE(fail.count(), 0);
    QCOMPARE(readAll(m_target), m_data);
    QVERIFY(!total.isEmpty());
    QCOMPARE(QSet<int>(total.begin(), total.end()), QSet<int>{300002});
    // The three signals come in equal numbers, which is what allows the loop below to compare them
    // index by index.
    QCOMPARE(cur.size(), total.size());
    QCOMPARE(progress.size(), total.size());
    for (int i = 0; i < cur.size(); ++i) {
        QVERIFY(cur.at(i) >= 0 && cur.at(i) <= 300002);
        // Percent is rounded down: 150000 bytes give 15000000 / 300002, which is 49. It reaches
        // 100 when the last byte is counted.
        QCOMPARE(progress.at(i), int(qint64(cur.at(i)) * 100 / 300002));
        // The value is the sum over all parts, reported from several threads, and must not go
        // backwards on its way to the receiver.
        if (i > 0)
            QVERIFY(cur.at(i) >= cur.at(i - 1));
    }

    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.seek(logStart));
    const QByteArray lines = log.readAll();
    // The byte count and percentage differ from run to run, so those two lines are checked without
    // their number. The size and the final result are fixed and checked in full.
    for (const QByteArray &line : {QByteArray("CallBack_ErrorLog...  :LibCurlDownSize GetCurlDownSize start!"),
                                   QByteArray("CallBack_DownloadSize...  :300002"),
                                   QByteArray("CallBack_ThreadCurSize...  :"),
                                   QByteArray("CallBack_ThreadProgress...  :"),
                                   QByteArray("CallBack_DownloadFileResult...  :1")})
        QVERIFY2(lines.contains(line), line.constData());
}

void TestLibCurlDown::coordinatorReportsFailureAndStop()
{
    CDownloadClass *coordinator = CDownloadClass::GetInstance();
    QSignalSpy fail(coordinator, &CDownloadClass::signal_DownloadFail);
    QSignalSpy stop(coordinator, &CDownloadClass::signal_DownloadStop);
    QSignalSpy success(coordinator, &CDownloadClass::signal_DownloadSuccess);
    CCallbackDownProcess adapter(coordinator);

    m_server->setBody("/files/setup.bin", "gone", 404);
    m_down->SetCallback(&adapter);
    m_down->StartDownLoadFile(m_server->urlString("/files/setup.bin"), 300002, m_target, 0, 3);
    QTRY_COMPARE(fail.count(), 1);
    QCOMPARE(fail.first().first().toInt(), 1);

    startSlowDownload(&adapter);
    // The failed run had three parts and no retries, so at most three requests are its own. A
    // fourth proves that the slow download has reached the server.
    QTRY_VERIFY(m_server->requestCount() >= 4);
    m_down->DoStop();
    QTRY_COMPARE(stop.count(), 1);
    // Gives a wrong fail or success signal time to arrive after the stop. The one failure counted
    // below is still that of the 404 run.
    QTest::qWait(50);
    QCOMPARE(fail.count(), 1);
    QCOMPARE(success.count(), 0);

    // The coordinator's stop slot reaches an attached downloader.
    const int before = m_server->requestCount();
    startSlowDownload(&adapter);
    // Counts from the value taken just before the start, as the number of earlier requests is not
    // fixed.
    QTRY_VERIFY(m_server->requestCount() > before);
    coordinator->AttachSegmentedDownloader(m_down.get());
    // The comparisons below return from the function when they fail. The guard detaches even then,
    // so the coordinator does not keep a pointer to the downloader that cleanup() destroys.
    const auto detach = qScopeGuard([&] { coordinator->AttachSegmentedDownloader(nullptr); });
    // No DoStop() on the downloader this time: the second stop signal can only come by way of the
    // coordinator's slot.
    coordinator->slotDownloadDoStop();
    QTRY_COMPARE(stop.count(), 2);
    QTest::qWait(50);
    QCOMPARE(fail.count(), 1);
    QCOMPARE(success.count(), 0);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here at the end, after the definition.
QTEST_MAIN(TestLibCurlDown)
#include "tst_libcurldown.moc"
