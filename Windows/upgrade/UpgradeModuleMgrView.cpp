/*
 * Leads an upgrade or downgrade run from the selection page to the firmware step and on to the fix
 * step, with the guide in between when no device is connected. A page is created and connected on
 * first use, then kept in the page container and shown again. The user's choice is stored in
 * m_eFixModel before the selection page is left, and both the firmware step and the fix step are
 * started with it. Going back leads from the guide and the firmware step to the selection, and
 * from the fix step to the firmware step.
 */
#include "UpgradeModuleMgrView.h"
#include "UpgradeModuleSelectView.h"
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "ui_UpgradeModuleMgrView.h"

CUpgradeModuleMgrView::CUpgradeModuleMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CUpgradeModuleMgrView),
      m_pUpgradeModuleSelectView(nullptr),
      m_pDFURecoveryGuideMgrView(nullptr),
      m_pFirmwareModuleMgrView(nullptr),
      m_pFixModuleMgrView(nullptr),
      m_eFixModel(FixModel_Upgrade)
{
    ui->setupUi(this);
    // Qt can carry a custom type through a queued connection only once the type is registered, so
    // this happens before any page is created or connected.
    RegisterFixFirmwareInfoMetaType();
    RegisterDeviceRecordMetaTypes();
}

CUpgradeModuleMgrView::~CUpgradeModuleMgrView()
{
    // Only the form object needs deleting; the pages are child widgets and go with this one.
    delete ui;
}

void CUpgradeModuleMgrView::Start()
{
    SlotShowUpgradeModuleSelectView();
}

void CUpgradeModuleMgrView::SlotShowUpgradeModuleSelectView()
{
    // The title bar hides its mode caption while the choice is open; the model is kept.
    emit SignalFixModelChange(m_eFixModel, true);
    // The connections are made together with the page, inside this check. Repeating them on a
    // later visit would deliver one click twice and start the next step twice.
    if (!m_pUpgradeModuleSelectView) {
        m_pUpgradeModuleSelectView = new CUpgradeModuleSelectView(this);
        connect(m_pUpgradeModuleSelectView, &CUpgradeModuleSelectView::SignalBackHome, this,
                &CUpgradeModuleMgrView::SignalBackHome);
        connect(m_pUpgradeModuleSelectView, &CUpgradeModuleSelectView::SignalGotoUpgrate, this,
                &CUpgradeModuleMgrView::SlotGotoUpgrate);
        connect(m_pUpgradeModuleSelectView, &CUpgradeModuleSelectView::SignalGotoDowngradeByDeleteData, this,
                &CUpgradeModuleMgrView::SlotGotoDowngradeByDeleteData);
        ui->WidgetMgr->addWidget(m_pUpgradeModuleSelectView);
    }
    ui->WidgetMgr->setCurrentWidget(m_pUpgradeModuleSelectView);
}

void CUpgradeModuleMgrView::SlotShowDFURecoveryGuideMgrView()
{
    if (!m_pDFURecoveryGuideMgrView) {
        m_pDFURecoveryGuideMgrView = new CDFURecoveryGuideMgrView(this);
        connect(m_pDFURecoveryGuideMgrView, &CDFURecoveryGuideMgrView::SignalBack, this,
                &CUpgradeModuleMgrView::SlotShowUpgradeModuleSelectView);
        connect(m_pDFURecoveryGuideMgrView, &CDFURecoveryGuideMgrView::SignalDeviceConnect, this,
                &CUpgradeModuleMgrView::SlotDeviceConnect);
        ui->WidgetMgr->addWidget(m_pDFURecoveryGuideMgrView);
    }
    // The guide is started anew on each showing, before it becomes the current page, because the
    // page object may be left over from an earlier pass.
    m_pDFURecoveryGuideMgrView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pDFURecoveryGuideMgrView);
}

