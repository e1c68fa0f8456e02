/*
 * Checks the helpers other tests are built on: a local HTTP and TLS server, makers of patterned
 * files, path lookups and a scope that redirects the environment. Most tests start their own
 * server, give it routes, send requests through fetch() and compare the Fetched result with
 * literals or with pattern bytes recomputed for the same offset. Where Qt's client would hide what
 * went over the wire, raw sockets are read through readResponse() or rawExchange() instead. Tests
 * share only the temporary folder, which initTestCase() checks before any of them writes there.
 * QtTest runs each _data function ahead of the test it feeds.
 */
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// What is left of a reply once fetch() has deleted it, so a test can check the values without
// keeping the reply alive.
struct Fetched
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no status line arrived, because an empty attribute converts to 0; the "before
    // headers" row of stall() relies on this.
    int status = 0;
    QByteArray body;
    // Counts readyRead signals, not sends by the server: Qt may merge several arrivals into one
    // signal.
    int readEvents = 0;
    qint64 elapsedMs = 0;
    QUrl finalUrl;
    QList<QNetworkReply::RawHeaderPair> headers;
    // Compares names without regard to case and returns the first match. A missing header and an
    // empty one both give an empty array, which is how the tests check that a header is absent.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers) {
            if (qstricmp(h.first.constData(), name.constData()) == 0)
                return h.second;
        }
        return QByteArray();
    }
};

// Runs one request to its end while the spy's wait keeps the event loop turning. It reports
// failures only through the result, so the caller has to check error or status.
Fetched fetch(QNetworkAccessManager &nam, QNetworkRequest request, const QByteArray &method = "GET",
              const QByteArray &body = QByteArray())
{
    Fetched out;
    QElapsedTimer clock;
    // Started before the request is issued, so a delay on the server's side counts in elapsedMs.
    clock.start();
    // The dedicated calls: a custom "HEAD" would wait for a body, a custom "GET" is retried.
    std::unique_ptr<QNetworkReply> reply(method == "HEAD"  ? nam.head(request)
                                         : method == "GET" ? nam.get(request)
                                                           : nam.sendCustomRequest(request, method, body));
    // No signal can be lost before this connection, since the event loop has not run since the
    // request was made. The captured locals outlive the reply, which is declared after the result
    // and so destroyed first.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        ++out.readEvents;
        out.body += reply->readAll();
    });
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A reply that has already finished will not signal again, and waiting for it would use up the
    // full 15 seconds.
    if (!reply->isFinished())
        finished.wait(15000);
    // Collects bytes no readyRead handler took. An aborted reply, as after a transfer timeout, is
    // closed and can't be read any more.
    if (reply->isOpen())
        out.body += reply->readAll();
    out.elapsedMs = clock.elapsed();
    // When the wait runs out, the reply itself still reports NoError; the substitute keeps an
    // unfinished request from passing as a success.
    out.error = reply->isFinished() ? reply->error() : QNetworkReply::UnknownNetworkError;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // After redirects this is the address of the last hop, not the one requested.
    out.finalUrl = reply->url();
    out.headers = reply->rawHeaderPairs();
    return out;
}

QNetworkRequest rangeRequest(const QUrl &url, const QByteArray &range)
{
    QNetworkRequest r(url);
    // An empty range sends no Range header at all, so the "no range" rows make a plain GET.
    if (!range.isEmpty())
        r.setRawHeader("Range", range);
    return r;
}

// Reads one response from a blocking socket: the head, then Content-Length bytes of body
// (none after HEAD). Bytes of a following response stay in `pending`.
QByteArray readResponse(QTcpSocket &socket, QByteArray &pending, QByteArray *body, bool head = false)
{
    // The 5 seconds limit each wait for more data, not the whole head. A read may also bring in
    // body bytes or the next response.
    while (!pending.contains("\r\n\r\n") && socket.waitForReadyRead(5000))
        pending += socket.readAll();
    // Without a complete head the result is empty, and neither the body nor the collected bytes
    // are changed.
    const int end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return QByteArray();
    const QByteArray headText = pending.left(end);
    // Drops the head and the four bytes of the blank line, so that the body starts at index 0.
    pending.remove(0, end + 4);
    QRegularExpression re("Content-Length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    // After HEAD the header still announces a length, but no such bytes follow, so the length is
    // forced to 0. With no Content-Length the capture is empty and also converts to 0.
    const int length = head ? 0 : re.match(QString::fromLatin1(headText)).captured(1).toInt();
    while (pending.size() < length && socket.waitForReadyRead(5000))
        pending += socket.readAll();
    *body = pending.left(length);
    // Removes this body only. With pipelined answers the next head may already be here, and the
    // next call starts from it.
    pending.remove(0, length);
    return headText;
}

// Sends raw request text and reads until the server closes.
QByteArray rawExchange(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(request);
    QByteArray data;
    // Ends when the server closes or when nothing arrives for 5 seconds; the state checked at the
    // end tells the two apart.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        data += socket.readAll();
    // The closing may be noticed together with the last data, which then still sits in the
    // socket's buffer after the loop.
    data += socket.readAll();
    // The marker text holds no blank line, so a caller looking for the end of the head finds none
    // and its check fails with this text as the message.
    return socket.state() == QAbstractSocket::UnconnectedState ? data : QByteArray("still open");
}

} // namespace

