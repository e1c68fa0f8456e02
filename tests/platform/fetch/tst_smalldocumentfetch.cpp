/*
 * Fetches small documents over HTTP and HTTPS from servers started inside the test and checks how
 * each request ends: with the whole body, with a failure text or with a network error. Most tests
 * set a route for /doc.xml, start the request through a BoundedNetworkAccessManager, wait for
 * finished() and then compare what the reply gives with what the server counted. Later tests put a
 * TestProxy in between and also compare what it passed on. Environment variables, the default TLS
 * configuration, the default limits and the message handler belong to the whole process, so a test
 * that changes one has to put it back before the next test runs.
 */
#include "BoundedNetworkAccess.h"
#include "FetchControl.h"
#include "SmallDocumentFetch.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "TestProxy.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

#include <limits>
#include <optional>
#include <sys/resource.h>

namespace {

// Linux gives ru_maxrss in KiB, as the highest value the process has reached so far. It never
// falls, so the difference of two calls shows only growth past the earlier peak: after a peak of
// 300 MiB, a later use of 200 MiB adds nothing. The struct starts zeroed, so a failed getrusage()
// gives 0.
qint64 PeakMemoryKiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The lines of one logging category written while it lives.
class CategoryLines
{
public:
    // Only one instance may live at a time. A second would get take() back as the previous
    // handler, and take() would then call itself without end. Category and lines are set before
    // the handler goes in, so no message is judged by an earlier instance's category.
    explicit CategoryLines(const char *category)
    {
        s_category = category;
        s_lines.clear();
        s_previous = qInstallMessageHandler(&CategoryLines::take);
    }
    // Puts back the handler found at construction, so a test that returns early on a failed check
    // does not leave take() installed.
    ~CategoryLines() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    // The category may be null and is tested before it is compared by content. Each message is
    // passed on whether it matched or not, so the usual test output stays complete.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (context.category && s_category == context.category)
            s_lines << text;
        if (s_previous)
            s_previous(type, context, text);
    }
    // Static because Qt's message handler is a plain function with no argument for an object:
    // take() can reach its state only this way.
    static inline QByteArray s_category;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// A proxy factory of a manager's own: one answer for every request.
class OneProxyFactory : public QNetworkProxyFactory
{
public:
    explicit OneProxyFactory(const QNetworkProxy &proxy) : m_proxy(proxy) {}
    // The query is ignored, so neither host nor scheme nor no_proxy changes the answer. The list
    // has one entry, which leaves no second proxy and no direct connection to fall back on.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &) override { return {m_proxy}; }

private:
    const QNetworkProxy m_proxy;
};

// The proxy user and password, with characters an address would have to escape.
const QByteArray kProxyUser = "proxy user";
// throughTheProxy() also searches the log for both texts and fails if it finds one, so neither may
// be a word that could stand there for another reason.
const QByteArray kProxyPassword = "p@ss:w/rd%";

} // namespace

// Qt Test calls each private slot by itself: a slot ending in _data() fills a table, and the slot
// without the ending then runs once per row and reads it with QFETCH. Tests that fetch build their
// server and manager anew in each run, so no open connection or remembered login carries over from
// one row to the next.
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
    void throughTheProxy_data();
    void throughTheProxy();
    void loginArrivesAsWritten_data();
    void loginArrivesAsWritten();
    void endlessRefusalToTheTunnel_data();
    void endlessRefusalToTheTunnel();
    void tunnelAnswerIsNotTheServers_data();
    void tunnelAnswerIsNotTheServers();
};

void TestSmallDocumentFetch::fetch_data()
{
    QTest::addColumn<TestHttpRoute>("route");
    QTest::addColumn<QByteArray>("expected");
    // Empty: FailureText() must be empty too; "*": some text, whichever it is. A bare literal in a
    // row is stored as a QString, which is why byte arrays are spelled out as QByteArray.
    QTest::addColumn<QString>("failure");

    // Has to equal maxBytes in fetch(): the rows around it test the edge, where 65536 bytes are
    // still accepted and 65537 are refused.
    const qint64 cap = 64 * 1024;
    const QByteArray atCap(cap, 'a');
    QTest::newRow("small document") << TestHttpRoute::fromBody("<a/>") << QByteArray("<a/>") << QString();
    QTest::newRow("exactly at the cap") << TestHttpRoute::fromBody(atCap) << atCap << QString();

    TestHttpRoute declared = TestHttpRoute::fromBody(QByteArray(cap + 1, 'b'));
    QTest::newRow("declared larger than the cap") << declared << QByteArray() << "size limit";

    // No length is announced, so only the closed connection marks the end and the excess can be
    // noticed only by counting what arrives. 1 MiB is 16 times the cap.
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(1024 * 1024, 'c'));
    endless.addHeader("Content-Length", QByteArray());
    endless.closeConnection = true;
    QTest::newRow("body without length past the cap") << endless << QByteArray() << "size limit";

    // Ten bytes do arrive before the stall, yet the expected document is empty: a part of a body
    // is never handed out as the document.
    TestHttpRoute stalled = TestHttpRoute::fromBody(QByteArray(1000, 'd'));
    stalled.stallAfterBytes = 10;
    QTest::newRow("stalls in the body") << stalled << QByteArray() << "time limit";

    TestHttpRoute silent = TestHttpRoute::fromBody("x");
    silent.stallBeforeHeaders = true;
    QTest::newRow("never answers") << silent << QByteArray() << "time limit";

    // One byte every 20 ms never leaves the connection idle for long, so a timer restarted by each
    // arrival would not end it. The limit has to cover the whole request: at 400 ms about 20 of
    // the 2000 bytes have come.
    TestHttpRoute trickle = TestHttpRoute::fromBody(QByteArray(2000, 'e'));
    trickle.trickleBytes = 1;
    trickle.trickleIntervalMs = 20;
    QTest::newRow("trickles past the time limit") << trickle << QByteArray() << "time limit";

    // The body "gone" arrives whole and within both limits, but it belongs to an error answer and
    // must not be read as a document.
    QTest::newRow("error status") << TestHttpRoute::fromBody("gone", 404) << QByteArray() << "*";
}

