/*
 * Drives a network access manager with bounded buffers, headers and time against a test HTTP
 * server, and checks what a caller sees of errors, redirects, certificates and caching. Where the
 * result should equal Qt's, the same request also goes through a plain QNetworkAccessManager and
 * the two outcomes are compared. The usual path is to set up a route, send a GET, let the event
 * loop run until the reply finishes, then look at the reply and at the server's own counters. The
 * server is declared ahead of the manager and the replies, so it outlives both when a test returns
 * early.
 */
#include "BoundedNetworkAccess.h"
#include "FetchControl.h"
#include "SmallDocumentFetch.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Waits for the reply's end; false when it has not come within 15 s.
bool waitForEnd(QNetworkReply *reply)
{
    // A finished reply does not emit the signal again, so a spy attached now would wait out the 15
    // s and report a failure.
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(15000);
}

// The text names its status, so 404 gives "body of 404" and an answer from another row would be
// noticed.
QByteArray bodyOf(int status)
{
    return "body of " + QByteArray::number(status);
}

} // namespace

// Qt Test runs a slot ending in _data first and then its namesake once per row; column names and
// types must match the QFETCH calls.
class TestBoundedNetworkAccess : public QObject
{
    Q_OBJECT
private slots:
    void errorAnswersAsQt_data();
    void errorAnswersAsQt();
    void headerLimitNamed_data();
    void headerLimitNamed();
    void followedRedirectLeavesNothingBehind();
    void defaultHeadersAsQt();
    void unreadReplyEndsAtItsTimeLimit();
    void unsupportedSettingsRefused_data();
    void unsupportedSettingsRefused();
    void unreadReplyHoldsItsBuffer_data();
    void unreadReplyHoldsItsBuffer();
    void certificatesChecked_data();
    void certificatesChecked();
    void endingClosesTheConnection_data();
    void endingClosesTheConnection();
    void cacheOnlyWhenAskedAndOnly200_data();
    void cacheOnlyWhenAskedAndOnly200();
};

void TestBoundedNetworkAccess::errorAnswersAsQt_data()
{
    QTest::addColumn<int>("status");
    for (const int status : {400, 401, 403, 404, 405, 407, 409, 410, 418, 429, 500, 501, 502, 503})
        QTest::addRow("%d", status) << status;
}

// Code, text, status and body of an error answer, as Qt's own transport gives them to the same
// request.
void TestBoundedNetworkAccess::errorAnswersAsQt()
{
    QFETCH(int, status);
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(bodyOf(status), status, "text/plain");
    // HTTP requires a challenge header with 401 and with 407, so both transports are given a
    // complete authentication request to turn down.
    if (status == 401)
        route.addHeader("WWW-Authenticate", "Basic realm=\"x\"");
    if (status == 407)
        route.addHeader("Proxy-Authenticate", "Basic realm=\"x\"");
    server.setRoute("/e", route);

    QNetworkAccessManager qt;
    std::unique_ptr<QNetworkReply> expected(qt.get(QNetworkRequest(server.url("/e"))));
    // Attached right after get(), as is the spy on the other reply, so the two counts compared at
    // the end cover the same span.
    QSignalSpy expectedMeta(expected.get(), &QNetworkReply::metaDataChanged);
    QVERIFY(waitForEnd(expected.get()));
    RvFetch::BoundedNetworkAccessManager bounded;
    std::unique_ptr<QNetworkReply> got(bounded.get(QNetworkRequest(server.url("/e"))));
    QSignalSpy gotMeta(got.get(), &QNetworkReply::metaDataChanged);
    QVERIFY(waitForEnd(got.get()));

    QCOMPARE(got->error(), expected->error());
    // Compared word for word, which works because both requests go to the same URL, and Qt's error
    // text can name it.
    QCOMPARE(got->errorString(), expected->errorString());
    QCOMPARE(got->attribute(QNetworkRequest::HttpStatusCodeAttribute),
             expected->attribute(QNetworkRequest::HttpStatusCodeAttribute));
    QCOMPARE(got->readAll(), expected->readAll());
    // An extra or a missing signal fails here even when the final state of the two replies agrees.
    QCOMPARE(gotMeta.count(), expectedMeta.count());
}

