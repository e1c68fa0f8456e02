/*
 * Connects the device library with the pages. Kelvane posts events to this object, event() records
 * the connection state and turns them into signals, and calls from the pages go the other way, to
 * Kelvane or to the unzip manager. Firmware list requests carry generation numbers, so that
 * answers to replaced requests can be told apart from the current one. During a fix a watchdog
 * timer is restarted by each sign of progress and stopped by the final result. The timer intervals
 * and the default product version are kept per process, not per object.
 */
#include "MobileEvent/CMobileEventMgr.h"
#include "Common/CommonTools.h"
#include "logging/LogFront.h"
#include "CZV_UnZipMgr.h"
#include "Kelvane.h"
#include "KelvaneBackend.h"
#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QTimer>

namespace {

CMobileEventMgr *g_pInstance = nullptr;
// Stands in for the device's version whenever the library reports none; empty until
// SetDefaultProductVersion is called.
QString g_strDefaultProductVersion;
int g_nFixTimerIntervalMs = CMobileEventMgr::kFixTimerIntervalMs;
int g_nProductCodeWaitMs = CMobileEventMgr::kProductCodeWaitMs;

} // namespace

// The lock covers both the test and the creation, so two threads cannot each build an instance. It
// is still held while the constructor runs and is not recursive: code reached from the constructor
// on the same thread must not call GetInstance, or it would block for ever. The object lives in
// the thread that makes the first call, and that thread's event loop delivers the library's events
// and the timers.
CMobileEventMgr *CMobileEventMgr::GetInstance()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (!g_pInstance)
        g_pInstance = new CMobileEventMgr;
    return g_pInstance;
}

CMobileEventMgr::CMobileEventMgr()
    : QObject(nullptr)
{
    // Done before the library is started, so the record types are known by the time a signal has
    // to carry one through a queue.
    RegisterDeviceRecordMetaTypes();

    m_pUnZipMgr = new CZV_UnZipMgr;
    const int res = m_pUnZipMgr->InitServerZipLibray();
    qDebug().noquote() << QString("InitServerZipLibray res: %1").arg(res);

    // The library keeps posting to this object until the process ends; neither is deleted.
    m_pKelvane = new Kelvane;
    // Gives the library the object its events are posted to; the answers to most calls below
    // arrive through event() and not as return values.
    m_pKelvane->init(this);
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::CMobileEventMgr] Device back end = %1")
                                  .arg(KelvaneBackendChoice::Name()));
    // A restore program started by the library must not outlive the program.
    if (QCoreApplication *pApp = QCoreApplication::instance()) {
        // Connected only if the application object exists already, so the first GetInstance call
        // has to come after it for this stop at exit to work.
        connect(pApp, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_pKelvane->IsFixRunning())
                StopFix(true);
        });
    }
}

// ---- device events ---------------------------------------------------------------------

