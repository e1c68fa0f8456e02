/*
 * Runs the fix step as a stack of pages, each created on first use and then reused. A run goes
 * from the start page to the fixing page, whose signals choose the success, failure,
 * unpack-failure or check-failure page. When the device is not ready, a guide page steps in and a
 * later device report leads on to the fix. m_stFixFirmwareInfo carries the package across that
 * detour. Choices that leave this step, such as going back or home, are passed on to the owner as
 * signals.
 */
#include "FixModuleMgrView.h"
#include "FixFailView.h"
#include "FixSuccessView.h"
#include "FixingView.h"
#include "StartFixView.h"
#include "UnzipFirmwareFailView.h"
#include "VerifyFirmwareFailView.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "ui_FixModuleMgrView.h"

CFixModuleMgrView::CFixModuleMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CFixModuleMgrView),
      m_pStartFixView(nullptr),
      m_pFixingView(nullptr),
      m_pFixSuccessView(nullptr),
      m_pFixFailView(nullptr),
      m_pGuideView(nullptr),
      m_pUnzipFailView(nullptr),
      m_pVerifyFailView(nullptr)
{
    ui->setupUi(this);
    // Registers the record types with Qt's meta-type system, which queued signals need in order to
    // copy such arguments.
    RegisterFixFirmwareInfoMetaType();
    RegisterDeviceRecordMetaTypes();
}

CFixModuleMgrView::~CFixModuleMgrView()
{
    delete ui;
}

void CFixModuleMgrView::StartFixModule(STFixFirmwareInfo info)
{
    // Stored before the branch, since SlotShowFixingView does not store its argument. The guide's
    // return to the fix and the unpack-failure page both read this member later.
    m_stFixFirmwareInfo = info;
    if (info.bDownloadComplete)
        SlotShowFixingView(info);
    else
        SlotShowStartFixView(info);
}

// Takes the record by value, so SlotBackToRecoveryGuideMgrView can pass m_stFixFirmwareInfo itself
// and the assignment below stays harmless.
void CFixModuleMgrView::SlotShowStartFixView(STFixFirmwareInfo info)
{
    m_stFixFirmwareInfo = info;
    // Creation, connections and adding to the stack happen once. Start below runs on every visit
    // and gives the reused page the current record.
    if (!m_pStartFixView) {
        m_pStartFixView = new CStartFixView(this);
        connect(m_pStartFixView, &CStartFixView::SignalBack, this, &CFixModuleMgrView::SignalBack);
        connect(m_pStartFixView, &CStartFixView::SignalStartFix, this, &CFixModuleMgrView::SlotShowFixingView);
        connect(m_pStartFixView, &CStartFixView::SignalShowEnterRecoveryModelGuideView, this,
                &CFixModuleMgrView::SlotShowDFURecoveryGuideMgrView);
        ui->WidgetMgr->addWidget(m_pStartFixView);
    }
    m_pStartFixView->Start(info);
    ui->WidgetMgr->setCurrentWidget(m_pStartFixView);
}

// Reached from a package that is already complete, from the start page's signal and from the guide
// once the device is ready. Each time, Start begins a new run with the given record, unlike
// Restart in SlotFixAgain.
void CFixModuleMgrView::SlotShowFixingView(STFixFirmwareInfo info)
{
    if (!m_pFixingView) {
        m_pFixingView = new CFixingView(this);
        connect(m_pFixingView, &CFixingView::SignalFixSuccess, this, &CFixModuleMgrView::SlotShowFixSuccessView);
        connect(m_pFixingView, &CFixingView::SignalFixFail, this, &CFixModuleMgrView::SlotShowFixFailView);
        connect(m_pFixingView, &CFixingView::SignalVerifyFail, this,
                &CFixModuleMgrView::SlotShowVerifyFirmwareFailView);
        connect(m_pFixingView, &CFixingView::SignalUnzipFail, this, &CFixModuleMgrView::SlotShowUnzipFirmwareFailView);
        connect(m_pFixingView, &CFixingView::SignalCloseMyself, this, &CFixModuleMgrView::SignalCloseMyself);
        ui->WidgetMgr->addWidget(m_pFixingView);
    }
    m_pFixingView->Start(info);
    ui->WidgetMgr->setCurrentWidget(m_pFixingView);
}

void CFixModuleMgrView::SlotShowFixSuccessView(FixModelIndex eFixModel)
{
    if (!m_pFixSuccessView) {
        m_pFixSuccessView = new CFixSuccessView(this);
        connect(m_pFixSuccessView, &CFixSuccessView::SignalBackHome, this, &CFixModuleMgrView::SignalBackHome);
        ui->WidgetMgr->addWidget(m_pFixSuccessView);
    }
    // The page keeps the model of its last run, so the new one is set before the page is shown.
    m_pFixSuccessView->SetFixModel(eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFixSuccessView);
}