// Runs one row against a server with that single route. Limits of the request's own are passed in,
// far shorter than the defaults, so that the stalling rows end quickly and show which limit was
// applied.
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
    // QSignalSpy::wait() counts only a signal emitted while it runs. Nothing between the request
    // and the wait may therefore run the event loop, or finished() could pass unseen and the wait
    // would time out.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A stalled server never ends, a trickled answer takes it 40 s: ended by this request's
    // limits, well before the default time limit.
    QVERIFY(finished.wait(20000));
    // Had the request fallen back on the default time limit, the stalled rows would take all of it
    // and miss this check, which allows half.
    QVERIFY2(clock.elapsed() < RvFetch::kDocumentTimeLimitMs / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), expected);
    if (failure == "*")
        QVERIFY(!RvFetch::FailureText(reply).isEmpty());
    else
        QCOMPARE(RvFetch::FailureText(reply), failure);
    delete reply;
}

// Checks the defaults twice: first that they equal the published constants, then that a request
// made without limits of its own follows them when they are changed.
void TestSmallDocumentFetch::defaultLimits()
{
    QCOMPARE(RvFetch::DefaultLimits().maxBytes, RvFetch::kMaxDocumentBytes);
    QCOMPARE(RvFetch::DefaultLimits().timeLimitMs, RvFetch::kDocumentTimeLimitMs);
    TestHttpServer server;
    TestHttpRoute silent = TestHttpRoute::fromBody("x");
    silent.stallBeforeHeaders = true;
    server.setRoute("/doc.xml", silent);
    // 1024 bytes and 200 ms. The route never answers, so only the time limit can end the request,
    // and 200 ms is far inside the 5 s wait below.
    RvFetchControl::SetDefaultLimits({1024, 200});
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    // Put back before the first check that can fail: a failed QVERIFY returns at once and would
    // leave 200 ms as the default for the tests that follow. The request already under way is
    // expected to keep the limits it was started with.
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
    // About 1 KiB on the wire. A harmless size is refused just like the huge one, so the refusal
    // rests on the encoding and not on the amount of data.
    QTest::newRow("gzip under the cap") << TestFiles::gzipOfZeros(1024 * 1024) << qint64(1024 * 1024);
}

// The server answers with gzip although the request asked for "identity". The reply has to be
// refused for its Content-Encoding without being inflated, which the memory and time checks
// confirm.
void TestSmallDocumentFetch::compressedAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, inflatedBytes);
    // Checks the test data itself: over 100 bytes, so it is not empty, and under a hundredth of
    // the inflated size. For 1 MiB that means fewer than 10485 bytes.
    QVERIFY(body.size() > 100 && body.size() < inflatedBytes / 100);

    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(body, 200, "application/xml");
    route.addHeader("Content-Encoding", "gzip");
    server.setRoute("/doc.xml", route);
    RvFetch::BoundedNetworkAccessManager manager;
    // Taken once the body and the route exist, so the memory they needed is already part of the
    // peak and is not counted as growth.
    const qint64 peakBefore = PeakMemoryKiB();
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(60000));
    // Time and memory are read before the checks, so the work of logging and comparing is not
    // counted.
    const qint64 elapsed = clock.elapsed();
    const qint64 growthMiB = (PeakMemoryKiB() - peakBefore) / 1024;
    qInfo("%lld ms, peak memory grew by %lld MiB", elapsed, growthMiB);
    QCOMPARE(server.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    QCOMPARE(RvFetch::FailureText(reply), QString("encoded answer"));
    // Inflating the larger row whole would add about 1024 MiB; 64 leaves room for what Qt
    // allocates on its first requests.
    QVERIFY2(growthMiB < 64, qPrintable(QString::number(growthMiB)));
    QVERIFY2(elapsed < RvFetch::kDocumentTimeLimitMs / 2, qPrintable(QString::number(elapsed)));
    delete reply;
}

