/*
 * Serves http and https requests of a QNetworkAccessManager through libcurl, driven by the owning
 * thread's event loop. createRequest reads the body and creates a CurlReply, which starts from the
 * event loop, tries the cache, then chooses a proxy route and adds a curl handle. Socket notifiers
 * and a timer call Act; curl's callbacks store status, headers and body in members, and Flush
 * turns these into signals and finally into Finish. A followed redirect runs through StartTransfer
 * again on the same reply. Curl is paused while the read buffer is full and resumed as the reader
 * empties it.
 */
#include "BoundedNetworkAccess.h"
#include "CurlCallWatch.h"
#include "ProxyRoute.h"
#include "SmallDocumentFetch.h"

#include <QAbstractNetworkCache>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QNetworkCookieJar>
#include <QNetworkCacheMetaData>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <curl/curl.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// What curl hands the write callback at most: the most a paused reply holds past its buffer.
constexpr long kCurlBufferBytes = 64 * 1024;

void InitCurlOnce()
{
    // Replies may be created on several threads at once; one of them runs the initialisation while
    // the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Codes without a case of their own are split at 500: 502 gives UnknownServerError, 429 gives
// UnknownContentError.
QNetworkReply::NetworkError StatusError(int status)
{
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default: return status >= 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}

// The error text of header lines past kMaxHeaderBytes, also for a line past curl's own line
// buffer, which curl calls "Out of memory".
QString HeaderLimitText()
{
    return QStringLiteral("Answer headers past the limit of %1 KiB")
        .arg(RvFetch::BoundedNetworkAccessManager::kMaxHeaderBytes / 1024);
}

// The Accept-Language Qt's transport sends when the request names none: the system locale's
// name, then English, then anything.
QByteArray AcceptLanguage()
{
    // A system locale de_DE gives "de-DE,en,*". For en_US the separate "en" is left out, giving
    // "en-US,*".
    const QString locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (locale == QLatin1String("C"))
        return "en,*";
    if (locale.startsWith(QLatin1String("en-")))
        return locale.toLatin1() + ",*";
    return locale.toLatin1() + ",en,*";
}

// What a request asks of Qt's transport that this one does not do: named for the error and the
// log line, empty when there is nothing.
QString UnsupportedSetting(const QNetworkRequest &request, const QNetworkAccessManager *manager,
                           const QObject *ownCookieJar)
{
    if (request.transferTimeout() > 0 || manager->transferTimeout() > 0)
        return QStringLiteral("a transfer time-out");
    // The request's own policy counts first, then its older follow attribute, then the manager's
    // policy.
    const QVariant policy = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const bool follow = request.attribute(QNetworkRequest::FollowRedirectsAttribute).toBool();
    QT_WARNING_POP
    const int effective = policy.isValid() ? policy.toInt()
                          : follow         ? int(QNetworkRequest::NoLessSafeRedirectPolicy)
                                           : int(manager->redirectPolicy());
    if (effective != QNetworkRequest::ManualRedirectPolicy
        && effective != QNetworkRequest::UserVerifiedRedirectPolicy)
        return QStringLiteral("a redirect policy other than manual or user-verified");
    // Compares pointers: a jar other than the one the manager made in its constructor is refused,
    // even an empty one.
    if (manager->cookieJar() != ownCookieJar)
        return QStringLiteral("a cookie jar");
    // QueryPeer asks for a certificate without insisting that it is valid, so it counts as
    // ignoring errors too. The default mode and VerifyPeer pass.
    const QSslSocket::PeerVerifyMode verify = request.sslConfiguration().peerVerifyMode();
    if (verify == QSslSocket::VerifyNone || verify == QSslSocket::QueryPeer)
        return QStringLiteral("ignoring certificate errors");
    return QString();
}

// Picks the notifier's activated() that carries the descriptor out of its overloads, both of them
// private signals.
template <typename... Private>
auto DescriptorSignal(void (QSocketNotifier::*signal)(QSocketDescriptor, QSocketNotifier::Type, Private...))
{
    return signal;
}

bool IsWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A reply whose bytes libcurl fetches on the thread that owns it, through that thread's event
// loop. Curl's callbacks only note what came; the signals go out once curl has returned, so a
// slot may abort or delete the reply.
class CurlReply : public QNetworkReply
{
public:
    CurlReply(QNetworkAccessManager::Operation op, const QNetworkRequest &request, const QByteArray &body,
              QNetworkAccessManager *manager, const QString &refusal)
        : QNetworkReply(manager), m_body(body), m_cache(manager->cache()), m_manager(manager),
          m_refusal(refusal), m_timeLimitMs(qMax(0, RvFetch::DefaultLimits().timeLimitMs))
    {
        // Both clocks start with the reply and not with the transfer, and no redirect sets them
        // back. m_age serves the limit on unread replies, m_startedAt the deadline that Act hands
        // to m_watch.
        m_age.start();
        m_startedAt = RvFetch::CurlCallWatch::Clock::now();
        InitCurlOnce();
        setRequest(request);
        setOperation(op);
        setUrl(request.url());
        // Unbuffered sends reads straight to readData, so unread bytes wait in m_buffer, where
        // Buffered measures them against the limit.
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_timer.setSingleShot(true);
        // Curl asks for this timer through OnTimer. CURL_SOCKET_TIMEOUT tells it that the time has
        // passed and no particular socket is meant.
        connect(&m_timer, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
        m_unreadLimit.setSingleShot(true);
        m_unreadLimit.setTimerType(Qt::PreciseTimer);
        connect(&m_unreadLimit, &QTimer::timeout, this, [this] { EndUnread(); });
        connect(this, &QNetworkReply::redirectAllowed, this, [this] { FollowRedirect(); });
        // Started from the event loop, so the caller can still set limits and connect first.
        QMetaObject::invokeMethod(this, [this] { Start(); }, Qt::QueuedConnection);
    }

    // The easy handle has to leave the multi handle before that one is freed. Curl may still
    // report sockets through OnSocket meanwhile, so the remaining watches are deleted last.
    ~CurlReply() override
    {
        EndTransfer();
        if (m_multi)
            curl_multi_cleanup(m_multi);
        for (const SocketWatch &watch : qAsConst(m_watches)) {
            delete watch.read;
            delete watch.write;
        }
    }

    void abort() override
    {
        if (m_ended)
            return;
        // Curl is stopped before the buffer is emptied, so no callback can fill it again. The base
        // class's close is called by name because this class's own close leads back here.
        EndTransfer();
        m_buffer.clear();
        m_readPos = 0;
        QIODevice::close();
        Finish(OperationCanceledError, QStringLiteral("Operation canceled"));
    }

    void close() override { abort(); }

    // Act reads the value at each call, while a running m_unreadLimit keeps the deadline it was
    // started with.
    void SetTimeLimitMs(int limitMs) { m_timeLimitMs = qMax(0, limitMs); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + Buffered(); }

    void setReadBufferSize(qint64 size) override
    {
        // A larger buffer can make room at once, so a paused transfer is looked at without waiting
        // for the next read.
        QNetworkReply::setReadBufferSize(size);
        QueueUnpause();
    }

    // Never carried out: the request fails instead of going on unchecked.
    void ignoreSslErrors() override { Refuse(QStringLiteral("ignoring certificate errors")); }

protected:
    void ignoreSslErrorsImplementation(const QList<QSslError> &errors) override
    {
        if (!errors.isEmpty())
            Refuse(QStringLiteral("ignoring certificate errors"));
    }

    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, Buffered());
        // 0 tells the reader that more may come, -1 that the reply has ended and nothing is left.
        if (n <= 0)
            return m_ended ? -1 : 0;
        memcpy(data, m_buffer.constData() + m_readPos, size_t(n));
        m_readPos += n;
        // The read part is cut off only once it passes 64 KiB, so that small reads do not each
        // move the rest of the buffer. With 200000 bytes buffered and 70000 read, 130000 are moved
        // to the front and m_readPos returns to 0.
        if (m_readPos == m_buffer.size()) {
            m_buffer.clear();
            m_readPos = 0;
        } else if (m_readPos > kCurlBufferBytes) {
            m_buffer.remove(0, int(m_readPos));
            m_readPos = 0;
        }
        QueueUnpause();
        return n;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Why a callback cut the transfer short. Curl reports only a write error then, so Conclude
    // looks at this value before curl's own result.
    enum class Stop { None, Failed, Redirect };
    struct SocketWatch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    qint64 Buffered() const { return m_buffer.size() - m_readPos; }
    // A read buffer size of 0 means unlimited in Qt; here it selects the default limit.
    qint64 BufferLimit() const
    {
        return readBufferSize() > 0 ? readBufferSize() : RvFetch::BoundedNetworkAccessManager::kDefaultReadBuffer;
    }

    void Start()
    {
        // The reply may have been aborted between its construction and this queued call.
        if (m_ended)
            return;
        // From here on Refuse ends the request at once. Before this point it only stores the
        // setting, which the next lines then report.
        m_started = true;
        if (!m_refusal.isEmpty()) {
            Refuse(m_refusal);
            return;
        }
        if (TryCache())
            return;
        if (!StartTransfer())
            Finish(UnknownNetworkError, QStringLiteral("Network request could not be started"));
    }

    // False only when curl could not be set up; a request no proxy suits has ended here.
    bool StartTransfer()
    {
        if (!ChooseRoute())
            return true;
        // The multi handle and its callbacks are kept for later redirects; the easy handle is made
        // anew for each transfer.
        if (!m_multi) {
            m_multi = curl_multi_init();
            if (!m_multi)
                return false;
            curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlReply::OnSocket);
            curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
            curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlReply::OnTimer);
            curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        }
        m_easy = curl_easy_init();
        if (!m_easy)
            return false;
        // Ending a transfer (abort, a time limit, a deleted reply or manager) must not wait for a
        // name lookup that a silent name server holds up: curl would join its resolver thread
        // for as long as the lookup takes. With this it leaves the thread detached, and the
        // thread frees its own data when the lookup gives up. Every name curl looks up (the
        // host's, a proxy's) goes through that one thread.
        if (curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L) != CURLE_OK) {
            EndTransfer();
            return false;
        }
        m_watch.Attach(m_easy);
        // State belonging to a single answer is reset for each hop. m_redirects is left alone
        // because it counts over all of them.
        m_status = 0;
        m_reason.clear();
        m_headerLines.clear();
        m_headerBytes = 0;
        m_headersDone = false;
        m_stop = Stop::None;
        m_heldPastLimit = false;
        m_received = 0;
        m_total = -1;
        m_cacheCopy.clear();
        m_cacheable = operation() == QNetworkAccessManager::GetOperation && m_cache
                      && request().attribute(QNetworkRequest::CacheSaveControlAttribute, true).toBool();
        m_error[0] = '\0';

        const QByteArray address = url().toEncoded();
        // The chain stops at the first option curl does not accept, and the request then fails
        // instead of running without it. Curl's own redirect handling is off because the caller
        // has to confirm each redirect.
        bool ok = curl_easy_setopt(m_easy, CURLOPT_URL, address.constData()) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK
                  // Each transfer closes its connection, so no socket outlives its watch.
                  && curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)) == CURLE_OK
                  && SetProxy()
                  && curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, kCurlBufferBytes) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlReply::OnHeader) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlReply::OnBody) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this) == CURLE_OK
                  && SetTrust() && SetMethod() && SetHeaders();
        // Adding the handle makes curl call OnTimer; the timer's Act then sets the transfer going,
        // so nothing needs to be driven here.
        if (!ok || curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
            EndTransfer();
            return false;
        }
        return true;
    }

    // The route of this request's address (again after a redirect); logs the proxy taken, and
    // ends the request when Qt would take a proxy this transport cannot use or none suits.
    bool ChooseRoute()
    {
        m_route = RvFetch::RouteFor(m_manager, url());
        // These two codes describe the previous hop's proxy and must not be read as this one's.
        m_connectCode = 0;
        m_proxyError = 0;
        if (!m_route.usable) {
            RvFetch::LogProxyLine(QStringLiteral("%1: not sent, %2 (%3)").arg(url().host(), m_route.failure, m_route.shown),
                                  true);
            // Finish runs the caller's slots, which may delete the reply. No member is touched
            // after it, here or on the way back through StartTransfer.
            Finish(m_route.failureCode, m_route.failure);
            return false;
        }
        if (!m_route.address.isEmpty()) {
            RvFetch::LogProxyLine(QStringLiteral("%1: through %2%3")
                                      .arg(url().host(), m_route.shown,
                                           m_route.user.isEmpty() ? QString() : QStringLiteral(" with credentials")),
                                  false);
        }
        return true;
    }

    // Curl is always told the way, so it never takes one of its own from the environment.
    bool SetProxy()
    {
        if (m_route.address.isEmpty())
            return curl_easy_setopt(m_easy, CURLOPT_PROXY, "") == CURLE_OK;
        // The empty CURLOPT_NOPROXY keeps a no_proxy environment variable from exempting the host
        // from the chosen proxy.
        bool ok = curl_easy_setopt(m_easy, CURLOPT_PROXY, m_route.address.constData()) == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "") == CURLE_OK
                  && curl_easy_setopt(m_easy, CURLOPT_HTTPPROXYTUNNEL, m_route.tunnel ? 1L : 0L) == CURLE_OK
                  // The proxy's own answer to CONNECT is not the server's.
                  && curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) == CURLE_OK;
        if (!ok || (m_route.user.isEmpty() && m_route.password.isEmpty()))
            return ok;
        // Curl decodes both once more, as if they came from an address: escaped here, they reach
        // the proxy as the user wrote them, "%41" as it stands.
        const QByteArray user = QUrl::toPercentEncoding(QString::fromUtf8(m_route.user));
        // A password "a%41" is handed over as "a%2541", which curl decodes to "a%41"; unescaped it
        // would reach the proxy as "aA".
        const QByteArray password = QUrl::toPercentEncoding(QString::fromUtf8(m_route.password));
        ok = curl_easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, user.constData()) == CURLE_OK
             && curl_easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, password.constData()) == CURLE_OK;
        // The methods chosen below belong to HTTP proxies; a SOCKS proxy needs only the name and
        // password.
        if (m_route.socks)
            return ok;
        // A tunnel is set up before any answer reaches the reply, so curl may answer the proxy's
        // challenge there. A forwarded request sends Basic at once: the first 407 it met would
        // end it, as every 407 does.
        const bool tunnels = m_route.tunnel || url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        // Through an HTTP proxy curl reaches an https address by CONNECT in any case, so the
        // scheme counts as a tunnel even when m_route.tunnel is false.
        const long methods = tunnels ? long(CURLAUTH_BASIC | CURLAUTH_DIGEST | CURLAUTH_NTLM) : long(CURLAUTH_BASIC);
        return ok && curl_easy_setopt(m_easy, CURLOPT_PROXYAUTH, methods) == CURLE_OK;
    }

    // The request's CA list when it names one; else curl's default store, the system's, which
    // Qt also reads when its list is left empty.
    bool SetTrust()
    {
        const QList<QSslCertificate> authorities = request().sslConfiguration().caCertificates();
        if (authorities.isEmpty())
            return true;
        QByteArray pem;
        for (const QSslCertificate &certificate : authorities)
            pem += certificate.toPem();
        // CURL_BLOB_COPY makes curl keep its own copy, since pem is gone when this function
        // returns. CURLOPT_CAPATH is cleared so that a default certificate directory adds nothing
        // to the request's list.
        curl_blob blob {const_cast<char *>(pem.constData()), size_t(pem.size()), CURL_BLOB_COPY};
        return curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK
               && curl_easy_setopt(m_easy, CURLOPT_CAPATH, static_cast<char *>(nullptr)) == CURLE_OK;
    }

    bool SetMethod()
    {
        switch (operation()) {
        case QNetworkAccessManager::GetOperation:
            return curl_easy_setopt(m_easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        case QNetworkAccessManager::HeadOperation:
            return curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L) == CURLE_OK;
        case QNetworkAccessManager::PostOperation:
            // An empty body is set as well. Without one curl would ask its read callback for the
            // data.
            return SetBody() && curl_easy_setopt(m_easy, CURLOPT_POST, 1L) == CURLE_OK;
        default: {
            // A body makes curl prepare a POST, and CURLOPT_CUSTOMREQUEST then replaces the verb.
            // Without a body the request is built like a GET under the other name. An operation
            // that yields no verb fails the start.
            QByteArray verb = request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
            if (operation() == QNetworkAccessManager::PutOperation)
                verb = "PUT";
            else if (operation() == QNetworkAccessManager::DeleteOperation)
                verb = "DELETE";
            return !verb.isEmpty() && (m_body.isEmpty() || SetBody())
                   && curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, verb.constData()) == CURLE_OK;
        }
        }
    }

    bool SetBody()
    {
        // The size has to come first: CURLOPT_COPYPOSTFIELDS copies at once and would otherwise
        // stop at the first zero byte.
        return curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_body.size())) == CURLE_OK
               && curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, m_body.constData()) == CURLE_OK;
    }

    bool SetHeaders()
    {
        bool agent = false;
        bool language = false;
        for (const QByteArray &name : request().rawHeaderList()) {
            // Names are compared in lower case, so a header set in any spelling keeps the default
            // from being added beside it.
            agent = agent || name.toLower() == "user-agent";
            language = language || name.toLower() == "accept-language";
            m_headers = curl_slist_append(m_headers, (name + ": " + request().rawHeader(name)).constData());
        }
        if (!agent)
            m_headers = curl_slist_append(m_headers, "User-Agent: Mozilla/5.0");
        if (!language)
            m_headers = curl_slist_append(m_headers, ("Accept-Language: " + AcceptLanguage()).constData());
        // No wait for a "100 Continue" before a body.
        m_headers = curl_slist_append(m_headers, "Expect:");
        // Curl keeps the pointer and does not copy the list, so m_headers must live until
        // EndTransfer has freed the easy handle.
        return m_headers && curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers) == CURLE_OK;
    }

    // Can be called again when nothing is running. The handle leaves the multi handle first and
    // the header list is freed last, because curl may use each until then. It must not run inside
    // a curl callback, which is one reason why those only take notes. m_multi stays for a
    // following redirect.
    void EndTransfer()
    {
        if (m_easy) {
            curl_multi_remove_handle(m_multi, m_easy);
            curl_easy_cleanup(m_easy);
            m_easy = nullptr;
        }
        if (m_headers) {
            curl_slist_free_all(m_headers);
            m_headers = nullptr;
        }
        m_paused = false;
        m_timer.stop();
        m_unreadLimit.stop();
    }

    // Curl's callbacks: they note, never signal.
    static size_t OnHeader(char *data, size_t size, size_t count, void *user)
    {
        auto *self = static_cast<CurlReply *>(user);
        const size_t length = size * count;
        // Curl passes one complete header line per call. Any result other than the full length
        // makes it end the transfer.
        return self->Header(QByteArray(data, int(length))) ? length : 0;
    }

    bool Header(const QByteArray &raw)
    {
        // Counts raw bytes with their line ends and is reset only by StartTransfer, so interim
        // answers count towards the same limit.
        m_headerBytes += raw.size();
        if (m_headerBytes > RvFetch::BoundedNetworkAccessManager::kMaxHeaderBytes)
            return Fail(ProtocolFailure, HeaderLimitText());
        const QByteArray line = raw.trimmed();
        if (line.startsWith("HTTP/")) {
            // A new answer (after an interim "100 Continue").
            const QList<QByteArray> parts = line.split(' ');
            m_status = parts.size() > 1 ? parts.at(1).toInt() : 0;
            // In "HTTP/1.1 404 Not Found" the search starts at index 9, finds the blank at 12 and
            // leaves "Not Found". In "HTTP/1.1 200" there is no second blank and the whole line
            // would remain, so the reason is cleared below.
            m_reason = line.mid(line.indexOf(' ', parts.first().size() + 1) + 1);
            if (parts.size() < 3)
                m_reason.clear();
            m_headerLines.clear();
            return true;
        }
        if (!line.isEmpty()) {
            // A line that begins with a blank or tab continues the previous header. This is tested
            // on raw, because line has already been trimmed.
            if ((raw.startsWith(' ') || raw.startsWith('\t')) && !m_headerLines.isEmpty()) {
                m_headerLines.last().second += ' ' + line;
            } else {
                // A line with no colon, or with nothing before it, is dropped.
                const int colon = line.indexOf(':');
                if (colon > 0)
                    m_headerLines.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            return true;
        }
        // The blank line ended an interim answer; the final status line is still to come.
        if (m_status >= 100 && m_status < 200)
            return true;
        // FinishWithCurlError uses this to tell an overlong header line from a real shortage of
        // memory later on.
        m_headersDone = true;
        SetStatus();
        QByteArray location;
        for (const auto &header : qAsConst(m_headerLines)) {
            if (header.first.toLower() == "location")
                location = header.second;
        }
        if (m_status >= 300 && m_status < 400 && !location.isEmpty()) {
            // Location may be relative, so it is resolved against the address of the current hop.
            // When the header occurs several times, the last one counts.
            m_location = url().resolved(QUrl::fromEncoded(location));
            m_stop = Stop::Redirect;
            // A redirect to be followed is no answer of the reply's: its headers never reach it.
            if (FollowsRedirects())
                return false;
        }
        m_metaPending = true;
        // Only this answer's headers: none of a redirect's stay on the reply.
        for (const QByteArray &name : rawHeaderList())
            setRawHeader(name, QByteArray());
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QVariant());
        QHash<QByteArray, QByteArray> merged;
        QList<QByteArray> order;
        for (const auto &header : qAsConst(m_headerLines)) {
            // Repeated headers become one value under the spelling and position of the first: "a"
            // and "b" give "a, b". Set-Cookie values are parted by line breaks instead, since
            // their dates contain commas.
            const QByteArray key = header.first.toLower();
            if (!merged.contains(key)) {
                order.append(header.first);
                merged.insert(key, header.second);
            } else {
                merged[key] += (key == "set-cookie" ? "\n" : ", ") + header.second;
            }
        }
        for (const QByteArray &name : qAsConst(order))
            setRawHeader(name, merged.value(name.toLower()));
        bool ok = false;
        // A missing or unreadable length leaves -1, which downloadProgress uses for an unknown
        // total.
        const qint64 length = rawHeader("Content-Length").toLongLong(&ok);
        m_total = ok ? length : -1;
        // An authentication challenge's headers and body are kept from the reader until the body
        // has ended, as Qt keeps them; any other error answer's body is read as a document's, and
        // the status's error comes at its end.
        m_holdBody = m_status == 401 || m_status == 407;
        m_metaPending = !m_holdBody;
        // The caller gets this answer's headers and target; returning false stops the transfer
        // before the body, and Conclude ends the reply without an error.
        if (m_stop == Stop::Redirect) {
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, m_location);
            return false;
        }
        return true;
    }

    bool FollowsRedirects() const
    {
        // Looking at the request alone is enough, because createRequest copies the manager's
        // user-verified policy into it. An unset attribute reads as 0, the manual policy.
        return request().attribute(QNetworkRequest::RedirectPolicyAttribute).toInt()
               == QNetworkRequest::UserVerifiedRedirectPolicy;
    }

    void SetStatus()
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
    }

    QString StatusText() const
    {
        if (m_status == 401)
            return QStringLiteral("Host requires authentication");
        if (m_status == 407)
            return QStringLiteral("Proxy requires authentication");
        return QStringLiteral("Error transferring %1 - server replied: %2")
            .arg(url().toString(), QString::fromLatin1(m_reason));
    }

    bool Fail(NetworkError code, const QString &text)
    {
        // The first reason is kept. The constant false lets Header return this call directly to
        // stop curl.
        if (m_stop == Stop::None) {
            m_stop = Stop::Failed;
            m_stopError = code;
            m_stopText = text;
        }
        return false;
    }

    static size_t OnBody(char *data, size_t size, size_t count, void *user)
    {
        auto *self = static_cast<CurlReply *>(user);
        const size_t length = size * count;
        if (self->m_stop != Stop::None || self->m_ended)
            return 0;
        // A challenge's body past the buffer ends the request with the challenge's error.
        if (self->m_holdBody) {
            // Pausing is no choice here: the reader is not told of this body until it has ended,
            // so nobody would make room. The limit therefore ends the request.
            if (self->Buffered() + qint64(length) > self->BufferLimit()) {
                self->Fail(StatusError(self->m_status), self->StatusText());
                return 0;
            }
            self->m_buffer.append(data, int(length));
            self->m_received += qint64(length);
            return length;
        }
        // Full: curl keeps this piece and reads nothing more until the reply is read.
        if (self->Buffered() >= self->BufferLimit()) {
            // Curl offers the same piece again after the pause. The limit is tested before
            // appending, so one piece may go past it: with a limit of 100000, 99999 bytes buffered
            // and 16384 arriving, 116383 are held.
            self->m_paused = true;
            self->WatchUnread();
            return CURL_WRITEFUNC_PAUSE;
        }
        self->m_buffer.append(data, int(length));
        self->m_received += qint64(length);
        self->m_dataPending = true;
        if (self->m_cacheable) {
            // The copy for the cache has the same limit, counted over the whole body. An answer
            // that outgrows it still reaches the reader but is not stored.
            if (self->m_cacheCopy.size() + qint64(length) <= self->BufferLimit()) {
                self->m_cacheCopy.append(data, int(length));
            } else {
                self->m_cacheable = false;
                self->m_cacheCopy.clear();
            }
        }
        return length;
    }

    static int OnSocket(CURL *, curl_socket_t socket, int what, void *user, void *)
    {
        static_cast<CurlReply *>(user)->WatchSocket(socket, what);
        return 0;
    }

    void WatchSocket(curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            // An unknown socket yields an empty watch, so a repeated removal does nothing.
            const SocketWatch watch = m_watches.take(socket);
            for (QSocketNotifier *notifier : {watch.read, watch.write}) {
                if (notifier) {
                    // This can run inside the notifier's own signal, so it is switched off now and
                    // deleted only from the event loop.
                    notifier->setEnabled(false);
                    notifier->deleteLater();
                }
            }
            return;
        }
        SocketWatch &watch = m_watches[socket];
        if (!watch.read) {
            watch.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
            watch.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
            connect(watch.read, DescriptorSignal(&QSocketNotifier::activated), this,
                    [this, socket] { Act(socket, CURL_CSELECT_IN); });
            connect(watch.write, DescriptorSignal(&QSocketNotifier::activated), this,
                    [this, socket] { Act(socket, CURL_CSELECT_OUT); });
        }
        // Curl states the full set of directions each time, so both notifiers are set:
        // CURL_POLL_INOUT enables the two, CURL_POLL_IN only the reading one.
        watch.read->setEnabled(what & CURL_POLL_IN);
        watch.write->setEnabled(what & CURL_POLL_OUT);
    }

    static int OnTimer(CURLM *, long timeoutMs, void *user)
    {
        auto *self = static_cast<CurlReply *>(user);
        // A negative time cancels the timer. A time of 0 still goes through the event loop,
        // because curl must not be called again from its own callback. The cap of one day,
        // 86400000 ms, fits an int.
        if (timeoutMs < 0)
            self->m_timer.stop();
        else
            self->m_timer.start(int(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
        return 0;
    }

    void Act(curl_socket_t socket, int events)
    {
        // A notifier may still fire after the transfer has ended; its watch is then removed.
        if (!m_multi || !m_easy) {
            WatchSocket(socket, CURL_POLL_REMOVE);
            return;
        }
        int running = 0;
        m_watch.Begin(m_startedAt + std::chrono::milliseconds(m_timeLimitMs));
        curl_multi_socket_action(m_multi, socket, events, &running);
        // Once set, the mark stays for the rest of the transfer, and FinishWithCurlError reports a
        // time-out because of it.
        m_heldPastLimit = m_watch.End() || m_heldPastLimit;
        // Curl has returned by now, so signals may go out. Flush comes last because a slot may
        // delete this object.
        Collect();
        Flush();
    }

    void Collect()
    {
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
            // Only notes the result. The handle is needed until Flush has asked it for its error
            // details.
            if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
                m_done = true;
                m_result = message->data.result;
            }
        }
    }

    // The signals for what the callbacks noted, then the end; each slot may end or delete this.
    void Flush()
    {
        // The order is headers, data, end. Each mark is cleared before its signal, so a slot that
        // runs an event loop does not get it twice, and several pieces of body that came in one
        // call to curl share one readyRead. After each signal the guard tells whether the reply
        // still exists.
        QPointer<CurlReply> self(this);
        if (m_metaPending && !m_ended) {
            m_metaPending = false;
            emit metaDataChanged();
            if (!self || m_ended)
                return;
        }
        if (m_dataPending && !m_ended) {
            m_dataPending = false;
            emit readyRead();
            if (!self || m_ended)
                return;
            emit downloadProgress(m_received, m_total);
            if (!self || m_ended)
                return;
        }
        if (!m_done)
            return;
        m_done = false;
        // The handle's details have to be read before EndTransfer frees it.
        curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &m_osErrno);
        NoteProxyOutcome();
        EndTransfer();
        Conclude();
    }

    void Conclude()
    {
        // The callbacks' own reasons come first, because stopping curl also leaves an error in
        // m_result.
        if (m_stop == Stop::Failed) {
            Finish(m_stopError, m_stopText);
        } else if (m_stop == Stop::Redirect) {
            Redirect();
        } else if (m_result != CURLE_OK) {
            FinishWithCurlError();
        } else if (m_status >= 400) {
            // Header sent no signal for a challenge, so its headers and body are announced here,
            // just before the error.
            if (m_holdBody) {
                QPointer<CurlReply> self(this);
                emit metaDataChanged();
                if (!self || m_ended)
                    return;
                if (Buffered() > 0)
                    emit readyRead();
                if (!self || m_ended)
                    return;
            }
            Finish(StatusError(m_status), StatusText());
        } else {
            // Stored before Finish, whose slots may delete the reply.
            Store();
            Finish(NoError, QString());
        }
    }

    void Redirect()
    {
        if (!FollowsRedirects()) {
            // The redirect answer itself is the caller's; its body is not read.
            Finish(NoError, QString());
            return;
        }
        // With a maximum of 3, the fourth redirect ends the request.
        if (++m_redirects > request().maximumRedirectsAllowed()) {
            Finish(TooManyRedirectsError, QStringLiteral("Too many redirects"));
            return;
        }
        // Set before the signal, since a slot may allow the redirect at once and so run
        // FollowRedirect inside the emit. Otherwise the reply waits, with no transfer running,
        // until redirectAllowed comes or it is aborted.
        m_awaitingRedirect = true;
        emit redirected(m_location);
    }

    void FollowRedirect()
    {
        // redirectAllowed has an effect only while a redirect is waiting, and only once for each.
        if (!m_awaitingRedirect || m_ended)
            return;
        m_awaitingRedirect = false;
        if (!IsWebScheme(m_location)) {
            Finish(ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(m_location.scheme()));
            return;
        }
        // A POST answered with 302 goes on as a GET without a body. 307 and 308 keep both the
        // method and the body.
        if (m_status == 303 || ((m_status == 301 || m_status == 302)
                                && operation() == QNetworkAccessManager::PostOperation)) {
            setOperation(QNetworkAccessManager::GetOperation);
            m_body.clear();
        }
        // StartTransfer and ChooseRoute read the address from url(), so it has to change before
        // they run.
        setUrl(m_location);
        // Nothing of the redirect answer stays on the reply for the next one.
        for (const QByteArray &name : rawHeaderList())
            setRawHeader(name, QByteArray());
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QVariant());
        if (!StartTransfer())
            Finish(UnknownNetworkError, QStringLiteral("Network request could not be started"));
    }

    void NoteProxyOutcome()
    {
        if (m_route.address.isEmpty())
            return;
        curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &m_connectCode);
        curl_easy_getinfo(m_easy, CURLINFO_PROXY_ERROR, &m_proxyError);
    }

    // What the proxy refused, in the errors and texts of Qt's proxy handling; false when the
    // failure was not the proxy's.
    bool FinishWithProxyError(const QString &detail)
    {
        RvFetch::ProxyFailure failure;
        if (!RvFetch::ProxyRefusal(m_route, url().host(), m_connectCode, m_result, m_proxyError, detail, &failure))
            return false;
        Finish(failure.code, failure.text);
        return true;
    }

    void FinishWithCurlError()
    {
        // Curl does not fill the error buffer for every failure; its general text for the code
        // stands in then.
        const QString detail = QString::fromLocal8Bit(m_error[0] ? m_error : curl_easy_strerror(m_result));
        // The proxy is asked about first, because a failed connection to it can carry the same
        // curl code as a failed connection to the host.
        if (FinishWithProxyError(detail))
            return;
        if (m_heldPastLimit) {
            Finish(TimeoutError, QStringLiteral("Answer still coming at the time limit"));
            return;
        }
        switch (m_result) {
        case CURLE_OUT_OF_MEMORY:
            // Curl's name for a header line past its line buffer, far past our limit.
            Finish(m_headersDone ? UnknownNetworkError : ProtocolFailure,
                   m_headersDone ? detail : HeaderLimitText());
            return;
        case CURLE_COULDNT_RESOLVE_HOST:
            Finish(HostNotFoundError, QStringLiteral("Host %1 not found").arg(url().host()));
            return;
        case CURLE_COULDNT_CONNECT:
            // The system error, saved before the handle was freed, separates a refused connection
            // from other failures to connect.
            if (m_osErrno == ECONNREFUSED)
                Finish(ConnectionRefusedError, QStringLiteral("Connection refused"));
            else
                Finish(UnknownNetworkError, detail);
            return;
        case CURLE_OPERATION_TIMEDOUT:
            Finish(TimeoutError, QStringLiteral("Socket operation timed out"));
            return;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            Finish(SslHandshakeFailedError, QStringLiteral("SSL handshake failed"));
            return;
        // The connection broke off before the answer was complete, so an answer shorter than its
        // announced length also ends as an error.
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            Finish(RemoteHostClosedError, QStringLiteral("Connection closed"));
            return;
        case CURLE_UNSUPPORTED_PROTOCOL:
            Finish(ProtocolUnknownError, detail);
            return;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_BAD_CONTENT_ENCODING:
            Finish(ProtocolFailure, detail);
            return;
        default:
            Finish(UnknownNetworkError, detail);
            return;
        }
    }

    void Finish(NetworkError code, const QString &text)
    {
        // Abort, time limits, refusals and the normal end all meet here, and only the first of
        // them counts. The state is complete before the first signal, so a slot sees a finished
        // reply. Bytes still in m_buffer remain readable afterwards.
        if (m_ended)
            return;
        m_ended = true;
        m_awaitingRedirect = false;
        if (code != NoError)
            setError(code, text);
        setFinished(true);
        QPointer<CurlReply> self(this);
        if (code != NoError) {
            emit errorOccurred(code);
            if (!self)
                return;
        }
        emit readChannelFinished();
        if (!self)
            return;
        emit finished();
    }

    // A reply left unread with its buffer full ends at its time limit: the caller's own limit
    // aborts it before that; this one, the default document limit counted from the request's
    // start, is for a caller without one.
    void WatchUnread()
    {
        if (m_unreadLimit.isActive())
            return;
        // With a limit of 30000 ms and 12000 ms gone, 18000 ms remain. A limit already passed
        // gives 0, and the timer fires at the next turn of the event loop.
        m_unreadLimit.start(int(qBound<qint64>(0, m_timeLimitMs - m_age.elapsed(), 24LL * 3600 * 1000)));
    }

    void EndUnread()
    {
        // The reader may have made room while the resumption was still queued; the transfer then
        // goes on.
        if (!m_paused || m_ended || Buffered() < BufferLimit())
            return;
        EndTransfer();
        Finish(TimeoutError, QStringLiteral("Reply left unread past its read buffer until its time limit"));
    }

    // Ends the request over a setting this transport does not carry out, with a log line.
    void Refuse(const QString &setting)
    {
        if (m_ended)
            return;
        // Keeping it for Start means that the error signals come from the event loop, when the
        // caller has had time to connect.
        if (!m_started) {
            m_refusal = setting;
            return;
        }
        // User name, password and query are removed from the address before it is logged.
        qWarning().noquote() << QStringLiteral("Network request refused: %1 is not carried out (%2)")
                                    .arg(setting, url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        EndTransfer();
        Finish(ProtocolInvalidOperationError,
               QStringLiteral("Network request refused: %1 is not carried out").arg(setting));
    }

    void QueueUnpause()
    {
        if (!m_paused || m_unpauseQueued || Buffered() >= BufferLimit())
            return;
        // Resuming can deliver data and send signals, which must not happen inside the reader's
        // own read call, so it is queued. The mark lets several reads share one queued call.
        m_unpauseQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_unpauseQueued = false;
            if (!m_paused || !m_easy || m_ended)
                return;
            // Cleared, and the timer stopped, before curl goes on: OnBody may run inside
            // curl_easy_pause and set both again when the buffer fills up.
            m_paused = false;
            m_unreadLimit.stop();
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
            Collect();
            Flush();
        }, Qt::QueuedConnection);
    }

    bool TryCache()
    {
        if (operation() != QNetworkAccessManager::GetOperation || !m_cache)
            return false;
        const int control = request().attribute(QNetworkRequest::CacheLoadControlAttribute,
                                                QNetworkRequest::PreferNetwork).toInt();
        if (control != QNetworkRequest::PreferCache && control != QNetworkRequest::AlwaysCache)
            return false;
        const QNetworkCacheMetaData meta = m_cache->metaData(url());
        // The cache's data() hands the device over to the caller, so the pointer deletes it on
        // each way out.
        std::unique_ptr<QIODevice> stored(meta.isValid() ? m_cache->data(url()) : nullptr);
        // A stored answer larger than the reply may hold is not one this program stored.
        if (!stored || stored->size() > BufferLimit()) {
            if (stored)
                m_cache->remove(url());
            return false;
        }
        m_buffer = stored->read(BufferLimit());
        m_received = m_buffer.size();
        m_total = m_buffer.size();
        for (const auto &header : meta.rawHeaders())
            setRawHeader(header.first, header.second);
        const QNetworkCacheMetaData::AttributesMap attributes = meta.attributes();
        m_status = attributes.value(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_reason = attributes.value(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        SetStatus();
        setAttribute(QNetworkRequest::SourceIsFromCacheAttribute, true);
        // The stored answer goes out through the same signals as a fetched one. m_done is still
        // false, so Flush stops before it touches a curl handle, and the end follows here if no
        // slot has deleted the reply.
        m_metaPending = true;
        m_dataPending = !m_buffer.isEmpty();
        QPointer<CurlReply> self(this);
        Flush();
        if (self)
            Finish(NoError, QString());
        return true;
    }

    void Store()
    {
        // Only complete answers with status 200 whose body fitted into the copy are stored.
        if (!m_cacheable || !m_cache || m_status != 200)
            return;
        const QByteArray control = rawHeader("Cache-Control").toLower();
        if (control.contains("no-store"))
            return;
        QNetworkCacheMetaData meta;
        meta.setUrl(url());
        QNetworkCacheMetaData::RawHeaderList headers;
        // These headers concern a single connection, or in the case of set-cookie a single client,
        // and are left out of the stored answer.
        static const QList<QByteArray> hopByHop {"connection", "keep-alive", "proxy-authenticate",
                                                 "proxy-authorization", "te", "trailer",
                                                 "transfer-encoding", "upgrade", "set-cookie"};
        for (const RawHeaderPair &header : rawHeaderPairs()) {
            if (!hopByHop.contains(header.first.toLower()))
                headers.append(header);
        }
        meta.setRawHeaders(headers);
        QNetworkCacheMetaData::AttributesMap attributes;
        attributes.insert(QNetworkRequest::HttpStatusCodeAttribute, m_status);
        attributes.insert(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
        meta.setAttributes(attributes);
        meta.setLastModified(header(QNetworkRequest::LastModifiedHeader).toDateTime());
        const int maxAge = control.indexOf("max-age=");
        // "public, max-age=600, immutable" leaves "600, immutable" behind the eight characters of
        // the name, and so an expiry 600 seconds from now. An unreadable number counts as 0 and
        // expires at once.
        if (maxAge >= 0) {
            meta.setExpirationDate(QDateTime::currentDateTimeUtc().addSecs(
                control.mid(maxAge + 8).split(',').first().trimmed().toLongLong()));
        }
        meta.setSaveToDisk(true);
        // The cache may decline by returning null. After a complete write insert passes the device
        // back to it; after a short one the prepared entry is withdrawn.
        if (QIODevice *device = m_cache->prepare(meta)) {
            if (device->write(m_cacheCopy) == m_cacheCopy.size())
                m_cache->insert(device);
            else
                m_cache->remove(url());
        }
        m_cacheCopy.clear();
    }

    QByteArray m_body;
    // Guarded pointers, because the cache or the manager may be destroyed before the reply.
    QPointer<QAbstractNetworkCache> m_cache;
    QPointer<QNetworkAccessManager> m_manager;
    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    QHash<curl_socket_t, SocketWatch> m_watches;
    QTimer m_timer;
    // Curl writes into this array directly, so it has to exist as long as the easy handle.
    char m_error[CURL_ERROR_SIZE] = {};
    long m_osErrno = 0;
    RvFetch::ProxyRoute m_route;
    long m_connectCode = 0;
    long m_proxyError = 0;

    QByteArray m_buffer;
    // Index of the first unread byte in m_buffer; it is at most the buffer's size.
    qint64 m_readPos = 0;
    // Bytes taken into the buffer so far, whether read or not; it is not reduced by reading.
    qint64 m_received = 0;
    qint64 m_total = -1;
    bool m_paused = false;
    bool m_unpauseQueued = false;

    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headerLines;
    qint64 m_headerBytes = 0;
    bool m_headersDone = false;
    bool m_metaPending = false;
    bool m_dataPending = false;

    // m_stopError and m_stopText have a meaning only with Stop::Failed, m_location only after a
    // redirect answer.
    Stop m_stop = Stop::None;
    NetworkError m_stopError = NoError;
    QString m_stopText;
    QUrl m_location;
    int m_redirects = 0;
    bool m_awaitingRedirect = false;

    bool m_done = false;
    CURLcode m_result = CURLE_OK;
    // Set once, by Finish, and not taken back; the slots and queued calls test it before they act.
    bool m_ended = false;

    QByteArray m_cacheCopy;
    bool m_cacheable = false;

    QString m_refusal;
    bool m_started = false;
    bool m_holdBody = false;
    qint64 m_timeLimitMs;
    QElapsedTimer m_age;
    RvFetch::CurlCallWatch::Clock::time_point m_startedAt;
    RvFetch::CurlCallWatch m_watch;
    bool m_heldPastLimit = false;
    QTimer m_unreadLimit;
};

} // namespace

RvFetch::BoundedNetworkAccessManager::BoundedNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Qt's default jar, made now: a jar set later is one the transport would not keep.
    m_ownCookieJar = cookieJar();
}

QNetworkReply *RvFetch::BoundedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                                   QIODevice *outgoingData)
{
    // Other schemes stay with Qt's own transport, and none of the limits here apply to them.
    if (!IsWebScheme(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // The program's own request bodies: small, and read whole before the request starts.
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    QNetworkRequest asked = request;
    // The manager's policy stands for a request that names none.
    if (!asked.attribute(QNetworkRequest::RedirectPolicyAttribute).isValid()
        && redirectPolicy() == QNetworkRequest::UserVerifiedRedirectPolicy)
        asked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The reply is a child of the manager and is deleted with it at the latest. A setting that is
    // not carried out is passed along as text, so the caller still gets a reply and learns of the
    // refusal through its error signal.
    return new CurlReply(op, asked, body, this, UnsupportedSetting(request, this, m_ownCookieJar));
}

void RvFetch::SetTimeLimit(QNetworkReply *reply, int limitMs)
{
    // Replies of Qt's own transport, and a null pointer, fail the cast and are left alone.
    if (auto *curlReply = dynamic_cast<CurlReply *>(reply))
        curlReply->SetTimeLimitMs(limitMs);
}
