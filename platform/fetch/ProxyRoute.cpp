/*
 * Chooses the proxy for an address and turns it into the settings curl needs, or into an error
 * when the chosen proxy cannot be used. RouteFor does this for the curl transport;
 * ProgramProxyFactory gives managers of Qt's own transport the same choice, through the shared
 * loopback test and the shared reading of the application's proxies. Once a request has failed,
 * ProxyRefusal takes its route together with curl's codes and decides whether the proxy was to
 * blame and which Qt error to report.
 */
#include "ProxyRoute.h"

#include "logging/LogFront.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QUrl>

#include <curl/curl.h>

namespace {

Q_LOGGING_CATEGORY(lcFetchProxy, "rv.fetch.proxy")

// This machine's own names and addresses: never through a proxy (Qt's rule for the application's
// proxies, kept here for a manager's own too).
bool IsLoopbackHost(const QString &host)
{
    QHostAddress address;
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("localhost."))
           || (address.setAddress(host) && address.isLoopback());
}

// Qt reads "socks5h://" from the environment as a SOCKS5 proxy without its tunnelling flag and
// then passes it by, going direct; a SOCKS5 proxy does nothing but tunnel.
QNetworkProxy AsTaken(QNetworkProxy proxy)
{
    // Only the tunnelling flag is added. The name lookup flag stays as it was, because RouteFor
    // reads it to choose between "socks5h" and "socks5".
    if (proxy.type() == QNetworkProxy::Socks5Proxy && !(proxy.capabilities() & QNetworkProxy::TunnelingCapability))
        proxy.setCapabilities(proxy.capabilities() | QNetworkProxy::TunnelingCapability);
    return proxy;
}

QList<QNetworkProxy> ApplicationChoice(const QNetworkProxyQuery &query)
{
    QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(query);
    for (QNetworkProxy &proxy : proxies)
        proxy = AsTaken(proxy);
    return proxies;
}

}

RvFetch::ProxyRoute RvFetch::RouteFor(const QNetworkAccessManager *manager, const QUrl &url)
{
    ProxyRoute route;
    if (IsLoopbackHost(url.host()))
        return route;
    // The proxy Qt's manager would send `url` through: the manager's proxy factory or its own
    // proxy, else the application's choice; then the first of the list that suits the request.
    const QNetworkProxyQuery query(url);
    QList<QNetworkProxy> proxies;
    // A factory wins over the manager's own proxy, and a null manager falls through to the
    // application's choice.
    if (QNetworkProxyFactory *factory = manager ? manager->proxyFactory() : nullptr)
        proxies = factory->queryProxy(query);
    else if (manager && manager->proxy().type() != QNetworkProxy::DefaultProxy)
        proxies << manager->proxy();
    else
        proxies = ApplicationChoice(query);
    // An empty list means a direct way, not the "No suitable proxy found" error at the end.
    if (proxies.isEmpty())
        proxies << QNetworkProxy(QNetworkProxy::NoProxy);
    const bool encrypted = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    for (const QNetworkProxy &listed : qAsConst(proxies)) {
        const QNetworkProxy proxy = AsTaken(listed);
        const QNetworkProxy::ProxyType type = proxy.type();
        const bool http = type == QNetworkProxy::HttpProxy || type == QNetworkProxy::HttpCachingProxy;
        // Plain http may go to a caching proxy as an absolute address; anything else needs a
        // proxy that tunnels, or none.
        const bool forwards = !encrypted && http && (proxy.capabilities() & QNetworkProxy::CachingCapability);
        // A direct entry ends the search, so proxies listed after it are not considered.
        if (type == QNetworkProxy::NoProxy)
            return route;
        // A proxy that only caches is passed over for https, and the next in the list gets its
        // turn.
        if (!forwards && !(proxy.capabilities() & QNetworkProxy::TunnelingCapability))
            continue;
        // Qt would take this one: from here on it is this proxy or an error, never direct.
        route.socks = type == QNetworkProxy::Socks5Proxy;
        // For an HTTP proxy that both caches and tunnels, an http address gives false (the proxy
        // is sent the absolute address) and an https address gives true (CONNECT). Without the
        // caching flag http is tunnelled too. SOCKS5 leaves this false, as it has no CONNECT
        // request of HTTP's kind.
        route.tunnel = !forwards && http;
        QUrl address;
        address.setScheme(route.socks ? QLatin1String(proxy.capabilities() & QNetworkProxy::HostNameLookupCapability
                                                          ? "socks5h" : "socks5")
                                      : QLatin1String("http"));
        // Built through QUrl so that an IPv6 host gets its square brackets and a malformed host
        // shows up as an invalid address below.
        address.setHost(proxy.hostName());
        address.setPort(proxy.port());
        const QString kind = route.socks ? QStringLiteral("SOCKS5") : QStringLiteral("HTTP");
        route.shown = QStringLiteral("%1 proxy %2:%3").arg(kind, proxy.hostName()).arg(proxy.port());
        // Reached by a type that is neither HTTP nor SOCKS5 but whose capabilities claim
        // tunnelling.
        if (!http && !route.socks) {
            route.usable = false;
            route.failureCode = QNetworkReply::UnknownProxyError;
            route.failure = QStringLiteral("Proxy type not supported");
            route.shown = QStringLiteral("proxy of type %1 at %2:%3").arg(int(type)).arg(proxy.hostName()).arg(proxy.port());
            return route;
        }
        // failureCode keeps its default, ProxyNotFoundError, and shown is already filled, so the
        // log can still name the refused proxy.
        if (proxy.hostName().isEmpty() || proxy.port() == 0 || !address.isValid()) {
            route.usable = false;
            route.failure = QStringLiteral("Proxy address not usable");
            return route;
        }
        route.address = address.toEncoded();
        // Kept apart from the address, so a ":" or "@" in them needs no escaping and they do not
        // enter the text for the log.
        route.user = proxy.user().toUtf8();
        route.password = proxy.password().toUtf8();
        return route;
    }
    // Every listed proxy was passed over: a single caching-only proxy and an https address end
    // here with "none of 1 proxies".
    route.usable = false;
    route.failure = QStringLiteral("No suitable proxy found");
    route.shown = QStringLiteral("none of %1 proxies").arg(proxies.size());
    return route;
}