// QtTest runs the private slots in the order they are declared, except for special names such as
// initTestCase, which comes first and stops the other tests if it fails.
class TestTestSupport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void getBodyAndHeaders();
    void tlsMode();
    void headHasNoBody();
    void headerOverrideAndDelay();
    void range_data();
    void range();
    void hugeFileRangeBeyond4GB();
    void ignoreRangeAnswersWholeBody();
    void patternRouteServesVirtualFile();
    void failRangeFromAnswersItsStatus();
    void redirectIsFollowed_data();
    void redirectIsFollowed();
    void errorStatus_data();
    void errorStatus();
    void stall_data();
    void stall();
    void trickleArrivesOverTime();
    void dropAfterBytes_data();
    void dropAfterBytes();
    void requestLog();
    void keepAliveAndBlockingClient();
    void concurrentClients();
    void destroyedWithClientsConnected();
    void envScope();
    void paths();

private:
    // Deleted with its contents when the test object goes. The tests share it, so each uses its
    // own file name.
    QTemporaryDir m_tmp;
};

void TestTestSupport::initTestCase()
{
    QVERIFY(m_tmp.isValid());
}

void TestTestSupport::getBodyAndHeaders()
{
    TestHttpServer server;
    QVERIFY(server.isListening());
    QCOMPARE(server.url("/a?x=1").toString(), QString("http://127.0.0.1:%1/a?x=1").arg(server.port()));
    TestHttpRoute route = TestHttpRoute::fromBody("hello world", 200, "text/plain");
    route.addHeader("X-Test", "yes");
    server.setRoute("/a", route);
    QNetworkAccessManager nam;
    // The route is registered as "/a" while the request adds a query, so this also shows that the
    // query plays no part in finding the route.
    const Fetched f = fetch(nam, QNetworkRequest(server.url("/a?x=1")));
    QCOMPARE(f.error, QNetworkReply::NoError);
    QCOMPARE(f.status, 200);
    QCOMPARE(f.body, QByteArray("hello world"));
    // The route never set a length: 11 is the size of "hello world" as the server counted it.
    QCOMPARE(f.header("Content-Length"), QByteArray("11"));
    QCOMPARE(f.header("Content-Type"), QByteArray("text/plain"));
    QCOMPARE(f.header("X-Test"), QByteArray("yes"));
}

void TestTestSupport::tlsMode()
{
    TestHttpServer server(TestHttpServer::Transport::Tls);
    QVERIFY(server.isListening());
    QVERIFY(server.isTls());
    QCOMPARE(server.urlString("/a"), QString("https://127.0.0.1:%1/a").arg(server.port()));
    // 3 * 1048576 + 5 = 3145733 bytes. The odd size leaves a short last piece for any even chunk
    // size.
    const qint64 size = 3 * 1024 * 1024 + 5;
    server.setRoute("/a", TestHttpRoute::fromPattern(size));
    // Nobody trusts the throw-away certificate ...
    {
        QNetworkAccessManager untrusting;
        QCOMPARE(fetch(untrusting, QNetworkRequest(server.url("/a"))).error, QNetworkReply::SslHandshakeFailedError);
    }

    // ... but a client told to: the whole body, and a range, arrive through TLS. (A manager
    // keeps the TLS set-up of its first connection to a host, so this is another one.)
    QNetworkAccessManager nam;
    const QList<QSslCertificate> ca = QSslCertificate::fromData(TestHttpServer::certificatePem());
    // Checked first, because an unreadable certificate would give an empty list and show up later
    // only as a failed handshake.
    QCOMPARE(ca.size(), 1);
    QNetworkRequest request(server.url("/a"));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Changes only this copy of the configuration, so the process-wide default and the other tests
    // keep their own certificate list.
    ssl.setCaCertificates(ca);
    request.setSslConfiguration(ssl);
    const Fetched whole = fetch(nam, request);
    QCOMPARE(whole.error, QNetworkReply::NoError);
    QCOMPARE(whole.body, TestFiles::patternBytes(0, int(size)));
    // The request keeps its TLS settings. Both ends of a range are included, so 10-19 is ten bytes
    // starting at offset 10.
    request.setRawHeader("Range", "bytes=10-19");
    const Fetched part = fetch(nam, request);
    QCOMPARE(part.status, 206);
    QCOMPARE(part.body, TestFiles::patternBytes(10, 10));
}

