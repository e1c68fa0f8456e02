#include "FixingView.h"
#include "Repolish.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "controls/ULTitleMessageBox.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Analytics of a run's outcome and the animation, per fix model; 0 sends nothing.
struct ModelTraits
{
    const char *animation;
    int resultPage;
    int successAction;
    int failureAction;
    int stuckAction;
};

ModelTraits TraitsOf(FixModelIndex eFixModel)
{
    switch (eFixModel) {
    case FixModel_StandardRepair: return {"FixControl/fixing_st.gif", 21, 17, 18, 16};
    case FixModel_AdvancedRepair: return {"FixControl/fixing_ad.gif", 24, 19, 20, 0};
    case FixModel_HardReset: return {"FixControl/fixing_reset.gif", 37, 32, 33, 31};
    case FixModel_Upgrade: return {"FixControl/fixing_up.gif", 27, 22, 23, 21};
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData: return {"FixControl/fixing_down.gif", 30, 25, 26, 24};
    default: return {"FixControl/fixing_st.gif", 0, 0, 0, 0};
    }
}

bool IsAdvancedFix(FixModelIndex eFixModel)
{
    return eFixModel == FixModel_AdvancedRepair || eFixModel == FixModel_DowngradeDeleteData
           || eFixModel == FixModel_HardReset;
}

void SendEvent(int page, int action)
{
    if (page != 0)
        CGASupportManager::GetInstance()->SendEvent(page, action, QString());
}

const int kPageFirmwareLocalUse = 40;
const int kActionFirmwareLocalSuccessful = 34;
const int kActionFirmwareLocalFailed = 35;
const int kPageFirmwareFail = 43;
const int kActionFirmwareFailUnzip = 38;
const int kActionFirmwareFailCheck = 39;

const int kStuckPromptQuit = 2;
}

CFixingView::CFixingView(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<FixWithMethodIndex>("FixWithMethodIndex");
    SetupUi();
    ResetProgress();
    SetViewText();

    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    connect(mgr, &CMobileEventMgr::signalUpdateVerifyProgress, this, &CFixingView::SlotUpdateVerifyProgress,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalVerifyFirmwareResult, this, &CFixingView::SlotVerifyFirmwareResult,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalUpdateUnzipProgress, this, &CFixingView::SlotUpdateUnzipProgress,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalUnzipFirmwareResult, this, &CFixingView::SlotExtractFinish,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalGetFixWayResultOver, this, &CFixingView::SlotGetFixWayResultOver,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalFixProgressResult, this, &CFixingView::SlotFixProgressResult,
            Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalFixSuccess, this, &CFixingView::SlotFixSuccess, Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalFixFailed, this, &CFixingView::SlotFixFailed, Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalFixTimeOut, this, &CFixingView::SlotFixTimeOut, Qt::UniqueConnection);
    connect(mgr, &CMobileEventMgr::signalConnectStatusChange, this, &CFixingView::SlotConnectStatusChange,
            Qt::UniqueConnection);
    connect(m_pProgressBar, &QProgressBar::valueChanged, this, &CFixingView::SlotProgreValueChanged,
            Qt::UniqueConnection);
}

CFixingView::~CFixingView()
{
    delete m_pMovie;
}

void CFixingView::SetupUi()
{
    if (objectName().isEmpty())
        setObjectName("CFixingView");
    resize(1080, 570);
    setMinimumSize(1080, 570);

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *mainBg = new QWidget(this);
    mainBg->setObjectName("widget_mainBg");
    pageLayout->addWidget(mainBg);

    auto *bgLayout = new QHBoxLayout(mainBg);
    bgLayout->setSpacing(0);
    bgLayout->setContentsMargins(0, 15, 0, 0);
    auto *main = new QWidget(mainBg);
    main->setObjectName("widget_main");
    main->setMinimumSize(1040, 530);
    bgLayout->addStretch();
    bgLayout->addWidget(main);
    bgLayout->addStretch();

    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 90, 0, 0);

    m_pLabelGif = new QLabel(main);
    m_pLabelGif->setObjectName("label_gif");
    m_pLabelGif->setFixedSize(220, 150);
    m_pLabelGif->setScaledContents(true);
    m_pLabelGif->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(m_pLabelGif, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(40);

    m_pProgressBar = new QProgressBar(main);
    m_pProgressBar->setObjectName("progressBar_fixing");
    m_pProgressBar->setFixedSize(640, 14);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(m_pProgressBar, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(30);

    m_pLabelNote = new QLabel(main);
    m_pLabelNote->setObjectName("label_note");
    m_pLabelNote->setFixedWidth(500);
    m_pLabelNote->setMinimumHeight(40);
    m_pLabelNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLabelNote->setWordWrap(true);
    mainLayout->addWidget(m_pLabelNote, 0, Qt::AlignHCenter);
    mainLayout->addStretch();

    RetranslateForm();
}

void CFixingView::RetranslateForm()
{
    setWindowTitle(tr("CFixingView"));
    // A label showing the animation holds no text, so this leaves the animation alone.
    m_pLabelGif->setText(QString());
    m_pLabelNote->setText(QString());
}

void CFixingView::SetViewText()
{
    m_pLabelNote->setText(
        tr("Please keep your device connected and don't use your device in order to avoid it being bricked"));
}

void CFixingView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        SetViewText();
    }
}

