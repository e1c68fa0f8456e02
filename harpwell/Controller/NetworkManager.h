#pragma once
// The resumable block downloader: the file is fetched in three byte ranges at once on a worker
// thread, written on a writer thread, and timed once a second on a timer thread. Each file's
// progress is kept in the user's settings so that a stopped or broken run goes on next time.
#include "DownloadTask.h"
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

class QNetworkAccessManager;
class QTimer;

class CWorkerObject : public QObject
{
    Q_OBJECT
public:
    explicit CWorkerObject(QObject *parent = nullptr, QString strUrl = QString());
    ~CWorkerObject() override;

    void SetDownloadFolder(QString strFolder) { m_strFolder = std::move(strFolder); }
    QString LocalPath() const { return m_strLocalPath; }

    // Organisation and application names of the settings, from line four of "RenovexSetting".
    static void ReadSettingNames(QString *pOrganization, QString *pApplication);

    static const int kBlockCount = 3;

signals:
    void signalDownloadFileFailure(int nErrorCode);
    void signalDownloadFileFinished(QString qsFilePath);
    void signalStopDownloadTask(int nCode);
    void signalRefreshRecvDataNum(qlonglong llReceived);
    void signalInitializeInfo(QFile *pDestinationFile);
    void signalInitializeInfo(qlonglong llDownloaded, qlonglong llTotal);
    void signalWriteDataToDisk(QByteArray byteArray, qlonglong llWritePosition);
    void signalStopCalcTimer();
    void signalReadDataTimeout(int nIndex);
    void signalRefreshRatio(int nIndex, qlonglong llReceived, qlonglong llTotal);
    void signalWriteDataToFile(QByteArray byteArray, qlonglong llWritePosition, QFile *pDestinationFile);

public slots:
    void DoWork();
    void StopWork(int nCode);
    void slotBlockReceiveDataProcess(uint uWriteByteNum);
    void slotBlockReceiveFinished(int nIndex, qlonglong llReceived, int nCode);
    void slotReadDataTimeout(int nIndex);
    void slotWriteByte(qlonglong llWriteByteNum);
    void slotWriteFailed(qlonglong llWritePosition);
    void slotErrorProcess(QNetworkReply::NetworkError eErrorCode);
    void slotCheckRate();

private:
    // The size request with its redirects; the total, or 0 after the run has failed.
    qint64 RequestTotalSize();
    bool OpenDestination(qint64 llTotal, bool bStartOver);
    void StartBlocks(qint64 llTotal);
    void MaybeFinish();
    void FinishWork();
    void CloseDestination();
    void Fail(int nCode);
    void SetBlocksPaused(bool bPaused);
    // A run that stays under the minimum average rate is stopped like a silent one.
    void StartRateCheck();

    QString m_strUrl;
    QNetworkAccessManager *m_pManager = nullptr;
    qint64 m_llTotalSize = 0;
    qint64 m_llDownloadedSize = 0;
    qint64 m_llTotalRecvDataSize = 0;
    qint64 m_llTotalWriteDataSize = 0;
    int m_nReadTimeoutCount = 0;
    int m_nEndedBlocks = 0;
    int m_nStartedBlocks = 0;
    QFile *m_pDestinationFile = nullptr;
    QString m_strLocalPath;
    QString m_strFolder;
    QString m_strFileName;
    bool m_bAllReceived = false;
    int m_nResultCode = 0;
    qint64 m_llBlockRunBytes[kBlockCount] = {0, 0, 0};
    QString m_strOrganization;
    QString m_strApplication;

    QList<QPointer<CDownloadTask>> m_tasks;
    QPointer<QNetworkReply> m_pSizeReply;
    int m_nStopCode = 0;          // a stop that came while no block was running yet
    qint64 m_llRelayedChunks = 0;
    qint64 m_llWrittenChunks = 0;
    bool m_bWriteFailed = false;
    bool m_bPaused = false;
    bool m_bResultSent = false;
    QElapsedTimer m_rateClock;
    QTimer *m_pRateTimer = nullptr;
};

class CNetworkManager : public QObject
{
    Q_OBJECT
public:
    static CNetworkManager *GetInstance();

    void StartDownload(QString strUrl, QString strFolder);
    void StopDownload();
    bool IsRunning() const { return m_pWorker != nullptr; }

signals:
    void signalStartWorkerThread();
    void signalStopDownloadTask(int nCode);
    void signalRefreshDownloadInfo(int nDownloadProgress, QString nDownloadSpeed,
                                   qlonglong llDownloadedFileSize, qlonglong llTotalFileSize);
    void signalDownloadFileFailure(int nErrorCode);
    void signalDownloadFileFinished(QString qsFilePath);
    void signalStartTimerThread();
    void signalReadDataTimeout();

public slots:
    void slotDownloadFileFinished(QString qsFilePath);
    void slotDownloadFileFailure(int nErrorCode);
    void slotRefreshDownloadInfo(int nDownloadProgress, QString qsDownloadSpeed,
                                 qlonglong llDownloadedFileSize, qlonglong llTotalFileSize);

private:
    CNetworkManager();
    ~CNetworkManager() override;
    void DisposeRun();

    QThread m_workerThread;
    QThread m_timerThread;
    QThread m_writerThread;
    CWorkerObject *m_pWorker = nullptr;
    CTimerObject *m_pTimer = nullptr;
    CWriterObject *m_pWriter = nullptr;
};
