#include "SmallDocumentFetch.h"
#include "FetchControl.h"
#include "BoundedNetworkAccess.h"

#include "config/AppConfig.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <limits>

namespace {

const char kGuardName[] = "rvSmallDocumentGuard";
const char kTimeLimit[] = "time limit";
constexpr int kMaxRedirects = 5;

// Lives on the reply: takes the body off it as it arrives, so nothing grows past the cap, and
// ends the request at the cap, the time limit, an encoded answer or a redirect the address rule
// refuses.
class Guard : public QObject
{
public:
    Guard(QNetworkReply *reply, const RvFetch::Limits &limits)
        : QObject(reply), m_reply(reply), m_address(reply->request().url()),
          m_maxBytes(qMax<qint64>(0, limits.maxBytes)), m_keepHead(limits.keepHead)
    {
        setObjectName(QLatin1String(kGuardName));
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            // Asked for identity: a compressed body would be inflated past the cap before
            // anything here could count it, so one sent anyway is refused unread.
            if (RvFetch::IsEncodedAnswer(m_reply)) {
                Stop("encoded answer");
                return;
            }
            bool ok = false;
            const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && declared > m_maxBytes && !m_keepHead)
                Stop("size limit");
        });
        // Refused before any request goes to the new address.
        connect(reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
            if (++m_redirects > kMaxRedirects) {
                Stop("too many redirects");
                return;
            }
            const QUrl next = m_address.resolved(target);
            if (!RvFetch::IsAcceptedRedirect(m_address, next)) {
                Stop("redirect refused");
                return;
            }
            m_address = next;
            QMetaObject::invokeMethod(m_reply, &QNetworkReply::redirectAllowed, Qt::QueuedConnection);
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] { Take(); });
        m_timer.setSingleShot(true);
        // A coarse timer may fire up to 5% early; the limit is a promise either way.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { Stop(kTimeLimit); });
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start(qMax(0, limits.timeLimitMs));
    }

    // Only a 2xx answer is a document: Qt ends a redirect it did not follow (no target, a loop,
    // its own count spent) without an error. Checked when read, since the manager's finished()
    // comes before the reply's own.
    void Settle()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->isFinished() && m_reply->error() == QNetworkReply::NoError
            && (status < 200 || status >= 300))
            Stop(QStringLiteral("no document (HTTP %1)").arg(status));
    }

    // Moves what the reply holds into the body; false once the body is past the cap.
    bool Take()
    {
        if (!m_failure.isEmpty())
            return false;
        m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
        if (m_body.size() > m_maxBytes || m_reply->bytesAvailable() > 0) {
            m_head = m_body.left(int(m_maxBytes));
            m_body.clear();
            Stop("size limit");
            return false;
        }
        return true;
    }

    QByteArray m_body;
    QByteArray m_head;      // the body up to the cap, once it went past
    QString m_failure;

private:
    void Stop(const char *why) { Stop(QString::fromLatin1(why)); }

    void Stop(const QString &why)
    {
        if (!m_failure.isEmpty())
            return;
        m_failure = why;
        m_body.clear();
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QNetworkReply *m_reply;
    QUrl m_address;
    int m_redirects = 0;
    qint64 m_maxBytes;
    bool m_keepHead;
    QTimer m_timer;
};

Guard *GuardOf(QNetworkReply *reply)
{
    return reply ? static_cast<Guard *>(reply->findChild<QObject *>(QLatin1String(kGuardName),
                                                                    Qt::FindDirectChildrenOnly))
                 : nullptr;
}

struct DefaultState
{
    QMutex mutex;
    RvFetch::Limits limits;
};

DefaultState &Defaults()
{
    static DefaultState state;
    return state;
}

}

RvFetch::Limits RvFetch::DefaultLimits()
{
    QMutexLocker lock(&Defaults().mutex);
    return Defaults().limits;
}

void RvFetchControl::SetDefaultLimits(const RvFetch::Limits &limits)
{
    QMutexLocker lock(&Defaults().mutex);
    Defaults().limits = limits;
}

QNetworkReply *RvFetch::GetSmallDocument(BoundedNetworkAccessManager *manager, const QUrl &url,
                                         const Limits &limits)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // One more than ours, so that the one too many reaches the guard.
    request.setMaximumRedirectsAllowed(kMaxRedirects + 1);
    AskPlainBody(request);
    QNetworkReply *reply = manager->get(request);
    LimitReply(reply, limits);
    return reply;
}

void RvFetch::LimitReply(QNetworkReply *reply, const Limits &limits)
{
    if (!reply || GuardOf(reply))
        return;
    // Without a bound Qt's network thread keeps filling the reply while this thread is busy and
    // the guard cannot take what arrives.
    reply->setReadBufferSize(ReadBufferFor(limits.maxBytes));
    // The transport ends the request at this limit too where curl holds the thread.
    SetTimeLimit(reply, limits.timeLimitMs);
    new Guard(reply, limits);
}

qint64 RvFetch::ReadBufferFor(qint64 maxBytes)
{
    // 0 would be no bound at all.
    return qBound<qint64>(0, maxBytes, std::numeric_limits<qint64>::max() - 1) + 1;
}

void RvFetch::AskPlainBody(QNetworkRequest &request)
{
    request.setRawHeader("Accept-Encoding", "identity");
}

bool RvFetch::IsEncodedAnswer(const QNetworkReply *reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    return !encoding.isEmpty() && encoding != "identity";
}

bool RvFetch::IsAcceptedRedirect(const QUrl &from, const QUrl &to)
{
    // Plain http to this machine is for addresses configured that way, not for a server's say.
    if (!CAppConfig::IsServiceUrlAllowed(to))
        return false;
    return from.scheme().toLower() != QLatin1String("https")
        || to.scheme().toLower() == QLatin1String("https");
}

QByteArray RvFetch::ReadSmallDocument(QNetworkReply *reply)
{
    Guard *guard = GuardOf(reply);
    if (!guard || !reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return QByteArray();
    guard->Settle();
    // The rest of the body may still sit in the reply when the caller runs first.
    if (!guard->Take())
        return QByteArray();
    return guard->m_body;
}

QByteArray RvFetch::ReadReplyBody(QNetworkReply *reply)
{
    Guard *guard = GuardOf(reply);
    if (!guard || !reply->isFinished() || !guard->Take())
        return QByteArray();
    return guard->m_body;
}

QByteArray RvFetch::ReadReplyHead(QNetworkReply *reply, bool *cut)
{
    *cut = false;
    Guard *guard = GuardOf(reply);
    if (!guard || !reply->isFinished())
        return QByteArray();
    if (guard->Take())
        return guard->m_body;
    *cut = !guard->m_head.isEmpty();
    return guard->m_head;
}

bool RvFetch::TimedOut(QNetworkReply *reply)
{
    const Guard *guard = GuardOf(reply);
    return guard && guard->m_failure == QLatin1String(kTimeLimit);
}

QString RvFetch::FailureText(QNetworkReply *reply)
{
    if (!reply)
        return QString();
    if (Guard *guard = GuardOf(reply)) {
        guard->Settle();
        if (!guard->m_failure.isEmpty())
            return guard->m_failure;
    }
    return reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
}