void TestBoundedNetworkAccess::headerLimitNamed_data()
{
    QTest::addColumn<int>("floodLines");
    QTest::addColumn<int>("longLineBytes");
    QTest::addColumn<bool>("refused");
    // 0 leaves the other kind of header out. 8000 lines exceed 65,536 bytes as soon as they
    // average 9 bytes (72,000).
    QTest::newRow("many lines past 64 KiB") << 8000 << 0 << true;
    QTest::newRow("one line of 80 KiB") << 0 << 80 * 1024 << true;
    // Past curl's own line buffer, which names it "Out of memory".
    QTest::newRow("one line of 1 MiB") << 0 << 1024 * 1024 << true;
    // 61,440 bytes, which leaves 4,096 below the limit for the remaining headers.
    QTest::newRow("one line of 60 KiB, kept") << 0 << 60 * 1024 << false;
}

void TestBoundedNetworkAccess::headerLimitNamed()
{
    QFETCH(int, floodLines);
    QFETCH(int, longLineBytes);
    QFETCH(bool, refused);
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody("<a/>");
    route.headerFloodLines = floodLines;
    route.longHeaderBytes = longLineBytes;
    server.setRoute("/h", route);
    RvFetch::BoundedNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/h"))));
    QVERIFY(waitForEnd(reply.get()));
    if (!refused) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // The long value must arrive whole: staying under the limit means neither an error nor a
        // shortened header.
        QCOMPARE(reply->rawHeader("X-Long").size(), longLineBytes);
        return;
    }
    QCOMPARE(reply->error(), QNetworkReply::ProtocolFailure);
    // One text for the refused rows, whether many lines or a single long one passed the limit.
    QCOMPARE(reply->errorString(), QString("Answer headers past the limit of 64 KiB"));
}

// Nothing of the redirect answer (its length of 0, its content encoding, its target) stays on
// the reply of the answer it led to.
void TestBoundedNetworkAccess::followedRedirectLeavesNothingBehind()
{
    TestHttpServer server;
    TestHttpRoute moved = TestHttpRoute::redirect("/to");
    // If this label stayed on the reply, a reader would take the plain document that follows for
    // compressed data.
    moved.addHeader("Content-Encoding", "gzip");
    moved.addHeader("X-Moved", "yes");
    server.setRoute("/from", moved);
    // Without a length: the body ends with the connection.
    TestHttpRoute target = TestHttpRoute::fromBody("<doc/>", 200, "application/xml");
    target.addHeader("Content-Length", QByteArray());
    server.setRoute("/to", target);

    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, server.url("/from"));
    // The caller owns the reply. The guard is declared after the manager, so the reply is deleted
    // first, also when a check returns early.
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
    QVERIFY(waitForEnd(reply));
    QCOMPARE(RvFetch::FailureText(reply), QString());
    QCOMPARE(RvFetch::ReadSmallDocument(reply), QByteArray("<doc/>"));
    QCOMPARE(server.requestCount("/to"), 1);
    QVERIFY(!reply->hasRawHeader("X-Moved"));
    QVERIFY(!reply->hasRawHeader("Content-Encoding"));
    QVERIFY(!reply->hasRawHeader("Content-Length"));
    QVERIFY(!reply->header(QNetworkRequest::ContentLengthHeader).isValid());
    QVERIFY(!reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid());
    QVERIFY(!progress.isEmpty());
    // Six bytes are the length of "<doc/>". The total has to be -1, Qt's value for an unknown
    // size; a length left over from the redirect would show as 0.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(6));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(-1));
}

