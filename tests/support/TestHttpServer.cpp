#include "TestHttpServer.h"
#include "TestProxy.h"
#include "TestPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <limits>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

const int kMaxHeadBytes = 64 * 1024;
const qint64 kChunkBytes = 64 * 1024;
// Keeps a multi-GB body from being queued in memory when the client reads slowly.
const qint64 kMaxQueuedBytes = 256 * 1024;
// A request body is collected whole in memory. The bound also keeps its length within int for the
// casts in parse.
const qint64 kMaxRequestBody = 256 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The first match wins, whatever its case. A missing header and an empty one both come back empty,
// so callers that must tell them apart use hasHeader.
QByteArray findHeader(const TestHttpHeaders &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return h.second;
    }
    return QByteArray();
}

QPair<QByteArray, QByteArray> header(const QByteArray &name, const QByteArray &value)
{
    return qMakePair(name, value);
}

// Looks for one item of a comma-separated header value, ignoring case and spaces: "keep-alive,
// Close" has the token close.
bool hasToken(const QByteArray &list, const char *token)
{
    for (const QByteArray &part : list.split(',')) {
        if (qstricmp(part.trimmed().constData(), token) == 0)
            return true;
    }
    return false;
}

bool parseDigits(const QByteArray &text, qint64 *value)
{
    // Eighteen digits stay below the qint64 maximum of about 9.2e18, so the conversion cannot
    // overflow. Signs and spaces are refused, and *value is left untouched on failure.
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *value = text.toLongLong();
    return true;
}

struct TlsIdentity
{
    QByteArray certificatePem;
    QByteArray keyPem;
};

// Runs a PEM writer into a memory BIO. A failed write gives an empty array, which later shows up
// as a null certificate or key.
template <class T, class Writer>
QByteArray toPem(T *object, Writer write)
{
    BIO *bio = BIO_new(BIO_s_mem());
    QByteArray pem;
    if (bio && write(bio, object) == 1) {
        char *data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        // The data belongs to the BIO, so it is copied before BIO_free.
        pem = QByteArray(data, int(length));
    }
    BIO_free(bio);
    return pem;
}

// A P-256 key and a self-signed certificate for the address 127.0.0.1 and the name only
// TestProxy resolves, valid for a day.
TlsIdentity makeTlsIdentity()
{
    TlsIdentity identity;
    EVP_PKEY *key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509 *cert = X509_new();
    // The value 2 stands for X.509 version 3, which the extension below needs. The start lies an
    // hour back, so a small clock difference does not make the certificate not yet valid.
    bool ok = key && cert && X509_set_version(cert, 2) == 1
              && ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1
              && X509_gmtime_adj(X509_getm_notBefore(cert), -3600) && X509_gmtime_adj(X509_getm_notAfter(cert), 86400)
              && X509_set_pubkey(cert, key) == 1;
    if (ok) {
        X509_NAME *name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer and subject are the same, as the certificate is signed with its own key.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION *altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name,
                                                       qPrintable("IP:127.0.0.1,DNS:" + TestProxy::onlyHost()));
        // Signing comes last because the signature covers the extension too.
        ok = altName && X509_add_ext(cert, altName, -1) == 1 && X509_sign(cert, key, EVP_sha256()) > 0;
        X509_EXTENSION_free(altName);
    }
    if (ok) {
        identity.certificatePem = toPem(cert, [](BIO *bio, X509 *c) { return PEM_write_bio_X509(bio, c); });
        identity.keyPem = toPem(key, [](BIO *bio, EVP_PKEY *k) {
            return PEM_write_bio_PrivateKey(bio, k, nullptr, nullptr, 0, nullptr, nullptr);
        });
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return identity;
}

// Built once, on first use. The test thread takes the certificate to trust from here and the
// server thread the one to present, so both must get the same object; initialising a static local
// is thread-safe.
const TlsIdentity &tlsIdentity()
{
    static const TlsIdentity identity = makeTlsIdentity();
    return identity;
}

// Hands out sockets that do the server's side of the TLS handshake; data arrives decrypted.
class TlsTcpServer : public QTcpServer
{
public:
    explicit TlsTcpServer(QObject *parent)
        : QTcpServer(parent), m_certificate(tlsIdentity().certificatePem, QSsl::Pem),
          m_key(tlsIdentity().keyPem, QSsl::Ec, QSsl::Pem)
    {
    }