void CFixModuleMgrView::SlotShowFixFailView(FixModelIndex eFixModel)
{
    if (!m_pFixFailView) {
        m_pFixFailView = new CFixFailView(this);
        connect(m_pFixFailView, &CFixFailView::SignalBackHome, this, &CFixModuleMgrView::SignalBackHome);
        connect(m_pFixFailView, &CFixFailView::SignalFixAgain, this, &CFixModuleMgrView::SlotFixAgain);
        // Passed on to the owner, because the advanced mode lies outside this step.
        connect(m_pFixFailView, &CFixFailView::SignalGotoAdvancedFix, this, &CFixModuleMgrView::SignalGotoAdvancedFix);
        ui->WidgetMgr->addWidget(m_pFixFailView);
    }
    m_pFixFailView->SetFixModel(eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFixFailView);
}

// Serves "Fix Again" on the failure page and "try again" on the unpack-failure page. A ready
// device reruns at once on the fixing page; otherwise the guide opens, and SlotDeviceConnect then
// starts the fix from the stored record.
void CFixModuleMgrView::SlotFixAgain()
{
    // The mode is asked for at the click, as the device may have changed state since the run
    // failed.
    if (IsReadyForFix(CMobileEventMgr::GetInstance()->GetConnectMode())) {
        // The run again on the fixing page's own record; without a page there is nothing to rerun.
        if (m_pFixingView) {
            m_pFixingView->Restart();
            ui->WidgetMgr->setCurrentWidget(m_pFixingView);
        }
        return;
    }
    SlotShowDFURecoveryGuideMgrView();
}

void CFixModuleMgrView::SlotShowDFURecoveryGuideMgrView()
{
    if (!m_pGuideView) {
        m_pGuideView = new CDFURecoveryGuideMgrView(this);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalBack, this,
                &CFixModuleMgrView::SlotBackToRecoveryGuideMgrView);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalDFURecoveryConnect, this,
                &CFixModuleMgrView::SlotDeviceConnect);
        ui->WidgetMgr->addWidget(m_pGuideView);
    }
    // Started on every visit, not just the first, because the same guide object serves later
    // detours too.
    m_pGuideView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pGuideView);
}

void CFixModuleMgrView::SlotShowUnzipFirmwareFailView(QString strFirmwarePath, int unzipErrCode)
{
    if (!m_pUnzipFailView) {
        m_pUnzipFailView = new CUnzipFirmwareFailView(this);
        connect(m_pUnzipFailView, &CUnzipFirmwareFailView::SignalBackHome, this, &CFixModuleMgrView::SignalBackHome);
        connect(m_pUnzipFailView, &CUnzipFirmwareFailView::SignalDownloadAgain, this, &CFixModuleMgrView::SignalBack);
        // A retry takes the same path as "Fix Again", including the check that the device is
        // ready.
        connect(m_pUnzipFailView, &CUnzipFirmwareFailView::SignalTryAgain, this, &CFixModuleMgrView::SlotFixAgain);
        ui->WidgetMgr->addWidget(m_pUnzipFailView);
    }
    // The page must know whether the package is the user's own file, which it never deletes.
    m_pUnzipFailView->SetFailInfo(strFirmwarePath, unzipErrCode, m_stFixFirmwareInfo.bLocalFirmware);
    ui->WidgetMgr->setCurrentWidget(m_pUnzipFailView);
}

void CFixModuleMgrView::SlotShowVerifyFirmwareFailView(QString strFirmwarePath)
{
    if (!m_pVerifyFailView) {
        m_pVerifyFailView = new CVerifyFirmwareFailView(this);
        connect(m_pVerifyFailView, &CVerifyFirmwareFailView::SignalBackHome, this, &CFixModuleMgrView::SignalBackHome);
        connect(m_pVerifyFailView, &CVerifyFirmwareFailView::SignalDownloadAgain, this,
                &CFixModuleMgrView::SignalBack);
        ui->WidgetMgr->addWidget(m_pVerifyFailView);
    }
    // The reused page may hold an earlier package's path, so it is replaced before the page shows.
    // No retry is connected for this page, only home and download again.
    m_pVerifyFailView->SetFirmwarePath(strFirmwarePath);
    ui->WidgetMgr->setCurrentWidget(m_pVerifyFailView);
}

void CFixModuleMgrView::SlotDeviceConnect()
{
    // The guide keeps reporting after the detour; only a report while it is shown counts.
    if (!m_pGuideView || ui->WidgetMgr->currentWidget() != m_pGuideView)
        return;
    // A report in a mode that is not ready leaves the guide on screen to wait for the next one.
    // Once the fixing page is current, the check above drops further reports, so they cannot start
    // the fix a second time.
    if (IsReadyForFix(CMobileEventMgr::GetInstance()->GetConnectMode()))
        SlotShowFixingView(m_stFixFirmwareInfo);
}

// Leads to the start page even when the guide was opened from a failure page; that failure page is
// not shown again.
void CFixModuleMgrView::SlotBackToRecoveryGuideMgrView()
{
    SlotShowStartFixView(m_stFixFirmwareInfo);
}
