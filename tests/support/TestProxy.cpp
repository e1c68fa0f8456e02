#include "TestProxy.h"
#include "TestEnvScope.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

// Held by shared_ptr from the proxy, its worker and each connection. The test's thread writes the
// credentials and the endless mode; the proxy's thread writes the list and the counters.
struct TestProxyState
{
    mutable QMutex mutex;
    QByteArray user;
    QByteArray password;
    QList<TestProxy::Passed> passed;
    int refused = 0;
    // Bytes both ways as queued by Forward(), including the rewritten head of a plain request but
    // not the proxy's own answers.
    qint64 relayed = 0;
    TestProxy::EndlessBody endless = TestProxy::EndlessBody::None;
};

namespace {

constexpr int kMaxHeadBytes = 64 * 1024;

// Where the proxy sends a name: only the made-up one has an address.
bool Resolve(const QByteArray &host)
{
    return QString::fromLatin1(host).compare(TestProxy::onlyHost(), Qt::CaseInsensitive) == 0;
}

// One client: its request, then the bytes both ways until either side closes.
class ProxyConnection : public QObject
{
public:
    ProxyConnection(QTcpSocket *client, std::shared_ptr<TestProxyState> state, QObject *parent)
        : QObject(parent), m_client(client), m_state(std::move(state))
    {
        // An accepted socket starts as a child of the server, which Shutdown() deletes first;
        // taking it over ties its life to this object.
        client->setParent(this);
        // A request may arrive in pieces, so bytes gather in m_in and the current stage looks
        // again each time.
        connect(client, &QTcpSocket::readyRead, this, [this] {
            m_in += m_client->readAll();
            Process();
        });
        // With the upstream still open, deletion is left to its own disconnected handler, so
        // whichever side closes last removes the object.
        connect(client, &QTcpSocket::disconnected, this, [this] {
            if (m_upstream && m_upstream->state() != QAbstractSocket::UnconnectedState)
                m_upstream->disconnectFromHost();
            else
                deleteLater();
        });
    }

private:
    // Connecting is also where a connection is parked once it has been refused: Process() then
    // interprets nothing more.
    enum class Stage { Sniff, HttpHead, SocksGreeting, SocksAuth, SocksRequest, Connecting, Relay };

    // Stage handlers call this again after moving on, because the bytes of the next stage may
    // already be in m_in and no further readyRead would announce them.
    void Process()
    {
        switch (m_stage) {
        case Stage::Sniff:
            if (m_in.isEmpty())
                return;
            // A SOCKS5 client opens with the version byte 5, while an HTTP request opens with the
            // letters of its method.
            m_stage = m_in.at(0) == 0x05 ? Stage::SocksGreeting : Stage::HttpHead;
            Process();
            return;
        case Stage::HttpHead: HttpHead(); return;
        case Stage::SocksGreeting: SocksGreeting(); return;
        case Stage::SocksAuth: SocksAuth(); return;
        case Stage::SocksRequest: SocksRequest(); return;
        // Early bytes stay in m_in; the connected handler in Connect() sends them after
        // m_toServer.
        case Stage::Connecting: return;
        case Stage::Relay:
            Forward(m_upstream, m_in);
            m_in.clear();
            return;
        }
    }

    // Copies both values under one lock, so a caller never pairs an old user with a new password.
    // One non-empty value is enough to require credentials.
    bool CredentialsRequired(QByteArray *user = nullptr, QByteArray *password = nullptr) const
    {
        QMutexLocker lock(&m_state->mutex);
        if (user)
            *user = m_state->user;
        if (password)
            *password = m_state->password;
        return !m_state->user.isEmpty() || !m_state->password.isEmpty();
    }

    TestProxy::EndlessBody Endless() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->endless;
    }

    // Keeps the client's receive buffer full, so a reader never finds it empty.
    void AnswerEndlessly(TestProxy::EndlessBody body)
    {
        // Parks the connection, so whatever the client sends next is not parsed as another
        // request.
        m_stage = Stage::Connecting;
        CountRefusal();
        const bool chunked = body == TestProxy::EndlessBody::Chunked;
        m_client->write(QByteArray("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                   "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n")
                        + (chunked ? "Transfer-Encoding: chunked\r\n" : "Content-Length: 99999999999\r\n") + "\r\n");
        const QByteArray piece(16 * 1024, 'x');
        // 16 * 1024 is 16384, so a chunked unit is "4000", a line break, the 16384 bytes and a
        // line break. The closing chunk of size 0 is never sent.
        const QByteArray unit = chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
        m_endlessSince.start();
        // Runs whenever the socket has written something. It tops the queue up to about 256 KiB
        // (16 units from empty), which bounds the memory used, and hangs up after 60 seconds.
        const auto feed = [this, unit] {
            if (m_endlessSince.elapsed() > 60000) {
                m_client->disconnectFromHost();
                return;
            }
            while (m_client->bytesToWrite() < 256 * 1024)
                m_client->write(unit);
        };
        connect(m_client, &QTcpSocket::bytesWritten, this, feed);
        feed();
    }

    // The mutex is not recursive: callers of this, Record() and Forward() must not hold it.
    void CountRefusal()
    {
        QMutexLocker lock(&m_state->mutex);
        ++m_state->refused;
    }

    // Called once a request is admitted but before the upstream connects, so a request to a dead
    // port is listed too.
    void Record(const QByteArray &what, bool withCredentials)
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->passed.append({what, withCredentials});
    }