// The headers Qt's transport adds to a request that names none of them.
void TestBoundedNetworkAccess::defaultHeadersAsQt()
{
    TestHttpServer server;
    server.setBody("/a", "a");
    QNetworkAccessManager qt;
    std::unique_ptr<QNetworkReply> first(qt.get(QNetworkRequest(server.url("/a"))));
    QVERIFY(waitForEnd(first.get()));
    // Kept as a copy, because the bounded manager's request replaces the server's last one.
    const TestHttpRequest expected = server.lastRequest();
    RvFetch::BoundedNetworkAccessManager bounded;
    std::unique_ptr<QNetworkReply> second(bounded.get(QNetworkRequest(server.url("/a"))));
    QVERIFY(waitForEnd(second.get()));
    const TestHttpRequest got = server.lastRequest();
    // Without this, two requests that both lacked the header would compare as equal.
    QVERIFY(!expected.header("Accept-Language").isEmpty());
    for (const QByteArray name : {"Accept-Language", "User-Agent"})
        QCOMPARE(got.header(name), expected.header(name));
    // The suite runs in the C locale and, once more, in a German one.
    const QByteArray language = QLocale::system().name() == QLatin1String("de_DE") ? "de-DE,en,*" : "en,*";
    // Pins the literal value as well, so the test does not rest on agreement with Qt alone.
    QCOMPARE(got.header("Accept-Language"), language);

    // One the request names is sent as it is.
    QNetworkRequest named(server.url("/a"));
    named.setRawHeader("Accept-Language", "fr");
    std::unique_ptr<QNetworkReply> third(bounded.get(named));
    QVERIFY(waitForEnd(third.get()));
    QCOMPARE(server.lastRequest().header("Accept-Language"), QByteArray("fr"));
}

// Nobody reads the reply and nothing else limits it: it ends at the default time limit.
void TestBoundedNetworkAccess::unreadReplyEndsAtItsTimeLimit()
{
    const int limitMs = 1500;
    RvFetchControl::SetDefaultLimits({RvFetch::kMaxDocumentBytes, limitMs});
    // The default limits are set without a manager or reply and would carry over into later tests;
    // the guard puts them back even when a check fails.
    const auto restore = qScopeGuard([] { RvFetchControl::SetDefaultLimits(RvFetch::Limits()); });
    TestHttpServer server;
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'u'));
    endless.endlessBody = true;
    server.setRoute("/u", endless);
    RvFetch::BoundedNetworkAccessManager manager;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/u"))));
    // With nobody reading, this buffer fills and the transfer pauses, so the time limit has to
    // work without new data coming in.
    reply->setReadBufferSize(64 * 1024);
    QVERIFY(waitForEnd(reply.get()));
    // Accepts an end from 1400 ms on: 100 ms are allowed for a timer firing slightly early. The
    // upper bound is the 15 s of waitForEnd.
    QVERIFY2(clock.elapsed() >= limitMs - 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reply->error(), QNetworkReply::TimeoutError);
    QVERIFY(!reply->errorString().isEmpty());
}

void TestBoundedNetworkAccess::unsupportedSettingsRefused_data()
{
    // The key picks a branch in the test. A key without a branch sends an ordinary request, which
    // a row marked false would pass without testing its setting, so keep the two in step.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("refused");
    QTest::newRow("transfer time-out on the request") << "request timeout" << true;
    QTest::newRow("transfer time-out on the manager") << "manager timeout" << true;
    QTest::newRow("redirects followed unless less safe") << "no less safe" << true;
    QTest::newRow("redirects followed on the same origin") << "same origin" << true;
    QTest::newRow("redirects followed by the manager's policy") << "manager policy" << true;
    QTest::newRow("redirects followed by the old attribute") << "follow attribute" << true;
    QTest::newRow("a cookie jar on the manager") << "cookie jar" << true;
    QTest::newRow("certificates not verified") << "verify none" << true;
    QTest::newRow("certificate errors ignored") << "ignore errors" << true;
    QTest::newRow("listed certificate errors ignored") << "ignore listed errors" << true;
    QTest::newRow("manual redirects, carried out") << "manual" << false;
    QTest::newRow("user-verified redirects, carried out") << "user verified" << false;
    // An empty list ignores no error and so leaves certificate checking as it is, unlike the two
    // rows before it.
    QTest::newRow("no certificate error listed, carried out") << "ignore no errors" << false;
}