bool CMobileEventMgr::event(QEvent *e)
{
    // The connection branches store the new mode or trust before they emit, because a directly
    // connected slot may call GetConnectMode or IsDeviceTrusted at once. No branch returns early:
    // every event also goes on to QObject::event, which timers, queued calls and deferred deletion
    // depend on.
    const QEvent::Type type = e->type();
    if (type == KelvaneEvent::m_normalDevConnectEvent) {
        m_nConnectMode = DeviceConnect_Normal;
        // Read before the signal, so that slots which ask for a firmware list find the code of the
        // new device.
        GetDeviceInfo(true);
        emit signalConnectStatusChange();
    } else if (type == KelvaneEvent::m_normalDevDisconnectEvent) {
        // Trust belongs to the normal-mode connection: it ends here and comes back only with a new
        // trust event.
        m_bTrusted = false;
        m_nConnectMode = DeviceConnect_None;
        emit signalConnectStatusChange();
    } else if (type == KelvaneEvent::m_dfuDevConnectEvent) {
        m_nConnectMode = DeviceConnect_DFU;
        GetDeviceInfo(false);
        emit signalConnectStatusChange();
        // The returned value is not used; the call is made for its log line.
        GetDeviceECID();
    } else if (type == KelvaneEvent::m_dfuDevDisconnectEvent) {
        m_nConnectMode = DeviceConnect_None;
        emit signalConnectStatusChange();
    } else if (type == KelvaneEvent::m_recoveryDevConnectEvent) {
        m_nConnectMode = DeviceConnect_Recovery;
        GetDeviceInfo(false);
        emit signalConnectStatusChange();
        GetDeviceECID();
    } else if (type == KelvaneEvent::m_recoveryDevDisconnectEvent) {
        m_nConnectMode = DeviceConnect_None;
        emit signalConnectStatusChange();
    } else if (type == KelvaneEvent::m_normalDevHasTrustEvent) {
        m_bTrusted = true;
        emit signalConnectStatusChange();
    } else if (type == KelvaneEvent::m_kelvaneSuccessEvent) {
        // The cache is emptied before the signal, so nothing a connected slot puts into that
        // folder is deleted afterwards.
        ClearRestoreCache();
        emit signalFixSuccess();
        StopFixTimer();
    } else if (type == KelvaneEvent::m_kelvaneFailedEvent) {
        ClearRestoreCache();
        emit signalFixFailed();
        StopFixTimer();
    } else if (type == KelvaneEvent::m_kelvaneProgressChangeEvent) {
        // Progress is a sign of life, so the watchdog starts counting again. If the timer is not
        // running this does nothing, and late progress cannot wake a stopped watchdog.
        RestartFixTimer();
        emit signalFixProgressResult(m_pKelvane->getFixProgress());
    } else if (type == KelvaneEvent::m_kelvaneFixingEvent) {
        // Shows that the fix is still at work without a new percentage, so only the watchdog is
        // touched.
        RestartFixTimer();
    } else if (type == KelvaneEvent::m_unzipSuccessEvent) {
        // The firmware is unpacked by our own extractor.
    } else if (type == KelvaneEvent::m_unzipFailedEvent) {
        CommonTools::PrintLogInfo(QString("[CMobileEventMgr::event] UnzipFailed ! err = %1")
                                      .arg(m_pKelvane->getUnzipErrCode()));
    } else if (type == KelvaneEvent::m_unzipProgressEvent) {
        // The library's unzip progress is not used.
    } else if (type == KelvaneEvent::m_fileCheckFailedEvent) {
        emit signalVerifyFirmwareResult(false);
    } else if (type == KelvaneEvent::m_fileCheckProgressEvent) {
        emit signalUpdateVerifyProgress(m_pKelvane->getFileCheckProgress());
    } else if (type == KelvaneEvent::m_fileCheckSuccessEvent) {
        emit signalVerifyFirmwareResult(true);
    } else if (type == KelvaneEvent::m_kDeviceMode_ListernSuccess) {
        emit signalAppleServiceListern(true);
    } else if (type == KelvaneEvent::m_kDeviceMode_ListernFail) {
        emit signalAppleServiceListern(false);
    } else if (type == KelvaneEvent::m_enterRecoveryFailedEvent) {
        // One signal serves both directions: true means entering recovery mode failed, false means
        // leaving it failed.
        emit signalRecoveryModeChangeFailed(true);
    } else if (type == KelvaneEvent::m_exitRecoveryFailedEvent) {
        emit signalRecoveryModeChangeFailed(false);
    } else if (type == KelvaneEvent::m_getFirmWare_ListernSuccess) {
        OnListAnswer(NormalList);
    } else if (type == KelvaneEvent::m_getBetaFirmWare_ListernSuccess) {
        OnListAnswer(BetaList);
    } else if (type == KelvaneEvent::m_downloadProgressEvent) {
        // The record belongs to the library and changes with its next progress: copy it now.
        const DownloadingInfo *pInfo = m_pKelvane->GetDownloadFirmWareProgress();
        if (pInfo) {
            emit signalRefreshDownloadInfo(pInfo->dProgress, QString(pInfo->strSpeed),
                                           pInfo->llDownloadedSize, pInfo->llTotalSize);
        }
    } else if (type == KelvaneEvent::m_downloadSuccessEvent) {
        emit signalDownloadFileFinished(QString(m_pKelvane->GetDownloadFilePath()));
    } else if (type == KelvaneEvent::m_downloadFailedEvent) {
        emit signalDownloadFileFailure(m_pKelvane->GetDownloadFirmWareErrCode());
    } else if (type == KelvaneEvent::m_getFirmWareFixMode) {
        // A true answer means the fix takes the firmware file itself, a false one that it takes
        // the unpacked folder.
        emit signalGetFixWayResultOver(m_pKelvane->GetFixWayResult() ? FixWithMethod_FirmwareFile
                                                                     : FixWithMethod_UnzipFolder);
    }
    return QObject::event(e);
}