void TestSmallDocumentFetch::redirects_data()
{
    QTest::addColumn<QString>("location");   // PORT: the other server's port
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("failure");
    // Requests that reach the second server. 0 in a refused row means the target was never asked,
    // not merely that its answer was dropped.
    QTest::addColumn<int>("otherRequests");

    QTest::newRow("to another port of 127.0.0.1")
        << "http://127.0.0.1:PORT/doc.xml" << QByteArray("<other/>") << QString() << 1;
    // A location without a host is resolved against the address that sent it, so the second server
    // stays unused.
    QTest::newRow("on the same server") << "/here.xml" << QByteArray("<here/>") << QString() << 0;
    // Refused before any request: nothing ever connects to 127.0.0.2.
    QTest::newRow("to 127.0.0.2 over http")
        << "http://127.0.0.2:PORT/doc.xml" << QByteArray() << "redirect refused" << 0;
    QTest::newRow("to a name over http")
        << "http://localhost:PORT/doc.xml" << QByteArray() << "redirect refused" << 0;
    // The wording of the failure is left open here and for the loop. What counts is that no
    // content is returned and that some failure is reported.
    QTest::newRow("to a local file") << "file:///etc/hostname" << QByteArray() << "*" << 0;
    QTest::newRow("in a loop") << "/doc.xml" << QByteArray() << "*" << 0;
}

// Two servers run side by side: the first sends the redirect, the second counts whether it was
// followed there.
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
    // The port is known only once the second server runs, so PORT is filled in here. Locations
    // without the word stay as they are.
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

// Asks the rule directly, without a server, so hosts that do not exist can be used.
void TestSmallDocumentFetch::redirectRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, accepted);
    QCOMPARE(RvFetch::IsAcceptedRedirect(QUrl(from), QUrl(to)), accepted);
}

// Fetches the same address twice, first with a document and then with a redirect behind it. The
// first fetch is needed to read the second: without it, a failed certificate check could pass for
// a refused redirect.
void TestSmallDocumentFetch::httpsDownToHttpRefused()
{
    TestHttpServer tls(TestHttpServer::Transport::Tls);
    QVERIFY(tls.isListening());
    tls.setBody("/doc.xml", "<a/>");
    TestHttpServer plain;
    plain.setBody("/doc.xml", "<plain/>");
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // The default TLS configuration applies to the whole process. The guard puts it back on every
    // way out, including the return from a failed QVERIFY.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(saved); });
    QSslConfiguration trusted = saved;
    trusted.addCaCertificates(QSslCertificate::fromData(TestHttpServer::certificatePem()));
    // Has to stand before the managers make their requests, since a request with no TLS
    // configuration of its own takes the default one.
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
    // A new manager, so the second request cannot use a connection left open by the first.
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
    // No limits are passed to the request below, so the default limits apply, and the server never
    // ends the body by itself.
    TestHttpServer server;
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'e'));
    endless.endlessBody = true;
    server.setRoute("/doc.xml", endless);
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"));
    // Declared before the connection is made, because the lambda writes to it by reference while
    // the event loop runs inside wait().
    qint64 sent = 0;
    // Busy from the moment the answer begins, before the guard has taken anything.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] { sent = server.holdCallerBusy(bound); });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(15000));
    qInfo("sent while busy: %lld bytes", sent);
    // Above 0 shows that the busy phase really took place, since the variable keeps its 0 if
    // metaDataChanged() never came. Below the bound shows that reading stopped while the thread
    // was held.
    QVERIFY2(sent > 0 && sent < bound, qPrintable(QString::number(sent)));
    QCOMPARE(RvFetch::FailureText(reply), QString("size limit"));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    delete reply;
}

