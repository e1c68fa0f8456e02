#include "EnterOrExitRecoveryView.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_EnterOrExitRecoveryView.h"
#include <QEvent>
#include <QMovie>
#include <QTimer>

CEnterOrExitRecoveryView::CEnterOrExitRecoveryView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CEnterOrExitRecoveryView)
{
    ui->setupUi(this);
    m_pMovie = nullptr;
    m_bIsEnter = true;
    m_bJudging = false;
    m_bDeviceLeft = false;
    m_bLastCheckDone = false;

    // One timer for every run: restarting it drops a check that an earlier run armed.
    m_pCheckTimer = new QTimer(this);
    m_pCheckTimer->setObjectName("timer_checkRecovery");
    m_pCheckTimer->setSingleShot(true);
    m_pCheckTimer->setTimerType(Qt::PreciseTimer);   // a coarse timer may fire seconds early
    m_pCheckTimer->setInterval(kCheckIntervalMs);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CEnterOrExitRecoveryView::SlotCheckRecoveryStatus);

    const QString strImagePath = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath();
    m_pMovie = new QMovie(strImagePath + "RecoveryModule/waiting.gif", QByteArray(), this);
    ui->label_gif->setMovie(m_pMovie);
    m_pMovie->start();

    SetViewText();
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CEnterOrExitRecoveryView::SlotConnectStatusChange);
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalRecoveryModeChangeFailed, this,
            &CEnterOrExitRecoveryView::SlotModeChangeFailed);
}

CEnterOrExitRecoveryView::~CEnterOrExitRecoveryView()
{
    delete ui;
}

void CEnterOrExitRecoveryView::Start(ENRecoveryModuleViewType moduleType)
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    m_bJudging = true;
    m_bDeviceLeft = false;
    m_bLastCheckDone = false;
    // The call's answer is not the outcome: only the mode the device comes back in is.
    if (moduleType == RecoveryModuleView_Enter) {
        m_bIsEnter = true;
        pMgr->EnterRecoveryModel();
    } else {
        m_bIsEnter = false;
        pMgr->ExitRecoveryModel();
    }
    m_pCheckTimer->start(kCheckIntervalMs);
    SetViewText();
}

void CEnterOrExitRecoveryView::Stop()
{
    m_bJudging = false;
    m_pCheckTimer->stop();
}

bool CEnterOrExitRecoveryView::IsJudging() const
{
    return m_bJudging;
}

void CEnterOrExitRecoveryView::SetViewText()
{
    if (m_bIsEnter)
        ui->label_tips->setText(tr("Entering recovery mode, please wait"));
    else
        ui->label_tips->setText(tr("Exit recovery mode, please wait"));
}

void CEnterOrExitRecoveryView::SlotConnectStatusChange()
{
    if (!m_bJudging)
        return;
    const int nMode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (nMode == DeviceConnect_None)
        m_bDeviceLeft = true;
    if (m_bIsEnter) {
        // A device still in normal mode is on its way (its trust event can come before it
        // leaves); one that left and came back in normal mode did not make it.
        if (nMode == DeviceConnect_Recovery)
            emit SignalEnterRecovery(true);
        else if (nMode == DeviceConnect_DFU || (nMode == DeviceConnect_Normal && m_bDeviceLeft))
            emit SignalEnterRecovery(false);
    } else {
        if (nMode == DeviceConnect_Normal)
            emit SignalExitRecovery(true);
        else if (nMode == DeviceConnect_Recovery || nMode == DeviceConnect_DFU)
            emit SignalExitRecovery(false);
    }
}

void CEnterOrExitRecoveryView::SlotModeChangeFailed(bool bEnter)
{
    // The device was never asked: it will not change mode, so the last check judges now.
    // A device already in the target mode is no failure, as at the check, and keeps its check.
    // Once failed, the run has had its last check: the timer's would judge it a second time.
    if (bEnter == m_bIsEnter && JudgeLastCheck())
        m_pCheckTimer->stop();
}

void CEnterOrExitRecoveryView::SlotCheckRecoveryStatus()
{
    JudgeLastCheck();
}

bool CEnterOrExitRecoveryView::JudgeLastCheck()
{
    if (!m_bJudging || m_bLastCheckDone)
        return false;
    const int nMode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (m_bIsEnter ? nMode == DeviceConnect_Recovery : nMode == DeviceConnect_Normal)
        return false;
    m_bLastCheckDone = true;
    if (m_bIsEnter)
        emit SignalEnterRecovery(false);
    else
        emit SignalExitRecovery(false);
    return true;
}

void CEnterOrExitRecoveryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