int CMobileEventMgr::GetConnectMode()
{
    return m_nConnectMode;
}

bool CMobileEventMgr::IsDeviceTrusted()
{
    return m_bTrusted;
}

void CMobileEventMgr::GetDeviceInfo(bool normalMode)
{
    // Only a normal-mode device reports its product type; recovery and DFU give the code.
    m_strDeviceProductCode = normalMode ? m_pKelvane->deviceProductType() : m_pKelvane->productCode();
    // An empty code has been stored by now too, replacing that of an earlier device;
    // StartListRequest relies on this when it tests for emptiness.
    if (!m_strDeviceProductCode.isEmpty()) {
        CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetDeviceInfo] m_strDeviceProductCode = %1")
                                      .arg(m_strDeviceProductCode));
    }
}

QString CMobileEventMgr::GetDeviceModelCode()
{
    // Without a device the answer is empty whatever the library would report. With one, the
    // library is asked afresh, so the result can differ from the stored m_strDeviceProductCode.
    if (m_nConnectMode == DeviceConnect_None)
        return QString();
    return m_nConnectMode == DeviceConnect_Normal ? m_pKelvane->deviceProductType() : m_pKelvane->productCode();
}

qint64 CMobileEventMgr::GetDeviceECID()
{
    const qint64 ecid = m_pKelvane->deviceECID();
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetDeviceECID] DeviceECID = %1").arg(ecid));
    return ecid;
}

// ---- firmware lists --------------------------------------------------------------------

void CMobileEventMgr::StartGetFirmWareThread()
{
    StartListRequest(NormalList);
}

void CMobileEventMgr::StartGetBetaFirmWareThread()
{
    StartListRequest(BetaList);
}

void CMobileEventMgr::StartListRequest(ListKind eKind)
{
    // The repeat counter is shared by both list kinds, while the generation is counted for each
    // kind on its own.
    m_nRequestCount = 0;
    // Marks this request as the current one of its kind. If two requests get 5 and 6, a delayed
    // call still holding 5 does nothing, and an answer to 5 is dropped.
    const quint64 generation = ++m_nListGeneration[eKind];
    GetDeviceInfo(m_nConnectMode == DeviceConnect_Normal);
    if (!m_strDeviceProductCode.isEmpty()) {
        AskLibraryForList(eKind);
        return;
    }
    // A device that is just connecting reports its code with its connect event; ask with
    // whatever code is known by then.
    QTimer::singleShot(g_nProductCodeWaitMs, this, [this, eKind, generation] {
        // Connect events handled during the wait have updated m_strDeviceProductCode. If it is
        // still empty, the library is asked with the empty code.
        if (generation == m_nListGeneration[eKind])
            AskLibraryForList(eKind);
    });
}

void CMobileEventMgr::AskLibraryForList(ListKind eKind)
{
    // An earlier request for the same product code is answered with the same list: this one
    // takes its place, so a request the library never answers cannot hold up later ones.
    const quint64 generation = m_nListGeneration[eKind];
    // Holds the open requests of this kind in the order the library was asked; OnListAnswer takes
    // them from the front. If generation 1 for code A is open and generation 2 asks for A again,
    // only 2 stays. If 2 asks for code B, both stay, because their answers differ.
    QList<PendingList> &pending = m_listPending[eKind];
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const PendingList &p) {
                                     return p.generation != generation && p.code == m_strDeviceProductCode;
                                 }),
                  pending.end());
    // Entered before the library is called, so an answer that comes during the call already finds
    // its entry.
    pending.append(PendingList{generation, m_strDeviceProductCode});
    if (eKind == BetaList)
        m_pKelvane->StartGetBetaFirmWareThread(m_strDeviceProductCode);
    else
        m_pKelvane->StartGetFirmWareThread(m_strDeviceProductCode);
}