void TestTestSupport::headHasNoBody()
{
    TestHttpServer server;
    server.setBody("/a", QByteArray(5000, 'x'));
    QNetworkAccessManager nam;
    const Fetched head = fetch(nam, QNetworkRequest(server.url("/a")), "HEAD");
    QCOMPARE(head.error, QNetworkReply::NoError);
    // HEAD has to announce the length GET would have, although no body follows.
    QCOMPARE(head.header("Content-Length"), QByteArray("5000"));
    QVERIFY(head.body.isEmpty());
    // The same connection still carries a correct answer afterwards.
    const Fetched get = fetch(nam, QNetworkRequest(server.url("/a")));
    QCOMPARE(get.body.size(), 5000);
    // One connection for both requests: if body bytes had followed the HEAD answer, the GET on the
    // same connection would have been misread.
    QCOMPARE(server.connectionCount(), 1);
}

void TestTestSupport::headerOverrideAndDelay()
{
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody("no length, ends at close");
    route.addHeader("Content-Length", QByteArray()); // removed: the close ends the body
    // The lower-case name must replace the route's own type, whatever the case of the letters.
    route.addHeader("content-type", "text/x-test");
    route.delayMs = 150;
    server.setRoute("/o", route);
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, QNetworkRequest(server.url("/o")));
    QCOMPARE(f.error, QNetworkReply::NoError);
    QCOMPARE(f.body, QByteArray("no length, ends at close"));
    QVERIFY(f.header("Content-Length").isEmpty());
    QCOMPARE(f.header("Content-Type"), QByteArray("text/x-test"));
    // With no length, only the closing connection can tell the client where the body ends, so the
    // answer must announce it.
    QCOMPARE(f.header("Connection"), QByteArray("close"));
    // Ten milliseconds below the route's delay of 150, since timers may fire slightly early.
    QVERIFY2(f.elapsedMs >= 140, qPrintable(QString::number(f.elapsedMs)));
}

void TestTestSupport::range_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("contentRange");
    // The body is 1000 pattern bytes.
    for (bool file : {false, true}) {
        const char *src = file ? "file: " : "body: ";
        // Starts a row with its source in the name and in the first column, then returns it so
        // that the caller streams in the remaining five columns.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QString(src) + name)) << file; };
        row("no range") << QByteArray() << 200 << qint64(0) << 1000 << QByteArray();
        row("a-b") << QByteArray("bytes=10-19") << 206 << qint64(10) << 10 << QByteArray("bytes 10-19/1000");
        row("a-") << QByteArray("bytes=990-") << 206 << qint64(990) << 10 << QByteArray("bytes 990-999/1000");
        // A suffix range counts from the end: 1000 - 7 = 993, so bytes 993 to 999.
        row("-n") << QByteArray("bytes=-7") << 206 << qint64(993) << 7 << QByteArray("bytes 993-999/1000");
        // The last valid offset is 999, so 995-5000 becomes 995-999, five bytes, and is still a
        // 206.
        row("end past size is clamped") << QByteArray("bytes=995-5000") << 206 << qint64(995) << 5
                                        << QByteArray("bytes 995-999/1000");
        // Offsets run from 0 to 999, so a start at 1000 selects nothing. The 416 answer names the
        // size in place of a range.
        row("start at size") << QByteArray("bytes=1000-") << 416 << qint64(0) << 0 << QByteArray("bytes */1000");
        row("empty suffix") << QByteArray("bytes=-0") << 416 << qint64(0) << 0 << QByteArray("bytes */1000");
        // A header that cannot be parsed counts as no header: the whole body with 200, not an
        // error.
        row("malformed is ignored") << QByteArray("bytes=x-3") << 200 << qint64(0) << 1000 << QByteArray();
    }
}