    // False when the identity could not be made or its PEM text not parsed; start then reports
    // failure instead of listening.
    bool ready() const { return !m_certificate.isNull() && !m_key.isNull(); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // The socket is queued before its handshake is done. That works because readyRead comes
        // with decrypted data, so HttpConnection needs no TLS step of its own.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

enum class RangeResult { Ignore, Satisfiable, Unsatisfiable };

// One byte range only; anything else is ignored, which the protocol allows (the whole body is sent).
RangeResult parseRange(const QByteArray &header, qint64 total, qint64 *first, qint64 *last)
{
    // With a total of 100, "bytes=-30" gives 70 to 99, "bytes=90-200" gives 90 to 99, and
    // "bytes=100-" is unsatisfiable. *first and *last are written just for a satisfiable range.
    const QByteArray value = header.trimmed();
    if (!value.toLower().startsWith("bytes="))
        return RangeResult::Ignore;
    const QByteArray spec = value.mid(6).trimmed();
    const int dash = spec.indexOf('-');
    if (dash < 0 || spec.contains(','))
        return RangeResult::Ignore;
    const QByteArray a = spec.left(dash).trimmed();
    const QByteArray b = spec.mid(dash + 1).trimmed();
    qint64 start = 0, end = 0;
    if (a.isEmpty()) {
        qint64 suffix = 0;
        if (!parseDigits(b, &suffix))
            return RangeResult::Ignore;
        if (suffix == 0 || total == 0)
            return RangeResult::Unsatisfiable;
        // A suffix longer than the body means the whole body.
        start = std::max<qint64>(0, total - suffix);
        end = total - 1;
    } else {
        if (!parseDigits(a, &start))
            return RangeResult::Ignore;
        end = total - 1;
        if (!b.isEmpty()) {
            // A malformed or reversed range is ignored before its start is compared with the
            // total, so "bytes=200-100" does not become a 416.
            if (!parseDigits(b, &end) || end < start)
                return RangeResult::Ignore;
        }
        // This also covers an empty body, where no start is valid.
        if (start >= total)
            return RangeResult::Unsatisfiable;
        end = std::min(end, total - 1);
    }
    *first = start;
    *last = end;
    return RangeResult::Satisfiable;
}

} // namespace

TestHttpRoute TestHttpRoute::fromBody(const QByteArray &body, int status, const QByteArray &contentType)
{
    TestHttpRoute r;
    r.body = body;
    r.status = status;
    r.contentType = contentType;
    return r;
}

TestHttpRoute TestHttpRoute::fromFile(const QString &filePath, int status, const QByteArray &contentType)
{
    TestHttpRoute r;
    r.filePath = filePath;
    r.status = status;
    r.contentType = contentType;
    return r;
}

// No content is stored: readBody computes the bytes from their position, so a size of many
// gigabytes costs no memory or disk.
TestHttpRoute TestHttpRoute::fromPattern(qint64 virtualSize, int status)
{
    TestHttpRoute r;
    r.virtualSize = virtualSize;
    r.status = status;
    return r;
}

TestHttpRoute TestHttpRoute::redirect(const QByteArray &location, int status)
{
    TestHttpRoute r;
    r.status = status;
    r.contentType = "text/plain";
    r.addHeader("Location", location);
    return r;
}

// In answer, a header added here replaces the server's own of the same name, and an empty value
// removes it.
void TestHttpRoute::addHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append(header(name, value));
}

QByteArray TestHttpRequest::header(const QByteArray &name) const
{
    return findHeader(headers, name);
}

bool TestHttpRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return true;
    }
    return false;
}

// Shared by the test thread and the server thread, and kept alive by shared pointers on both
// sides. The mutex guards the plain members.
struct TestHttpServerState
{
    mutable QMutex mutex;
    QHash<QString, TestHttpRoute> routes;
    QList<TestHttpRequest> log;
    // A running total that also supplies the connection ids, so it does not go down when a
    // connection closes.
    int connections = 0;
    int openConnections = 0;
    std::atomic<qint64> bodyBytesSent{0};

