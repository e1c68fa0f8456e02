#include "DownloadControl.h"
#include "DownloadTestHelpers.h"
#include "LibCurlDown.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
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
    int GetOperationType() override { return m_type; }
    void ErrorLog(QString text) override { add(QStringLiteral("log:") + text); }
    void DownloadFileResult(bool result) override { add(result ? "result:true" : "result:false"); }
    void ThreadCurSize(qulonglong bytes) override { add(QStringLiteral("cur:%1").arg(bytes)); }
    void ThreadTotalSize(qulonglong bytes) override { add(QStringLiteral("total:%1").arg(bytes)); }
    void ThreadProgress(unsigned percent) override { add(QStringLiteral("progress:%1").arg(percent)); }
    void DownloadStop() override { add("stop"); }
    void DownloadSize(qulonglong bytes) override { add(QStringLiteral("size:%1").arg(bytes)); }

    ICallbackOprationType *callback()
    {
        if (m_type == 0)
            return static_cast<ICallbackCurlDownSize *>(this);
        return static_cast<ICallbackCurlDownFile *>(this);
    }

    QStringList ends() const { return matching("result:") + matching("stop"); }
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

private:
    // Starts a download and waits for its one end report.
    QString download(const QString &url, qint64 total, int parts = 3, int tries = 0);
    QVariant state(const QString &key) const
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        return settings.value("setup.bin/" + key);
    }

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
    DownloadControl::SetRetryDelaysMs(10, 10);
    m_source = m_dir->filePath("source.bin");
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
    m_down.reset();
    m_server.reset();
    DownloadControl::SetRetryDelaysMs(10000, 20000);
    DownloadControl::SetTrustedCaPem(QByteArray());
    m_dir.reset();
    m_env.reset();
}

QString TestLibCurlDown::download(const QString &url, qint64 total, int parts, int tries)
{
    m_file.reset(new Recorder(1));
    m_down->SetCallback(m_file->callback());
    m_down->StartDownLoadFile(url, qulonglong(total), m_target, tries, parts);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_file->ends().isEmpty(), 20000); }();
    QTest::qWait(50);
    const QStringList ends = m_file->ends();
    return ends.size() == 1 ? ends.first() : ends.join(',');
}

void TestLibCurlDown::threePartsMatchAndRecordState()
{
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/files/setup.bin")), qulonglong(300002));
    QCOMPARE(size.matching("size:"), QStringList("size:300002"));

    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    QCOMPARE(rangesAsked(*m_server),
             (QList<QByteArray>{"bytes=0-99999", "bytes=100000-199999", "bytes=200000-300001"}));
    QCOMPARE(state("FileTotalBytes").toLongLong(), 300002);
    QCOMPARE(state("FileHasDownloadBytes").toLongLong(), 300002);
    QCOMPARE(state("DownloadTaskNum").toInt(), 3);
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
    QCOMPARE(recorder.matching("size:"), QStringList(QStringLiteral("size:%1").arg(size)));
    if (kind == "address")
        QCOMPARE(m_server->requestCount(), 0);
}

void TestLibCurlDown::positionsBeyondFourGiB()
{
    const qint64 total = 5LL * 1024 * 1024 * 1024 + 7;
    m_server->setRoute("/big/setup.bin", TestHttpRoute::fromPattern(total));
    Recorder size(0);
    m_down->SetCallback(size.callback());
    QCOMPARE(m_down->GetCurlDownSize(m_server->urlString("/big/setup.bin")), qulonglong(total));

    // Parts one and two are done, the last lacks its final 4096 bytes: only those are fetched,
    // at their place far beyond 4 GiB.
    QVERIFY(TestFiles::makeFileOfSize(m_target, total, TestFiles::Fill::Sparse));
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
    QCOMPARE(file.read(4096), TestFiles::patternBytes(total - 4096, 4096));
    QCOMPARE(state("FileHasDownloadBytes").toLongLong(), total);
    QCOMPARE(state("Task_2").toLongLong(), total - 2 * part);
}