// Combines endless bodies with different framings and status codes. Documents and 404 answers end
// with the size limit; 401 and 407 end with Qt's own authentication error, so those rows compare
// with the reply's text.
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
    // Chunk sizes are written in hexadecimal: this is 2^63 - 1, the largest qint64. One byte added
    // to it in a signed 64-bit sum would overflow, and waiting for the whole chunk would never
    // end.
    chunk.chunkSizeLine = "7fffffffffffffff";
    QTest::newRow("one chunk far past the cap") << chunk << false << "size limit";
    QTest::newRow("one chunk far past the cap, thread busy") << chunk << true << "size limit";

    // An error answer's body is read as a document's, held to the same cap.
    TestHttpRoute missing = TestHttpRoute::fromBody(data, 404);
    missing.endlessBody = true;
    QTest::newRow("404, endless body") << missing << false << "size limit";
    // The row above already holds its own copy of the route, so changing the variable affects only
    // the row added next. The loop below uses its route in the same way.
    missing.chunkSizeLine = "7fffffffffffffff";
    QTest::newRow("404, one endless chunk") << missing << false << "size limit";

    for (const int status : {401, 407}) {
        TestHttpRoute challenge = TestHttpRoute::fromBody(data, status);
        // The header makes the answer a challenge that names a login method: WWW-Authenticate
        // belongs to 401, Proxy-Authenticate to 407. No login is set anywhere in this test, so
        // neither can be answered.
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
    // A 64 KiB cap and 10 s. The time limit is long on purpose: an answer that is stopped only by
    // the clock would have sent far more than the bound by then.
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/doc.xml"), {cap, 10000});
    // Deletes the reply on every way out. Declared after the server and the manager, it runs
    // before either of them is destroyed.
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    // Long enough for a reader that keeps the chunk on another thread to pass the bound.
    if (busy)
        connect(reply, &QNetworkReply::metaDataChanged, this, [&] { server.holdCallerBusy(bound, 8000); });
    // The 30 s below have to cover up to 8 s of holding the thread and the 10 s time limit
    // together.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(30000));
    const qint64 sent = server.bodyBytesSent();
    qInfo("server sent %lld bytes", sent);
    QVERIFY2(sent < bound, qPrintable(QString::number(sent)));
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray());
    // Qt's wording of the authentication error is not fixed here: it is enough that FailureText()
    // hands on the reply's own text.
    QCOMPARE(RvFetch::FailureText(reply), failure == "REPLY" ? reply->errorString() : failure);
    if (failure == "REPLY") {
        const int status = route.status;
        QCOMPARE(reply->error(), status == 401 ? QNetworkReply::AuthenticationRequiredError
                                               : QNetworkReply::ProxyAuthenticationRequiredError);
        // The status must still be readable although the body was cut off, so that a caller can
        // tell the two challenges apart.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    }
}

// The buffer is the cap plus one byte, never below 1 and never past the largest qint64.
void TestSmallDocumentFetch::readBufferIsAlwaysBounded_data()
{
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<qint64>("buffer");
    // The extra byte lets an oversized body show itself: with room for exactly 1024 bytes, a full
    // buffer would look the same for a body of 1024 and one of 5000.
    QTest::newRow("a cap") << qint64(1024) << qint64(1025);
    // 0 is no bound at all to Qt.
    QTest::newRow("no bytes") << qint64(0) << qint64(1);
    QTest::newRow("less than none") << qint64(-1) << qint64(1);
    // Adding one still leaves a huge negative number, so the result has to be raised to 1 and not
    // merely checked for 0.
    QTest::newRow("the most negative") << std::numeric_limits<qint64>::min() << qint64(1);
    // There is no room for the extra byte: adding it would overflow, so the value stays as it is.
    QTest::newRow("the largest") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
}

void TestSmallDocumentFetch::readBufferIsAlwaysBounded()
{
    QFETCH(qint64, cap);
    QFETCH(qint64, buffer);
    QCOMPARE(RvFetch::ReadBufferFor(cap), buffer);
}

