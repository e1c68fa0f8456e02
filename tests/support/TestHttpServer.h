#pragma once
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QSslCertificate>
#include <QUrl>
#include <memory>

class QThread;
struct TestHttpServerState;
class TestHttpServerWorker;

using TestHttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// What the server answers on one path. Copied when a request arrives, so changing a route never
// affects an answer already under way.
struct TestHttpRoute
{
    int status = 200;
    QByteArray body;
    QString filePath;                   // when set, the body is streamed from this file instead
    // When 0 or more, the body is a file of this many bytes made of TestFiles::patternBytes,
    // generated as it is sent (a file of many GB that needs no disk).
    qint64 virtualSize = -1;
    QByteArray contentType = "application/octet-stream";
    // Added after the server's own headers; one with the same name replaces the server's,
    // an empty value removes it (no "Content-Length" gives a body delimited by closing).
    TestHttpHeaders headers;
    bool ignoreRange = false;           // answer 200 with the whole body even to a Range request
    // A Range request whose first byte is this one is answered with failRangeStatus, no body.
    qint64 failRangeFrom = -1;
    int failRangeStatus = 503;
    bool closeConnection = false;       // send "Connection: close" and close after the answer
    int delayMs = 0;                    // wait this long before sending the headers
    bool stallBeforeHeaders = false;    // read the request, then send nothing until the server stops
    qint64 stallAfterBytes = -1;        // send headers and this many body bytes, then nothing more
    qint64 dropAfterBytes = -1;         // send headers and this many body bytes, then close
    int trickleBytes = 0;               // send the body this many bytes ...
    int trickleIntervalMs = 0;          // ... every this many milliseconds
    int headerFloodLines = 0;           // send this many extra "X-Flood-<n>: 0" header lines first
    int longHeaderBytes = 0;            // then one "X-Long: aaa..." header line this many bytes long
    bool endlessBody = false;           // repeat the body without end and without a length
    // With endlessBody: sent chunked, as one chunk whose size line is this (e.g. "7fffffffffffffff").
    QByteArray chunkSizeLine;

    void addHeader(const QByteArray &name, const QByteArray &value);

    static TestHttpRoute fromBody(const QByteArray &body, int status = 200,
                                  const QByteArray &contentType = "application/octet-stream");
    static TestHttpRoute fromFile(const QString &filePath, int status = 200,
                                  const QByteArray &contentType = "application/octet-stream");
    // location is sent verbatim: use TestHttpServer::urlString() for an absolute one.
    static TestHttpRoute fromPattern(qint64 virtualSize, int status = 200);
    static TestHttpRoute redirect(const QByteArray &location, int status = 302);
};
Q_DECLARE_METATYPE(TestHttpRoute)

// One request as the server received it.
struct TestHttpRequest
{
    QByteArray method;
    QByteArray target;                  // as sent, with the query
    QByteArray path;                    // target without the query
    QByteArray version;                 // "HTTP/1.1"
    TestHttpHeaders headers;            // in order, names as sent
    QByteArray body;
    int connection = 0;                 // 1 for the first connection accepted, 2 for the next ...

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
    bool hasHeader(const QByteArray &name) const;
};

// An HTTP/1.1 server on 127.0.0.1 with an ephemeral port, served from its own thread, so a test
// may block its own thread in a synchronous client and still be answered. Every member is
// thread-safe. Unknown paths answer 404.
//
// In TLS mode it speaks HTTPS with a certificate for 127.0.0.1 (and TestProxy::onlyHost()) made when the process first asks
// for one (a throw-away key in memory, never on disk). Nothing trusts it: a test hands
// certificatePem() to the client it checks.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    enum class Transport { Plain, Tls };

    explicit TestHttpServer(QObject *parent = nullptr);
    explicit TestHttpServer(Transport transport, QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    bool isTls() const { return m_transport == Transport::Tls; }
    // The self-signed certificate of TLS mode (PEM), the same for every server of the process.
    static QByteArray certificatePem();
    QUrl url(const QString &path = QStringLiteral("/")) const;
    QString urlString(const QString &path = QStringLiteral("/")) const;
    // The same address under another name for 127.0.0.1 (TestProxy::onlyHost(), which the TLS
    // certificate names too).
    QUrl urlAt(const QString &host, const QString &path = QStringLiteral("/")) const;

    // path is matched against the request target, then its path without the query, then the
    // decoded path.
    void setRoute(const QString &path, const TestHttpRoute &route);
    void setBody(const QString &path, const QByteArray &body, int status = 200,
                 const QByteArray &contentType = "application/octet-stream");
    void setFile(const QString &path, const QString &filePath,
                 const QByteArray &contentType = "application/octet-stream");
    void setRedirect(const QString &path, const QString &targetPath, int status = 302);
    void removeRoute(const QString &path);
    void clearRoutes();

    QList<TestHttpRequest> requests() const;
    TestHttpRequest lastRequest() const;
    int requestCount() const;
    int requestCount(const QString &path) const; // by path without the query
    void clearRequests();
    int connectionCount() const;        // accepted since start
    int openConnectionCount() const;
    // Body bytes handed to the sockets since start: what a client took in, give or take the
    // kernel's buffers.
    qint64 bodyBytesSent() const;
    // Holds the calling thread, handling no event (a window's thread busy elsewhere), for
    // `maxMs` or until the server has sent `bound` body bytes in all; answers what it has sent.
    qint64 holdCallerBusy(qint64 bound, int maxMs = 1500) const;

signals:
    // Delivered in the thread that owns the server, once the request is complete.
    void requestReceived(const QByteArray &method, const QByteArray &target);

private:
    std::shared_ptr<TestHttpServerState> m_state;
    QThread *m_thread = nullptr;
    TestHttpServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
    Transport m_transport = Transport::Plain;
};

// Trusts TestHttpServer's certificate for its lifetime through Qt's default TLS configuration
// (which every request starts from), as the system store would trust a real one.
class TestServerTrust
{
public:
    TestServerTrust();
    ~TestServerTrust();
    TestServerTrust(const TestServerTrust &) = delete;
    TestServerTrust &operator=(const TestServerTrust &) = delete;

private:
    QList<QSslCertificate> m_saved;
};