    bool findRoute(const TestHttpRequest &req, TestHttpRoute *route) const
    {
        // The route is copied out under the lock, so a later setRoute or removeRoute does not
        // touch an answer in progress.
        QMutexLocker lock(&mutex);
        // From most to least exact: "/a%20b?x=1" is looked up as it stands, then as "/a%20b", then
        // as "/a b". A route can thus be tied to one query string.
        const QString candidates[] = {QString::fromLatin1(req.target), QString::fromLatin1(req.path),
                                      QUrl::fromPercentEncoding(req.path)};
        for (const QString &c : candidates) {
            auto it = routes.constFind(c);
            if (it != routes.constEnd()) {
                *route = it.value();
                return true;
            }
        }
        return false;
    }
};

namespace {

// One accepted socket: reads requests one after another and writes their answers.
class HttpConnection : public QObject
{
public:
    HttpConnection(QTcpSocket *socket, int id, std::shared_ptr<TestHttpServerState> state,
                   std::function<void(const TestHttpRequest &)> onRequest, QObject *parent)
        : QObject(parent), m_socket(socket), m_id(id), m_state(std::move(state)),
          m_onRequest(std::move(onRequest))
    {
        // The socket came with the server as its parent. Taking it over ties its life to this
        // connection, so deleting the server first in shutdown does not delete it.
        m_socket->setParent(this);
        connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
        // Refills the queue as it drains. A trickled body is paced by the timer instead and must
        // not be pushed on from here.
        const auto more = [this] {
            if (m_phase == Phase::Sending && m_trickleBytes <= 0)
                pump();
        };
        connect(m_socket, &QTcpSocket::bytesWritten, this, more);
        // Under TLS the encrypted copy waits in a buffer of its own.
        if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
            connect(tls, &QSslSocket::encryptedBytesWritten, this, more);
        connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
        connect(&m_timer, &QTimer::timeout, this, &HttpConnection::onTimer);
    }

    ~HttpConnection() override
    {
        // Torn down from the server thread: no signal may reach a half-destroyed connection.
        m_socket->disconnect(this);
        m_socket->abort();
        QMutexLocker lock(&m_state->mutex);
        // Counted down on destruction, not on disconnect, so openConnectionCount drops slightly
        // after the socket closes.
        --m_state->openConnections;
    }

private:
    // A request goes through Head, Body, perhaps Delaying, then Sending, and back to Head if the
    // connection is kept. Idle is a deliberate stall and Closing the end. Bytes that arrive
    // outside Head and Body just gather in m_in.
    enum class Phase { Head, Body, Delaying, Sending, Idle, Closing };

    void onReadyRead()
    {
        m_in.append(m_socket->readAll());
        parse();
    }

    void parse()
    {
        if (m_phase == Phase::Head) {
            const int end = m_in.indexOf("\r\n\r\n");
            if (end < 0) {
                // Checked while the blank line that ends the head is still missing, so a client
                // cannot make the buffer grow without end.
                if (m_in.size() > kMaxHeadBytes)
                    fail(431);
                return;
            }
            const QByteArray head = m_in.left(end);
            // What stays in m_in is the body or the start of the next request.
            m_in.remove(0, end + 4);
            if (!parseHead(head))
                return fail(400);
            // Request bodies are read by Content-Length alone, so a chunked one is refused rather
            // than misread as the next request.
            if (hasToken(m_req.header("Transfer-Encoding"), "chunked"))
                return fail(501);
            if (m_bodyLength > kMaxRequestBody)
                return fail(413);
            // Such a client holds its body back until it sees this interim answer.
            if (qstricmp(m_req.header("Expect").constData(), "100-continue") == 0)
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            m_phase = Phase::Body;
        }
        // Not an else branch: the body may have arrived together with the head, and a request
        // without a body goes straight through with length 0.
        if (m_phase == Phase::Body) {
            if (m_in.size() < m_bodyLength)
                return;
            m_req.body = m_in.left(int(m_bodyLength));
            m_in.remove(0, int(m_bodyLength));
            received();
        }
    }