// Each row names a place to set the proxy, the kind of request, and what has to come of it at the
// proxy and at the client. "passed" and "error" are separate because a request may succeed with
// nothing passed on, as the loopback row does.
void TestSmallDocumentFetch::throughTheProxy_data()
{
    // Where the proxy is set: "env <variable>" (its address, "socks5h" for SOCKS5), "application",
    // "manager", "manager over a dead http_proxy", "manager's factory", "dead https_proxy" (port 1);
    // "none".
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("type");              // QNetworkProxy::ProxyType of the proxy set
    QTest::addColumn<bool>("tls");              // https to the server, else plain http
    QTest::addColumn<bool>("post");
    QTest::addColumn<bool>("required");         // the proxy asks for kProxyUser and kProxyPassword
    QTest::addColumn<bool>("given");            // and the setting carries them
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<QString>("host");          // ONLY: the name only the proxy resolves
    QTest::addColumn<QByteArray>("passed");     // what the proxy passed on; empty: nothing
    QTest::addColumn<int>("error");             // -1: any failure

    // Plain ints, because the columns are declared as int and Qt Test wants a value of exactly the
    // column's type; the enumerators themselves would not match.
    const int http = QNetworkProxy::HttpProxy;
    const int socks = QNetworkProxy::Socks5Proxy;
    const int ok = QNetworkReply::NoError;
    const QString only = QStringLiteral("ONLY");
    // Plain http reaches an HTTP proxy as a request with the full address, https as a CONNECT that
    // names only host and port. SOCKS also gets host and port, whatever the scheme. The test puts
    // in the real name and port before comparing.
    const QByteArray get = "GET http://ONLY:PORT/doc.xml";
    const QByteArray tunnel = "CONNECT ONLY:PORT";
    const QByteArray viaSocks = "SOCKS ONLY:PORT";
    // The values follow the order of the columns: setting, type, tls, post, required, given,
    // noProxy, host, passed, error. Five booleans and ints in a row are easily swapped without a
    // complaint from the compiler.
    QTest::newRow("http_proxy, plain http") << "env http_proxy" << http << false << false << false << false
                                            << QByteArray() << only << get << ok;
    QTest::newRow("http_proxy, a POST") << "env http_proxy" << http << false << true << false << false
                                        << QByteArray() << only << QByteArray("POST http://ONLY:PORT/doc.xml") << ok;
    // Qt takes http_proxy for https when https_proxy is not set.
    QTest::newRow("http_proxy, https tunnelled") << "env http_proxy" << http << true << false << false << false
                                                 << QByteArray() << only << tunnel << ok;
    QTest::newRow("https_proxy") << "env https_proxy" << http << true << false << false << false
                                 << QByteArray() << only << tunnel << ok;
    QTest::newRow("https_proxy, SOCKS5 resolving the name") << "env https_proxy" << socks << true << false << false
                                                            << false << QByteArray() << only << viaSocks << ok;
    QTest::newRow("application proxy, https") << "application" << http << true << false << false << false
                                              << QByteArray() << only << tunnel << ok;
    QTest::newRow("application SOCKS5 proxy, plain http") << "application" << socks << false << false << false
                                                           << false << QByteArray() << only << viaSocks << ok;
    QTest::newRow("manager's proxy, plain http") << "manager" << http << false << false << false << false
                                                 << QByteArray() << only << get << ok;
    // Nothing answers at the address in http_proxy, so the request can succeed only if the
    // manager's proxy is taken first.
    QTest::newRow("manager's proxy before http_proxy") << "manager over a dead http_proxy" << socks << true << false
                                                       << false << false << QByteArray() << only << viaSocks << ok;
    QTest::newRow("manager's proxy factory, https") << "manager's factory" << http << true << false << false << false
                                                    << QByteArray() << only << tunnel << ok;
    QTest::newRow("credentials in https_proxy") << "env https_proxy" << http << true << false << true << true
                                                << QByteArray() << only << tunnel << ok;
    QTest::newRow("credentials, plain http") << "manager" << http << false << true << true << true
                                             << QByteArray() << only << QByteArray("POST http://ONLY:PORT/doc.xml") << ok;
    QTest::newRow("SOCKS5 with user and password") << "manager" << socks << true << false << true << true
                                                   << QByteArray() << only << viaSocks << ok;
    // This row and the two after it refuse in three different ways, a 407 to CONNECT, a 407 to a
    // plain request and a SOCKS5 refusal, but the caller has to see one and the same error.
    QTest::newRow("no credentials: 407 to the tunnel") << "env https_proxy" << http << true << false << true << false
        << QByteArray() << only << QByteArray() << int(QNetworkReply::ProxyAuthenticationRequiredError);
    QTest::newRow("no credentials: 407, plain http") << "env http_proxy" << http << false << false << true << false
        << QByteArray() << only << QByteArray() << int(QNetworkReply::ProxyAuthenticationRequiredError);
    QTest::newRow("no credentials: SOCKS5 refuses") << "application" << socks << true << false << true << false
        << QByteArray() << only << QByteArray() << int(QNetworkReply::ProxyAuthenticationRequiredError);
    QTest::newRow("nothing listens at the proxy's address") << "dead https_proxy" << http << true << false << false
        << false << QByteArray() << only << QByteArray() << int(QNetworkReply::ProxyConnectionRefusedError);
    // As before: only the proxy knows the name.
    QTest::newRow("no proxy") << "none" << http << true << false << false << false << QByteArray() << only
                              << QByteArray() << -1;
    // The list has a space after the comma and an entry that begins with a dot, and both forms
    // have to be understood. The request then goes direct and fails, since only the proxy can
    // resolve the name.
    QTest::newRow("no_proxy names the domain") << "env https_proxy" << http << true << false << false << false
                                               << QByteArray("localhost, .invalid") << only << QByteArray() << -1;
    // no_proxy is the system configuration's: a proxy set in the program applies regardless.
    QTest::newRow("manager's proxy whatever no_proxy says") << "manager" << http << true << false << false << false
                                                            << QByteArray(".invalid") << only << tunnel << ok;
    // This machine's own address never goes through a proxy.
    QTest::newRow("loopback past the manager's proxy") << "manager" << http << true << false << false << false
                                                       << QByteArray() << "127.0.0.1" << QByteArray() << ok;
    // Qt would take this entry, and nothing can carry it out: an error, never a direct request.
    QTest::newRow("a proxy of no kind the transport knows") << "manager's factory" << int(QNetworkProxy::DefaultProxy)
        << true << false << false << false << QByteArray() << only << QByteArray()
        << int(QNetworkReply::UnknownProxyError);
    // No proxy of the list can carry https: an error, as Qt's, never a direct request.
    QTest::newRow("a caching proxy cannot carry https") << "manager" << int(QNetworkProxy::HttpCachingProxy) << true
        << false << false << false << QByteArray() << only << QByteArray() << int(QNetworkReply::ProxyNotFoundError);
}