    // disconnectFromHost() sends what is still queued before closing, so an answer written just
    // before this still goes out.
    void Close()
    {
        m_stage = Stage::Connecting;
        m_client->disconnectFromHost();
    }

    void HttpHead()
    {
        const int end = m_in.indexOf("\r\n\r\n");
        if (end < 0) {
            // Bounds what a client can pile up without ever sending the blank line that ends a
            // head.
            if (m_in.size() > kMaxHeadBytes)
                Close();
            return;
        }
        const QList<QByteArray> lines = m_in.left(end).split('\n');
        // What follows the head: the start of a request body, or tunnel bytes sent early.
        const QByteArray rest = m_in.mid(end + 4);
        m_in.clear();
        // Exactly method, target and version, as in "CONNECT host:443 HTTP/1.1"; other shapes are
        // dropped without an answer.
        const QList<QByteArray> request = lines.first().trimmed().split(' ');
        if (request.size() != 3) {
            Close();
            return;
        }
        const QByteArray method = request.at(0);
        const QByteArray target = request.at(1);
        QByteArray authorization;
        QByteArray forwarded;
        // Headers meant for the proxy itself are held back. Connection is dropped as well because
        // the rewritten request adds its own.
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            if (name == "proxy-authorization")
                authorization = line.mid(colon + 1).trimmed();
            else if (name != "proxy-connection" && name != "connection")
                forwarded += line + "\r\n";
        }
        // Comes before the credentials check, so even a client with the right password gets the
        // endless 407.
        if (method == "CONNECT" && Endless() != TestProxy::EndlessBody::None) {
            AnswerEndlessly(Endless());
            return;
        }
        QByteArray user;
        QByteArray password;
        const bool required = CredentialsRequired(&user, &password);
        // User "u" and password "p" give "Basic dTpw". The comparison is exact, including the case
        // of "Basic".
        const bool matches = authorization == "Basic " + (user + ':' + password).toBase64();
        if (required && !matches) {
            CountRefusal();
            // A tunnel may be asked again on the same connection, with the credentials.
            m_client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                            "Proxy-Authenticate: Basic realm=\"test proxy\"\r\nContent-Length: 0\r\n"
                            + QByteArray(method == "CONNECT" ? "" : "Connection: close\r\n") + "\r\n");
            if (method == "CONNECT") {
                // The stage is still HttpHead, so a retry is read as a new head; one that has
                // already arrived is handled at once, as no new signal would come for it.
                m_in = rest;
                if (!m_in.isEmpty())
                    HttpHead();
            } else {
                Close();
            }
            return;
        }
        // Credentials sent although none are required do not match the empty pair, so the request
        // is recorded as without them.
        const bool withCredentials = !authorization.isEmpty() && matches;
        if (method == "CONNECT") {
            const int colon = target.lastIndexOf(':');
            const QByteArray host = target.left(colon);
            if (!Resolve(host)) {
                m_client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                Close();
                return;
            }
            Record("CONNECT " + target, withCredentials);
            // Held until the upstream is connected, so the client learns whether the tunnel really
            // exists.
            m_onConnected = "HTTP/1.1 200 Connection established\r\n\r\n";
            m_failed = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n";
            m_toServer = rest;
            Connect(quint16(target.mid(colon + 1).toUInt()));
            return;
        }
        const QUrl url = QUrl::fromEncoded(target, QUrl::StrictMode);
        if (url.scheme() != QLatin1String("http") || !Resolve(url.host().toLatin1())) {
            m_client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            Close();
            return;
        }
        Record(method + ' ' + target, withCredentials);
        // One request a connection: the server closes when it has answered.
        m_toServer = method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n"
                     + forwarded + "Connection: close\r\n\r\n" + rest;
        m_failed = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        Connect(quint16(url.port(80)));
    }

    void SocksGreeting()
    {
        // Version, number of methods, then one byte each: 05 02 00 02 offers two methods and is
        // complete at 4 bytes.
        if (m_in.size() < 2 || m_in.size() < 2 + int(quint8(m_in.at(1))))
            return;
        const QByteArray methods = m_in.mid(2, quint8(m_in.at(1)));
        m_in.remove(0, 2 + methods.size());
        const bool required = CredentialsRequired();
        // 2 is user and password, 0 is no authentication. The client must offer precisely the one
        // wanted; otherwise the answer is ff, none acceptable.
        const char wanted = required ? 0x02 : 0x00;
        if (!methods.contains(wanted)) {
            if (required)
                CountRefusal();
            m_client->write(QByteArray("\x05\xff", 2));
            Close();
            return;
        }
        m_client->write(QByteArray("\x05", 1) + wanted);
        m_stage = required ? Stage::SocksAuth : Stage::SocksRequest;
        Process();
    }

    void SocksAuth()
    {
        if (m_in.size() < 2)
            return;
        const int userLength = quint8(m_in.at(1));
        // The first test guarantees that the password's length byte exists before the second reads
        // it. User "ab" and password "c" come as 01 02 61 62 01 63: the length is at index 4 and
        // the total is 3 + 2 + 1 = 6.
        if (m_in.size() < 3 + userLength || m_in.size() < 3 + userLength + int(quint8(m_in.at(2 + userLength))))
            return;
        const QByteArray user = m_in.mid(2, userLength);
        const QByteArray password = m_in.mid(3 + userLength, quint8(m_in.at(2 + userLength)));
        m_in.remove(0, 3 + userLength + password.size());
        QByteArray wantedUser;
        QByteArray wantedPassword;
        CredentialsRequired(&wantedUser, &wantedPassword);
        if (user != wantedUser || password != wantedPassword) {
            CountRefusal();
            m_client->write(QByteArray("\x01\x01", 2));
            Close();
            return;
        }
        // Kept for Record(), which runs only when the request itself has been read.
        m_socksCredentials = true;
        m_client->write(QByteArray("\x01\x00", 2));
        m_stage = Stage::SocksRequest;
        Process();
    }

    void SocksRequest()
    {
        // Four fixed bytes, then the address; the fifth byte is needed because it holds the length
        // when the address is a name.
        if (m_in.size() < 5)
            return;
        const char type = m_in.at(3);
        // IPv4 takes 4 bytes, IPv6 16, a name its length byte plus its characters. The 22
        // characters of onlyHost() give 23, so the request is 4 + 23 + 2 = 29 bytes long.
        const int addressLength = type == 0x01 ? 4 : type == 0x04 ? 16 : 1 + quint8(m_in.at(4));
        if (m_in.size() < 4 + addressLength + 2)
            return;
        const QByteArray host = type == 0x03 ? m_in.mid(5, addressLength - 1) : QByteArray();
        // High byte first: 01 bb is 443.
        const quint16 port = quint16((quint8(m_in.at(4 + addressLength)) << 8) | quint8(m_in.at(5 + addressLength)));
        const bool connect = m_in.at(1) == 0x01;
        m_toServer = m_in.mid(6 + addressLength);
        m_in.clear();
        // The name only: a client that looked the address up itself would not need this proxy.
        if (!connect || !Resolve(host)) {
            // Code 4, host unreachable. The explicit length is needed because the reply contains
            // zero bytes.
            m_client->write(QByteArray("\x05\x04\x00\x01\x00\x00\x00\x00\x00\x00", 10));
            Close();
            return;
        }
        Record("SOCKS " + host + ':' + QByteArray::number(port), m_socksCredentials);
        m_onConnected = QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
        m_failed = QByteArray("\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00", 10);
        Connect(port);
    }

    // Expects m_toServer, m_onConnected and m_failed to be set as the request needs. It returns at
    // once; the handlers below carry on from the event loop.
    void Connect(quint16 port)
    {
        m_stage = Stage::Connecting;
        m_upstream = new QTcpSocket(this);
        connect(m_upstream, &QTcpSocket::connected, this, [this] {
            m_stage = Stage::Relay;
            // Goes out before any upstream byte is relayed, so the client sees the proxy's reply
            // first.
            m_client->write(m_onConnected);
            Forward(m_upstream, m_toServer + m_in);
            m_toServer.clear();
            m_in.clear();
        });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { Forward(m_client, m_upstream->readAll()); });
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            // Once relaying has begun, a failure answer would land in the middle of the server's
            // data; the disconnected handler closes the client instead.
            if (m_stage == Stage::Connecting) {
                m_client->write(m_failed);
                Close();
            }
        });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
            if (m_client->state() != QAbstractSocket::UnconnectedState)
                m_client->disconnectFromHost();
            else
                deleteLater();
        });
        m_upstream->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    }

    void Forward(QTcpSocket *to, const QByteArray &bytes)
    {
        // The upstream pointer becomes null if its socket is gone; bytes for it are then dropped
        // and not counted.
        if (bytes.isEmpty() || !to)
            return;
        to->write(bytes);
        QMutexLocker lock(&m_state->mutex);
        m_state->relayed += bytes.size();
    }

    QTcpSocket *m_client;
    QPointer<QTcpSocket> m_upstream;
    std::shared_ptr<TestProxyState> m_state;
    Stage m_stage = Stage::Sniff;
    QByteArray m_in;
    QByteArray m_toServer;
    QByteArray m_onConnected;
    QByteArray m_failed;
    bool m_socksCredentials = false;
    QElapsedTimer m_endlessSince;
};

} // namespace