// ---- runs ------------------------------------------------------------------------------

void CFixingView::Start(STFixFirmwareInfo info)
{
    m_stFixFirmwareInfo = info;
    ResetProgress();
    BeginRun();
}

void CFixingView::Restart()
{
    ResetProgress();
    BeginRun();
}

void CFixingView::ResetProgress()
{
    m_pProgressBar->setValue(0);
    SetFontColorChange(false);
}

void CFixingView::SetFontColorChange(bool bChange)
{
    m_pProgressBar->setProperty("fontColorChange", bChange);
    RepairPages::Repolish(m_pProgressBar);
}

void CFixingView::BeginRun()
{
    ++m_nRunId;
    CloseStuckPrompt();
    m_pProgressBar->setValue(0);

    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
    m_pMovie = new QMovie(ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath()
                          + QLatin1String(TraitsOf(m_stFixFirmwareInfo.eFixModel).animation));
    m_pLabelGif->setMovie(m_pMovie);
    m_pMovie->start();

    if (m_stFixFirmwareInfo.bLocalFirmware || m_stFixFirmwareInfo.bBeta) {
        StartUnzip();
        return;
    }
    m_eStage = Stage_Verify;
    CMobileEventMgr::GetInstance()->StartVerify(m_stFixFirmwareInfo.strFirmwarePath, m_stFixFirmwareInfo.strMd5);
}

void CFixingView::RaiseProgress(int value)
{
    if (value > m_pProgressBar->value())
        m_pProgressBar->setValue(value);
}

void CFixingView::SlotUpdateVerifyProgress(int progress)
{
    if (m_eStage != Stage_Verify)
        return;
    RaiseProgress(static_cast<int>(progress * 0.2));
}

void CFixingView::SlotVerifyFirmwareResult(bool bVerifySucess)
{
    if (m_eStage != Stage_Verify)
        return;
    CommonTools::PrintLogInfo(
        QString("[CFixingView::SlotVerifyFirmwareResult] VerifyResult = %1").arg(bVerifySucess ? 1 : 0));
    if (bVerifySucess) {
        StartUnzip();
        return;
    }
    m_eStage = Stage_Ended;
    SendEvent(kPageFirmwareFail, kActionFirmwareFailCheck);
    emit SignalVerifyFail(m_stFixFirmwareInfo.strFirmwarePath);
}

void CFixingView::StartUnzip()
{
    if (!CMobileEventMgr::GetInstance()->IsUnpackNeeded()) {
        // The fix reads the package itself: an unpacked copy would only fill the disk.
        CommonTools::PrintLogInfo(QString("[CFixingView::StartUnzip] The fix reads the package; not unpacked."));
        m_eStage = Stage_FixWay;
        RaiseProgress(40);
        CMobileEventMgr::GetInstance()->StartGetFixWay(m_stFixFirmwareInfo.strVersion,
                                                       m_stFixFirmwareInfo.eFixModel);
        return;
    }
    m_eStage = Stage_Unzip;
    const bool bLocal = m_stFixFirmwareInfo.bLocalFirmware;
    if (bLocal) {
        m_strUnzipPath = m_stFixFirmwareInfo.strLocalFirmwareDir;
    } else {
        m_strUnzipPath = CommonTools::GetFirmwareUnpackFolder();
    }

    // The unpack folder may still hold the files of an earlier package: the local one too, when
    // the package lies inside it. The package itself stays.
    CommonTools::ClearFirmwareFolder(m_strUnzipPath,
                                     bLocal ? m_stFixFirmwareInfo.strFirmwarePath : QString());
    if (!PrepareUnzipFolder(m_strUnzipPath)) {
        CommonTools::PrintLogInfo(
            QString("[CFixingView::StartUnzip] Unzip folder cannot be used: %1").arg(m_strUnzipPath));
        // Reported from the event loop: the caller of Start shows this page after the call.
        const quint64 runId = m_nRunId;
        QTimer::singleShot(0, this, [this, runId] {
            if (runId != m_nRunId || m_eStage != Stage_Unzip)
                return;
            m_eStage = Stage_Ended;
            SendEvent(kPageFirmwareFail, kActionFirmwareFailUnzip);
            emit SignalUnzipFail(m_stFixFirmwareInfo.strFirmwarePath, UnzipFail_WriteFailed);
        });
        return;
    }
    CMobileEventMgr::GetInstance()->StartUnzip(m_stFixFirmwareInfo.strFirmwarePath, m_strUnzipPath);
}