// Each request goes the way Qt's own manager sends it; the proxy counts what it passed on.
void TestSmallDocumentFetch::throughTheProxy()
{
    // Sets up one way of choosing a proxy, sends one request and compares three accounts of it:
    // what the proxy passed on, what the server received and what the reply reports. The log is
    // checked at the end.
    QFETCH(QString, setting);
    QFETCH(int, type);
    QFETCH(bool, tls);
    QFETCH(bool, post);
    QFETCH(bool, required);
    QFETCH(bool, given);
    QFETCH(QByteArray, noProxy);
    QFETCH(QString, host);
    QFETCH(QByteArray, passed);
    QFETCH(int, error);

    TestHttpServer server(tls ? TestHttpServer::Transport::Tls : TestHttpServer::Transport::Plain);
    QVERIFY(server.isListening());
    server.setBody("/doc.xml", "<a/>");
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    if (required)
        proxy.requireCredentials(kProxyUser, kProxyPassword);
    const QString hostName = host == "ONLY" ? TestProxy::onlyHost() : host;
    const QUrl url = server.urlAt(hostName, "/doc.xml");
    // Turns the row's pattern into the exact text expected: with port 40000, "CONNECT ONLY:PORT"
    // becomes CONNECT, the host name, a colon and 40000.
    passed.replace("ONLY", hostName.toLatin1()).replace("PORT", QByteArray::number(server.port()));

    TestEnvScope env;
    // Without this, proxy variables set on the machine that runs the test would decide the route
    // in rows that set none.
    ClearProxyEnvironment(env);
    // Built for every row but used only when the proxy is set in the program; the rows with an
    // environment variable write an address instead.
    QNetworkProxy configured = proxy.proxy(QNetworkProxy::ProxyType(type));
    if (given) {
        configured.setUser(QString::fromUtf8(kProxyUser));
        configured.setPassword(QString::fromUtf8(kProxyPassword));
    }
    RvFetch::BoundedNetworkAccessManager manager;
    // Empty unless the row asks for an application proxy, which would otherwise apply to the whole
    // process. Its scope ends with the function.
    std::optional<ApplicationProxyScope> application;
    if (setting.startsWith("env ")) {
        const QByteArray scheme = type == QNetworkProxy::Socks5Proxy ? "socks5h" : "http";
        // mid(4) cuts off "env " and leaves the name of the variable: "env https_proxy" gives
        // "https_proxy".
        env.setVariable(setting.mid(4).toLatin1().constData(),
                        given ? proxy.address(scheme, kProxyUser, kProxyPassword) : proxy.address(scheme));
    } else if (setting == "dead https_proxy") {
        env.setVariable("https_proxy", "http://127.0.0.1:1");
    } else if (setting == "application") {
        application.emplace(configured);
    } else if (setting == "manager's factory") {
        // The manager takes ownership of the factory and deletes it, so nothing here may.
        manager.setProxyFactory(new OneProxyFactory(configured));
    } else if (setting.startsWith("manager")) {
        // Reached by "manager" and by "manager over a dead http_proxy". "manager's factory" begins
        // with the same word, so it has to be tested first.
        manager.setProxy(configured);
        if (setting.endsWith("dead http_proxy"))
            env.setVariable("http_proxy", "http://127.0.0.1:1");
    }
    if (!noProxy.isEmpty())
        env.setVariable("no_proxy", noProxy);

    // Has to be in place before the request starts, or the line about the proxy taken could be
    // missed.
    CategoryLines log("rv.fetch.proxy");
    QNetworkReply *reply = nullptr;
    if (post) {
        // GetSmallDocument() only sends a GET, so a POST is put together from its parts: the
        // request is prepared before it is sent, and the reply gets its limits right after.
        QNetworkRequest request(url);
        RvFetch::AskPlainBody(request);
        reply = manager.post(request, QByteArray("answer=42"));
        RvFetch::LimitReply(reply, {64 * 1024, 10000});
    } else {
        reply = RvFetch::GetSmallDocument(&manager, url, {64 * 1024, 10000});
    }
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Ended by its limit at the latest, plus a name lookup that hangs where DNS is unreachable.
    QVERIFY(finished.wait(60000));

    QList<QByteArray> seen;
    for (const TestProxy::Passed &one : proxy.passed()) {
        seen << one.what;
        QCOMPARE(one.withCredentials, given);
    }
    // The whole list is compared, so a second pass through the proxy fails the row just as a
    // missing one does. An empty "passed" demands that the proxy passed on nothing.
    QCOMPARE(seen, passed.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{passed});
    if (error == QNetworkReply::NoError) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray("<a/>"));
        // Exactly one: a request repeated after a refused login must not reach the server twice,
        // which matters most for the POST.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(server.lastRequest().method, QByteArray(post ? "POST" : "GET"));
        if (post)
            QCOMPARE(server.lastRequest().body, QByteArray("answer=42"));
        // Nothing of the proxy's own reaches the server.
        QVERIFY(!server.lastRequest().hasHeader("Proxy-Authorization"));
        if (!passed.isEmpty())
            QVERIFY(proxy.bytesRelayed() > 0);
    } else {
        QVERIFY(reply->error() != QNetworkReply::NoError);
        if (error != -1)
            QCOMPARE(int(reply->error()), error);
        // No failed row may show a request at the server: a proxy that fails or refuses must not
        // lead to a direct attempt.
        QCOMPARE(server.requestCount(), 0);
    }
    if (required && !given)
        QVERIFY(proxy.refusedForCredentials() > 0);
    // The proxy taken is logged by its address, never with its credentials.
    const QString lines = log.lines().join('\n');
    if (!passed.isEmpty())
        QVERIFY2(lines.contains(QStringLiteral("127.0.0.1:%1").arg(proxy.port())), qPrintable(lines));
    // Checked in every row, also where no login is set. The lines are attached so that a failure
    // shows what was logged.
    QVERIFY2(!lines.contains(QString::fromUtf8(kProxyPassword)) && !lines.contains(QString::fromUtf8(kProxyUser)),
             qPrintable(lines));
}