    // Fills m_req, m_bodyLength and m_keepAlive; false leads to a 400. Splitting at the line feed
    // leaves a carriage return on each line, which trimmed removes.
    bool parseHead(const QByteArray &head)
    {
        m_req = TestHttpRequest();
        m_req.connection = m_id;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        if (first.size() != 3 || !first.at(2).startsWith("HTTP/1.") || first.at(0).isEmpty())
            return false;
        m_req.method = first.at(0);
        m_req.target = first.at(1);
        m_req.version = first.at(2);
        // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1" and the path "/a".
        const int q = m_req.target.indexOf('?');
        m_req.path = q < 0 ? m_req.target : m_req.target.left(q);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // Refuses a line with no colon as well as one with an empty name.
            if (colon <= 0)
                return false;
            m_req.headers.append(header(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        }
        m_bodyLength = 0;
        if (m_req.hasHeader("Content-Length") && !parseDigits(m_req.header("Content-Length"), &m_bodyLength))
            return false;
        const QByteArray connection = m_req.header("Connection");
        // HTTP/1.1 keeps the connection unless told to close; HTTP/1.0 closes unless asked to keep
        // it.
        m_keepAlive = m_req.version == "HTTP/1.1" ? !hasToken(connection, "close")
                                                  : hasToken(connection, "keep-alive");
        return true;
    }

    void received()
    {
        {
            // The inner scope frees the mutex before findRoute locks it again: QMutex is not
            // recursive, and holding it would deadlock.
            QMutexLocker lock(&m_state->mutex);
            m_state->log.append(m_req);
        }
        // Comes after the log entry, so a slot reacting to the signal already finds the request in
        // the log.
        m_onRequest(m_req);
        if (!m_state->findRoute(m_req, &m_route))
            m_route = TestHttpRoute::fromBody("Not Found\n", 404, "text/plain");
        if (m_route.delayMs > 0) {
            m_phase = Phase::Delaying;
            // The timer also drives trickled bodies, which repeat, so its mode is set before each
            // start.
            m_timer.setSingleShot(true);
            m_timer.start(m_route.delayMs);
        } else {
            answer();
        }
    }

    // Works in a fixed order: the size of the body, the range, the headers, then where sending
    // stops. m_route is this connection's own copy and may be replaced on the way.
    void answer()
    {
        // No byte is sent; the connection stays open until the client or shutdown ends it.
        if (m_route.stallBeforeHeaders) {
            m_phase = Phase::Idle;
            return;
        }
        int status = m_route.status;
        qint64 total = m_route.body.size();
        m_file.reset();
        // A virtual size goes before a file and a file before the in-memory body. readBody tests
        // them in the same order, and the two must agree.
        if (m_route.virtualSize >= 0) {
            total = m_route.virtualSize;
        } else if (!m_route.filePath.isEmpty()) {
            m_file.reset(new QFile(m_route.filePath));
            if (!m_file->open(QIODevice::ReadOnly)) {
                m_file.reset();
                // Replacing the whole route also drops its other settings, such as stalls and
                // extra headers.
                m_route = TestHttpRoute::fromBody("File missing\n", 404, "text/plain");
                status = 404;
                total = m_route.body.size();
            } else {
                total = m_file->size();
            }
        }
        m_offset = 0;
        m_length = total;
        TestHttpHeaders out;
        // Taken before the range changes the status, so 206 and 416 answers carry Accept-Ranges as
        // well.
        const bool rangeable = status == 200 && !m_route.ignoreRange;
        if (rangeable && m_req.hasHeader("Range")) {
            qint64 first = 0, last = 0;
            switch (parseRange(m_req.header("Range"), total, &first, &last)) {
            case RangeResult::Satisfiable:
                // Lets a test refuse one resume position: a satisfiable range that starts exactly
                // here gets the route's failure status and no body.
                if (first == m_route.failRangeFrom) {
                    status = m_route.failRangeStatus;
                    m_length = 0;
                    break;
                }
                status = 206;
                m_offset = first;
                // Both ends are inclusive: 70 to 99 of 100 gives a length of 30 and "bytes
                // 70-99/100".
                m_length = last - first + 1;
                out.append(header("Content-Range", "bytes " + QByteArray::number(first) + '-'
                                                 + QByteArray::number(last) + '/' + QByteArray::number(total)));
                break;
            case RangeResult::Unsatisfiable:
                status = 416;
                m_length = 0;
                out.append(header("Content-Range", "bytes */" + QByteArray::number(total)));
                break;
            case RangeResult::Ignore:
                break;
            }
        }
        // HTTP gives these statuses no body, so they go out without Content-Length and
        // Content-Type.
        const bool noBody = status == 204 || status == 304 || (status >= 100 && status < 200);
        if (noBody)
            m_length = 0;
        else
            out.prepend(header("Content-Length", QByteArray::number(m_length)));
        if (!m_route.contentType.isEmpty() && !noBody)
            out.append(header("Content-Type", m_route.contentType));
        if (rangeable)
            out.append(header("Accept-Ranges", "bytes"));
        // Route headers go last to override those computed above. As each one first removes its
        // namesakes, the last of several with the same name remains.
        for (const auto &h : m_route.headers) {
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [&](const QPair<QByteArray, QByteArray> &o) {
                                         return qstricmp(o.first.constData(), h.first.constData()) == 0;
                                     }),
                      out.end());
            if (!h.second.isEmpty())
                out.append(h);
        }
        if (m_route.endlessBody && !noBody && !m_route.body.isEmpty() && !m_file) {
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [](const QPair<QByteArray, QByteArray> &o) {
                                         return qstricmp(o.first.constData(), "Content-Length") == 0;
                                     }),
                      out.end());
            // A length that is not reached in practice: readBody repeats the body until the client
            // leaves or a stall or drop limit is met.
            m_length = std::numeric_limits<qint64>::max();
            if (!m_route.chunkSizeLine.isEmpty())
                out.append(header("Transfer-Encoding", "chunked"));
        }
        // Without a length the body can only end by closing.
        if (!noBody && findHeader(out, "Content-Length").isEmpty())
            m_keepAlive = false;
        if (m_route.closeConnection)
            m_keepAlive = false;
        if (!m_keepAlive)
            out.append(header("Connection", "close"));
        else if (m_req.version == "HTTP/1.0")
            out.append(header("Connection", "keep-alive"));

        QByteArray head = m_req.version == "HTTP/1.0" ? "HTTP/1.0 " : "HTTP/1.1 ";
        head += QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        for (int i = 0; i < m_route.headerFloodLines; ++i)
            head += "X-Flood-" + QByteArray::number(i) + ": 0\r\n";
        if (m_route.longHeaderBytes > 0)
            head += "X-Long: " + QByteArray(m_route.longHeaderBytes, 'a') + "\r\n";
        for (const auto &h : out)
            head += h.first + ": " + h.second + "\r\n";
        head += "\r\n";
        // The size line goes out once, right behind the head; the body bytes follow it without
        // further chunk framing.
        if (m_route.endlessBody && !m_route.chunkSizeLine.isEmpty() && !noBody)
            head += m_route.chunkSizeLine + "\r\n";
        m_socket->write(head);

        // Done after the head is built, so a HEAD answer still states the length a GET would have.
        if (m_req.method == "HEAD")
            m_length = 0;
        m_sent = 0;
        // m_length is what the answer amounts to and m_limit where sending stops. With a length of
        // 100, a stall at 40 sets the limit to 40 and leaves the connection open.
        m_limit = m_length;
        m_dropAtLimit = false;
        if (m_route.stallAfterBytes >= 0 && m_route.stallAfterBytes < m_limit)
            m_limit = m_route.stallAfterBytes;
        // Of a drop and a stall at the same byte the drop wins, while one beyond the stall has no
        // effect. A drop at the full length is no drop, as the body is then complete.
        if (m_route.dropAfterBytes >= 0 && m_route.dropAfterBytes <= m_limit && m_route.dropAfterBytes < m_length) {
            m_limit = m_route.dropAfterBytes;
            m_dropAtLimit = true;
        }
        if (m_file && !m_file->seek(m_offset)) {
            m_limit = 0;
            m_dropAtLimit = true;
        }
        m_phase = Phase::Sending;
        m_trickleBytes = m_route.trickleIntervalMs > 0 ? m_route.trickleBytes : 0;
        // With nothing to send, pump goes straight to bodyDone, so no timer is needed.
        if (m_trickleBytes > 0 && m_sent < m_limit) {
            m_timer.setSingleShot(false);
            m_timer.start(m_route.trickleIntervalMs);
        } else {
            pump();
        }
    }

    // Returns the next bytes of the body, at most max and not past m_limit, possibly fewer. An
    // empty result tells the callers that the source has ended early.
    QByteArray readBody(qint64 max)
    {
        const qint64 n = std::min(max, m_limit - m_sent);
        if (m_file)
            return m_file->read(n);
        // Positions count from the start of the resource, so a range holds the same bytes as that
        // part of the full body.
        if (m_route.virtualSize >= 0)
            return TestFiles::patternBytes(m_offset + m_sent, int(n));
        if (m_route.endlessBody) {
            // For a body of 10 bytes, position 24 maps to index 4, and at most the 6 bytes up to
            // the end are returned; the next call starts again at 0.
            const int at = int((m_offset + m_sent) % m_route.body.size());
            return m_route.body.mid(at, int(std::min<qint64>(n, m_route.body.size() - at)));
        }
        return m_route.body.mid(int(m_offset + m_sent), int(n));
    }

    // Under TLS, data waits first as plain text and then encrypted. Counting one buffer alone
    // would let the other grow.
    qint64 queuedBytes() const
    {
        const auto *tls = qobject_cast<const QSslSocket *>(m_socket);
        return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    }

    // Queues chunks until the limit or the memory bound is reached. On a full queue it simply
    // returns, and the written signals call it again. An empty body falls through to bodyDone at
    // once.
    void pump()
    {
        while (m_sent < m_limit && queuedBytes() < kMaxQueuedBytes) {
            const QByteArray chunk = readBody(kChunkBytes);
            if (chunk.isEmpty()) { // file shrank under us
                m_limit = m_sent;
                m_dropAtLimit = true;
                break;
            }
            m_socket->write(chunk);
            m_sent += chunk.size();
            // Counts what was handed to the socket, which can be ahead of what the client has
            // read.
            m_state->bodyBytesSent += chunk.size();
        }
        if (m_sent >= m_limit)
            bodyDone();
    }

    // Serves both uses of the timer: the end of a route's delay, and one step of a trickled body.
    void onTimer()
    {
        if (m_phase == Phase::Delaying) {
            answer();
            return;
        }
        if (m_phase != Phase::Sending)
            return;
        const QByteArray chunk = readBody(m_trickleBytes);
        if (chunk.isEmpty()) {
            // The source ended early. With the limit lowered to m_sent, the code below stops the
            // timer and closes the connection.
            m_limit = m_sent;
            m_dropAtLimit = true;
        }
        m_socket->write(chunk);
        m_sent += chunk.size();
        m_state->bodyBytesSent += chunk.size();
        if (m_sent >= m_limit) {
            m_timer.stop();
            bodyDone();
        }
    }

    void bodyDone()
    {
        m_file.reset();
        // Closes after a deliberate cut, or after a complete body on a connection that is not
        // kept.
        if (m_dropAtLimit || (m_sent == m_length && !m_keepAlive)) {
            m_phase = Phase::Closing;
            m_socket->disconnectFromHost(); // written bytes still go out before the close
            return;
        }
        if (m_sent < m_length) { // a stall: keep the connection open and quiet
            m_phase = Phase::Idle;
            return;
        }
        m_phase = Phase::Head;
        // A further request may already be waiting, and no readyRead will announce it again. Going
        // through the event loop avoids recursion from parse through pump back to parse; the phase
        // is checked again because new data may have started the next request first.
        if (!m_in.isEmpty())
            QTimer::singleShot(0, this, [this] { if (m_phase == Phase::Head) parse(); });
    }

    // Answers a request that cannot be handled. This happens before received, so such a request
    // appears neither in the log nor in the signal.
    void fail(int status)
    {
        m_phase = Phase::Closing;
        m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        m_socket->disconnectFromHost();
    }

    void finish()
    {
        m_timer.stop();
        m_phase = Phase::Closing;
        // Deletion is deferred because this runs inside a signal of the socket, which is a child
        // of this object.
        deleteLater();
    }

    QTcpSocket *m_socket;
    const int m_id;
    std::shared_ptr<TestHttpServerState> m_state;
    std::function<void(const TestHttpRequest &)> m_onRequest;
    QTimer m_timer;
    Phase m_phase = Phase::Head;
    // Bytes received but not yet parsed, possibly including later requests.
    QByteArray m_in;
    TestHttpRequest m_req;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    TestHttpRoute m_route;
    std::unique_ptr<QFile> m_file;
    // Start within the resource, bytes the answer amounts to, bytes queued so far, and the count
    // at which sending stops. The last three are counted from m_offset.
    qint64 m_offset = 0, m_length = 0, m_sent = 0, m_limit = 0;
    bool m_dropAtLimit = false;
    // Above 0 while the timer paces the body; 0 leaves the sending to pump.
    int m_trickleBytes = 0;
};

} // namespace

