#include "BoundedNetworkAccess.h"
#include "FetchControl.h"
#include "SmallDocumentFetch.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

#include <limits>
#include <sys/resource.h>

namespace {

qint64 PeakMemoryKiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestSmallDocumentFetch : public QObject
{
    Q_OBJECT
private slots:
    void fetch_data();
    void fetch();
    void defaultLimits();
    void compressedAnswer_data();
    void compressedAnswer();
    void redirects_data();
    void redirects();
    void redirectRule_data();
    void redirectRule();
    void httpsDownToHttpRefused();
    void cappedWhileThreadBusy();
    void hostileFramingsEndAtTheCap_data();
    void hostileFramingsEndAtTheCap();
    void readBufferIsAlwaysBounded_data();
    void readBufferIsAlwaysBounded();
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
    RvFetch::BoundedNetworkAccessManager manager;
    RvFetch::Limits limits;
    limits.maxBytes = 64 * 1024;
    limits.timeLimitMs = 400;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"), limits);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A stalled server never ends, a trickled answer takes it 40 s: ended by this request's
    // limits, well before the default time limit.
    QVERIFY(finished.wait(20000));
    QVERIFY2(clock.elapsed() < RvFetch::kDocumentTimeLimitMs / 2, qPrintable(QString::number(clock.elapsed())));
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
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    RvFetchControl::SetDefaultLimits(RvFetch::Limits());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(RvFetch::FailureText(reply), QString("time limit"));
    delete reply;
}

void TestSmallDocumentFetch::compressedAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("inflatedBytes");

    // About 1 MB on the wire; inflated whole, it took a GiB of memory and many seconds.
    QTest::newRow("gzip bomb of 1 GiB") << TestFiles::gzipOfZeros(qint64(1) << 30) << (qint64(1) << 30);
    QTest::newRow("gzip under the cap") << TestFiles::gzipOfZeros(1024 * 1024) << qint64(1024 * 1024);
}

void TestSmallDocumentFetch::compressedAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, inflatedBytes);
    QVERIFY(body.size() > 100 && body.size() < inflatedBytes / 100);

    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(body, 200, "application/xml");
    route.addHeader("Content-Encoding", "gzip");
    server.setRoute("/doc.xml", route);
    RvFetch::BoundedNetworkAccessManager manager;
    const qint64 peakBefore = PeakMemoryKiB();
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(60000));
    const qint64 elapsed = clock.elapsed();
    const qint64 growthMiB = (PeakMemoryKiB() - peakBefore) / 1024;
    qInfo("%lld ms, peak memory grew by %lld MiB", elapsed, growthMiB);
    QCOMPARE(server.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    QCOMPARE(RvFetch::FailureText(reply), QString("encoded answer"));
    QVERIFY2(growthMiB < 64, qPrintable(QString::number(growthMiB)));
    QVERIFY2(elapsed < RvFetch::kDocumentTimeLimitMs / 2, qPrintable(QString::number(elapsed)));
    delete reply;
}

void TestSmallDocumentFetch::redirects_data()
{
    QTest::addColumn<QString>("location");   // PORT: the other server's port
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("otherRequests");

    QTest::newRow("to another port of 127.0.0.1")
        << "http://127.0.0.1:PORT/doc.xml" << QByteArray("<other/>") << QString() << 1;
    QTest::newRow("on the same server") << "/here.xml" << QByteArray("<here/>") << QString() << 0;
    // Refused before any request: nothing ever connects to 127.0.0.2.
    QTest::newRow("to 127.0.0.2 over http")
        << "http://127.0.0.2:PORT/doc.xml" << QByteArray() << "redirect refused" << 0;
    QTest::newRow("to a name over http")
        << "http://localhost:PORT/doc.xml" << QByteArray() << "redirect refused" << 0;
    QTest::newRow("to a local file") << "file:///etc/hostname" << QByteArray() << "*" << 0;
    QTest::newRow("in a loop") << "/doc.xml" << QByteArray() << "*" << 0;
}