void TestSmallDocumentFetch::loginArrivesAsWritten_data()
{
    // "env <variable>": the address in the environment, the login escaped as a browser would
    // write it; "manager": the manager's proxy with the login as it stands.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");

    const int http = QNetworkProxy::HttpProxy;
    const int socks = QNetworkProxy::Socks5Proxy;
    // "%41" is "A" once decoded, "%2541" is "%41": each is sent as written, decoded once only.
    const QByteArray escaped = "p:w@x%41y";
    QTest::newRow("http_proxy, plain http") << "env http_proxy" << http << false << QByteArray("su") << escaped;
    QTest::newRow("https_proxy, tunnel") << "env https_proxy" << http << true << QByteArray("su") << escaped;
    QTest::newRow("SOCKS5 in https_proxy") << "env https_proxy" << socks << true << QByteArray("su") << QByteArray("a%41b");
    // Decoded once too often, this user would become "s/u", and the proxy would refuse it.
    QTest::newRow("a user with %XX, tunnel") << "env https_proxy" << http << true << QByteArray("s%2Fu") << QByteArray("pw");
    QTest::newRow("manager's proxy, plain http") << "manager" << http << false << QByteArray("su") << escaped;
    // The password ends in a "%" with no digits after it, which is no valid escape. On this path
    // nothing is escaped, so nothing may be decoded either.
    QTest::newRow("manager's SOCKS5 proxy") << "manager" << socks << false << QByteArray("s%41u") << QByteArray("a%41b%");
}

// The proxy gets the user and password exactly as the user gave them.
void TestSmallDocumentFetch::loginArrivesAsWritten()
{
    // The proxy is told to accept exactly this login, so a character changed on the way shows as a
    // refusal and not as a success with the wrong text.
    QFETCH(QString, setting);
    QFETCH(int, type);
    QFETCH(bool, tls);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);

    TestHttpServer server(tls ? TestHttpServer::Transport::Tls : TestHttpServer::Transport::Plain);
    QVERIFY(server.isListening());
    server.setBody("/doc.xml", "<a/>");
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    proxy.requireCredentials(user, password);
    TestEnvScope env;
    ClearProxyEnvironment(env);
    RvFetch::BoundedNetworkAccessManager manager;
    if (setting.startsWith("env ")) {
        const QByteArray scheme = type == QNetworkProxy::Socks5Proxy ? "socks5h" : "http";
        const QByteArray address = proxy.address(scheme, user, password);
        // Checks the test's own address first: decoded once, it has to give the password back. If
        // a later check fails, the escaping done here is then not the cause.
        QCOMPARE(QUrl::fromEncoded(address).password(QUrl::FullyDecoded).toUtf8(), password);
        env.setVariable(setting.mid(4).toLatin1().constData(), address);
    } else {
        QNetworkProxy configured = proxy.proxy(QNetworkProxy::ProxyType(type));
        // QNetworkProxy holds user and password as plain text and not as part of an address, so
        // they go in unescaped.
        configured.setUser(QString::fromUtf8(user));
        configured.setPassword(QString::fromUtf8(password));
        manager.setProxy(configured);
    }
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.urlAt(TestProxy::onlyHost(), "/doc.xml"),
                                                     {64 * 1024, 10000});
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(60000));
    // A tunnel may ask once without a login first (curl learns the proxy's methods so).
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray("<a/>"));
    // Counts only what the proxy let through, so an earlier attempt that was refused does not
    // disturb it.
    QCOMPARE(proxy.passedCount(), 1);
    QVERIFY(proxy.passed().first().withCredentials);
}

void TestSmallDocumentFetch::endlessRefusalToTheTunnel_data()
{
    QTest::addColumn<TestProxy::EndlessBody>("body");
    QTest::addColumn<bool>("given");        // the proxy setting carries a login
    QTest::newRow("endless length") << TestProxy::EndlessBody::Length << false;
    QTest::newRow("endless chunks") << TestProxy::EndlessBody::Chunked << false;
    // A login changes nothing for this proxy, which still answers with the endless 407. The row
    // covers the case where the client has something to try again with.
    QTest::newRow("endless chunks, with a login") << TestProxy::EndlessBody::Chunked << true;
}