// Lives in the server thread; everything it owns is created and destroyed there.
class TestHttpServerWorker : public QObject
{
    Q_OBJECT
public:
    explicit TestHttpServerWorker(std::shared_ptr<TestHttpServerState> state) : m_state(std::move(state)) {}

public slots:
    // Runs in the server thread, where the server and its sockets must live. Returns the port, or
    // 0 on failure, which isListening relies on.
    quint16 start(bool tls)
    {
        if (tls) {
            auto *server = new TlsTcpServer(this);
            m_server = server;
            if (!server->ready()) {
                qWarning("TestHttpServer: no TLS certificate could be made");
                return 0;
            }
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::newConnection, this, &TestHttpServerWorker::accept);
        // Port 0 lets the system choose a free one, so several servers can run at once.
        if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
            qWarning("TestHttpServer: cannot listen on 127.0.0.1: %s", qPrintable(m_server->errorString()));
            return 0;
        }
        return m_server->serverPort();
    }

    void shutdown()
    {
        // The server goes first, so no new connection can appear while the existing ones are
        // deleted.
        delete m_server;
        m_server = nullptr;
        // Includes connections already waiting for their deferred delete.
        qDeleteAll(findChildren<HttpConnection *>(QString(), Qt::FindDirectChildrenOnly));
    }