QList<QNetworkProxy> RvFetch::ProgramProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    if (IsLoopbackHost(query.peerHostName()))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return ApplicationChoice(query);
}

void RvFetch::UseProgramProxy(QNetworkAccessManager *manager)
{
    // A second call changes nothing, because the factory set by the first is found here. The
    // manager takes ownership of the factory it is given.
    if (!manager || manager->proxyFactory() || manager->proxy().type() != QNetworkProxy::DefaultProxy)
        return;
    manager->setProxyFactory(new ProgramProxyFactory);
}

void RvFetch::LimitReadBuffer(QNetworkReply *reply, qint64 bytes)
{
    // The route is worked out anew from the reply's manager and current address; a SOCKS5 way
    // leaves the buffer size untouched.
    if (!reply || RouteFor(reply->manager(), reply->url()).socks)
        return;
    reply->setReadBufferSize(bytes);
}

bool RvFetch::ProxyRefusal(const ProxyRoute &route, const QString &host, long connectCode, int curlResult,
                           long proxyError, const QString &detail, ProxyFailure *failure)
{
    // Direct routes end here, and so do unusable ones, whose address is empty too and whose error
    // is already in the route. *failure is written only when the result is true.
    if (route.address.isEmpty())
        return false;
    auto fail = [failure](QNetworkReply::NetworkError code, const QString &text) {
        *failure = {code, text};
        return true;
    };
    // The proxy's own status comes before curl's result, as it names the cause more exactly. 0 (no
    // CONNECT answer) and 200 to 299 (tunnel open) go on to curl's result; 502 takes the default
    // text.
    if (connectCode != 0 && (connectCode < 200 || connectCode >= 300)) {
        switch (connectCode) {
        case 407: return fail(QNetworkReply::ProxyAuthenticationRequiredError, QStringLiteral("Proxy requires authentication"));
        case 403:
        case 405: return fail(QNetworkReply::ProxyConnectionRefusedError, QStringLiteral("Proxy denied connection"));
        case 404: return fail(QNetworkReply::HostNotFoundError, QStringLiteral("Host %1 not found").arg(host));
        case 503: return fail(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
        default: return fail(QNetworkReply::UnknownProxyError, QStringLiteral("Error communicating with HTTP proxy"));
        }
    }
    switch (curlResult) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        return fail(QNetworkReply::ProxyNotFoundError, QStringLiteral("Proxy host not found"));
    case CURLE_COULDNT_CONNECT:
        // Only the proxy is connected to.
        return fail(QNetworkReply::ProxyConnectionRefusedError, QStringLiteral("Connection to proxy refused"));
    case CURLE_PROXY:
        // A failed SOCKS handshake: the login cases share one error, while an unreachable or
        // refusing target is reported as the host's failure, not the proxy's.
        switch (proxyError) {
        case CURLPX_USER_REJECTED:
        case CURLPX_NO_AUTH:
        case CURLPX_SEND_AUTH:
        case CURLPX_RECV_AUTH:
            return fail(QNetworkReply::ProxyAuthenticationRequiredError, QStringLiteral("Proxy authentication failed"));
        case CURLPX_REPLY_HOST_UNREACHABLE:
        case CURLPX_RESOLVE_HOST:
            return fail(QNetworkReply::HostNotFoundError, QStringLiteral("Host %1 not found").arg(host));
        case CURLPX_REPLY_CONNECTION_REFUSED:
            return fail(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
        case CURLPX_REPLY_NOT_ALLOWED:
            return fail(QNetworkReply::ProxyConnectionRefusedError, QStringLiteral("Connection not allowed by SOCKSv5 server"));
        default:
            // The caller's own text is used here, since no fixed wording fits the remaining codes.
            return fail(QNetworkReply::UnknownProxyError, detail);
        }
    default:
        return false;
    }
}

void RvFetch::LogProxyLine(const QString &text, bool warning)
{
    if (warning)
        qCWarning(lcFetchProxy).noquote() << text;
    else
        qCInfo(lcFetchProxy).noquote() << text;
    // Written whatever the category's filter lets through, and as an info line even for a warning.
    LogPrintInfoLine(QStringLiteral("[Network] ") + text);
}
