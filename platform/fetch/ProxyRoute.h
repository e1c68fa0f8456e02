#pragma once
// The way a request leaves this machine, chosen once for both transports: the proxy Qt's own
// manager would take for an address (the manager's proxy or factory, else the application's
// choice: the system configuration, http_proxy, https_proxy and no_proxy), never a proxy to this
// machine's own addresses, and a SOCKS5 proxy that resolves names ("socks5h://") taken as the
// tunnel it is, where Qt's reading of the environment passes it by and goes direct.
#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;
class QUrl;

namespace RvFetch {

// One request's way out, as curl is told it.
struct ProxyRoute
{
    bool usable = true;     // false: no proxy suits the request or the one Qt takes cannot be used
    QNetworkReply::NetworkError failureCode = QNetworkReply::ProxyNotFoundError;
    QString failure;
    QByteArray address;     // curl's proxy address ("http://host:port", "socks5h://..."); empty: direct
    bool tunnel = false;    // CONNECT for plain http too
    bool socks = false;
    QByteArray user;        // as the user wrote them, unescaped
    QByteArray password;
    QString shown;          // for the log: kind, host and port, never the credentials
};

ProxyRoute RouteFor(const QNetworkAccessManager *manager, const QUrl &url);

// The application's choice for Qt's own transport, each proxy as RouteFor takes it.
class ProgramProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;
};

// Every manager the programs make for Qt's own transport goes through this: it takes the proxy
// the bounded transport takes for the same address, unless the manager has one of its own.
void UseProgramProxy(QNetworkAccessManager *manager);

// Holds a reply of Qt's own transport to `bytes` unread (QNetworkReply::setReadBufferSize), except
// on a way through a SOCKS5 proxy: there Qt's transport stops for good when a full buffer meets
// the last bytes of an answer already received, and it keeps all it has received anyway.
void LimitReadBuffer(QNetworkReply *reply, qint64 bytes);

// The error a proxy's refusal ends a request with, in Qt's words; false when the failure was not
// the proxy's. connectCode is the proxy's status to CONNECT (0: none), curlResult and
// proxyError curl's CURLcode and CURLproxycode.
struct ProxyFailure
{
    QNetworkReply::NetworkError code = QNetworkReply::NoError;
    QString text;
};
bool ProxyRefusal(const ProxyRoute &route, const QString &host, long connectCode, int curlResult,
                  long proxyError, const QString &detail, ProxyFailure *failure);

// A line about the proxy taken or refused: to the category "rv.fetch.proxy" and to the log file of
// the module that made the request. Never give it credentials.
void LogProxyLine(const QString &text, bool warning);

}