void TestTestSupport::range()
{
    QFETCH(bool, fromFile);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qint64, offset);
    QFETCH(int, length);
    QFETCH(QByteArray, contentRange);
    TestHttpServer server;
    if (fromFile) {
        const QString path = m_tmp.filePath("range.bin");
        QVERIFY(TestFiles::makeFileOfSize(path, 1000));
        server.setFile("/f", path);
    } else {
        server.setBody("/f", TestFiles::patternBytes(0, 1000));
    }
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, rangeRequest(server.url("/f"), range));
    QCOMPARE(f.status, status);
    QCOMPARE(f.header("Content-Range"), contentRange);
    QCOMPARE(f.header("Content-Length").toInt(), length);
    // Pattern bytes depend on their position, so a wrong start shows up even when the length is
    // right. For the 416 rows the length is 0 and the body must be empty.
    QCOMPARE(f.body, TestFiles::patternBytes(offset, length));
    QCOMPARE(server.lastRequest().header("range"), range);
}

void TestTestSupport::hugeFileRangeBeyond4GB()
{
    const QString path = m_tmp.filePath("huge.bin");
    // 5368709120 bytes, above the 4294967296 where a 32-bit offset would wrap around.
    const qint64 size = 5LL * 1024 * 1024 * 1024;
    if (!TestFiles::makeFileOfSize(path, size, TestFiles::Fill::Sparse))
        QSKIP("no sparse file of 5 GB here");
    // A patterned tail shows the offset is right past 4 GB.
    {
        // The inner block closes the file, which flushes the tail to disk before the server reads
        // it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(size - 16));
        f.write(TestFiles::patternBytes(size - 16, 16));
    }
    TestHttpServer server;
    server.setFile("/huge", path);
    QNetworkAccessManager nam;
    // HEAD checks the full size without moving 5 GB.
    const Fetched head = fetch(nam, QNetworkRequest(server.url("/huge")), "HEAD");
    QCOMPARE(head.header("Content-Length"), QByteArray::number(size));
    // Asks for "bytes=5368709104-", which leaves exactly the 16 patterned bytes up to offset
    // 5368709119.
    const Fetched tail = fetch(nam, rangeRequest(server.url("/huge"), "bytes=" + QByteArray::number(size - 16) + '-'));
    QCOMPARE(tail.status, 206);
    QCOMPARE(tail.header("Content-Range"), "bytes " + QByteArray::number(size - 16) + '-'
                                               + QByteArray::number(size - 1) + '/' + QByteArray::number(size));
    QCOMPARE(tail.body, TestFiles::patternBytes(size - 16, 16));
}

void TestTestSupport::ignoreRangeAnswersWholeBody()
{
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody("0123456789");
    // Makes the route act like a server without range support: it answers 200 with everything and
    // does not advertise Accept-Ranges either.
    route.ignoreRange = true;
    server.setRoute("/r", route);
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, rangeRequest(server.url("/r"), "bytes=5-"));
    QCOMPARE(f.status, 200);
    QCOMPARE(f.body, QByteArray("0123456789"));
    QVERIFY(f.header("Content-Range").isEmpty());
    QVERIFY(f.header("Accept-Ranges").isEmpty());
}

void TestTestSupport::patternRouteServesVirtualFile()
{
    // 6442450947 bytes that no file backs; the expected tail can be computed from its offset
    // alone.
    const qint64 size = 6LL * 1024 * 1024 * 1024 + 3;
    TestHttpServer server;
    server.setRoute("/v", TestHttpRoute::fromPattern(size));
    QNetworkAccessManager nam;
    const Fetched head = fetch(nam, QNetworkRequest(server.url("/v")), "HEAD");
    QCOMPARE(head.header("Content-Length"), QByteArray::number(size));
    const Fetched tail = fetch(nam, rangeRequest(server.url("/v"), "bytes=" + QByteArray::number(size - 100) + "-"));
    QCOMPARE(tail.status, 206);
    QCOMPARE(tail.body, TestFiles::patternBytes(size - 100, 100));
    // "/v0" begins with the registered "/v", so the 404 shows that paths are matched whole, not by
    // prefix.
    const Fetched small = fetch(nam, QNetworkRequest(server.url("/v0")));
    QCOMPARE(small.status, 404);
}

