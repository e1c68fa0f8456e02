/*
 * Fetches one byte range of a file over HTTP, writes chunks at their file offsets and measures the
 * rate. SendRequest starts the reply and the silence timer; slotReadyRead checks the answer, then
 * emits each chunk with its absolute position; slotFinished follows a 302 with a new request or
 * lets EndBlock report the result once. The writer and timer objects take their work through
 * slots, so they can live in other threads. The paths of a block share m_nEndCode: it is 0 until
 * something fails, and code that aborts a reply must store its reason after the abort.
 */
#include "DownloadTask.h"
#include "DownloadControlPrivate.h"
#include "platform/fetch/ProxyRoute.h"
#include "platform/fetch/SmallDocumentFetch.h"
#include "logging/LogRoutines.h"
#include <QDebug>
#include <QUrl>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTime>
#include <QUrl>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char kUserAgent[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/67.0.3396.99 Safari/537.36";
const int kMaxRedirects = 5;
// What one reply may hold unread; the socket waits beyond it, so memory does not grow with the file.
const qint64 kReplyBufferBytes = 1024 * 1024;
const int kTracedWrites = 30;

// Touched only by the writer thread and the timer thread respectively.
int g_writeCount = 0;
// Neither count is reset between runs, so write tracing ends after the thirtieth chunk of the
// process, not of each run.
int g_tickCount = 0;

// Formats in two passes, first to measure and then to fill, so a message has no length limit. An
// empty message or a format error leaves only the prefix and the line end.
QByteArray TraceLine(const char *format, va_list args)
{
    const QTime now = QTime::currentTime();
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "*******[%02d:%02d:%02d:%02d threadid:0x%08x]", now.hour(),
                  now.minute(), now.second(), now.msec(), unsigned(syscall(SYS_gettid)));
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the filling pass still
    // finds the original unread.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    QByteArray line(prefix);
    if (length > 0) {
        // vsnprintf also writes a terminating zero: "abc" measures 3, needs 4 bytes, and the chop
        // brings the array back to 3.
        QByteArray message(length + 1, '\0');
        std::vsnprintf(message.data(), size_t(length) + 1, format, args);
        message.chop(1);
        line += message;
    }
    line += '\n';
    return line;
}

} // namespace

void OutputDebugTrace(const char *format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    const QByteArray line = TraceLine(format, args);
    va_end(args);
    // The finished line goes to the debug output as an argument, not as the format, so a percent
    // sign in a traced text stays plain text.
    if (!DownloadControlPrivate::SendToSink(line))
        DebugPrintA("%s", line.constData());
}

