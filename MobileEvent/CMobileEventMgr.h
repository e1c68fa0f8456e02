#pragma once
// The one owner of the device library: turns its events into signals for the pages, keeps the
// device state they read, and passes their device work on to the library.
#include "Common/DeviceRecords.h"
#include <QList>
#include <QObject>
#include <QString>

class Kelvane;
class QTimer;
namespace ZVFoundation { class CZV_UnZipMgr; }

class CMobileEventMgr : public QObject
{
    Q_OBJECT
public:
    static CMobileEventMgr *GetInstance();

    bool event(QEvent *e) override;

    // Device state
    int GetConnectMode();
    bool IsDeviceTrusted();
    void GetDeviceInfo(bool normalMode);
    // The product type the device gave in its present mode ("iPhone12,8"); empty without one.
    QString GetDeviceModelCode();
    qint64 GetDeviceECID();

    // Fix watchdog
    void StartFixTimer();
    void RestartFixTimer();
    void StopFixTimer();
    bool IsFixTimerRunning() const;

    // Firmware lists, download, file check and unzip
    void StartGetFirmWareThread();
    void StartGetBetaFirmWareThread();
    void DownloadFirmWare(QString strUrl, QString strFolder);
    void TerminateDownload();
    void StartVerify(QString strFileName, QString strMd5);
    void StartUnzip(QString strFileName, QString strPath);
    void StopUnzip();   // the running unzip ends soon with its aborted status

    // Fix way and fix
    void StartGetFixWay(QString strVersion, int nFixModel);
    bool StartFix(QString strFilePath, bool isAdvancedModel);
    bool StartFix_OpenSource(QString strFilePath, bool isAdvancedModel);
    // False when the fix reads the package file itself: the fix page then skips the unpack.
    bool IsUnpackNeeded() const;
    // Ends the running fix, which then fails (signalFixFailed); false when the connection
    // cannot stop one. bWait: returns once it has ended.
    bool StopFix(bool bWait = false);
    bool IsFixRunning() const;
    int GetFixProgress();
    int GetFixError();
    QString GetFixErrorStr();
    bool HasJudgeFixMode(int nModel);
    void SetFixMode(int nModel, bool bWay);
    bool GetFixMode(int nModel) const;

    // Recovery mode and standard reset
    // The device shown asks its user once more whether to trust this computer, after a "Don't
    // Trust"; otherwise nothing.
    void AskTrustAgain();
    bool EnterRecoveryModel();
    bool ExitRecoveryModel();
    // False when the device connection offers no standard reset (the page then says so).
    bool IsStandardResetAvailable() const;
    void StartStandardHard(QString strUUID);   // blocks the calling worker thread
    // The device with this id accepted the erase of the latest StartStandardHard (any thread).
    bool IsStandardResetAccepted(QString strUUID) const;
    // That device accepted the erase and is still attached, not having left since (any thread).
    bool IsStandardResetErasing(QString strUUID) const;
    // The device's own words for refusing the latest erase; empty when none (any thread).
    QString GetStandardResetRefusal() const;

    // Why the installed restore tools cannot restore the device shown, with this firmware
    // version when not empty: a RestoreRefusalIndex, RestoreRefusal_None when nothing is known.
    int GetRestoreRefusal(QString strVersion) const;
    // The version a firmware package picked by hand names inside; empty when it names none
    // readably. Reads the package: any thread but the GUI thread.
    static QString ReadPackageVersion(QString strPackage);
    // GetRestoreRefusal for a package naming this version (ReadPackageVersion); a package that
    // names none is not held against.
    int GetPackageRestoreRefusal(QString strPackageVersion) const;

    // Device getters (safe from any thread)
    QString GetDeviceProductVersion();
    QString GetDeviceProductName();
    QString GetDeviceProductType();
    QString GetDeviceUUID();
    QString GetDeviceBuildVersion();
    QString GetDeviceSerialNumber();
    QString GetDeviceClass();
    QString GetDeviceProductCode();

    static void SetDefaultProductVersion(QString strVersion);
    static QString GetDefaultProductVersion();

    // Intervals; tests shorten them, the defaults are the real values.
    static constexpr int kFixTimerIntervalMs = 1800000;
    static constexpr int kProductCodeWaitMs = 500;
    static void SetFixTimerInterval(int nMs);
    static int GetFixTimerInterval();
    static void SetProductCodeWaitInterval(int nMs);
    static int GetProductCodeWaitInterval();

public slots:
    void slotTimeOut();
    void slotDownloadFirmWareTimeOut();

signals:
    void signalConnectStatusChange();
    void signalGetFirmwareInfoOver(DeviceInfo info);
    void signalGetBetaFirmwareInfoOver(DeviceInfo info);
    void signalDisConnectStatus();
    void signalUpdateVerifyProgress(int nProgress);
    void signalVerifyFirmwareResult(bool bSuccess);
    void signalUpdateUnzipProgress(float fProgress);
    void signalUnzipFirmwareResult(ENServerZip_Status eStatus);
    void signalFixProgressResult(int nProgress);
    void signalFixSuccess();
    void signalFixFailed();
    void signalFixTimeOut();
    void signalAppleServiceListern(bool bSuccess);
    // The library could not ask the device to enter (bEnter) or leave recovery mode: the
    // device stays as it is.
    void signalRecoveryModeChangeFailed(bool bEnter);
    void signalRefreshDownloadInfo(double nDownloadProgress, QString nDownloadSpeed,
                                   qlonglong llDownloadedFileSize, qlonglong llTotalFileSize);
    void signalDownloadFileFailure(int nErrorCode);
    void signalDownloadFileFinished(QString qsFilePath);
    void signalGetFixWayResultOver(FixWithMethodIndex eFixMode);
    void signalDeciceIdChange();
    void signalDownloadFirmWareTimeOut();

private:
    CMobileEventMgr();
    CMobileEventMgr(const CMobileEventMgr &) = delete;
    CMobileEventMgr &operator=(const CMobileEventMgr &) = delete;

    enum ListKind { NormalList = 0, BetaList = 1 };
    void StartListRequest(ListKind eKind);
    void AskLibraryForList(ListKind eKind);
    void OnListAnswer(ListKind eKind);
    void ClearRestoreCache();

    Kelvane *m_pKelvane = nullptr;
    QTimer *m_pFixTimer = nullptr;       // created once; running while a fix is watched
    ZVFoundation::CZV_UnZipMgr *m_pUnZipMgr = nullptr;
    bool m_bJudgedAdvance = false;
    bool m_bJudgedStandard = false;
    bool m_bFixModeAdvance = false;
    bool m_bFixModeStandard = false;
    bool m_bTrusted = false;
    int m_nRequestCount = 0;
    int m_nConnectMode = DeviceConnect_None;
    QString m_strDeviceProductCode;

    // Per list kind: the page request being answered, and for each library request still
    // unanswered (oldest first) the page request it belongs to.
    quint64 m_nListGeneration[2] = {0, 0};
    // Library requests not yet answered, oldest first: the page request they serve and the
    // product code they asked for.
    struct PendingList
    {
        quint64 generation;
        QString code;
    };
    QList<PendingList> m_listPending[2];
};
