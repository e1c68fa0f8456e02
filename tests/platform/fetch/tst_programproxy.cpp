#include "ProxyRoute.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestProxy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

// Qt's own transport on the way the program chooses.
class TestProgramProxy : public QObject
{
    Q_OBJECT
private slots:
    void answerReadToItsEnd_data();
    void answerReadToItsEnd();
};

void TestProgramProxy::answerReadToItsEnd_data()
{
    QTest::addColumn<QByteArray>("scheme"); // of https_proxy; empty: none
    QTest::addColumn<QByteArray>("passed");
    QTest::addColumn<qint64>("heldUnread"); // the reply's read buffer after the limit
    const qint64 limit = 64 * 1024;
    QTest::newRow("direct") << QByteArray() << QByteArray() << limit;
    QTest::newRow("http proxy") << QByteArray("http") << QByteArray("CONNECT") << limit;
    QTest::newRow("socks5h proxy") << QByteArray("socks5h") << QByteArray("SOCKS") << qint64(0);
    QTest::newRow("socks5 proxy") << QByteArray("socks5") << QByteArray("SOCKS") << qint64(0);
}

// The whole answer has come in while the reader was busy: it is still read to its end. Through
// a SOCKS5 proxy a full read buffer used to leave the reply waiting for bytes already received.
void TestProgramProxy::answerReadToItsEnd()
{
    QFETCH(QByteArray, scheme);
    QFETCH(QByteArray, passed);
    QFETCH(qint64, heldUnread);
    const QByteArray body = QByteArray(4 * 1024 * 1024, 'b') + "end";
    TestHttpServer server(TestHttpServer::Transport::Tls);
    QVERIFY(server.isListening());
    server.setBody("/b", body);
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    TestEnvScope env;
    ClearProxyEnvironment(env);
    if (!scheme.isEmpty())
        env.setVariable("https_proxy", proxy.address(scheme));

    QNetworkAccessManager manager;
    RvFetch::UseProgramProxy(&manager);
    const QUrl url = scheme.isEmpty() ? server.url("/b") : server.urlAt(TestProxy::onlyHost(), "/b");
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    RvFetch::LimitReadBuffer(reply, 64 * 1024);
    QCOMPARE(reply->readBufferSize(), heldUnread);
    QByteArray got;
    connect(reply, &QNetworkReply::readyRead, this, [&] { got += reply->readAll(); });
    QSignalSpy done(reply, &QNetworkReply::finished);
    server.holdCallerBusy(body.size());
    QVERIFY(done.wait(20000));
    got += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(got.size(), body.size());
    QVERIFY(got == body);
    if (passed.isEmpty())
        QCOMPARE(proxy.passedCount(), 0);
    else
        QCOMPARE(proxy.passed().value(0).what,
                 passed + ' ' + TestProxy::onlyHost().toLatin1() + ':' + QByteArray::number(server.port()));
    delete reply;
}

QTEST_MAIN(TestProgramProxy)
#include "tst_programproxy.moc"
