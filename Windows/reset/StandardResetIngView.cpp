#include "StandardResetIngView.h"
#include "ui_StandardResetIngView.h"
#include "DeviceNameLabel.h"
#include "StartStandarResetThread.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QMovie>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<int> g_nResultIntervalMs{CStandardResetIngView::kResultIntervalMs};
std::atomic<int> g_nLeaveLimitMs{CStandardResetIngView::kLeaveLimitMs};
}

void CStandardResetIngView::SetResultInterval(int nMs)
{
    g_nResultIntervalMs = nMs > 0 ? nMs : kResultIntervalMs;
}

int CStandardResetIngView::GetResultInterval()
{
    return g_nResultIntervalMs;
}

void CStandardResetIngView::SetLeaveLimit(int nMs)
{
    g_nLeaveLimitMs = nMs > 0 ? nMs : kLeaveLimitMs;
}

int CStandardResetIngView::GetLeaveLimit()
{
    return g_nLeaveLimitMs;
}

CStandardResetIngView::CStandardResetIngView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CStandardResetIngView)
{
    ui->setupUi(this);
    InitData();
    InitView();
    InitConnect();
}

CStandardResetIngView::~CStandardResetIngView()
{
    // The worker is left alone: it may be inside the library and ends by itself.
    delete m_pResetMovie;
    delete m_pProgressMovie;
    delete ui;
}

void CStandardResetIngView::InitData()
{
    m_pResetThread = nullptr;
    m_pResultTimer = nullptr;
    m_pResetMovie = nullptr;
    m_pProgressMovie = nullptr;
    m_strShowDeviceName = QString();
    m_strDeviceNameToolTip = QString();
    m_strDeviceUUID = QString();
    m_bWaitingForLeave = false;
    m_bFailedAfterAcceptance = false;
}

void CStandardResetIngView::InitView()
{
    const QString strImagePath = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath();
    m_pResetMovie = new QMovie(strImagePath + QStringLiteral("ResetModule/StandarReseting.gif"));
    ui->label_gif->setMovie(m_pResetMovie);
    m_pResetMovie->start();
    m_pProgressMovie = new QMovie(strImagePath + QStringLiteral("ResetModule/ResetingProgress.gif"));
    ui->label_progress->setMovie(m_pProgressMovie);
    m_pProgressMovie->start();

    m_pResultTimer = new QTimer(this);
    m_pResultTimer->setSingleShot(true);
    // The pill around the device name keeps the form's width as its least and grows with the name.
    ui->widget_device->setMaximumWidth(QWIDGETSIZE_MAX);
    SetViewText();
}

void CStandardResetIngView::InitConnect()
{
    connect(m_pResultTimer, &QTimer::timeout, this, &CStandardResetIngView::SlotTimeout);
}

void CStandardResetIngView::SetViewText()
{
    ShowDeviceNameOnLabel(ui->label_deviceName, m_strShowDeviceName, m_strDeviceNameToolTip);
    ui->label_title->setText(tr("Standard reset"));
    ui->label_note->setText(tr("After resetting the device, all data will be erased, and the jailbroken device "
                               "will return to the non-jailbroken state"));
}

void CStandardResetIngView::Start(QString showDeviceName, QString deviceNameToolTip, QString deviceUUID)
{
    m_strShowDeviceName = showDeviceName;
    m_strDeviceNameToolTip = deviceNameToolTip;
    m_strDeviceUUID = deviceUUID;
    SetViewText();
    StartReset();
}

void CStandardResetIngView::StartReset()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    m_bWaitingForLeave = false;
    m_bFailedAfterAcceptance = false;
    if (pMgr->GetConnectMode() != DeviceConnect_Normal || !pMgr->IsDeviceTrusted()) {
        ReportStartFailed(QStringLiteral("device not ready"));
        return;
    }
    // The erase must reach the device whose name the user saw, never one plugged in since.
    if (m_strDeviceUUID.isEmpty() || pMgr->GetDeviceUUID() != m_strDeviceUUID) {
        ReportStartFailed(QStringLiteral("not the device that was shown"));
        return;
    }

    CStartStandarResetThread *pRunning = CStartStandarResetThread::FindRunning(m_strDeviceUUID);
    if (pRunning) {
        CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::StartReset earlier reset still running"));
        m_pResetThread = pRunning;
    } else {
        m_pResetThread = new CStartStandarResetThread(m_strDeviceUUID);
        m_pResetThread->start(QThread::InheritPriority);
    }

    if (m_pResultTimer->isActive())
        m_pResultTimer->stop();
    m_startClock.start();
    m_pResultTimer->start(GetResultInterval());
}

void CStandardResetIngView::ReportStartFailed(const QString &strReason)
{
    CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::StartReset refused: %1").arg(strReason));
    CGASupportManager::GetInstance()->SendEvent(34, 30, QString());
    emit SignalStandarResetFail();
}

void CStandardResetIngView::SlotTimeout()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    if (pMgr->IsStandardResetErasing(m_strDeviceUUID)) {
        // Accepted and still attached: the device erases itself and restarts in its own time.
        if (!m_bWaitingForLeave) {
            m_bWaitingForLeave = true;
            CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::SlotTimeout erase accepted, "
                                                     "waiting for the device to restart"));
        }
        if (m_startClock.elapsed() < GetLeaveLimit()) {
            m_pResultTimer->start(kLeaveCheckMs);
            return;
        }
        CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::SlotTimeout failed: erase accepted, "
                                                 "the device did not restart"));
        m_bFailedAfterAcceptance = true;
        CGASupportManager::GetInstance()->SendEvent(34, 30, QString());
        emit SignalStandarResetFail();
        m_pResultTimer->stop();
        return;
    }
    if (m_bWaitingForLeave) {
        // It left after accepting: erased, whether or not it is back already.
        m_bWaitingForLeave = false;
        CGASupportManager::GetInstance()->SendEvent(34, 29, QString());
        emit SignalStandarResetSuccess(m_strShowDeviceName, m_strDeviceNameToolTip);
        m_pResultTimer->stop();
        return;
    }
    const int nMode = pMgr->GetConnectMode();
    // Gone counts as erased only when the device took the erase request; a cable pulled
    // before that leaves the phone untouched. One that took it and is not erasing any more has
    // left since, whether or not it is back already (a fast restart, a re-seated cable): erased.
    const bool bAccepted = pMgr->IsStandardResetAccepted(m_strDeviceUUID);
    if (bAccepted) {
        CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::SlotTimeout erase accepted, the device "
                                                 "left since (mode now %1)")
                                      .arg(nMode));
        CGASupportManager::GetInstance()->SendEvent(34, 29, QString());
        emit SignalStandarResetSuccess(m_strShowDeviceName, m_strDeviceNameToolTip);
    } else {
        CommonTools::PrintLogInfo(QStringLiteral("CStandardResetIngView::SlotTimeout failed: mode %1, accepted 0")
                                      .arg(nMode));
        CGASupportManager::GetInstance()->SendEvent(34, 30, QString());
        emit SignalStandarResetFail();
    }
    // Stop, don't delete: this slot runs inside the timer's own timeout().
    m_pResultTimer->stop();
}

void CStandardResetIngView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