// Each fails before anything is sent, with its error and a log line.
void TestBoundedNetworkAccess::unsupportedSettingsRefused()
{
    QFETCH(QString, setting);
    QFETCH(bool, refused);
    TestHttpServer server;
    server.setBody("/s", "s");
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkRequest request(server.url("/s"));
    // Qt marks FollowRedirectsAttribute as deprecated, yet callers can still set it, so its
    // refusal is tested with the warning switched off.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (setting == "request timeout")
        request.setTransferTimeout(5000);
    else if (setting == "manager timeout")
        manager.setTransferTimeout(5000);
    else if (setting == "no less safe")
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    else if (setting == "same origin")
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    else if (setting == "manager policy")
        manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    else if (setting == "follow attribute")
        request.setAttribute(QNetworkRequest::FollowRedirectsAttribute, true);
    else if (setting == "cookie jar")
        manager.setCookieJar(new QNetworkCookieJar);
    else if (setting == "manual")
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    else if (setting == "user verified")
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QT_WARNING_POP
    if (setting == "verify none") {
        // The URL is plain http, so no handshake takes place and only the setting itself can cause
        // the refusal.
        QSslConfiguration unchecked = request.sslConfiguration();
        unchecked.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(unchecked);
    }
    if (refused) {
        // Registered before get(), since the warning may come from inside that call. Qt Test also
        // fails the row if the message never appears, which makes this the check of the log line.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Network request refused: .+ is not carried out \\(http://127.0.0.1:\\d+/s\\)$"));
    }
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // These are calls on the reply, so get() has already returned; the refusal must still come
    // before the request reaches the server.
    if (setting == "ignore errors")
        reply->ignoreSslErrors();
    else if (setting == "ignore listed errors")
        reply->ignoreSslErrors({QSslError(QSslError::SelfSignedCertificate)});
    else if (setting == "ignore no errors")
        reply->ignoreSslErrors(QList<QSslError>());
    QVERIFY(waitForEnd(reply.get()));
    if (!refused) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(server.requestCount(), 1);
        return;
    }
    QCOMPARE(reply->error(), QNetworkReply::ProtocolInvalidOperationError);
    QVERIFY2(reply->errorString().contains("not carried out"), qPrintable(reply->errorString()));
    QCOMPARE(server.requestCount(), 0);
}

void TestBoundedNetworkAccess::unreadReplyHoldsItsBuffer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("chunkSizeLine");   // empty: an endless body closed to end it
    QTest::addColumn<int>("error");                   // -1: still running, paused
    // -1 cannot clash with a real result, because QNetworkReply's error codes start at 0 with
    // NoError.
    QTest::newRow("200, endless body") << 200 << QByteArray() << -1;
    QTest::newRow("404, endless body") << 404 << QByteArray() << -1;
    // Chunk sizes are hexadecimal: this is 2^63 - 1, the largest signed 64-bit number, so the
    // chunk never completes and must be passed on or held back piece by piece.
    QTest::newRow("500, one endless chunk") << 500 << QByteArray("7fffffffffffffff") << -1;
    // A challenge's body is kept from the reader: it ends once it passes the buffer.
    QTest::newRow("401, endless body") << 401 << QByteArray() << int(QNetworkReply::AuthenticationRequiredError);
    QTest::newRow("407, one endless chunk")
        << 407 << QByteArray("7fffffffffffffff") << int(QNetworkReply::ProxyAuthenticationRequiredError);
}