void WriteTraceFile(const char *format, ...)
{
    if (!format)
        return;
    static QMutex mutex;
    va_list args;
    va_start(args, format);
    const QByteArray line = TraceLine(format, args);
    va_end(args);
    // Taken only after the line is built, so threads wait just for the append. The lock keeps
    // lines of this process from mixing; if the file cannot be opened the line is dropped.
    QMutexLocker lock(&mutex);
    QFile file(QStringLiteral("HarpwellDownloadTrace.log"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line);
}

bool IsPlainDownloadName(const QString &name)
{
    // Both slash kinds are refused whatever the platform, and so is a zero character, which would
    // cut the name short in system calls that take C strings.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

QString DownloadFileName(const QString &strUrl)
{
    // The check has to see the decoded form, since that is what reaches the disk:
    // "/fw/a%20b.zip?x=1" gives "a b.zip". A path that ends in a slash has no last component and
    // gives an empty name.
    const QString name = QUrl(strUrl).fileName(QUrl::FullyDecoded);
    return IsPlainDownloadName(name) ? name : QString();
}

bool RedirectAllowed(const QUrl &from, const QUrl &target, int nRedirect)
{
    return nRedirect <= kMaxRedirects && RvFetch::IsAcceptedRedirect(from, target);
}

QNetworkRequest MakeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl.setProtocol(QSsl::SecureProtocols);
    // Setting the list replaces the default certificates instead of adding to them; with an empty
    // PEM the default configuration stays as it is.
    const QByteArray trusted = DownloadControl::TrustedCaPem();
    if (!trusted.isEmpty())
        ssl.setCaCertificates(QSslCertificate::fromData(trusted, QSsl::Pem));
    request.setSslConfiguration(ssl);
    // If Qt followed redirects itself, slotFinished would never see the 302 and RedirectAllowed
    // would not be asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    // The body is counted against the size and the range: it must come as stored, not inflated.
    RvFetch::AskPlainBody(request);
    return request;
}

// ---------------------------------------------------------------- CDownloadTask

CDownloadTask::CDownloadTask(QObject *parent, int nIndex, QNetworkAccessManager *pManager, QString strUrl,
                             qint64 llStartByte, qint64 llEndByte, QFile *pDestinationFile)
    : QObject(parent), m_nIndex(nIndex), m_strUrl(std::move(strUrl)), m_llStartByte(llStartByte),
      m_llEndByte(llEndByte), m_pManager(pManager), m_pDestinationFile(pDestinationFile)
{
    m_readTimer.setSingleShot(true);
}

CDownloadTask::~CDownloadTask()
{
    OutputDebugTrace("CDownloadTask::~CDownloadTask()");
}

void CDownloadTask::SendRequest(QNetworkAccessManager *pManager)
{
    m_pManager = pManager;
    m_readTimer.setInterval(DownloadControl::ReadTimeoutMs());
    // Unique, so a second SendRequest on the same object does not make one silence report twice.
    connect(&m_readTimer, &QTimer::timeout, this, &CDownloadTask::slotReadDataTimeoutTimer, Qt::UniqueConnection);
    Send();
    // A request that failed at once has its EndBlock queued already and needs no silence timer.
    if (m_pReply)
        m_readTimer.start();
}

void CDownloadTask::ResendRequest()
{
    // The new answer starts at the first byte of the range again, so positions must too. The
    // silence timer is not restarted here and runs on across the redirect.
    m_llReceivedByteNum = 0;
    Send();
}

void CDownloadTask::Send()
{
    // Redirects are followed here, one by one, so each target can be checked.
    QNetworkRequest request = MakeRequest(QUrl(m_strUrl));
    OutputDebugTrace("SessionID:%d send download request to server start. range:%lld-%lld", m_nIndex,
                     m_llStartByte, m_llEndByte);
    // Both ends are inclusive: 0-1048575 asks for 1048576 bytes, which is why lengths are computed
    // as end - start + 1.
    request.setRawHeader("Range", "bytes=" + QByteArray::number(m_llStartByte) + '-' + QByteArray::number(m_llEndByte));
    // Each reply needs its own check; an acceptance left from an earlier one would let an
    // unchecked body into the file.
    m_bChecked = false;
    QNetworkReply *reply = m_pManager ? m_pManager->get(request) : nullptr;
    if (!reply || reply->error() != QNetworkReply::NoError || reply->isFinished()) {
        // Nothing more would come from such a reply: end the block once the caller has wired it.
        m_nEndCode = reply && reply->error() != QNetworkReply::NoError ? int(reply->error())
                                                                        : DownloadError_RequestFailed;
        if (reply) {
            qDebug() << reply->errorString();
            reply->deleteLater();
        }
        m_pReply = nullptr;
        // Queued so that the caller can still connect to signalBlockReceiveFinished after
        // SendRequest returns; a direct call would emit it too early.
        QMetaObject::invokeMethod(this, &CDownloadTask::EndBlock, Qt::QueuedConnection);
        return;
    }
    m_pReply = reply;
    RvFetch::LimitReadBuffer(reply, kReplyBufferBytes);
    // Direct, so an abort runs slotErrorProcess before it returns. Refuse and StopWork count on
    // this order when they store their own code afterwards.
    connect(reply, &QNetworkReply::errorOccurred, this, &CDownloadTask::slotErrorProcess);
    connect(reply, &QNetworkReply::readyRead, this, &CDownloadTask::slotReadyRead);
    // Queued: a stop code stored right after an abort is the code the end reports.
    connect(reply, &QNetworkReply::finished, this, &CDownloadTask::slotFinished, Qt::QueuedConnection);
    OutputDebugTrace("SessionID:%d send download request to server end. range:%lld-%lld", m_nIndex,
                     m_llStartByte, m_llEndByte);
}

bool CDownloadTask::AnswerIsRange(QNetworkReply *pReply)
{
    // Qt joins repeated headers into one value, which then names no range.
    QList<QByteArray> contentRanges;
    if (pReply->hasRawHeader("Content-Range"))
        contentRanges << pReply->rawHeader("Content-Range");
    return RangeAnswerMatches(pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), contentRanges,
                              m_llStartByte, m_llEndByte, m_llExpectedTotal);
}