void TestLibCurlDown::resumeUsesTheStoredPartSize()
{
    // An earlier run in two parts finished its first half.
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_data.left(150001));
    file.write(QByteArray(m_data.size() - 150001, '\0'));
    file.close();
    {
        QSettings settings(LibCurlDown::SettingsOrganization(), LibCurlDown::SettingsApplication());
        settings.setValue("setup.bin/FileTotalBytes", 300002);
        settings.setValue("setup.bin/FileHasDownloadBytes", 150001);
        settings.setValue("setup.bin/DownloadTaskNum", 2);
        settings.setValue("setup.bin/Task_0", 150001);
        settings.setValue("setup.bin/Task_1", 0);
    }
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 3), QString("result:true"));
    QCOMPARE(rangesAsked(*m_server), QList<QByteArray>{"bytes=150001-300001"});
    QCOMPARE(readAll(m_target), m_data);
    QCOMPARE(state("DownloadTaskNum").toInt(), 2);
}

void TestLibCurlDown::stopThenResume()
{
    TestHttpRoute slow = TestHttpRoute::fromFile(m_source);
    slow.trickleBytes = 1000;
    slow.trickleIntervalMs = 10;
    m_server->setRoute("/files/setup.bin", slow);
    m_down->SetCallback(m_file->callback());
    m_down->StartDownLoadFile(m_server->urlString("/files/setup.bin"), 300002, m_target, 0, 3);
    QTRY_VERIFY(m_server->requestCount() == 3);
    QTest::qWait(200);
    m_down->DoStop();
    QTRY_COMPARE(m_file->ends(), QStringList("stop"));
    const qint64 done = state("FileHasDownloadBytes").toLongLong();
    QVERIFY2(done > 0 && done < m_data.size(), QByteArray::number(done));
    QCOMPARE(state("Task_0").toLongLong() + state("Task_1").toLongLong() + state("Task_2").toLongLong(), done);

    m_server->setFile("/files/setup.bin", m_source);
    m_server->clearRequests();
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    QCOMPARE(bytesAsked(*m_server), m_data.size() - done);
}

void TestLibCurlDown::failingPartStopsAll()
{
    TestHttpRoute r = TestHttpRoute::fromFile(m_source);
    r.trickleBytes = 100;
    r.trickleIntervalMs = 10;      // the healthy parts would need ten seconds
    r.failRangeFrom = 200000;
    m_server->setRoute("/files/setup.bin", r);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002, 3, 1), QString("result:false"));
    QVERIFY2(clock.elapsed() < 8000, QByteArray::number(clock.elapsed()));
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
        settings.setValue("setup.bin/Task_7", 5);
    }
    QCOMPARE(download(m_server->urlString("/files/setup.bin"), 300002), QString("result:true"));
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
    m_server->setRoute("/files/setup.bin", r);
    if (kind == "redirect")
        m_server->setRedirect("/files/setup.bin", "http://10.255.255.1/setup.bin");
    else if (kind == "address")
        url = "http://10.255.255.1/files/setup.bin";
    else if (kind == "name")
        url = m_server->urlString("/files/..%5Csetup.bin");
    QCOMPARE(download(url, 300002, 3, 2), QString("result:false"));
    // A refused answer is not asked again, and nothing of it is in the file.
    QVERIFY(m_server->requestCount() <= 3);
    if (kind == "200" || kind == "range")
        QCOMPARE(readAll(m_target), QByteArray(m_data.size(), '\0'));
}

void TestLibCurlDown::redirectFollowed()
{
    m_server->setRedirect("/go/setup.bin", "/files/setup.bin");
    QCOMPARE(download(m_server->urlString("/go/setup.bin"), 300002), QString("result:true"));
    QCOMPARE(readAll(m_target), m_data);
    QCOMPARE(m_server->requestCount("/go/setup.bin"), 3);
}

void TestLibCurlDown::redirectFromHttps_data()
{
    redirectFromHttpsRows();
}

void TestLibCurlDown::redirectFromHttps()
{
    QFETCH(bool, toHttps);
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
    QCOMPARE(m_server->requestCount("/files/setup.bin"), 1);
}

QTEST_MAIN(TestLibCurlDown)
#include "tst_libcurldown.moc"
