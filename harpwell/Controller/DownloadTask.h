#pragma once
// The working objects of one run of the block downloader: the ranged transfer of one block,
// the file writer and the rate timer, and the downloader's debug trace.
#include "RangeAnswer.h"
#include <QByteArray>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

// One trace line "*******[hh:mm:ss:ms threadid:0x........]<message>\n" to the debug output.
void OutputDebugTrace(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same kind of line, appended to "HarpwellDownloadTrace.log" in the working folder.
void WriteTraceFile(const char *format, ...) __attribute__((format(printf, 1, 2)));

// End codes the downloader adds to the network layer's errors (1-499), the HTTP statuses of a
// size request, 500 (no length), 501 (silence) and 5 (stopped). The network layer reports
// every HTTP status from 400 up as an error, so these never meet a status.
enum EDownloadErrorCode {
    DownloadError_Stopped = 5,
    DownloadError_NoLength = 500,
    DownloadError_Timeout = 501,
    DownloadError_FileAccess = 502,      // the file cannot be opened or sized
    DownloadError_WriteFailed = 503,     // a write fell short
    DownloadError_RecordMismatch = 504,  // every block complete, yet the sizes disagree
    DownloadError_RangeRefused = 505,    // the answer is not the asked range
    DownloadError_Redirect = 506,        // too many redirects, a downgrade or a refused address
    DownloadError_Address = 507,         // the address or its file name is not usable
    DownloadError_TooLarge = 508,        // the file does not fit on the disk
    DownloadError_RequestFailed = 509,   // the request could not be sent
    DownloadError_TooSlow = 510          // below the minimum average rate
};

// Only a plain name may become a file in the download folder and a group of the settings.
bool IsPlainDownloadName(const QString &name);
// The file name a download is saved under: the URL path's last component, decoded (query and
// fragment left out). Empty when that is no plain name.
QString DownloadFileName(const QString &strUrl);

// Whether a redirect from `from` to `target` may be followed as redirect number `nRedirect`
// (counted from 1): at most five, never from https to anything else, and only to an address
// the programs may reach.
bool RedirectAllowed(const QUrl &from, const QUrl &target, int nRedirect);

// A request to `url` as the downloader sends it: certificates verified, redirects left to the
// caller (each target is checked), the downloader's User-Agent, the body asked for unencoded.
QNetworkRequest MakeRequest(const QUrl &url);

class CDownloadTask : public QObject
{
    Q_OBJECT
public:
    CDownloadTask(QObject *parent, int nIndex, QNetworkAccessManager *pManager, QString strUrl,
                  qint64 llStartByte, qint64 llEndByte, QFile *pDestinationFile);
    ~CDownloadTask() override;

    void SendRequest(QNetworkAccessManager *pManager);
    // The file's size as the run knows it; a Content-Range naming another size is refused.
    void SetExpectedTotal(qint64 llTotal) { m_llExpectedTotal = llTotal; }
    // Stops taking data from the reply while the writer catches up; the socket then waits.
    void SetPaused(bool bPaused);

    int Index() const { return m_nIndex; }
    qint64 ReceivedByteNum() const { return m_llReceivedByteNum; }

signals:
    void signalBlockReceiveDataProcess(uint uWriteByteNum);
    void signalWriteDataToDisk(QByteArray byteArray, qlonglong llWritePosition);
    void signalBlockReceiveFinished(int nIndex, qlonglong llReceived, int nCode);
    void signalReadDataTimeout(int nIndex);
    void signalWriteDataToFile(QByteArray byteArray, qlonglong llWritePosition, QFile *pDestinationFile);

public slots:
    void StopWork(int nCode);
    void slotReadyRead();
    void slotFinished();
    void slotReadDataTimeoutTimer();
    void slotErrorProcess(QNetworkReply::NetworkError eErrorCode);
    void slotDownloadProgress(qlonglong llBytesReceived, qlonglong llBytesTotal);

private:
    void ResendRequest();
    void Send();
    bool AnswerIsRange(QNetworkReply *pReply);
    void Refuse(int nCode);
    void EndBlock();

    int m_nIndex;
    QString m_strUrl;
    qint64 m_llStartByte;
    qint64 m_llEndByte;
    qint64 m_llReceivedByteNum = 0;
    QNetworkAccessManager *m_pManager;
    QFile *m_pDestinationFile;
    QPointer<QNetworkReply> m_pReply;
    QTimer m_readTimer;
    int m_nEndCode = 0;
    qint64 m_llExpectedTotal = -1;
    int m_nRedirects = 0;
    bool m_bChecked = false;     // the current answer's status and range were accepted
    bool m_bPaused = false;
    bool m_bEnded = false;
};

class CWriterObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The count the file's write returned for one chunk (-1 on failure).
    void signalWriteByte(qlonglong llWriteByteNum);
    // Sent before signalWriteByte when a chunk did not reach the file whole.
    void signalWriteFailed(qlonglong llWritePosition);

public slots:
    void slotInitiallizeInfo(QFile *pDestinationFile);
    void slotWriteDataToDisk(QByteArray byteArray, qlonglong llWritePosition);

private:
    QFile *m_pDestinationFile = nullptr;
};

class CTimerObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // "500.00KB/s", "1.00MB/s": bytes of one interval as the progress dialog shows them.
    static QString SpeedText(qint64 llBytes);

signals:
    void signalRefreshDownloadInfo(int nDownloadProgress, QString qsDownloadSpeed,
                                   qlonglong llDownloadFileSize, qlonglong llTotalFileSize);

public slots:
    void slotInitiallizeInfo(qlonglong llBase, qlonglong llTotal);
    void slotRefreshRecvDataNum(qlonglong llReceived);
    void slotSpeedAndProgressCalculateTimer();
    void slotStopCalcTimer();
    void slotWriteDataToFile(QByteArray byteArray, qlonglong llWritePosition, QFile *pDestinationFile);

private:
    qint64 m_llTotalFileSize = 0;
    qint64 m_llBase = 0;
    qint64 m_llLastReceived = 0;
    qint64 m_llReceived = 0;
    QTimer *m_pTimer = nullptr;
};