// Aborts the transfer for a reason found here. An earlier failure keeps its code, since the first
// cause is the one to report; the queued slotFinished then ends the block.
void CDownloadTask::Refuse(int nCode)
{
    const int previous = m_nEndCode;
    if (m_pReply)
        m_pReply->abort();
    // After the abort: its cancel error must not replace the reason.
    m_nEndCode = previous ? previous : nCode;
}

void CDownloadTask::SetPaused(bool bPaused)
{
    if (m_bPaused == bPaused)
        return;
    m_bPaused = bPaused;
    if (bPaused) {
        // A pause is the writer's delay, not the server's silence, so it must not count towards
        // the time-out.
        m_readTimer.stop();
        return;
    }
    if (m_pReply && !m_bEnded) {
        m_readTimer.start();
        // readyRead announces new data only, so bytes that arrived during the pause are fetched
        // here; otherwise a reply that is already complete could sit unread.
        if (m_pReply->bytesAvailable() > 0)
            slotReadyRead();
    }
}

void CDownloadTask::slotReadyRead()
{
    QNetworkReply *reply = m_pReply;
    if (!reply || m_bPaused)
        return;
    if (!m_bChecked) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if ((status >= 300 && status < 400) || status >= 400) {
            // A redirect's or an error's page is not part of the file.
            reply->readAll();
            return;
        }
        // Checked before the first byte is emitted: a server that ignores the Range header sends
        // the file from its start, and those bytes would land at this block's offset.
        if (!AnswerIsRange(reply)) {
            OutputDebugTrace("SessionID:%d the answer is not the range asked for. status:%d", m_nIndex, status);
            Refuse(DownloadError_RangeRefused);
            return;
        }
        m_bChecked = true;
    }
    QByteArray chunk = reply->readAll();
    if (chunk.isEmpty())
        return;
    // Restarting the single-shot timer on each chunk makes it measure silence, not the length of
    // the whole transfer.
    m_readTimer.start();
    // Bytes the range still lacks. For 100-199 with 90 received, room is 10: a chunk of 25 is cut
    // to 10, written at position 190, and the block is then refused.
    const qint64 room = m_llEndByte - m_llStartByte + 1 - m_llReceivedByteNum;
    const bool tooLong = chunk.size() > room;
    if (tooLong)
        chunk.truncate(int(qMax<qint64>(0, room)));
    if (!chunk.isEmpty()) {
        const qint64 position = m_llStartByte + m_llReceivedByteNum;
        m_llReceivedByteNum += chunk.size();
        emit signalBlockReceiveDataProcess(uint(chunk.size()));
        emit signalWriteDataToDisk(chunk, position);
    }
    // More than the range would run into the next block.
    if (tooLong)
        Refuse(DownloadError_RangeRefused);
}