signals:
    void requestLogged(const QByteArray &method, const QByteArray &target);

private:
    void accept()
    {
        // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            int id = 0;
            {
                QMutexLocker lock(&m_state->mutex);
                id = ++m_state->connections;
                // Raised before the connection exists; its destructor takes the count back.
                ++m_state->openConnections;
            }
            // Having the worker as its parent is what lets shutdown find the connection.
            new HttpConnection(socket, id, m_state, [this](const TestHttpRequest &r) {
                emit requestLogged(r.method, r.target);
            }, this);
        }
    }

    std::shared_ptr<TestHttpServerState> m_state;
    QTcpServer *m_server = nullptr;
};

TestHttpServer::TestHttpServer(QObject *parent) : TestHttpServer(Transport::Plain, parent) {}

TestHttpServer::TestHttpServer(Transport transport, QObject *parent)
    : QObject(parent), m_state(std::make_shared<TestHttpServerState>()), m_transport(transport)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestHttpServer"));
    m_worker = new TestHttpServerWorker(m_state);
    m_worker->moveToThread(m_thread);
    // The worker lives in the server thread, so it is deleted there as the thread finishes and not
    // by the test thread.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Queued, so slots run in the thread of the TestHttpServer object, once its event loop gets to
    // them.
    connect(m_worker, &TestHttpServerWorker::requestLogged, this, &TestHttpServer::requestReceived,
            Qt::QueuedConnection);
    // Must come before the blocking call below, which would otherwise wait for an event loop that
    // is not running.
    m_thread->start();
    TestHttpServerWorker *worker = m_worker;
    const bool tls = transport == Transport::Tls;
    // Blocks until the server listens or has failed, so m_port is settled when the constructor
    // returns.
    QMetaObject::invokeMethod(m_worker, [worker, tls] { return worker->start(tls); }, Qt::BlockingQueuedConnection,
                              &m_port);
}