void CMobileEventMgr::OnListAnswer(ListKind eKind)
{
    // Both list kinds are read through the same getter; eKind, set by the event that arrived,
    // tells which one this is.
    const DeviceInfo info = m_pKelvane->GetFirmWareList();

    // The library answers in the order it was asked. An answer to a request that a newer page
    // request has replaced for another device is not the answer to the new one, and an answer
    // nobody waits for any more (its request was taken over) goes nowhere.
    QList<PendingList> &pending = m_listPending[eKind];
    // With generations 1 (code A) and 2 (code B) open, the first answer takes entry 1, which is
    // not current, and is dropped; the second takes entry 2 and goes on. The test for an empty
    // list must come first, as takeFirst may not be called on one.
    if (pending.isEmpty() || pending.takeFirst().generation != m_nListGeneration[eKind]) {
        qDebug() << "[CMobileEventMgr::event] list answer of an earlier request dropped";
        return;
    }

    // An empty list that says why (no catalogue, not reached, nothing signed) would only say
    // it again, after as long again: asking once more is for a list empty without a reason.
    if (!info.vecFirmwareInfo.isEmpty() || info.nListProblem != FirmwareListProblem_None || m_nRequestCount > 3) {
        // Passes the list on even when it is empty, so the page always hears the end of the
        // current request.
        if (eKind == BetaList)
            emit signalGetBetaFirmwareInfoOver(info);
        else
            emit signalGetFirmwareInfoOver(info);
        return;
    }
    // Counts 0 to 3 lead here, so a list that stays empty without a reason is asked for five
    // times: the first request and four repeats. The fifth empty answer is emitted. The generation
    // stays the same, so a repeat still counts as the current request.
    ++m_nRequestCount;
    AskLibraryForList(eKind);
}

// ---- download, file check, unzip -------------------------------------------------------

void CMobileEventMgr::DownloadFirmWare(QString strUrl, QString strFolder)
{
    // An empty folder selects "firmware" beside the executable.
    if (strFolder.isEmpty())
        strFolder = QCoreApplication::applicationDirPath() + "/firmware/";
    qDebug().noquote() << QString("*** firmware download path : %1 ***").arg(strFolder);
    m_pKelvane->DownloadFirmWare(strUrl, strFolder);
}

void CMobileEventMgr::TerminateDownload()
{
    m_pKelvane->TerminateDownload();
}

void CMobileEventMgr::StartVerify(QString strFileName, QString strMd5)
{
    const QString text = QString("[CMobileEventMgr::StartVerify] strFileName = %1,strMd5 = %2")
                             .arg(strFileName, strMd5);
    CommonTools::PrintLogInfo(text);
    // The outcome does not come back from this call: the file-check events lead to
    // signalUpdateVerifyProgress and signalVerifyFirmwareResult.
    m_pKelvane->fileCheck(strFileName, strMd5);
    qDebug().noquote() << text;
}

void CMobileEventMgr::StartUnzip(QString strFileName, QString strPath)
{
    // A queued connection copies its arguments through the meta-type system, so the enum must be
    // registered under the very name used in the signal's signature before the connection is made.
    qRegisterMetaType<ENServerZip_Status>("ENServerZip_Status");
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::StartUnzip] strFileName = %1,strPath = %2")
                                  .arg(strFileName, strPath));
    // Queued: the pages always hear the result from the GUI thread's event loop.
    const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    // This runs at every unzip. The unique flag keeps one connection for each signal; without it
    // the second unzip would report everything twice.
    connect(m_pUnZipMgr, SIGNAL(signalExtractProgress(float)),
            this, SIGNAL(signalUpdateUnzipProgress(float)), type);
    connect(m_pUnZipMgr, SIGNAL(signalExtractFinish(ENServerZip_Status)),
            this, SIGNAL(signalUnzipFirmwareResult(ENServerZip_Status)), type);
    m_pUnZipMgr->Extract(strFileName, strPath, QString());
}

void CMobileEventMgr::StopUnzip()
{
    CommonTools::PrintLogInfo(QStringLiteral("[CMobileEventMgr::StopUnzip]"));
    m_pUnZipMgr->Abort();
}