void CDownloadTask::slotFinished()
{
    QNetworkReply *reply = m_pReply;
    // finished is queued, so it can arrive for a reply that a redirect or EndBlock has already
    // replaced; such a late call must not end the current transfer.
    if (!reply || reply != sender())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only 302 is followed. Another 3xx status never sets m_bChecked and so ends below with an
    // error code.
    if (status == 302 && m_nEndCode == 0) {
        const QUrl current(m_strUrl);
        // Location may be relative: "../c/f.bin" seen from "/a/b/f.bin" becomes "/a/c/f.bin". The
        // check needs the full address.
        const QUrl target = current.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        reply->disconnect(this);
        reply->deleteLater();
        m_pReply = nullptr;
        qDebug().noquote() << QStringLiteral("SessionID:%1 receive data from server end. ReceivedSize:%2 DesiredReceiveSize:%3")
                                  .arg(m_nIndex).arg(m_llReceivedByteNum).arg(m_llEndByte - m_llStartByte + 1);
        if (!RedirectAllowed(current, target, ++m_nRedirects)) {
            OutputDebugTrace("SessionID:%d redirect refused. count:%d", m_nIndex, m_nRedirects);
            m_nEndCode = DownloadError_Redirect;
            EndBlock();
            return;
        }
        // The next hop is resolved and judged against this address, so a step down from https is
        // noticed at whichever hop it happens.
        m_strUrl = target.toString(QUrl::FullyEncoded);
        ResendRequest();
        qDebug().noquote() << QStringLiteral("*******************CDownloadTask::RedirectionTarget:%1 url:%2")
                                  .arg(status).arg(m_strUrl);
        return;
    }
    // Whatever the reply still holds belongs to the block, even while the writer is behind.
    if (reply->bytesAvailable() > 0 && m_nEndCode == 0) {
        // slotReadyRead returns at once while paused, so the pause is lifted for this last read;
        // without it the tail would be lost and the block counted as short.
        const bool paused = m_bPaused;
        m_bPaused = false;
        slotReadyRead();
        m_bPaused = paused;
    }
    // A clean end of the connection is not enough: range 0-99 with 60 bytes received becomes an
    // error here, so code 0 means that the whole range was emitted.
    if (m_nEndCode == 0 && (!m_bChecked || m_llReceivedByteNum != m_llEndByte - m_llStartByte + 1))
        m_nEndCode = reply->error() != QNetworkReply::NoError ? int(reply->error()) : DownloadError_RangeRefused;
    EndBlock();
}

void CDownloadTask::EndBlock()
{
    // A queued EndBlock and slotFinished can both lead here; the flag keeps
    // signalBlockReceiveFinished to one emission for each block.
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_readTimer.stop();
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->deleteLater();
        m_pReply = nullptr;
    }
    emit signalBlockReceiveFinished(m_nIndex, m_llReceivedByteNum, m_nEndCode);
}

void CDownloadTask::slotReadDataTimeoutTimer()
{
    // Only reports the silence. The reply stays open until the receiver calls StopWork or the
    // reply ends by itself.
    m_readTimer.stop();
    emit signalReadDataTimeout(m_nIndex);
}

void CDownloadTask::slotErrorProcess(QNetworkReply::NetworkError eErrorCode)
{
    qDebug().noquote() << "CDownloadTask::slotErrorProcess" << (m_pReply ? m_pReply->errorString() : QString());
    m_nEndCode = int(eErrorCode);
}

void CDownloadTask::slotDownloadProgress(qlonglong, qlonglong) {}

void CDownloadTask::StopWork(int nCode)
{
    qDebug().noquote() << QString::asprintf("*******[threadid:%08x]SessionID:%d download file from server abort. m_llReceivedByteNum:%lld",
                                            unsigned(syscall(SYS_gettid)), m_nIndex, m_llReceivedByteNum);
    if (m_pReply) {
        // abort() runs slotErrorProcess, which stores Qt's cancel error, so nCode has to be set
        // after it. The queued slotFinished then reports nCode. Without a reply nothing changes.
        m_pReply->abort();
        m_nEndCode = nCode;
    }
}

// ---------------------------------------------------------------- CWriterObject

