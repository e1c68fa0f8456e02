#include "iTunesMgr/GetiTunesInfoThread.h"

#include "config/AppConfig.h"
#include "FetchControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"

#include <QSignalSpy>
#include <QtTest>

// The start-up version document is fetched with a body cap and a time limit: an endless or
// stalled answer ends the thread as an empty reply, without a result.
class TestGetiTunesInfoFetch : public QObject
{
    Q_OBJECT
private slots:
    void init() { RvFetchControl::SetDefaultLimits({64 * 1024, 400}); }
    void cleanup()
    {
        RvFetchControl::SetDefaultLimits(RvFetch::Limits());
        CAppConfig::Reset();
    }
    void hostileAnswer_data();
    void hostileAnswer();

private:
    TestEnvScope m_env;
};

void TestGetiTunesInfoFetch::hostileAnswer_data()
{
    QTest::addColumn<TestHttpRoute>("route");

    TestHttpRoute endless = TestHttpRoute::fromBody("<a>" + QByteArray(1024 * 1024, ' '));
    endless.addHeader("Content-Length", QByteArray());
    endless.closeConnection = true;
    QTest::newRow("endless body") << endless;

    TestHttpRoute stalled = TestHttpRoute::fromBody("<a></a>");
    stalled.stallBeforeHeaders = true;
    QTest::newRow("stalled server") << stalled;
}

void TestGetiTunesInfoFetch::hostileAnswer()
{
    QFETCH(TestHttpRoute, route);
    TestHttpServer server;
    server.setRoute(CGetiTunesInfoThread::VersionDocumentPath(), route);
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    CGetiTunesInfoThread thread;
    QSignalSpy over(&thread, &CGetiTunesInfoThread::signalGetInfoOver);
    QSignalSpy error(&thread, &CGetiTunesInfoThread::signalGetInfoOverError);
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(server.requestCount(CGetiTunesInfoThread::VersionDocumentPath()), 1);
    QCOMPARE(over.count(), 0);
    QCOMPARE(error.count(), 0);   // an empty reply, as with no answer at all
}

QTEST_MAIN(TestGetiTunesInfoFetch)
#include "tst_getitunesinfofetch.moc"
