#include "KelvaneDownload.h"
#include "Common/AppConfig.h"
#include "KelvaneControl.h"
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

KelvaneDownload::KelvaneDownload(QNetworkAccessManager *nam, const KelvaneTimings &timings,
                                 QObject *parent)
    : QObject(parent), m_nam(nam), m_timings(timings)
{
    m_chunkTimer.setInterval(m_timings.fileChunkMs);
    connect(&m_chunkTimer, &QTimer::timeout, this, &KelvaneDownload::copyChunk);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(m_timings.downloadStallMs);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        m_stalled = true;
        if (m_reply)
            m_reply->abort();
    });
}

KelvaneDownload::~KelvaneDownload()
{
    if (m_commitThread) {
        m_commitThread->wait(); // the file below is still in its hands
        delete m_commitThread;
    }
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    delete m_file; // an uncommitted QSaveFile removes its temporary file
}

QString KelvaneDownload::fileNameFromUrl(const QString &url)
{
    const QString name = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return QString();
    return name;
}

bool KelvaneDownload::isAcceptedUrl(const QUrl &url)
{
    if (CAppConfig::IsServiceUrlAllowed(url))
        return true;
    if (url.isValid() && url.scheme().toLower() == QLatin1String("file"))
        return url.host().isEmpty() && QDir::isAbsolutePath(url.toLocalFile());
    return false;
}

int KelvaneDownload::start(const QString &url, const QString &folder)
{
    const QString name = fileNameFromUrl(url);
    const QUrl address(url);
    if (name.isEmpty() || !isAcceptedUrl(address))
        return KelvaneDownloadError::Refused;

    QString dir = folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return KelvaneDownloadError::Write;
    m_finalPath = dir + (dir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    const QFileInfo target(m_finalPath);
    if (target.isSymLink() || target.isDir())
        return KelvaneDownloadError::Write;

    if (address.isLocalFile()) {
        m_source.setFileName(address.toLocalFile());
        if (!QFileInfo(m_source.fileName()).isFile() || !m_source.open(QIODevice::ReadOnly))
            return KelvaneDownloadError::Server;
        m_total = m_source.size();
    }

    m_file = new QSaveFile(m_finalPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        delete m_file;
        m_file = nullptr;
        m_source.close();
        return KelvaneDownloadError::Write;
    }

    m_clock.start();
    m_info = DownloadingInfo();
    m_info.llTotalSize = m_total;
    if (address.isLocalFile()) {
        m_chunkTimer.start();
        return 0;
    }

    QNetworkRequest request(address);
    // Redirects are checked against the same rules as the address itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // Bytes on disk must be the bytes served: no transparent decompression.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_nam->get(request);
    // Bound what Qt buffers: packages are gigabytes, and an unbounded buffer holds the whole file.
    m_reply->setReadBufferSize(1 << 20);
    connect(m_reply, &QNetworkReply::readyRead, this, &KelvaneDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &KelvaneDownload::onReplyFinished);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &next) {
        if (isAcceptedUrl(next)) {
            emit m_reply->redirectAllowed();
        } else {
            m_redirectRefused = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total > 0)
            m_total = total;
    });
    m_stallTimer.start();
    return 0;
}

void KelvaneDownload::terminate()
{
    if (m_done)
        return;
    m_terminating = true;
    if (m_reply)
        m_reply->abort(); // finishes through onReplyFinished
    else
        fail(KelvaneDownloadError::Terminated);
}

bool KelvaneDownload::writeData(const QByteArray &data)
{
    if (data.isEmpty())
        return true;
    if (m_file->write(data) != data.size())
        return false;
    m_received += data.size();
    return true;
}

void KelvaneDownload::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    m_stallTimer.start();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = m_reply->readAll();
    if (status < 200 || status >= 300)
        return; // an error page is not the package
    if (m_total <= 0)
        m_total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (!writeData(data)) {
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    noteProgress(false);
}

void KelvaneDownload::onReplyFinished()
{
    m_stallTimer.stop();
    if (m_done || !m_reply)
        return;
    QNetworkReply *reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_terminating) {
        fail(KelvaneDownloadError::Terminated);
    } else if (m_writeFailed) {
        fail(KelvaneDownloadError::Write);
    } else if (m_redirectRefused) {
        fail(KelvaneDownloadError::Refused);
    } else if (m_stalled) {
        fail(KelvaneDownloadError::Network);
    } else if (reply->error() != QNetworkReply::NoError) {
        fail(status >= 400 ? KelvaneDownloadError::Server : KelvaneDownloadError::Network);
    } else if (status < 200 || status >= 300) {
        fail(KelvaneDownloadError::Server);
    } else if (!writeData(reply->readAll())) {
        fail(KelvaneDownloadError::Write);
    } else if (m_total > 0 && m_received != m_total) {
        fail(KelvaneDownloadError::Network); // the connection ended early
    } else {
        complete();
    }
}

void KelvaneDownload::copyChunk()
{
    if (m_done)
        return;
    const QByteArray data = m_source.read(qMax(1, m_timings.fileChunkBytes));
    if (data.isEmpty() && !m_source.atEnd()) {
        fail(KelvaneDownloadError::Server);
        return;
    }
    if (!writeData(data)) {
        fail(KelvaneDownloadError::Write);
        return;
    }
    if (m_source.atEnd()) {
        if (m_received != m_total)
            fail(KelvaneDownloadError::Server); // the source changed under us
        else
            complete();
        return;
    }
    noteProgress(false);
}

void KelvaneDownload::noteProgress(bool force)
{
    const double seconds = qMax<qint64>(1, m_clock.elapsed()) / 1000.0;
    const double perSecond = m_received / seconds;
    m_info.dProgress = m_total > 0 ? m_received * 100.0 / m_total : 0.0;
    m_info.strSpeed = perSecond >= 1024.0 * 1024.0
        ? QString::number(perSecond / (1024.0 * 1024.0), 'f', 2) + QStringLiteral("MB/s")
        : QString::number(perSecond / 1024.0, 'f', 2) + QStringLiteral("KB/s");
    m_info.llDownloadedSize = m_received;
    m_info.llTotalSize = m_total;
    if (!force && m_sinceProgress.isValid()
        && m_sinceProgress.elapsed() < m_timings.progressIntervalMs)
        return;
    m_sinceProgress.start();
    emit progress();
}

void KelvaneDownload::complete()
{
    m_chunkTimer.stop();
    m_stallTimer.stop();
    m_source.close();
    m_done = true;
    // Committing waits until the data is on disk (seconds for a large package): do it off
    // the GUI thread and report when it is through.
    QSaveFile *file = m_file;
    m_commitThread = QThread::create([this, file] { m_commitOk = file->commit(); });
    connect(m_commitThread, &QThread::finished, this, &KelvaneDownload::onCommitted);
    m_commitThread->start();
}

void KelvaneDownload::onCommitted()
{
    m_commitThread->deleteLater();
    m_commitThread = nullptr;
    if (!m_commitOk) {
        fail(KelvaneDownloadError::Write);
        return;
    }
    delete m_file;
    m_file = nullptr;
    if (m_reply)
        m_reply->deleteLater();
    if (m_total <= 0)
        m_total = m_received;
    noteProgress(true);
    emit finished(0);
}

void KelvaneDownload::fail(int code)
{
    m_done = true;
    m_chunkTimer.stop();
    m_stallTimer.stop();
    m_source.close();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        delete m_file;
        m_file = nullptr;
    }
    emit finished(code);
}