// ---- fix way and fix -------------------------------------------------------------------

void CMobileEventMgr::StartGetFixWay(QString strVersion, int nFixModel)
{
    // These three fix models ask for the advanced way; any other value, known or not, asks for the
    // standard one. The answer arrives as an event and leaves as signalGetFixWayResultOver.
    if (nFixModel == FixModel_AdvancedRepair || nFixModel == FixModel_HardReset
        || nFixModel == FixModel_DowngradeDeleteData) {
        WriteLogA("CMobileEventMgr::StartGetFixWay", __FILE__, __LINE__, 1,
                  "--------- StartGetFixWay  eAdvanceModel--------");
        m_pKelvane->StartGetFixWay(strVersion, eAdvanceModel);
    } else {
        WriteLogA("CMobileEventMgr::StartGetFixWay", __FILE__, __LINE__, 1,
                  "--------- StartGetFixWay  eStandardModel--------");
        m_pKelvane->StartGetFixWay(strVersion, eStandardModel);
    }
}

bool CMobileEventMgr::StartFix(QString strFilePath, bool isAdvancedModel)
{
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::StartFix] strFilePath = %1 , isAdvancedModel = %2")
                                  .arg(strFilePath).arg(isAdvancedModel ? 1 : 0));
    // Tells only how the start went; the result of the run follows as a success or failure event.
    return m_pKelvane->startFix(strFilePath, isAdvancedModel);
}

bool CMobileEventMgr::StartFix_OpenSource(QString strFilePath, bool isAdvancedModel)
{
    CommonTools::PrintLogInfo(
        QString("[CMobileEventMgr::StartFix_OpenSource] strFilePath = %1 , isAdvancedModel = %2")
            .arg(strFilePath).arg(isAdvancedModel ? 1 : 0));
    // A fix that reads the package itself extracts from it: into a folder of the program's,
    // cleared after the run, never beside the user's package.
    const bool bExtracts = !m_pKelvane->FixNeedsUnpackedFirmware();
    // Asked once and kept, so that the preparation and the clean-up after a failed start follow
    // the same decision.
    if (bExtracts) {
        const QString strCache = CommonTools::GetRestoreCacheFolder();
        // Remains of an earlier run are removed first, so the new run does not extract among them.
        ClearRestoreCache();
        // When the folder cannot be made, the library gets an empty path and not one that does not
        // exist.
        m_pKelvane->SetFixCacheFolder(CommonTools::MakeFirmwareDir(strCache) ? strCache : QString());
    }
    const bool bStarted = m_pKelvane->startFix_OpenSource(strFilePath, isAdvancedModel);
    // The success and failure events normally empty the cache; when no run has started, it is done
    // here.
    if (!bStarted && bExtracts)
        ClearRestoreCache();
    return bStarted;
}

bool CMobileEventMgr::StopFix(bool bWait)
{
    // Touches only the library's run. The watchdog keeps running until StopFixTimer is called or a
    // result event arrives.
    const bool bStopped = m_pKelvane->StopFix(bWait);
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::StopFix] stopped = %1").arg(bStopped ? 1 : 0));
    return bStopped;
}

bool CMobileEventMgr::IsFixRunning() const
{
    return m_pKelvane->IsFixRunning();
}

bool CMobileEventMgr::IsUnpackNeeded() const
{
    return m_pKelvane->FixNeedsUnpackedFirmware();
}

void CMobileEventMgr::ClearRestoreCache()
{
    // Empties the whole folder, also after fixes that did not extract into it, so nothing that
    // must last may be stored there.
    CommonTools::ClearFirmwareFolder(CommonTools::GetRestoreCacheFolder());
}

int CMobileEventMgr::GetFixProgress()
{
    const int progress = m_pKelvane->getFixProgress();
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetFixProgress] Fix Progress = %1").arg(progress));
    return progress;
}

int CMobileEventMgr::GetFixError()
{
    const int error = m_pKelvane->getFixError();
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetFixError] Fixerror = %1").arg(error));
    return error;
}

