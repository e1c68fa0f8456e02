#include "FetchControl.h"
#include "SmallDocumentFetch.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

class TestSmallDocumentFetch : public QObject
{
    Q_OBJECT
private slots:
    void fetch_data();
    void fetch();
    void defaultLimits();
};

void TestSmallDocumentFetch::fetch_data()
{
    QTest::addColumn<TestHttpRoute>("route");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("failure");

    const qint64 cap = 64 * 1024;
    const QByteArray atCap(cap, 'a');
    QTest::newRow("small document") << TestHttpRoute::fromBody("<a/>") << QByteArray("<a/>") << QString();
    QTest::newRow("exactly at the cap") << TestHttpRoute::fromBody(atCap) << atCap << QString();

    TestHttpRoute declared = TestHttpRoute::fromBody(QByteArray(cap + 1, 'b'));
    QTest::newRow("declared larger than the cap") << declared << QByteArray() << "size limit";

    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(1024 * 1024, 'c'));
    endless.addHeader("Content-Length", QByteArray());
    endless.closeConnection = true;
    QTest::newRow("body without length past the cap") << endless << QByteArray() << "size limit";

    TestHttpRoute stalled = TestHttpRoute::fromBody(QByteArray(1000, 'd'));
    stalled.stallAfterBytes = 10;
    QTest::newRow("stalls in the body") << stalled << QByteArray() << "time limit";

    TestHttpRoute silent = TestHttpRoute::fromBody("x");
    silent.stallBeforeHeaders = true;
    QTest::newRow("never answers") << silent << QByteArray() << "time limit";

    TestHttpRoute trickle = TestHttpRoute::fromBody(QByteArray(2000, 'e'));
    trickle.trickleBytes = 1;
    trickle.trickleIntervalMs = 20;
    QTest::newRow("trickles past the time limit") << trickle << QByteArray() << "time limit";

    QTest::newRow("error status") << TestHttpRoute::fromBody("gone", 404) << QByteArray() << "*";
}

void TestSmallDocumentFetch::fetch()
{
    QFETCH(TestHttpRoute, route);
    QFETCH(QByteArray, expected);
    QFETCH(QString, failure);

    TestHttpServer server;
    server.setRoute("/doc.xml", route);
    QNetworkAccessManager manager;
    RvFetch::Limits limits;
    limits.maxBytes = 64 * 1024;
    limits.timeLimitMs = 400;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"), limits);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(RvFetch::ReadSmallDocument(reply), expected);
    if (failure == "*")
        QVERIFY(!RvFetch::FailureText(reply).isEmpty());
    else
        QCOMPARE(RvFetch::FailureText(reply), failure);
    delete reply;
}

void TestSmallDocumentFetch::defaultLimits()
{
    QCOMPARE(RvFetch::DefaultLimits().maxBytes, RvFetch::kMaxDocumentBytes);
    QCOMPARE(RvFetch::DefaultLimits().timeLimitMs, RvFetch::kDocumentTimeLimitMs);
    TestHttpServer server;
    TestHttpRoute silent = TestHttpRoute::fromBody("x");
    silent.stallBeforeHeaders = true;
    server.setRoute("/doc.xml", silent);
    RvFetchControl::SetDefaultLimits({1024, 200});
    QNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    RvFetchControl::SetDefaultLimits(RvFetch::Limits());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(RvFetch::FailureText(reply), QString("time limit"));
    delete reply;
}

QTEST_MAIN(TestSmallDocumentFetch)
#include "tst_smalldocumentfetch.moc"