// A reply nobody reads holds its read buffer and no more: the transport reads nothing from the
// socket meanwhile, so the server manages to send that and the sockets' buffers (about 1 MB),
// not the hundreds of MB a reader that kept everything takes in within a few seconds.
void TestBoundedNetworkAccess::unreadReplyHoldsItsBuffer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, chunkSizeLine);
    QFETCH(int, error);
    const qint64 buffer = 64 * 1024;
    // 512 times the read buffer: well above what the sockets' own buffers absorb, well below what
    // an unbounded reader would take in.
    const qint64 bound = 32 * 1024 * 1024;
    TestHttpServer server;
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'b'), status);
    endless.endlessBody = true;
    endless.chunkSizeLine = chunkSizeLine;
    server.setRoute("/b", endless);
    RvFetch::BoundedNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/b"))));
    // Set before the event loop runs again, so the limit is in place when the body starts to
    // arrive.
    reply->setReadBufferSize(buffer);
    // Challenge rows must end by themselves although the server never finishes the body; the
    // others must still be running when the wait is over.
    if (error >= 0) {
        QVERIFY(waitForEnd(reply.get()));
        QCOMPARE(int(reply->error()), error);
    } else {
        // Time is the behaviour here: what an unbounded reader takes in over a few seconds.
        QVERIFY(!QTest::qWaitFor([&] { return server.bodyBytesSent() > bound || reply->isFinished(); }, 3000));
        // Allows one buffer's worth beyond the limit, 131,072 bytes in total, for data that
        // arrives in a piece before the pause takes effect.
        QVERIFY2(reply->bytesAvailable() <= 2 * buffer, qPrintable(QString::number(reply->bytesAvailable())));
    }
    qInfo("server sent %lld bytes", server.bodyBytesSent());
    // Applies to the challenge rows too: they have to end before 32 MiB have left the server.
    QVERIFY2(server.bodyBytesSent() < bound, qPrintable(QString::number(server.bodyBytesSent())));
}

void TestBoundedNetworkAccess::certificatesChecked_data()
{
    QTest::addColumn<bool>("trusted");      // the test server's certificate in the request's CA list
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("answered");
    QTest::newRow("untrusted certificate") << false << "127.0.0.1" << false;
    QTest::newRow("trusted through the request's CA list") << true << "127.0.0.1" << true;
    QTest::newRow("trusted, but for another name") << true << "localhost" << false;
}

void TestBoundedNetworkAccess::certificatesChecked()
{
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QFETCH(bool, answered);
    TestHttpServer tls(TestHttpServer::Transport::Tls);
    // Stops here if the TLS server did not start; otherwise the rows would fail later with a
    // connection error that says nothing about certificates.
    QVERIFY(tls.isListening());
    tls.setBody("/c", "<c/>");
    QUrl url = tls.url("/c");
    url.setHost(host);
    QNetworkRequest request(url);
    if (trusted) {
        // Starts from the request's own configuration, so peer verification and the other settings
        // stay; only the CA list is replaced.
        QSslConfiguration configuration = request.sslConfiguration();
        configuration.setCaCertificates(QSslCertificate::fromData(TestHttpServer::certificatePem()));
        request.setSslConfiguration(configuration);
    }
    RvFetch::BoundedNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QVERIFY(waitForEnd(reply.get()));
    if (answered) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("<c/>"));
    } else {
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        // The failed handshake must also keep the request itself, with its path and headers, from
        // reaching the server.
        QCOMPARE(tls.requestCount(), 0);
    }
}

void TestBoundedNetworkAccess::endingClosesTheConnection_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("aborted at the time limit") << "limit";
    QTest::newRow("aborted by the caller") << "abort";
    QTest::newRow("reply deleted") << "delete";
}