void TestSmallDocumentFetch::redirects()
{
    QFETCH(QString, location);
    QFETCH(QByteArray, expected);
    QFETCH(QString, failure);
    QFETCH(int, otherRequests);

    TestHttpServer server;
    TestHttpServer other;
    other.setBody("/doc.xml", "<other/>");
    server.setBody("/here.xml", "<here/>");
    server.setRoute("/doc.xml", TestHttpRoute::redirect(location.replace("PORT", QString::number(other.port())).toUtf8()));
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), expected);
    if (failure == "*")
        QVERIFY(!RvFetch::FailureText(reply).isEmpty());
    else
        QCOMPARE(RvFetch::FailureText(reply), failure);
    QCOMPARE(other.requestCount(), otherRequests);
    delete reply;
}

void TestSmallDocumentFetch::redirectRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("https to https elsewhere") << "https://a.example/d.xml" << "https://b.example/d.xml" << true;
    QTest::newRow("https down to http on 127.0.0.1") << "https://127.0.0.1/d.xml" << "http://127.0.0.1/d.xml" << false;
    QTest::newRow("http on 127.0.0.1 up to https") << "http://127.0.0.1:1/d.xml" << "https://b.example/d.xml" << true;
    QTest::newRow("http, another port of 127.0.0.1") << "http://127.0.0.1:1/d.xml" << "http://127.0.0.1:2/d.xml" << true;
    QTest::newRow("http to 127.0.0.2") << "http://127.0.0.1:1/d.xml" << "http://127.0.0.2:1/d.xml" << false;
    QTest::newRow("to a local file") << "https://a.example/d.xml" << "file:///etc/passwd" << false;
}

void TestSmallDocumentFetch::redirectRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, accepted);
    QCOMPARE(RvFetch::IsAcceptedRedirect(QUrl(from), QUrl(to)), accepted);
}

void TestSmallDocumentFetch::httpsDownToHttpRefused()
{
    TestHttpServer tls(TestHttpServer::Transport::Tls);
    QVERIFY(tls.isListening());
    tls.setBody("/doc.xml", "<a/>");
    TestHttpServer plain;
    plain.setBody("/doc.xml", "<plain/>");
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(saved); });
    QSslConfiguration trusted = saved;
    trusted.addCaCertificates(QSslCertificate::fromData(TestHttpServer::certificatePem()));
    QSslConfiguration::setDefaultConfiguration(trusted);
    const QUrl address = tls.url("/doc.xml");

    // Trusted here, so its own answer comes through ...
    RvFetch::BoundedNetworkAccessManager first;
    QNetworkReply *direct = RvFetch::GetSmallDocument(&first, address);
    QSignalSpy directDone(direct, &QNetworkReply::finished);
    QVERIFY(directDone.wait(5000));
    QCOMPARE(RvFetch::ReadSmallDocument(direct), QByteArray("<a/>"));
    delete direct;

    // ... but not its redirect down to plain http, even to 127.0.0.1.
    tls.setRedirect("/doc.xml", plain.urlString("/doc.xml"));
    RvFetch::BoundedNetworkAccessManager second;
    QNetworkReply *moved = RvFetch::GetSmallDocument(&second, address);
    QSignalSpy movedDone(moved, &QNetworkReply::finished);
    QVERIFY(movedDone.wait(5000));
    QCOMPARE(RvFetch::ReadSmallDocument(moved), QByteArray());
    QCOMPARE(RvFetch::FailureText(moved), QString("redirect refused"));
    QCOMPARE(plain.requestCount(), 0);
    delete moved;
}

// While the thread that owns the reply is busy nothing takes the body off it: Qt's network
// thread must stop at the limit rather than keep what an endless answer sends.
void TestSmallDocumentFetch::cappedWhileThreadBusy()
{
    // The limit, the kernel's buffers and Qt's own: far below what an unbounded reply takes in
    // (0.9 GB a busy second).
    const qint64 bound = 64 * 1024 * 1024;
    TestHttpServer server;
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'e'));
    endless.endlessBody = true;
    server.setRoute("/doc.xml", endless);
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    qint64 sent = 0;
    // Busy from the moment the answer begins, before the guard has taken anything.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] { sent = server.holdCallerBusy(bound); });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(15000));
    qInfo("sent while busy: %lld bytes", sent);
    QVERIFY2(sent > 0 && sent < bound, qPrintable(QString::number(sent)));
    QCOMPARE(RvFetch::FailureText(reply), QString("size limit"));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    delete reply;
}