TestHttpServer::~TestHttpServer()
{
    // Sockets and timers have to be destroyed in their own thread, while its event loop still
    // runs; after that the thread can be stopped. Destroying this object from the server thread
    // would deadlock.
    QMetaObject::invokeMethod(m_worker, &TestHttpServerWorker::shutdown, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool TestHttpServer::isListening() const { return m_port != 0; }
quint16 TestHttpServer::port() const { return m_port; }

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(urlString(path));
}

// Keeps scheme, port and path and changes the host name, for requests that reach this server
// through a proxy.
QUrl TestHttpServer::urlAt(const QString &host, const QString &path) const
{
    QUrl url(urlString(path));
    url.setHost(host);
    return url;
}

QString TestHttpServer::urlString(const QString &path) const
{
    // The path is filled in last, so percent signs in it, as in "%20", are not taken for
    // placeholders.
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(isTls() ? "https" : "http")).arg(m_port).arg(path);
}

QByteArray TestHttpServer::certificatePem()
{
    return tlsIdentity().certificatePem;
}

// Replaces a route already set for the path. It applies to requests looked up from now on, and the
// path may include a query string.
void TestHttpServer::setRoute(const QString &path, const TestHttpRoute &route)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->routes.insert(path, route);
}

void TestHttpServer::setBody(const QString &path, const QByteArray &body, int status, const QByteArray &contentType)
{
    setRoute(path, TestHttpRoute::fromBody(body, status, contentType));
}