// A server that stalls after its headers sees the connection closed as soon as the request ends,
// not when the reply is deleted some time later.
void TestBoundedNetworkAccess::endingClosesTheConnection()
{
    QFETCH(QString, end);
    TestHttpServer server;
    TestHttpRoute stalled = TestHttpRoute::fromBody(QByteArray(1000, 's'));
    // The headers announce a body of which no byte follows, so metaDataChanged comes but finished
    // does not. The 1000 bytes stay under the fetch's limit of 1024, which leaves time as the only
    // limit to hit.
    stalled.stallAfterBytes = 0;
    server.setRoute("/s", stalled);
    RvFetch::BoundedNetworkAccessManager manager;
    // Far longer than the headers take to come, even on a loaded machine.
    QPointer<QNetworkReply> reply = RvFetch::GetSmallDocument(&manager, server.url("/s"), {1024, 5000});
    // The captured QPointer turns null once the reply is gone, so in the row that deletes it the
    // guard deletes a null pointer, which does nothing.
    const auto cleanup = qScopeGuard([reply] { delete reply; });
    QSignalSpy headers(reply.data(), &QNetworkReply::metaDataChanged);
    QVERIFY(headers.wait(15000));
    // Proves there is a connection to close; without it, the later wait for 0 could succeed at
    // once for the wrong reason.
    QCOMPARE(server.openConnectionCount(), 1);
    if (end == "limit")
        QVERIFY(waitForEnd(reply));
    else if (end == "abort")
        reply->abort();
    else
        delete reply;
    // Started after the request has ended, so the 5 s spent waiting for the time limit do not
    // count towards the one second allowed.
    QElapsedTimer clock;
    clock.start();
    // Keeps the event loop running while it polls. The long time-out lets a late close show up as
    // a measured delay in the next check.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, 15000);
    // At once: the second is room for a loaded machine, not for a connection left open.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Asked in this row only: in the row that deletes the reply, the pointer is null by now.
    if (end == "limit")
        QCOMPARE(RvFetch::FailureText(reply), QString("time limit"));
}

void TestBoundedNetworkAccess::cacheOnlyWhenAskedAndOnly200_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("asked");       // the requests prefer the cache
    // 1 means the second GET was answered from the cache, 2 that both went to the server.
    QTest::addColumn<int>("requests");     // that reach the server for two GETs
    QTest::newRow("200, cache preferred") << 200 << true << 1;
    QTest::newRow("200, cache not asked for") << 200 << false << 2;
    // HTTP allows a 206 or a 203 to be cached as well; this manager is expected to store neither,
    // even when the cache is preferred.
    QTest::newRow("206, cache preferred") << 206 << true << 2;
    QTest::newRow("203, cache preferred") << 203 << true << 2;
}

void TestBoundedNetworkAccess::cacheOnlyWhenAskedAndOnly200()
{
    QFETCH(int, status);
    QFETCH(bool, asked);
    QFETCH(int, requests);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TestHttpServer server;
    server.setRoute("/logo.png", TestHttpRoute::fromBody("logo", status, "image/png"));
    RvFetch::BoundedNetworkAccessManager manager;
    // Belongs to the manager, which is declared after the folder, so the cache is gone before its
    // directory is removed.
    auto *cache = new QNetworkDiskCache(&manager);
    cache->setCacheDirectory(folder.path());
    manager.setCache(cache);
    // The first reply is finished, read and destroyed before the second request starts, so a cache
    // entry is complete by the time it is looked up.
    for (int i = 0; i < 2; ++i) {
        QNetworkRequest request(server.url("/logo.png"));
        // Left unset, both requests must reach the server although a cache is installed.
        if (asked)
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QVERIFY(waitForEnd(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // The body has to be the same whether it came from the server or from the cache; only the
        // request count tells them apart.
        QCOMPARE(reply->readAll(), QByteArray("logo"));
    }
    QCOMPARE(server.requestCount("/logo.png"), requests);
}

QTEST_MAIN(TestBoundedNetworkAccess)
#include "tst_boundednetworkaccess.moc"