// Lives in the proxy's thread and owns the server and the connections. Start() and Shutdown() have
// to run in that thread, because the sockets belong to it.
class TestProxyWorker : public QObject
{
public:
    explicit TestProxyWorker(std::shared_ptr<TestProxyState> state) : m_state(std::move(state)) {}

    quint16 Start()
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting clients, so the queue is emptied each time.
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                new ProxyConnection(socket, m_state, this);
        });
        // Port 0 lets the system pick a free port. A return of 0 means failure, which
        // isListening() reports.
        if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
            qWarning("TestProxy: cannot listen on 127.0.0.1: %s", qPrintable(m_server->errorString()));
            return 0;
        }
        return m_server->serverPort();
    }

    void Shutdown()
    {
        // The server goes first so that no client is accepted while the connections are deleted.
        delete m_server;
        m_server = nullptr;
        // Direct children only: each connection deletes its own sockets, and listing those here
        // would delete them twice.
        qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    }

private:
    std::shared_ptr<TestProxyState> m_state;
    QTcpServer *m_server = nullptr;
};

TestProxy::TestProxy(QObject *parent)
    : QObject(parent), m_state(std::make_shared<TestProxyState>())
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestProxy"));
    m_worker = new TestProxyWorker(m_state);
    m_worker->moveToThread(m_thread);
    // The worker has no parent, since an object with one cannot change threads; it is deleted as
    // its thread finishes.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    TestProxyWorker *worker = m_worker;
    // Waits for Start(), so the port is known when the constructor returns.
    QMetaObject::invokeMethod(m_worker, [worker] { return worker->Start(); }, Qt::BlockingQueuedConnection, &m_port);
}

