#pragma once
// The segmented libcurl downloader: one file in several byte ranges at once, one thread per
// part, each part's progress kept in the user's settings so that a broken download goes on
// where it stopped. It reports through the two callback interfaces below.
#include <QFile>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class ICallbackOprationType
{
public:
    virtual ~ICallbackOprationType() = default;
    virtual int GetOperationType() = 0;
    virtual void ErrorLog(QString strText) = 0;
};

// Operation type 1: the download's reports.
class ICallbackCurlDownFile : public ICallbackOprationType
{
public:
    int GetOperationType() override { return 1; }
    virtual void DownloadFileResult(bool bResult) = 0;
    virtual void ThreadCurSize(qulonglong ullBytes) = 0;
    virtual void ThreadTotalSize(qulonglong ullBytes) = 0;
    virtual void ThreadProgress(unsigned uPercent) = 0;
    virtual void DownloadStop() = 0;
};

// Operation type 0: the size query's report.
class ICallbackCurlDownSize : public ICallbackOprationType
{
public:
    int GetOperationType() override { return 0; }
    virtual void DownloadSize(qulonglong ullBytes) = 0;
};

// One part of a download. Positions are 64-bit, so files of any size are described.
struct DownPart
{
    ICallbackCurlDownFile *pFileCallback = nullptr;
    class ICallbackThreadData *pThreadData = nullptr;
    int nDownIndex = -1;
    QFile *fpDstFile = nullptr;
    qint64 llStartPos = 0;
    qint64 llDone = 0;        // bytes of the part already in the file
    qint64 llEndPos = 0;      // last byte, inclusive
    QString strUrl;
    QString FileName;
    int nDownLoadTryCount = 3;
    qint64 llTotalSize = 0;   // of the whole file: an answer naming another total is refused
};

struct ThreadResult
{
    bool bOK = false;
    int nDownIndex = -1;
    qint64 llDone = 0;
};

class ICallbackThreadData
{
public:
    virtual ~ICallbackThreadData() = default;
    virtual void OnThreadFinished(const ThreadResult &result, bool bStopped) = 0;
    virtual void OnThreadProgress() = 0;
};

// A thread with a state: -1 idle or finished, 1 running, 0 asked to end.
class CWorkThread
{
public:
    virtual ~CWorkThread();
    bool StartThread();
    // Asks the thread to end and waits for it.
    virtual void EndThread();
    int State() const { return m_nState; }

protected:
    virtual void Run() = 0;
    std::atomic<int> m_nState {-1};

private:
    std::thread m_thread;
};

class DownLoadFileThread : public CWorkThread
{
public:
    explicit DownLoadFileThread(const DownPart &part);

    void SetStopFlag() { m_bStopFlag = true; }    // another part failed
    void SetStopRequest() { m_bStopRequest = true; }
    // Bytes of the part in the file; read under LibCurlDown::FileMutex().
    qint64 Done() const { return m_downPart.llDone; }
    int Index() const { return m_downPart.nDownIndex; }

    static size_t WriteFileCallback(char *pData, size_t size, size_t nmemb, void *pUser);
    static int ProgressCallback(void *pUser, qint64, qint64, qint64, qint64);
    static size_t HeaderCallback(char *pData, size_t size, size_t nitems, void *pUser);

protected:
    void Run() override;

private:
    enum class Attempt { Done, Retry, RetryAfterTimeout, GiveUp };
    Attempt Transfer(int *pLastResult);
    int Perform(void *pCurl, QUrl *pUrl);
    void Log(const QString &text) const;
    // Waits, but not past the part's limit; false when stopped or over the limit.
    bool Sleep(int ms) const;
    bool OverTime() const;
    void LogOverTime() const;
    bool Stopping() const { return m_bStopFlag || m_bStopRequest; }

    ThreadResult m_result;
    DownPart m_downPart;
    void *m_pCurl = nullptr;
    std::atomic<bool> m_bStopFlag {false};
    std::atomic<bool> m_bStopRequest {false};
    qint64 m_llDeadlineMs = 0;     // steady clock; the part gives up at this time
    // The answer being read, as its headers and data come in on the part's thread.
    int m_nStatus = 0;
    QList<QByteArray> m_contentRanges;
    QByteArray m_location;
    qint64 m_llLastDataMs = 0;
    bool m_bChecked = false;       // its status and range were accepted
    bool m_bRefused = false;
    bool m_bSilent = false;        // cut off after the silence limit
    bool m_bRedirectCut = false;   // a redirect, ended with its headers
};

class LibCurlDown : public ICallbackThreadData
{
public:
    LibCurlDown();
    ~LibCurlDown() override;

    void SetCallback(ICallbackOprationType *pCallback);
    qulonglong GetCurlDownSize(QString strUrl);
    void StartDownLoadFile(QString strUrl, qulonglong ullTotalSize, QString strFilePath, int nTryCount,
                           int nPartCount);
    void DoStop();

    void OnThreadFinished(const ThreadResult &result, bool bStopped) override;
    void OnThreadProgress() override;

    // Organisation and application of the resume state.
    static const char *SettingsOrganization() { return "Quorvia"; }
    static const char *SettingsApplication() { return "DownLoadInfo"; }

    // Shared by every part: seek and write on the one file, and the progress records.
    static std::mutex &FileMutex();

private:
    void SaveDownloadInfo();
    void Finish(bool bStopped, bool bComplete);
    void Report(bool bStopped, bool bComplete);
    void ClearThreads();

    ICallbackCurlDownSize *m_pGetCurlDownSize = nullptr;
    ICallbackCurlDownFile *m_pGetCurlDownFile = nullptr;
    QMap<int, DownLoadFileThread *> m_threads;
    QFile *m_pDstFile = nullptr;
    int m_nFinished = 0;
    int m_nPartCount = 0;
    qint64 m_llFinishedBytes = 0;
    qint64 m_llTotalSize = 0;
    std::atomic<qint64> m_llLastReport {0};
    QString m_strUrlPath;
    QString m_strName;
    bool m_bResumed = false;   // the file holds what the record says; a failure keeps it
    bool m_bCurlReady = false;
    // Lives in the thread that made the downloader; the end of a download is handled there.
    std::unique_ptr<QObject> m_pOwner;
    std::mutex m_mutex;
};