void TestHttpServer::setFile(const QString &path, const QString &filePath, const QByteArray &contentType)
{
    setRoute(path, TestHttpRoute::fromFile(filePath, 200, contentType));
}

void TestHttpServer::setRedirect(const QString &path, const QString &targetPath, int status)
{
    // A target with a leading slash becomes a full URL on this server. Anything else is sent as
    // given, be it a relative reference or another address.
    const QString location = targetPath.startsWith('/') ? urlString(targetPath) : targetPath;
    setRoute(path, TestHttpRoute::redirect(location.toUtf8(), status));
}

void TestHttpServer::removeRoute(const QString &path)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->routes.remove(path);
}

void TestHttpServer::clearRoutes()
{
    QMutexLocker lock(&m_state->mutex);
    m_state->routes.clear();
}

// Returns a copy, so the caller can go through it while the server keeps logging.
QList<TestHttpRequest> TestHttpServer::requests() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->log;
}

TestHttpRequest TestHttpServer::lastRequest() const
{
    QMutexLocker lock(&m_state->mutex);
    // An empty request when nothing has been logged.
    return m_state->log.isEmpty() ? TestHttpRequest() : m_state->log.last();
}

int TestHttpServer::requestCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->log.size();
}

int TestHttpServer::requestCount(const QString &path) const
{
    QMutexLocker lock(&m_state->mutex);
    return int(std::count_if(m_state->log.cbegin(), m_state->log.cend(), [&](const TestHttpRequest &r) {
        // Matches the path without its query, either as sent or percent-decoded, so "/a b" counts
        // a request for "/a%20b?x=1".
        return QString::fromLatin1(r.path) == path || QUrl::fromPercentEncoding(r.path) == path;
    }));
}

void TestHttpServer::clearRequests()
{
    QMutexLocker lock(&m_state->mutex);
    // Empties the log alone; the connection and byte counters run on.
    m_state->log.clear();
}

qint64 TestHttpServer::bodyBytesSent() const
{
    return m_state->bodyBytesSent.load();
}

// Blocks the calling thread without running its event loop, as a busy client would, until the
// server has sent bound bytes or maxMs has passed. The returned total shows how far the server got
// meanwhile; it counts from the server's start, not from this call.
qint64 TestHttpServer::holdCallerBusy(qint64 bound, int maxMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < maxMs && bodyBytesSent() < bound)
        QThread::msleep(10);
    return bodyBytesSent();
}

int TestHttpServer::connectionCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->connections;
}

int TestHttpServer::openConnectionCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->openConnections;
}

#include "TestHttpServer.moc"

TestServerTrust::TestServerTrust()
{
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    // Taken before the test certificate is added, so the destructor can put back the list without
    // it.
    m_saved = trusted.caCertificates();
    trusted.addCaCertificates(QSslCertificate::fromData(TestHttpServer::certificatePem()));
    QSslConfiguration::setDefaultConfiguration(trusted);
}

TestServerTrust::~TestServerTrust()
{
    // Starts from the present default, not a saved one, so other settings changed in the meantime
    // survive. The authority list itself returns to its state at construction.
    QSslConfiguration restored = QSslConfiguration::defaultConfiguration();
    restored.setCaCertificates(m_saved);
    QSslConfiguration::setDefaultConfiguration(restored);
}
