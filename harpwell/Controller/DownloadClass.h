#pragma once
// Gets the media-manager installer onto the disk before the repair unpacks it: picks the
// download folder, carries an earlier installer over from the previous folder, reuses an
// installer whose SHA-1 matches, otherwise downloads it through the block downloader, and
// checks a fresh download's SHA-1 before it reports success. One instance per process, GUI thread.
#include "LibCurlDown.h"
#include "RvSystem.h"
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CDownloadClass;

// Hands the segmented downloader's reports to the coordinator's callback operations; without a
// coordinator they do nothing.
class CCallbackDownProcess : public ICallbackCurlDownFile
{
public:
    explicit CCallbackDownProcess(CDownloadClass *pOwner) : m_pOwner(pOwner) {}
    void ErrorLog(QString strText) override;
    void DownloadFileResult(bool bResult) override;
    void ThreadCurSize(qulonglong ullBytes) override;
    void ThreadTotalSize(qulonglong ullBytes) override;
    void ThreadProgress(unsigned uPercent) override;
    void DownloadStop() override;

private:
    CDownloadClass *m_pOwner;
};

class CCallbackDownUrlSize : public ICallbackCurlDownSize
{
public:
    explicit CCallbackDownUrlSize(CDownloadClass *pOwner) : m_pOwner(pOwner) {}
    void ErrorLog(QString strText) override;
    void DownloadSize(qulonglong ullBytes) override;

private:
    CDownloadClass *m_pOwner;
};

class CDownloadClass : public QObject
{
    Q_OBJECT
public:
    static CDownloadClass *GetInstance();

    // Ends the pass under way: a download it started is stopped, and nothing of it (the check of
    // the kept installer, the download, the check of the download) is reported any more. The
    // next announced address starts a new pass once the ended one has let go of the installer.
    void EndRun();

    bool IsNeedDownLoad();
    QString GetDownloadDir();
    void SetIniDownloadPath(const QString &strPath);
    QString GetIniDownloadPath() const;
    QString GetInstallerPath() const { return m_strPath; }
    QString GetDownloadFolder() const { return m_strOutPath; }

    // The installer's file name: the URL path's last component, decoded (no query, no
    // fragment). Empty when there is none or it is "." or "..".
    static QString InstallerFileName(const QString &strUrl);
    // "DownloadFilePath.ini" in the program folder.
    static QString FolderRecordPath();

    // The drives to choose the download folder from; the default lists the mounted volumes.
    // Tests put a table in place; an empty function restores the default.
    using DriveLister = std::function<QList<RvSystem::DownloadDrive>()>;
    static void SetDriveLister(DriveLister lister);

    // A segmented downloader the stop slot forwards to; none is attached unless a caller runs
    // one (null detaches). The coordinator never starts it itself.
    void AttachSegmentedDownloader(LibCurlDown *pDown) { m_pLibCurlDown = pDown; }

    // The segmented downloader's reports; they come on its part threads, so the signals they
    // emit reach the dialogs queued.
    virtual void CallBack_DownloadSize(qulonglong ullSize);
    virtual void CallBack_DownloadFileResult(bool bResult);
    virtual void CallBack_ThreadCurSize(qulonglong ullBytes);
    virtual void CallBack_ThreadTotalSize(qulonglong ullBytes);
    virtual void CallBack_ThreadProgress(unsigned uPercent);
    virtual void CallBack_DownloadStop();
    virtual void CallBack_ErrorLog(QString strText);

signals:
    void signal_DownloadPro(int nProgress);
    void signal_CurSize(int nSize);
    void signal_TotalSize(int nSize);
    void signal_DownloadSuccess(QString strPath, QString strOutPath);
    void signal_DownloadStop();
    void signal_DownloadFail(int nType);
    void signal_DownloadFresh(int nDownloadProgress, QString nDownloadSpeed, qlonglong llDownloadedFileSize,
                              qlonglong llTotalFileSize);

public slots:
    void slotDownloadStart(bool bNeed);
    void slotDownloadDoStop();
    void slotDownloadFail(int type);
    void InitUrl();
    void slotDownloadSuccess();
    void DeleteDirectory(QString path);
    void slotDownloadFileFailure(int nErrorCode);
    void slotDownloadFileFinished(QString qsFilePath);
    void slotRefreshDownloadInfo(int nDownloadProgress, QString nDownloadSpeed, qlonglong llDownloadedFileSize,
                                 qlonglong llTotalFileSize);

private slots:
    void slotDownloadedHashChecked(bool bOK);

private:
    CDownloadClass();
    ~CDownloadClass() override;
    // The step of a pass that is under way; only one at a time, so no pass deletes or checks a
    // file that another one is writing.
    enum class Step { None, CheckingKept, Downloading, CheckingDownload };
    void BeginStep(Step step);
    // Ends the step under way; false when it belonged to an ended pass (its result is dropped).
    bool TakeStep(const char *function);
    void StartWaitingPass();

    quint64 m_nPasses = 0;
    quint64 m_nPass = 0;        // the pass whose results count; 0 once it was ended
    quint64 m_nStepPass = 0;    // the pass the step under way belongs to
    Step m_eStep = Step::None;
    bool m_bPassWaiting = false;

    LibCurlDown *m_pLibCurlDown = nullptr;
    // Made before the constructor connects the block downloader; never handed out.
    std::unique_ptr<CCallbackDownUrlSize> m_pSizeCallback {new CCallbackDownUrlSize(this)};
    std::unique_ptr<CCallbackDownProcess> m_pFileCallback {new CCallbackDownProcess(this)};
    QString m_strUrl;
    QString m_strPath;
    QString m_strOutPath;
};
