/*
 * Fetches a small XML document from the configured download service on a worker thread and passes
 * five values from it to receivers by signal. run() drives the work: Download() waits for the
 * reply in a local event loop, ParseVersionXml() fills the members, and a signal reports success
 * or error. Cancel() may come from another thread, so the loop pointer and the cancel flag are
 * shared under one mutex. Nothing resets that flag: once cancelled, the object downloads no more.
 */
#include "GetiTunesInfoThread.h"

#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "SmallDocumentFetch.h"
#include "BoundedNetworkAccess.h"

#include <QDebug>
#include <QDomDocument>
#include <RvXml.h>
#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
QUrl VersionDocumentUrl(const QString &service)
{
    QUrl url(service.trimmed());
    QString path = url.path();
    // Trailing slashes go first because the document path brings its own: a service path of
    // "/base//" becomes "/base", and a bare "/" becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + CGetiTunesInfoThread::VersionDocumentPath());
    return url;
}
}

CGetiTunesInfoThread::CGetiTunesInfoThread(QObject *parent)
    : QThread(parent)
{
}

CGetiTunesInfoThread::~CGetiTunesInfoThread()
{
    Cancel();
    wait();
}

QString CGetiTunesInfoThread::VersionDocumentPath()
{
    return QStringLiteral("/files/public/zovavedadevari.xml");
}

void CGetiTunesInfoThread::Cancel()
{
    // Download() takes the same lock, so either it sees the flag before it starts or the loop is
    // already known here. The quit is queued because the loop belongs to the worker thread; if
    // exec() has not begun yet, the event waits for it.
    QMutexLocker lock(&m_loopMutex);
    m_bCancelled = true;
    if (m_pLoop)
        QMetaObject::invokeMethod(m_pLoop, "quit", Qt::QueuedConnection);
}

QByteArray CGetiTunesInfoThread::Download()
{
    const QString service = CAppConfig::Value(ConfigKey::DownloadService);
    if (service.trimmed().isEmpty()) {
        CommonTools::PrintLogInfo(QStringLiteral(
            "[CGetiTunesInfoThread] No download service address; the media-manager version document is not read."));
        return QByteArray();
    }
    const QUrl url = VersionDocumentUrl(service);
    if (!CAppConfig::IsServiceUrlAllowed(url)) {
        CommonTools::PrintLogInfo(QStringLiteral(
            "[CGetiTunesInfoThread] The download service address is not an https address; not used."));
        return QByteArray();
    }

    RvFetch::BoundedNetworkAccessManager manager;
    QEventLoop loop;
    QObject::connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&m_loopMutex);
        if (m_bCancelled)
            return QByteArray();
        m_pLoop = &loop;
    }
    // Capped in size and time: an endless or stalled answer ends as an empty reply.
    QNetworkReply *reply = RvFetch::GetSmallDocument(&manager, url);
    loop.exec();
    {
        // Withdrawn before the local loop is destroyed, so a late Cancel() finds a null pointer.
        QMutexLocker lock(&m_loopMutex);
        m_pLoop = nullptr;
    }

    // A reply still unfinished at this point means Cancel() ended the wait; it is aborted and the
    // body stays empty.
    QByteArray body;
    // A failed request (no answer, refused, certificate, HTTP error status) counts as empty.
    if (reply->isFinished())
        body = RvFetch::ReadSmallDocument(reply);
    else
        reply->abort();
    if (reply->isFinished() && body.isEmpty() && !RvFetch::FailureText(reply).isEmpty())
        CommonTools::PrintLogInfo(QStringLiteral("[CGetiTunesInfoThread] The version document was not read: %1")
                                      .arg(RvFetch::FailureText(reply)));
    delete reply;
    return body;
}

void CGetiTunesInfoThread::run()
{
    const QByteArray body = Download();
    // An empty body, whether from a failed or a cancelled request, sends neither signal, so
    // receivers keep the values they had.
    if (!body.isEmpty()) {
        m_strReply = QString::fromUtf8(body);
        if (ParseVersionXml())
            emit signalGetInfoOver(m_striTunesInfo, m_striOSInfo, m_strWinFixMode, m_strIsChangeMode,
                                   m_strIsChangeModeMac);
        else
            emit signalGetInfoOverError();
    }
    qDebug() << "GetFixXml end";
}

bool CGetiTunesInfoThread::ParseVersionXml()
{
    // The reply is kept apart from the values: a document without "iTunesVersion" must not
    // hand the reply itself on as the version.
    m_striTunesInfo.clear();
    m_striOSInfo.clear();
    m_strWinFixMode.clear();
    m_strIsChangeMode.clear();
    m_strIsChangeModeMac.clear();

    QDomDocument doc;
    if (!RvSystem::ParseXml(m_strReply, &doc))
        return false;
    QDomNode node = doc.documentElement().firstChild();
    if (node.isNull())
        return false;
    while (node.isElement()) {
        // The values sit two levels below the root. A name that occurs twice keeps its last text,
        // and unknown names are passed over.
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QString name = child.nodeName();
            const QString text = child.toElement().text();
            if (name == QLatin1String("iTunesVersion"))
                m_striTunesInfo = text;
            else if (name == QLatin1String("iOSVersion"))
                m_striOSInfo = text;
            else if (name == QLatin1String("WinFixMode"))
                m_strWinFixMode = text;
            else if (name == QLatin1String("IsChangeMode"))
                m_strIsChangeMode = text;
            else if (name == QLatin1String("IsChangeModeMac"))
                m_strIsChangeModeMac = text;
        }
        node = node.nextSibling();
    }
    // Both versions are required; the three mode texts may stay empty and the document still
    // counts as good.
    if (m_striTunesInfo.isEmpty() || m_striOSInfo.isEmpty()) {
        qDebug() << "===m_striOSInfo===" << m_striOSInfo << "===m_striTunesInfo===" << m_striTunesInfo;
        return false;
    }
    return true;
}