bool CFixingView::PrepareUnzipFolder(const QString &strFolder)
{
    if (!CommonTools::MakeFirmwareDir(strFolder))
        return false;
    const QFileInfo info(strFolder);
    return info.isDir() && info.isWritable();
}

void CFixingView::SlotUpdateUnzipProgress(float fPre)
{
    if (m_eStage != Stage_Unzip)
        return;
    const double percent = fPre;
    const double value = (m_stFixFirmwareInfo.bBeta || m_stFixFirmwareInfo.bLocalFirmware) ? percent * 0.4
                                                                                         : percent * 0.2 + 20;
    RaiseProgress(static_cast<int>(value));
}

void CFixingView::SlotExtractFinish(ENServerZip_Status enCode)
{
    if (m_eStage != Stage_Unzip)
        return;
    CommonTools::PrintLogInfo(QString("[CFixingView::SlotExtractFinish] UnzipResult = %1").arg(int(enCode)));
    if (enCode == ServerZip_Success) {
        m_eStage = Stage_FixWay;
        CMobileEventMgr::GetInstance()->StartGetFixWay(m_stFixFirmwareInfo.strVersion,
                                                       m_stFixFirmwareInfo.eFixModel);
        return;
    }
    m_eStage = Stage_Ended;
    SendEvent(kPageFirmwareFail, kActionFirmwareFailUnzip);
    // Only a package that fails its own checks is damaged; a failed write keeps it.
    int nCode = UnzipFail_Other;
    if (enCode == ServerZip_NoDiskSpace)
        nCode = UnzipFail_NoDiskSpace;
    else if (enCode == ServerZip_WriteFailed)
        nCode = UnzipFail_WriteFailed;
    emit SignalUnzipFail(m_stFixFirmwareInfo.strFirmwarePath, nCode);
}

void CFixingView::SlotGetFixWayResultOver(FixWithMethodIndex eFixMode)
{
    if (m_eStage != Stage_FixWay)
        return;
    m_nFixWay = eFixMode;
    const bool bAdvanced = IsAdvancedFix(m_stFixFirmwareInfo.eFixModel);
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    // The device may have restarted to normal mode while the package was checked or unpacked:
    // a fix started now would fail on it or be reported on a device that was never fixed.
    const int nMode = mgr->GetConnectMode();
    bool bStarted = false;
    if (!IsReadyForFix(nMode)) {
        CommonTools::PrintLogInfo(
            QString("[CFixingView::SlotGetFixWayResultOver] Device not in recovery or DFU mode, mode = %1").arg(nMode));
    } else {
        bStarted = eFixMode == FixWithMethod_UnzipFolder
                       ? mgr->StartFix(m_strUnzipPath, bAdvanced)
                       : mgr->StartFix_OpenSource(m_stFixFirmwareInfo.strFirmwarePath, bAdvanced);
    }
    if (!bStarted) {
        // Nothing will report on a fix that never started.
        CommonTools::PrintLogInfo(
            QString("[CFixingView::SlotGetFixWayResultOver] Fix not started, FixWay = %1").arg(int(eFixMode)));
        EndWithFixFailure(false);
        return;
    }
    m_eStage = Stage_Fix;
    mgr->StartFixTimer();
}

void CFixingView::SlotConnectStatusChange()
{
    // Before the fix itself the library watches nothing: a device that leaves or restarts to
    // normal mode while the package is checked or unpacked ends the run now, not after both.
    if (m_eStage != Stage_Verify && m_eStage != Stage_Unzip && m_eStage != Stage_FixWay)
        return;
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    const int nMode = mgr->GetConnectMode();
    if (IsReadyForFix(nMode))
        return;
    CommonTools::PrintLogInfo(
        QString("[CFixingView::SlotConnectStatusChange] Device left before the fix, mode = %1, stage = %2")
            .arg(nMode)
            .arg(int(m_eStage)));
    if (m_eStage == Stage_Unzip)
        mgr->StopUnzip();
    EndWithFixFailure(false);
}