QString CMobileEventMgr::GetFixErrorStr()
{
    const QString error = m_pKelvane->getStrFixError();
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetFixError] FixerrorStr = %1").arg(error));
    return error;
}

// Tells "not judged yet" from "judged, and the answer was false", which GetFixMode alone cannot
// show. Callers should ask this first.
bool CMobileEventMgr::HasJudgeFixMode(int nModel)
{
    if (nModel == eStandardModel)
        return m_bJudgedStandard;
    if (nModel == eAdvanceModel)
        return m_bJudgedAdvance;
    CommonTools::PrintLogInfo("[CMobileEventMgr::HasJudgeFixMode] GetFixMode Error *** return false");
    return false;
}

void CMobileEventMgr::SetFixMode(int nModel, bool bWay)
{
    // Value and judged flag are set together, so a true flag means a stored answer exists. Any
    // other model is ignored.
    if (nModel == eStandardModel) {
        m_bFixModeStandard = bWay;
        m_bJudgedStandard = true;
    } else if (nModel == eAdvanceModel) {
        m_bFixModeAdvance = bWay;
        m_bJudgedAdvance = true;
    }
}

bool CMobileEventMgr::GetFixMode(int nModel) const
{
    if (nModel == eStandardModel)
        return m_bFixModeStandard;
    if (nModel == eAdvanceModel)
        return m_bFixModeAdvance;
    // An unknown model counts as true here, although HasJudgeFixMode answers false for it.
    return true;
}

// ---- fix watchdog ----------------------------------------------------------------------

void CMobileEventMgr::StartFixTimer()
{
    // Created and connected once and then reused; a second connect would emit every timeout twice.
    // The timer is a child of this object.
    if (!m_pFixTimer) {
        m_pFixTimer = new QTimer(this);
        connect(m_pFixTimer, &QTimer::timeout, this, &CMobileEventMgr::slotTimeOut);
    }
    // The timer repeats: signalFixTimeOut comes again after each further interval until
    // StopFixTimer is called. Starting it while it runs begins the interval anew.
    m_pFixTimer->start(g_nFixTimerIntervalMs);
    CommonTools::PrintLogInfo(QString("[CMobileEventMgr::GetFixProgress] Fix QTimer Start Time(ms) = %1")
                                  .arg(g_nFixTimerIntervalMs));
}

void CMobileEventMgr::RestartFixTimer()
{
    // Only extends a running watchdog. With an interval of 1000 ms and signs of life at 900 and
    // 1800 ms, the timeout comes at 2800 ms.
    if (!IsFixTimerRunning())
        return;
    m_pFixTimer->stop();
    // Reads the interval again, so a value changed during a fix counts from the next sign of
    // progress.
    m_pFixTimer->start(g_nFixTimerIntervalMs);
}

void CMobileEventMgr::StopFixTimer()
{
    if (!IsFixTimerRunning())
        return;
    // Stop, don't delete: this can run inside the timer's own timeout(), e.g. from the
    // fixing page's modal prompt.
    m_pFixTimer->stop();
    CommonTools::PrintLogInfo("[CMobileEventMgr::GetFixProgress] Fix QTimer Close");
}

bool CMobileEventMgr::IsFixTimerRunning() const
{
    // The pointer is null until the first StartFixTimer, so it is tested before the timer is used.
    return m_pFixTimer && m_pFixTimer->isActive();
}

void CMobileEventMgr::slotTimeOut()
{
    emit signalFixTimeOut();
}

void CMobileEventMgr::slotDownloadFirmWareTimeOut()
{
    emit signalDownloadFirmWareTimeOut();
}

// ---- recovery mode, reset, device getters ----------------------------------------------

void CMobileEventMgr::AskTrustAgain()
{
    m_pKelvane->AskTrustAgain();
}

bool CMobileEventMgr::EnterRecoveryModel()
{
    CommonTools::PrintLogInfo("[CMobileEventMgr::EnterRecoveryModel] OnekeyEnterRecovery");
    // Returns the library's direct answer; a failure it reports later by event arrives as
    // signalRecoveryModeChangeFailed(true).
    return m_pKelvane->enterRecoveryMode();
}

bool CMobileEventMgr::ExitRecoveryModel()
{
    return m_pKelvane->exitRecoveryMode();
}

