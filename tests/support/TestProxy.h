#pragma once
#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <memory>

class QThread;
struct TestProxyState;
class TestProxyWorker;

// A forward proxy on 127.0.0.1 with an ephemeral port, served from its own thread. One port
// speaks HTTP (absolute-address requests and CONNECT) and SOCKS5 (CONNECT), told apart by the
// first byte. It resolves one name only, TestProxy::onlyHost(), to 127.0.0.1, so a request for
// that name that reaches a test server went through here; every other name is refused (HTTP
// 404, SOCKS "host unreachable"), so nothing leaves the machine. Every member is thread-safe.
class TestProxy : public QObject
{
    Q_OBJECT
public:
    // One request passed on: "GET http://host:port/path", "POST ...", "CONNECT host:port",
    // "SOCKS host:port".
    struct Passed
    {
        QByteArray what;
        bool withCredentials = false;
    };

    explicit TestProxy(QObject *parent = nullptr);
    ~TestProxy() override;

    // A made-up name under ".invalid", which no resolver answers; only this proxy knows it.
    // TestHttpServer's TLS certificate names it too.
    static QString onlyHost();

    bool isListening() const;
    quint16 port() const;
    // "<scheme>://127.0.0.1:<port>", as http_proxy or https_proxy would name it, with the user
    // and password (escaped) when given.
    QByteArray address(const QByteArray &scheme = "http", const QByteArray &user = QByteArray(),
                       const QByteArray &password = QByteArray()) const;
    QNetworkProxy proxy(QNetworkProxy::ProxyType type) const;

    // From now on: HTTP asks for "Proxy-Authorization: Basic" with these (407 without), SOCKS5
    // for user/password (no usable method, or a refusal, without).
    void requireCredentials(const QByteArray &user, const QByteArray &password);

    // From now on an HTTP CONNECT is answered 407 with a body that never ends: a Content-Length
    // of 99999999999, or chunks without a last one. The body is sent as fast as the client takes
    // it, for at most a minute a connection.
    enum class EndlessBody { None, Length, Chunked };
    void answerConnectEndlessly(EndlessBody body);

    QList<Passed> passed() const;
    int passedCount() const;
    int refusedForCredentials() const;  // 407 answers and SOCKS5 refusals
    qint64 bytesRelayed() const;        // between client and server, both ways

private:
    std::shared_ptr<TestProxyState> m_state;
    QThread *m_thread = nullptr;
    TestProxyWorker *m_worker = nullptr;
    quint16 m_port = 0;
};

Q_DECLARE_METATYPE(TestProxy::EndlessBody)

class TestEnvScope;
// Leaves no proxy setting of the environment within the scope (http_proxy, https_proxy,
// all_proxy, no_proxy, in either case).
void ClearProxyEnvironment(TestEnvScope &env);

// Sets the application's proxy for its lifetime, then gives the proxy choice back to the
// system configuration (as the program starts with it).
class ApplicationProxyScope
{
public:
    explicit ApplicationProxyScope(const QNetworkProxy &proxy);
    ~ApplicationProxyScope();
    ApplicationProxyScope(const ApplicationProxyScope &) = delete;
    ApplicationProxyScope &operator=(const ApplicationProxyScope &) = delete;
};