void TestTestSupport::failRangeFromAnswersItsStatus()
{
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody("0123456789");
    route.failRangeFrom = 5;
    route.failRangeStatus = 500;
    server.setRoute("/r", route);
    QNetworkAccessManager nam;
    QCOMPARE(fetch(nam, rangeRequest(server.url("/r"), "bytes=5-")).status, 500);
    // The start of the range decides: 4-6 covers bytes 5 and 6 too, but starts below failRangeFrom
    // and is served normally.
    const Fetched other = fetch(nam, rangeRequest(server.url("/r"), "bytes=4-6"));
    QCOMPARE(other.status, 206);
    QCOMPARE(other.body, QByteArray("456"));
}

void TestTestSupport::redirectIsFollowed_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("301") << 301;
    QTest::newRow("302") << 302;
    QTest::newRow("307") << 307;
}

void TestTestSupport::redirectIsFollowed()
{
    QFETCH(int, status);
    TestHttpServer server;
    server.setRedirect("/old", "/new", status);
    server.setBody("/new", "moved here");
    QNetworkAccessManager nam;
    QNetworkRequest request(server.url("/old"));
    // Set explicitly because Qt 5 does not follow redirects by default; fetch() would then return
    // the redirect itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const Fetched f = fetch(nam, request);
    QCOMPARE(f.error, QNetworkReply::NoError);
    QCOMPARE(f.body, QByteArray("moved here"));
    QCOMPARE(f.finalUrl, server.url("/new"));
    // Not exactly one: under load Qt's client sometimes sends the redirected GET twice.
    QVERIFY(server.requestCount("/old") >= 1);
    QCOMPARE(server.requestCount("/new"), 1);
}

void TestTestSupport::errorStatus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    // No route is registered for this path, while "/gone" is a route that answers 404; the client
    // must see the same in both cases.
    QTest::newRow("unknown path") << "/nothing" << 404 << QNetworkReply::ContentNotFoundError;
    QTest::newRow("route 404") << "/gone" << 404 << QNetworkReply::ContentNotFoundError;
    QTest::newRow("route 500") << "/broken" << 500 << QNetworkReply::InternalServerError;
    QTest::newRow("route 503") << "/busy" << 503 << QNetworkReply::ServiceUnavailableError;
}

void TestTestSupport::errorStatus()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QNetworkReply::NetworkError, error);
    TestHttpServer server;
    server.setBody("/gone", "gone", 404);
    server.setBody("/broken", "broken", 500);
    server.setBody("/busy", "busy", 503);
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, QNetworkRequest(server.url(path)));
    QCOMPARE(f.status, status);
    QCOMPARE(f.error, error);
}

void TestTestSupport::stall_data()
{
    QTest::addColumn<bool>("beforeHeaders");
    QTest::addColumn<int>("bytesBeforeStall");
    QTest::newRow("before headers") << true << 0;
    QTest::newRow("after headers") << false << 0;
    QTest::newRow("mid body") << false << 100;
}

void TestTestSupport::stall()
{
    QFETCH(bool, beforeHeaders);
    QFETCH(int, bytesBeforeStall);
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(TestFiles::patternBytes(0, 1000));
    route.stallBeforeHeaders = beforeHeaders;
    route.stallAfterBytes = bytesBeforeStall;
    server.setRoute("/s", route);
    QNetworkAccessManager nam;
    QNetworkRequest request(server.url("/s"));
    // The server never completes this answer. The client gives up after 300 ms without progress,
    // well before the 15 second wait in fetch() runs out.
    request.setTransferTimeout(300);
    const Fetched f = fetch(nam, request);
    QVERIFY(f.error != QNetworkReply::NoError);
    // Status 0 means not even the status line came; in the other rows the head arrived before the
    // stall.
    QCOMPARE(f.status, beforeHeaders ? 0 : 200);
    // Bytes sent before the stall must still reach the client: none in the first two rows, 100 in
    // "mid body".
    QCOMPARE(f.body, TestFiles::patternBytes(0, bytesBeforeStall));
    QCOMPARE(server.requestCount("/s"), 1);
}

void TestTestSupport::trickleArrivesOverTime()
{
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(TestFiles::patternBytes(0, 40));
    // 40 bytes in pieces of 8 make five ticks, about 200 ms in all.
    route.trickleBytes = 8;
    route.trickleIntervalMs = 40;
    server.setRoute("/t", route);
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, QNetworkRequest(server.url("/t")));
    QCOMPARE(f.error, QNetworkReply::NoError);
    QCOMPARE(f.body, TestFiles::patternBytes(0, 40));
    // Fewer than the five pieces sent, because the client may merge neighbouring ones; a body sent
    // at once would not give three.
    QVERIFY2(f.readEvents >= 3, qPrintable(QString::number(f.readEvents)));
    // Five ticks of 40 ms; timers may fire a little early, never much.
    QVERIFY2(f.elapsedMs >= 150, qPrintable(QString::number(f.elapsedMs)));
}