// A proxy that answers CONNECT with a 407 whose body never ends, sent faster than it is read:
// the request ends with the proxy's refusal by its time limit, and the thread is free again.
void TestSmallDocumentFetch::endlessRefusalToTheTunnel()
{
    // The refusal comes at once but its body never finishes, so a client that first reads the
    // answer to its end would stay in it for good. Only the time limit can end that.
    QFETCH(TestProxy::EndlessBody, body);
    QFETCH(bool, given);

    TestHttpServer server(TestHttpServer::Transport::Tls);
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    proxy.answerConnectEndlessly(body);
    QNetworkProxy configured = proxy.proxy(QNetworkProxy::HttpProxy);
    if (given) {
        configured.setUser(QString::fromUtf8(kProxyUser));
        configured.setPassword(QString::fromUtf8(kProxyPassword));
    }
    RvFetch::BoundedNetworkAccessManager manager;
    manager.setProxy(configured);
    const int limitMs = 3000;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.urlAt(TestProxy::onlyHost(), "/doc.xml"),
                                                     {64 * 1024, limitMs});
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Far longer than the limit under test, so a request that ends late is reported with its
    // measured time by the next check.
    QVERIFY(finished.wait(60000));
    // Within a second of the limit, with room for a loaded machine; before, never.
    QVERIFY2(clock.elapsed() < limitMs + 2500, qPrintable(QString::number(clock.elapsed())));
    // Although the clock ended it, the reply must name the cause and not the time limit: a user
    // can act on a missing login but not on a timeout.
    QCOMPARE(reply->error(), QNetworkReply::ProxyAuthenticationRequiredError);
    QCOMPARE(reply->errorString(), QString("Proxy requires authentication"));
    QVERIFY(proxy.refusedForCredentials() > 0);
    QCOMPARE(server.requestCount(), 0);
}

void TestSmallDocumentFetch::tunnelAnswerIsNotTheServers_data()
{
    QTest::addColumn<QString>("host");      // ONLY: the name only the proxy resolves
    QTest::addColumn<bool>("tlsServer");    // else the tunnel leads to a plain server
    QTest::addColumn<bool>("required");
    QTest::addColumn<int>("error");
    // The proxy's 404 has to come out as an unknown host and not as a missing document, because
    // the server behind it was never reached.
    QTest::newRow("404: the proxy knows no such name") << "elsewhere.invalid" << true << false
                                                        << int(QNetworkReply::HostNotFoundError);
    QTest::newRow("407: no login") << "ONLY" << true << true << int(QNetworkReply::ProxyAuthenticationRequiredError);
    // The plain server waits for a request's end that never comes: the time limit ends it.
    QTest::newRow("200, then no TLS at the end of the tunnel") << "ONLY" << false << false << -1;
}

// What the proxy answers to CONNECT is the proxy's: no status, header or metaDataChanged() of it
// reaches the reply as if the server had said it.
void TestSmallDocumentFetch::tunnelAnswerIsNotTheServers()
{
    // Each row makes the CONNECT end differently: refused with 404, refused with 407, or accepted
    // with 200 but without TLS behind it. The reply must look the same in all three: an error and
    // no trace of an HTTP answer.
    QFETCH(QString, host);
    QFETCH(bool, tlsServer);
    QFETCH(bool, required);
    QFETCH(int, error);

    TestHttpServer server(tlsServer ? TestHttpServer::Transport::Tls : TestHttpServer::Transport::Plain);
    server.setBody("/doc.xml", "<a/>");
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    if (required)
        proxy.requireCredentials(kProxyUser, kProxyPassword);
    RvFetch::BoundedNetworkAccessManager manager;
    manager.setProxy(proxy.proxy(QNetworkProxy::HttpProxy));
    QUrl url = server.urlAt(host == "ONLY" ? TestProxy::onlyHost() : host, "/doc.xml");
    // The plain server's address starts with http, which would go to the proxy as an ordinary
    // request. With https a tunnel has to be opened first; the port stays the same.
    url.setScheme("https");
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, url, {64 * 1024, 2000});
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    // Connected before the event loop runs, since the proxy's answer arrives early and a later spy
    // could miss the signal it is meant to rule out.
    QSignalSpy meta(reply, &QNetworkReply::metaDataChanged);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(60000));
    QVERIFY(reply->error() != QNetworkReply::NoError);
    if (error != -1)
        QCOMPARE(int(reply->error()), error);
    QCOMPARE(meta.count(), 0);
    // Invalid, not just 0: a caller that asks whether there is a status at all must be told that
    // there is none.
    QVERIFY2(!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid(),
             qPrintable(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString()));
    QVERIFY(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().isEmpty());
    QCOMPARE(reply->rawHeaderList(), QList<QByteArray>());
    // Holds for the plain server too: what reaches it through the tunnel is the start of a TLS
    // handshake, which never becomes an HTTP request.
    QCOMPARE(server.requestCount(), 0);
}

// Supplies main() with an application object, which the event loop and the network classes need.
// The moc output is included below because a class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestSmallDocumentFetch)
#include "tst_smalldocumentfetch.moc"