void CUpgradeModuleMgrView::SlotGotoUpgrate()
{
    CommonTools::PrintLogInfo(QStringLiteral("CUpgradeModuleMgrView::GotoUpgrate"));
    // The model has to be stored first: the signal to the title bar and the firmware step both
    // read it from the member. The false lets the caption show again after the selection page had
    // it hidden.
    m_eFixModel = FixModel_Upgrade;
    emit SignalFixModelChange(m_eFixModel, false);
    GotoFirmwareStep();
}

void CUpgradeModuleMgrView::SlotGotoDowngradeByDeleteData()
{
    CommonTools::PrintLogInfo(QStringLiteral("CUpgradeModuleMgrView::GotoDowngradeByDeleteData"));
    // From here the path is the same as for an upgrade; only the stored model tells the later
    // steps that this run is a downgrade that erases data.
    m_eFixModel = FixModel_DowngradeDeleteData;
    emit SignalFixModelChange(m_eFixModel, false);
    GotoFirmwareStep();
}

// Both choices end here. The caller must have set m_eFixModel, since the firmware step reads it at
// once or, by way of the guide, when a device turns up later.
void CUpgradeModuleMgrView::GotoFirmwareStep()
{
    // Any device will do for the firmware list; without one the user is shown how to get it found.
    if (CMobileEventMgr::GetInstance()->GetConnectMode() != DeviceConnect_None)
        SlotShowFirmwareModuleMgrView();
    else
        SlotShowDFURecoveryGuideMgrView();
}

void CUpgradeModuleMgrView::SlotShowFirmwareModuleMgrView()
{
    if (!m_pFirmwareModuleMgrView) {
        m_pFirmwareModuleMgrView = new CFirmwareModuleMgrView(this);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalBack, this,
                &CUpgradeModuleMgrView::SlotShowUpgradeModuleSelectView);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalDownloadFinished, this,
                &CUpgradeModuleMgrView::SlotShowFixModuleMgrView);
        ui->WidgetMgr->addWidget(m_pFirmwareModuleMgrView);
    }
    // This runs on every entry, also when the user comes back from the fix step, so a reused page
    // gets the current model and not that of an earlier run.
    m_pFirmwareModuleMgrView->StartFirmwareModule(m_eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareModuleMgrView);
}

void CUpgradeModuleMgrView::SlotShowFixModuleMgrView(STFixFirmwareInfo info)
{
    if (!m_pFixModuleMgrView) {
        m_pFixModuleMgrView = new CFixModuleMgrView(this);
        // Back goes one step only, and the firmware step then starts again with the model still
        // held.
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBack, this,
                &CUpgradeModuleMgrView::SlotShowFirmwareModuleMgrView);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBackHome, this, &CUpgradeModuleMgrView::SignalBackHome);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalCloseMyself, this,
                &CUpgradeModuleMgrView::SignalCloseMyself);
        // No advanced repair offered from here: the fix step's advanced-fix signal stays unconnected.
        ui->WidgetMgr->addWidget(m_pFixModuleMgrView);
    }
    // The firmware step does not know the run's model; the module's own always wins.
    info.eFixModel = m_eFixModel;
    // The record came by value, so changing its model leaves the sender's data alone. After a
    // downgrade choice it holds FixModel_DowngradeDeleteData here, whatever it arrived with.
    m_pFixModuleMgrView->StartFixModule(info);
    ui->WidgetMgr->setCurrentWidget(m_pFixModuleMgrView);
}

void CUpgradeModuleMgrView::SlotDeviceConnect()
{
    // The guide reports every device change for the module's whole life; only while the user
    // waits on it does a device lead on to the firmware step.
    if (!m_pDFURecoveryGuideMgrView || ui->WidgetMgr->currentWidget() != m_pDFURecoveryGuideMgrView)
        return;
    // The choice made before the guide opened is still in m_eFixModel, so the run goes on as
    // chosen.
    SlotShowFirmwareModuleMgrView();
}