void TestTestSupport::dropAfterBytes_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dropAfter");
    QTest::newRow("small body") << false << 1000 << 100;
    QTest::newRow("nothing of the body") << false << 1000 << 0;
    // 700001 is odd and well inside the file, so the cut falls within a chunk of any even size.
    QTest::newRow("file, several chunks") << true << 2000000 << 700001;
}

void TestTestSupport::dropAfterBytes()
{
    QFETCH(bool, fromFile);
    QFETCH(int, size);
    QFETCH(int, dropAfter);
    TestHttpServer server;
    TestHttpRoute route;
    if (fromFile) {
        const QString path = m_tmp.filePath("drop.bin");
        QVERIFY(TestFiles::makeFileOfSize(path, size));
        route = TestHttpRoute::fromFile(path);
    } else {
        route = TestHttpRoute::fromBody(TestFiles::patternBytes(0, size));
    }
    route.dropAfterBytes = dropAfter;
    server.setRoute("/d", route);
    // A raw client sees exactly what was sent: the full length announced, then N bytes and the close.
    const QByteArray data = rawExchange(server.port(), "GET /d HTTP/1.1\r\nHost: x\r\n\r\n");
    const int end = data.indexOf("\r\n\r\n");
    // Also fails when rawExchange() returned nothing or its marker text, and then prints the start
    // of what came.
    QVERIFY2(end > 0, data.left(200).constData());
    QVERIFY(data.left(end).contains("Content-Length: " + QByteArray::number(size)));
    // What remains after the head and the four bytes of the blank line is the body actually sent.
    QCOMPARE(data.size() - end - 4, dropAfter);
    QVERIFY(data.mid(end + 4) == TestFiles::patternBytes(0, dropAfter));
    if (fromFile)
        return;
    // Qt's client retries or, with megabytes in flight, may even report success: small bodies only.
    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, QNetworkRequest(server.url("/d")));
    // The announced length was not reached when the connection closed, so Qt reports an error but
    // keeps the bytes it got.
    QCOMPARE(f.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(f.body, TestFiles::patternBytes(0, dropAfter));
}

