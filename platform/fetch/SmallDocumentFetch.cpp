#include "SmallDocumentFetch.h"
#include "FetchControl.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const char kGuardName[] = "rvSmallDocumentGuard";
constexpr int kMaxRedirects = 5;

// Lives on the reply: takes the body off it as it arrives, so nothing grows past the cap, and
// ends the request at the cap or the time limit.
class Guard : public QObject
{
public:
    Guard(QNetworkReply *reply, const RvFetch::Limits &limits)
        : QObject(reply), m_reply(reply), m_maxBytes(qMax<qint64>(0, limits.maxBytes))
    {
        setObjectName(QLatin1String(kGuardName));
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            bool ok = false;
            const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && declared > m_maxBytes)
                Stop("size limit");
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] { Take(); });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { Stop("time limit"); });
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start(qMax(0, limits.timeLimitMs));
    }

    // Moves what the reply holds into the body; false once the body is past the cap.
    bool Take()
    {
        if (!m_failure.isEmpty())
            return false;
        m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
        if (m_body.size() > m_maxBytes || m_reply->bytesAvailable() > 0) {
            m_body.clear();
            Stop("size limit");
            return false;
        }
        return true;
    }

    QByteArray m_body;
    QString m_failure;

private:
    void Stop(const char *why)
    {
        if (!m_failure.isEmpty())
            return;
        m_failure = QString::fromLatin1(why);
        m_body.clear();
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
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

QNetworkReply *RvFetch::GetSmallDocument(QNetworkAccessManager *manager, const QUrl &url,
                                         const Limits &limits)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply *reply = manager->get(request);
    new Guard(reply, limits);
    return reply;
}

QByteArray RvFetch::ReadSmallDocument(QNetworkReply *reply)
{
    Guard *guard = GuardOf(reply);
    if (!guard || !reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return QByteArray();
    // The rest of the body may still sit in the reply when the caller runs first.
    if (!guard->Take())
        return QByteArray();
    return guard->m_body;
}

QString RvFetch::FailureText(QNetworkReply *reply)
{
    if (!reply)
        return QString();
    if (Guard *guard = GuardOf(reply)) {
        if (!guard->m_failure.isEmpty())
            return guard->m_failure;
    }
    return reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
}