void CWriterObject::slotInitiallizeInfo(QFile *pDestinationFile)
{
    // The file is borrowed: it must be set before the first chunk and stay open until the last
    // queued write is done.
    m_pDestinationFile = pDestinationFile;
}

void CWriterObject::slotWriteDataToDisk(QByteArray byteArray, qlonglong llWritePosition)
{
    ++g_writeCount;
    if (g_writeCount <= kTracedWrites)
        OutputDebugTrace("write data to disk start. llReadByteNum:%d nCount:%d", byteArray.size(), g_writeCount);
    // Stays -1 when no file is set or the seek fails, so both cases are reported like a failed
    // write.
    qint64 written = -1;
    if (m_pDestinationFile && m_pDestinationFile->seek(llWritePosition))
        written = m_pDestinationFile->write(byteArray);
    if (g_writeCount <= kTracedWrites)
        OutputDebugTrace("write data to disk end.\tllWriteByteNum:%d nCount:%d", byteArray.size(), g_writeCount);
    if (written != byteArray.size())
        emit signalWriteFailed(llWritePosition);
    // Sent for failed chunks too, so a receiver that counts outstanding chunks gets one answer for
    // each.
    emit signalWriteByte(written);
}

// ---------------------------------------------------------------- CTimerObject

QString CTimerObject::SpeedText(qint64 llBytes)
{
    // Starts in KB: 512000 bytes give "500.00KB/s", and 1048576 bytes are 1024 KB, which one more
    // division turns into "1.00MB/s".
    double value = double(llBytes) / 1024.0;
    int units = 1;
    while (value >= 1024.0) {
        value /= 1024.0;
        ++units;
    }
    return QString::number(value, 'f', 2) + (units == 1 ? QStringLiteral("KB/s") : QStringLiteral("MB/s"));
}

void CTimerObject::slotInitiallizeInfo(qlonglong llBase, qlonglong llTotal)
{
    m_llBase = llBase;
    m_llTotalFileSize = llTotal;
    // Created in the slot, so the timer belongs to the thread that runs this object; a QTimer must
    // be started and stopped in its own thread.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CTimerObject::slotSpeedAndProgressCalculateTimer);
    }
    m_pTimer->start(DownloadControl::TickIntervalMs());
}

void CTimerObject::slotRefreshRecvDataNum(qlonglong llReceived)
{
    // The running total of this run, not an increment and without llBase: each tick subtracts the
    // previous total to get the speed.
    m_llReceived = llReceived;
}

void CTimerObject::slotSpeedAndProgressCalculateTimer()
{
    QString speed;
    int percent = 0;
    qint64 downloaded = 0;
    // The first tick that sees data only records it, as there is no earlier total to compare with.
    // Later, with base 300, received 200 and total 1000, downloaded is 500 and percent 50.
    if (m_llLastReceived != 0) {
        speed = SpeedText(m_llReceived - m_llLastReceived);
        downloaded = m_llBase + m_llReceived;
        if (m_llTotalFileSize > 0)
            percent = int(double(downloaded) / double(m_llTotalFileSize) * 100.0);
        emit signalRefreshDownloadInfo(percent, speed, downloaded, m_llTotalFileSize);
    }
    ++g_tickCount;
    OutputDebugTrace("download speed:%s process value:%d nCount:%d llDownloadedFileSize:%lld m_llTotalFileSize:%lld",
                     speed.toLocal8Bit().constData(), percent, g_tickCount, downloaded, m_llTotalFileSize);
    m_llLastReceived = m_llReceived;
}

void CTimerObject::slotStopCalcTimer()
{
    if (!m_pTimer)
        return;
    m_pTimer->stop();
    delete m_pTimer;
    // Cleared so that a second stop does nothing and slotInitiallizeInfo can create a new timer.
    m_pTimer = nullptr;
}

void CTimerObject::slotWriteDataToFile(QByteArray byteArray, qlonglong llWritePosition, QFile *pDestinationFile)
{
    if (pDestinationFile && pDestinationFile->seek(llWritePosition))
        pDestinationFile->write(byteArray);
}