TestProxy::~TestProxy()
{
    // The order matters: sockets are closed while their event loop still runs, then the loop ends,
    // and the thread object is deleted only after the thread has stopped.
    TestProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(m_worker, [worker] { worker->Shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

QString TestProxy::onlyHost() { return QStringLiteral("only-the-proxy.invalid"); }

bool TestProxy::isListening() const { return m_port != 0; }
quint16 TestProxy::port() const { return m_port; }

QByteArray TestProxy::address(const QByteArray &scheme, const QByteArray &user, const QByteArray &password) const
{
    QUrl url(QString::fromLatin1(scheme + "://127.0.0.1:" + QByteArray::number(m_port)));
    if (!user.isEmpty() || !password.isEmpty()) {
        // As written: a "%41" in either is three characters, escaped in the address.
        url.setUserName(QString::fromUtf8(user), QUrl::DecodedMode);
        url.setPassword(QString::fromUtf8(password), QUrl::DecodedMode);
    }
    return url.toEncoded();
}

// Carries no credentials; a caller that needs them sets them on the result.
QNetworkProxy TestProxy::proxy(QNetworkProxy::ProxyType type) const
{
    return QNetworkProxy(type, QStringLiteral("127.0.0.1"), m_port);
}

// Applies to requests checked from now on, not to tunnels already open. Two empty values lift the
// requirement.
void TestProxy::requireCredentials(const QByteArray &user, const QByteArray &password)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->user = user;
    m_state->password = password;
}

// Read when the head of a CONNECT is handled; an endless answer already running is not stopped by
// None.
void TestProxy::answerConnectEndlessly(EndlessBody body)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->endless = body;
}

QList<TestProxy::Passed> TestProxy::passed() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->passed;
}

int TestProxy::passedCount() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->passed.size();
}

// Counts each 407, the endless ones included, and on SOCKS a missing password method or a wrong
// user or password.
int TestProxy::refusedForCredentials() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->refused;
}

qint64 TestProxy::bytesRelayed() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->relayed;
}

// Acts on the whole process, so scopes must not overlap: the end of one drops the proxy of the
// other.
ApplicationProxyScope::ApplicationProxyScope(const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
}

ApplicationProxyScope::~ApplicationProxyScope()
{
    // Drops the application proxy too.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

void ClearProxyEnvironment(TestEnvScope &env)
{
    // Both spellings, because names differing in case are separate variables on systems such as
    // Linux.
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                             "ALL_PROXY", "NO_PROXY"})
        env.unsetVariable(name);
}