bool CMobileEventMgr::IsStandardResetAvailable() const
{
    return m_pKelvane->StandardResetAvailable();
}

void CMobileEventMgr::StartStandardHard(QString strUUID)
{
    // Returns no result: the state of the reset is read with IsStandardResetAccepted and
    // IsStandardResetErasing for the same strUUID, and a refusal with GetStandardResetRefusal.
    m_pKelvane->StartStandardHard(strUUID);
}

bool CMobileEventMgr::IsStandardResetAccepted(QString strUUID) const
{
    return m_pKelvane->StandardResetAccepted(strUUID);
}

bool CMobileEventMgr::IsStandardResetErasing(QString strUUID) const
{
    return m_pKelvane->StandardResetErasing(strUUID);
}

QString CMobileEventMgr::GetStandardResetRefusal() const
{
    return m_pKelvane->StandardResetRefusal();
}

int CMobileEventMgr::GetRestoreRefusal(QString strVersion) const
{
    return m_pKelvane->RestoreRefusal(strVersion);
}

QString CMobileEventMgr::ReadPackageVersion(QString strPackage)
{
    return Kelvane::FirmwarePackageVersion(strPackage);
}

int CMobileEventMgr::GetPackageRestoreRefusal(QString strVersion) const
{
    CommonTools::PrintLogInfo(QStringLiteral("[CMobileEventMgr::GetPackageRestoreRefusal] Package version = %1")
                                  .arg(strVersion.isEmpty() ? QStringLiteral("unknown") : strVersion));
    // Puts the same question as GetRestoreRefusal. "unknown" is only for the log; an empty version
    // is passed on empty.
    return m_pKelvane->RestoreRefusal(strVersion);
}

QString CMobileEventMgr::GetDeviceProductVersion()
{
    const QString version = m_pKelvane->deviceProductVersion();
    // The result may therefore be the default and not what the device said; it is empty when
    // neither is known.
    return version.isEmpty() ? GetDefaultProductVersion() : version;
}

QString CMobileEventMgr::GetDeviceProductName()
{
    return m_pKelvane->deviceProductName();
}

QString CMobileEventMgr::GetDeviceProductType()
{
    return m_pKelvane->deviceProductType();
}

QString CMobileEventMgr::GetDeviceUUID()
{
    return m_pKelvane->deviceUUID();
}

QString CMobileEventMgr::GetDeviceBuildVersion()
{
    return m_pKelvane->deviceBuildVersion();
}

QString CMobileEventMgr::GetDeviceSerialNumber()
{
    return m_pKelvane->serialNumber();
}

QString CMobileEventMgr::GetDeviceClass()
{
    return m_pKelvane->deviceClass();
}

QString CMobileEventMgr::GetDeviceProductCode()
{
    // Uses another library getter than the productCode() that GetDeviceInfo and GetDeviceModelCode
    // read, so the two must not be exchanged unchecked.
    return m_pKelvane->deviceProductCode();
}

void CMobileEventMgr::SetDefaultProductVersion(QString strVersion)
{
    g_strDefaultProductVersion = strVersion;
}

QString CMobileEventMgr::GetDefaultProductVersion()
{
    return g_strDefaultProductVersion;
}

// ---- intervals -------------------------------------------------------------------------

void CMobileEventMgr::SetFixTimerInterval(int nMs)
{
    // Zero and negative values bring back the default, since a timer of 0 ms would fire on each
    // pass of the event loop. A running timer keeps its old interval until it is started again.
    g_nFixTimerIntervalMs = nMs > 0 ? nMs : kFixTimerIntervalMs;
}

int CMobileEventMgr::GetFixTimerInterval()
{
    return g_nFixTimerIntervalMs;
}

void CMobileEventMgr::SetProductCodeWaitInterval(int nMs)
{
    // Here zero is allowed: the list request then goes out on the next pass of the event loop.
    // Only negative values bring back the default.
    g_nProductCodeWaitMs = nMs >= 0 ? nMs : kProductCodeWaitMs;
}

int CMobileEventMgr::GetProductCodeWaitInterval()
{
    return g_nProductCodeWaitMs;
}