void CFixingView::SlotFixProgressResult(int value)
{
    if (m_eStage != Stage_Fix)
        return;
    RaiseProgress(qMin(static_cast<int>(value * 0.6 + 40), 99));
}

void CFixingView::SlotProgreValueChanged(int value)
{
    if (value >= 50 && !m_pProgressBar->property("fontColorChange").toBool())
        SetFontColorChange(true);
}

void CFixingView::SlotFixSuccess()
{
    if (m_eStage != Stage_Fix) {
        CommonTools::PrintLogInfo("[CFixingView::SlotFixSuccess] No fix running; ignored");
        return;
    }
    m_eStage = Stage_Ended;
    CloseStuckPrompt();
    const ModelTraits traits = TraitsOf(m_stFixFirmwareInfo.eFixModel);
    if (m_stFixFirmwareInfo.bLocalFirmware)
        SendEvent(kPageFirmwareLocalUse, kActionFirmwareLocalSuccessful);
    SendEvent(traits.resultPage, traits.successAction);
    emit SignalFixSuccess(m_stFixFirmwareInfo.eFixModel);
}

void CFixingView::SlotFixFailed()
{
    if (m_eStage != Stage_Fix) {
        CommonTools::PrintLogInfo("[CFixingView::SlotFixFailed] No fix running; ignored");
        return;
    }
    EndWithFixFailure(true);
}

void CFixingView::EndWithFixFailure(bool bAskLibraryError)
{
    m_eStage = Stage_Ended;
    CloseStuckPrompt();
    if (bAskLibraryError) {
        CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
        qDebug() << mgr->GetFixError();
        qDebug() << mgr->GetFixErrorStr();
    }
    const ModelTraits traits = TraitsOf(m_stFixFirmwareInfo.eFixModel);
    if (m_stFixFirmwareInfo.bLocalFirmware)
        SendEvent(kPageFirmwareLocalUse, kActionFirmwareLocalFailed);
    SendEvent(traits.resultPage, traits.failureAction);
    emit SignalFixFail(m_stFixFirmwareInfo.eFixModel);
}

// ---- watchdog --------------------------------------------------------------------------

void CFixingView::SlotFixTimeOut()
{
    if (m_eStage != Stage_Fix)
        return;
    const ModelTraits traits = TraitsOf(m_stFixFirmwareInfo.eFixModel);
    if (traits.stuckAction != 0)
        SendEvent(traits.resultPage, traits.stuckAction);
    // A fix on the package file that can be stopped is ended: its failure leads to the failure
    // page instead of a wait without end.
    if (m_nFixWay != FixWithMethod_UnzipFolder) {
        if (CMobileEventMgr::GetInstance()->StopFix())
            CommonTools::PrintLogInfo(QString("[CFixingView::SlotFixTimeOut] Stuck fix stopped"));
        return;
    }
    // Only the folder way asks the user; and an expiry while the prompt is open asks nothing more.
    if (m_pStuckBox)
        return;

    m_pStuckBox = new ULTitleMessageBox(
        tr("(a) If you can see the progress bar on your device and it is still moving, keep waiting."),
        tr("(b) If there is no progress bar or your device is stuck in other modes, click the button \"Quit\" "
           "to close the program, and then restart it to try again."),
        QString(), tr("The fixing process is stuck."), 3, this, true);
    m_pStuckBox->SetButtonText(1, tr("Wait"));
    m_pStuckBox->SetButtonText(2, tr("Quit"));

    const QPointer<CFixingView> self(this);
    const QPointer<ULTitleMessageBox> box(m_pStuckBox);
    const quint64 runId = m_nRunId;
    box->exec();
    if (!self)
        return;
    int result = 0;
    if (box) {
        result = box->GetResult();
        box->DetachFromMainView();
        delete box.data();
    }
    // An outcome that arrived while the prompt was open has closed it; its answer is void.
    if (runId != m_nRunId || m_eStage != Stage_Fix)
        return;
    if (result == kStuckPromptQuit) {
        m_eStage = Stage_Ended;
        CMobileEventMgr::GetInstance()->StopFixTimer();
        emit SignalCloseMyself();
    }
}

void CFixingView::CloseStuckPrompt()
{
    if (m_pStuckBox)
        m_pStuckBox->close();
}
