#pragma once
// A network manager whose http and https requests go through a transport whose buffers this
// program holds (libcurl, driven from the manager's own thread and event loop): a reply never
// keeps more than its read buffer (setReadBufferSize, else kDefaultReadBuffer) unread, whatever
// the answer's framing (a length, chunks of any size, a closed connection). An answer of 400 or
// more is read like any other, within the same buffer, and ends with the status's error and
// Qt's error text; an authentication or proxy-authentication challenge's body is kept from the
// reader until it has ended and ends the request once it passes the buffer. A reply left unread
// with its buffer full ends with an error at its time limit (SetTimeLimit, which LimitReply calls;
// else the default document limit, RvFetch::DefaultLimits), counted from its start; so does a call
// into curl that is still reading then (a proxy's endless answer to CONNECT), whose sockets a
// watch thread shuts. A request setting this transport does not carry out (a
// transfer time-out, a redirect policy other than manual or user-verified, a cookie jar of the
// caller's, ignoring certificate errors) fails that request with a log line. Every other scheme
// goes to Qt's own handling. The manager, its finished() signal and its cache behave as Qt's: a
// GET asking to prefer (or always use) the cache is answered from it when it holds the address,
// and a 200 answer is stored in it unless it says "no-store". Redirects follow the request's
// policy as far as the callers use it: UserVerifiedRedirectPolicy asks through redirected() and
// waits for redirectAllowed(), and the final reply carries only the last answer's headers;
// ManualRedirectPolicy hands the redirect answer to the caller. Certificates are
// always verified against the request's SSL configuration (its CA list when it names one, else
// the system's store, which is where Qt looks then too). Each request goes the way Qt's own
// manager sends it (ProxyRoute.h): through the manager's proxy, else its proxy factory's or the
// application's choice (the system configuration: http_proxy, https_proxy and no_proxy), never
// through a proxy to this machine's own addresses. HTTP proxies (https through CONNECT) and SOCKS5
// proxies, with their user and password as written, are carried out; a proxy the transport
// cannot use ends the request with an error rather than going direct. The proxy taken is logged
// (the module's log and the category "rv.fetch.proxy"), never its credentials.
#include <QNetworkAccessManager>

class QNetworkReply;

namespace RvFetch {

// The time limit the caller holds a reply of this manager to, from the request's start (LimitReply
// sets it). Where none is set, the default document limit (DefaultLimits()) stands.
void SetTimeLimit(QNetworkReply *reply, int limitMs);

class BoundedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    // What a reply keeps unread when its caller set no read buffer of its own.
    static constexpr qint64 kDefaultReadBuffer = 4 * 1024 * 1024 + 1;
    // Header lines of one answer past this many bytes end the request.
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;

    // Ending a request (abort(), deleting the reply or the manager) never waits for a name
    // lookup still under way.
    explicit BoundedNetworkAccessManager(QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private:
    const QObject *m_ownCookieJar = nullptr;
};

}