void TestTestSupport::requestLog()
{
    TestHttpServer server;
    server.setBody("/log", "ok");
    QSignalSpy seen(&server, &TestHttpServer::requestReceived);
    QNetworkAccessManager nam;
    QNetworkRequest get(server.url("/log?q=1"));
    get.setRawHeader("Range", "bytes=0-0");
    get.setRawHeader("X-Custom", "abc");
    fetch(nam, get);
    QNetworkRequest post(server.url("/log"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    fetch(nam, post, "POST", "{\"a\":1}");

    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(server.requestCount("/log"), 2);
    const QList<TestHttpRequest> log = server.requests();
    QCOMPARE(log.at(0).method, QByteArray("GET"));
    // The target keeps the query as sent, while the path is cut before the "?"; routes and
    // requestCount() go by the path.
    QCOMPARE(log.at(0).target, QByteArray("/log?q=1"));
    QCOMPARE(log.at(0).path, QByteArray("/log"));
    QCOMPARE(log.at(0).header("range"), QByteArray("bytes=0-0"));
    QCOMPARE(log.at(0).header("X-CUSTOM"), QByteArray("abc"));
    QVERIFY(!log.at(0).hasHeader("X-Missing"));
    QCOMPARE(log.at(1).method, QByteArray("POST"));
    QCOMPARE(log.at(1).body, QByteArray("{\"a\":1}"));
    QCOMPARE(log.at(1).header("Content-Type"), QByteArray("application/json"));
    // The same connection number for both shows that the POST reused the connection the GET had
    // left open.
    QCOMPARE(log.at(1).connection, log.at(0).connection);

    // Retried because signals from the server's thread are delivered through this thread's event
    // loop and can lag behind the log.
    QTRY_COMPARE(seen.count(), 2);
    QCOMPARE(seen.at(1).at(0).toByteArray(), QByteArray("POST"));
    QCOMPARE(seen.at(0).at(1).toByteArray(), QByteArray("/log?q=1"));

    server.clearRequests();
    QCOMPARE(server.requestCount(), 0);
    // With an empty log lastRequest() gives a blank request, so callers need no check beforehand.
    QCOMPARE(server.lastRequest().method, QByteArray());
}

// The test thread blocks in every call below; only a server in its own thread can answer.
void TestTestSupport::keepAliveAndBlockingClient()
{
    TestHttpServer server;
    server.setBody("/k", "keep");
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    // Two pipelined requests, then one that asks to close.
    socket.write("GET /k HTTP/1.1\r\nHost: x\r\n\r\nHEAD /k HTTP/1.1\r\nHost: x\r\n\r\n");
    // The leftover buffer must be carried from call to call, since one read may hold parts of both
    // pipelined answers.
    QByteArray body, pending;
    QByteArray head = readResponse(socket, pending, &body);
    QVERIFY2(head.startsWith("HTTP/1.1 200 OK"), head.constData());
    QVERIFY(!head.contains("Connection: close"));
    QCOMPARE(body, QByteArray("keep"));
    // The flag tells readResponse() that no body follows. Without it the call would wait 5 seconds
    // for the 4 announced bytes.
    head = readResponse(socket, pending, &body, true);
    QVERIFY2(head.contains("Content-Length: 4"), head.constData());
    QVERIFY(body.isEmpty());
    // Nothing is left over, so the server sent no body after the HEAD answer.
    QVERIFY(pending.isEmpty());
    socket.write("GET /k HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    head = readResponse(socket, pending, &body);
    QVERIFY(head.contains("Connection: close"));
    QCOMPARE(body, QByteArray("keep"));
    // The close may already have been noticed while reading; waitForDisconnected() returns false
    // on a socket that is no longer connected.
    QVERIFY(socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(5000));
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(server.requestCount(), 3);

    // A request the server cannot parse is refused, not waited on.
    QTcpSocket bad;
    bad.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(bad.waitForConnected(5000));
    bad.write("NONSENSE\r\n\r\n");
    // A different socket follows, so bytes kept from the first one must not be put in front of its
    // answer.
    pending.clear();
    head = readResponse(bad, pending, &body);
    QVERIFY2(head.startsWith("HTTP/1.1 400"), head.constData());
}

void TestTestSupport::concurrentClients()
{
    TestHttpServer server;
    // Three seconds an answer: far longer than starting the clients, however busy the machine.
    TestHttpRoute route = TestHttpRoute::fromBody("0123456789");
    route.trickleBytes = 1;
    // Ten bytes, one every 300 ms, make the answer about three seconds long.
    route.trickleIntervalMs = 300;
    server.setRoute("/c", route);
    const int clients = 8;
    // Declared before the replies so that it is destroyed after them. A manager is the parent of
    // its replies and would otherwise delete them while the pointers below still own them.
    std::vector<std::unique_ptr<QNetworkAccessManager>> nams;
    std::vector<std::unique_ptr<QNetworkReply>> replies;
    QElapsedTimer clock;
    clock.start();
    // -1 stands for "not yet", because 0 ms is a valid time.
    QVector<qint64> firstByte(clients, -1), done(clients, -1);
    QVector<QByteArray> bodies(clients);
    for (int i = 0; i < clients; ++i) {
        // One manager for each client, since a single one opens at most six connections to a host
        // and would queue the other two.
        nams.emplace_back(new QNetworkAccessManager);
        replies.emplace_back(nams.back()->get(QNetworkRequest(server.url("/c"))));
        QNetworkReply *reply = replies.back().get();
        connect(reply, &QNetworkReply::readyRead, this, [&, i, reply] {
            if (firstByte[i] < 0)
                firstByte[i] = clock.elapsed();
            bodies[i] += reply->readAll();
        });
        connect(reply, &QNetworkReply::finished, this, [&, i] { done[i] = clock.elapsed(); });
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(done.cbegin(), done.cend(), [](qint64 t) { return t >= 0; }), 30000);
    for (int i = 0; i < clients; ++i) {
        QCOMPARE(replies[i]->error(), QNetworkReply::NoError);
        // Adds whatever was still unread in the reply to what the handler had gathered.
        QCOMPARE(bodies[i] + replies[i]->readAll(), QByteArray("0123456789"));
    }
    // Served side by side: every client had data before the first one was complete.
    const qint64 lastFirstByte = *std::max_element(firstByte.cbegin(), firstByte.cend());
    const qint64 firstDone = *std::min_element(done.cbegin(), done.cend());
    // A server taking clients one by one would give the last its first byte only after the first
    // had finished, so the order of these two times shows overlap.
    QVERIFY2(lastFirstByte < firstDone, qPrintable(QString("%1 %2").arg(lastFirstByte).arg(firstDone)));
    QCOMPARE(server.connectionCount(), clients);
}

void TestTestSupport::destroyedWithClientsConnected()
{
    // The clients live outside the inner block, so the server is destroyed while all three are
    // still connected.
    QNetworkAccessManager nam;
    QTcpSocket idle;
    std::unique_ptr<QNetworkReply> stalled, trickling;
    {
        TestHttpServer server;
        TestHttpRoute stall = TestHttpRoute::fromBody("never");
        stall.stallBeforeHeaders = true;
        server.setRoute("/stall", stall);
        TestHttpRoute trickle = TestHttpRoute::fromBody(QByteArray(1000, 't'));
        trickle.trickleBytes = 1;
        // 1000 bytes at 10 ms each take about ten seconds, so this answer is still under way when
        // the block ends.
        trickle.trickleIntervalMs = 10;
        server.setRoute("/trickle", trickle);
        idle.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(idle.waitForConnected(5000));
        stalled.reset(nam.get(QNetworkRequest(server.url("/stall"))));
        trickling.reset(nam.get(QNetworkRequest(server.url("/trickle"))));
        QTRY_COMPARE(server.requestCount(), 2);
        // Makes sure the body has begun, so that the server goes away in the middle of sending it.
        QTRY_VERIFY(trickling->bytesAvailable() > 0);
        // The idle socket, the stalled request and the trickling one.
        QCOMPARE(server.openConnectionCount(), 3);
    }
    // Destroying the server must end both requests with an error; a connection left open would
    // keep them waiting.
    QTRY_VERIFY(stalled->isFinished());
    QTRY_VERIFY(trickling->isFinished());
    QVERIFY(stalled->error() != QNetworkReply::NoError);
    QVERIFY(trickling->error() != QNetworkReply::NoError);
    QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
}

void TestTestSupport::envScope()
{
    const QByteArray home = qgetenv("HOME");
    // Kept apart from the value, because qgetenv() returns an empty array both for an unset
    // variable and for an empty one.
    const bool dataWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString cwd = QDir::currentPath();
    QString configDir;
    {
        TestEnvScope scope;
        configDir = scope.configDir();
        QCOMPARE(qgetenv("HOME"), scope.home().toUtf8());
        QCOMPARE(qgetenv("XDG_CONFIG_HOME"), scope.configDir().toUtf8());
        // The current directory is reported with symbolic links resolved, so the expected path has
        // to be resolved too.
        QCOMPARE(QDir::currentPath(), QDir(scope.workDir()).canonicalPath());
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), scope.configDir());
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(scope.home()));
        QSettings settings("TestOrg", "TestApp");
        settings.setValue("k", 1);
        // Writes the settings out now; otherwise the file might not exist yet when it is looked
        // for below.
        settings.sync();
        QVERIFY2(settings.fileName().startsWith(scope.configDir()), qPrintable(settings.fileName()));
        QVERIFY(QFile::exists(settings.fileName()));
    }
    QCOMPARE(qgetenv("HOME"), home);
    QCOMPARE(qEnvironmentVariableIsSet("XDG_DATA_HOME"), dataWasSet);
    QCOMPARE(QDir::currentPath(), cwd);
    // The folder must be gone once the scope ends, which is why its path was kept outside the
    // block.
    QVERIFY(!QDir(configDir).exists());
    // A second scope gets fresh settings, not the first one's folder.
    TestEnvScope again;
    // The same organisation and application names as before, so a value left from the first scope
    // would show up as "k".
    QSettings settings("TestOrg", "TestApp");
    QVERIFY(settings.fileName().startsWith(again.configDir()));
    QVERIFY(!settings.contains("k"));
}

void TestTestSupport::paths()
{
    // A file known to be in the source tree shows that the folder is the right one and not merely
    // some existing path.
    QVERIFY(QFile::exists(TestPaths::sourceDir() + "/tests/support/TestHttpServer.h"));
    QVERIFY(!TestPaths::stageDir().isEmpty());
    const QString path = m_tmp.filePath("pattern.bin");
    QVERIFY(TestFiles::makeFileOfSize(path, 3000000));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), qint64(3000000));
    // Ten bytes before the end, so readAll() returns exactly the last ten and shows that the
    // pattern runs to the end of the file.
    QVERIFY(f.seek(2999990));
    QCOMPARE(f.readAll(), TestFiles::patternBytes(2999990, 10));
}

// Creates the application object that the network classes need for their event loop, then runs the
// slots. The include after it brings in the generated meta-object code for a class declared in a
// .cpp file.
QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