void TestSmallDocumentFetch::hostileFramingsEndAtTheCap_data()
{
    QTest::addColumn<TestHttpRoute>("route");
    QTest::addColumn<bool>("busy");         // the reply's thread busy once the answer begins
    QTest::addColumn<QString>("failure");   // REPLY: the reply's own error text

    const QByteArray data(64 * 1024, 'h');
    TestHttpRoute endless = TestHttpRoute::fromBody(data);
    endless.endlessBody = true;
    QTest::newRow("endless body, closed to end it") << endless << false << "size limit";

    TestHttpRoute chunk = endless;
    chunk.chunkSizeLine = "7fffffffffffffff";
    QTest::newRow("one chunk far past the cap") << chunk << false << "size limit";
    QTest::newRow("one chunk far past the cap, thread busy") << chunk << true << "size limit";

    // An error answer's body is read as a document's, held to the same cap.
    TestHttpRoute missing = TestHttpRoute::fromBody(data, 404);
    missing.endlessBody = true;
    QTest::newRow("404, endless body") << missing << false << "size limit";
    missing.chunkSizeLine = "7fffffffffffffff";
    QTest::newRow("404, one endless chunk") << missing << false << "size limit";

    for (const int status : {401, 407}) {
        TestHttpRoute challenge = TestHttpRoute::fromBody(data, status);
        challenge.addHeader(status == 401 ? "WWW-Authenticate" : "Proxy-Authenticate", "Basic realm=\"x\"");
        challenge.endlessBody = true;
        QTest::addRow("%d, endless body", status) << challenge << false << "REPLY";
        challenge.chunkSizeLine = "7fffffffffffffff";
        QTest::addRow("%d, one endless chunk", status) << challenge << false << "REPLY";
    }
}

// Each answer ends at the cap (a challenge at its read buffer), whatever its framing: the server
// manages to send the cap and the sockets' buffers, not the gigabytes it would send until the
// time limit.
void TestSmallDocumentFetch::hostileFramingsEndAtTheCap()
{
    QFETCH(TestHttpRoute, route);
    QFETCH(bool, busy);
    QFETCH(QString, failure);
    const qint64 cap = 64 * 1024;
    // Loopback buffers hold a few MiB; a reader that keeps a chunk or a challenge whole takes
    // in several hundred MiB a second.
    const qint64 bound = 64 * 1024 * 1024;
    TestHttpServer server;
    server.setRoute("/doc.xml", route);
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"), {cap, 10000});
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    // Long enough for a reader that keeps the chunk on another thread to pass the bound.
    if (busy)
        connect(reply, &QNetworkReply::metaDataChanged, this, [&] { server.holdCallerBusy(bound, 8000); });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(30000));
    const qint64 sent = server.bodyBytesSent();
    qInfo("server sent %lld bytes", sent);
    QVERIFY2(sent < bound, qPrintable(QString::number(sent)));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    QCOMPARE(RvFetch::FailureText(reply), failure == "REPLY" ? reply->errorString() : failure);
    if (failure == "REPLY") {
        const int status = route.status;
        QCOMPARE(reply->error(), status == 401 ? QNetworkReply::AuthenticationRequiredError
                                               : QNetworkReply::ProxyAuthenticationRequiredError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    }
}

void TestSmallDocumentFetch::readBufferIsAlwaysBounded_data()
{
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<qint64>("buffer");
    QTest::newRow("a cap") << qint64(1024) << qint64(1025);
    // 0 is no bound at all to Qt.
    QTest::newRow("no bytes") << qint64(0) << qint64(1);
    QTest::newRow("less than none") << qint64(-1) << qint64(1);
    QTest::newRow("the most negative") << std::numeric_limits<qint64>::min() << qint64(1);
    QTest::newRow("the largest") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
}

void TestSmallDocumentFetch::readBufferIsAlwaysBounded()
{
    QFETCH(qint64, cap);
    QFETCH(qint64, buffer);
    QCOMPARE(RvFetch::ReadBufferFor(cap), buffer);
}

QTEST_MAIN(TestSmallDocumentFetch)
#include "tst_smalldocumentfetch.moc"
