/*
 * Runs the reset module as a stack of pages and decides which one comes next. The choice page
 * leads either to the standard reset or to the hard reset, which goes through the firmware step to
 * the fix step, with a guide in between when no device is found. Pages are made on first use,
 * connected once and then kept in WidgetMgr. m_eFixModel holds the chosen way, and the firmware
 * and fix steps are started with it, so it has to be set before either of them opens.
 */
#include "ResetModuleMgrView.h"
#include "ResetModuleSelectView.h"
#include "StandardResetMgrView.h"
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "ui_ResetModuleMgrView.h"

CResetModuleMgrView::CResetModuleMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CResetModuleMgrView),
      m_pResetModuleSelectView(nullptr),
      m_pDFURecoveryGuideMgrView(nullptr),
      m_pFirmwareModuleMgrView(nullptr),
      m_pFixModuleMgrView(nullptr),
      m_pStandardResetMgrView(nullptr),
      m_eFixModel(FixModel_StandardReset)
{
    ui->setupUi(this);
    // Registered before any page exists, since the firmware step hands its record over as a signal
    // argument.
    RegisterFixFirmwareInfoMetaType();
    RegisterDeviceRecordMetaTypes();
}

CResetModuleMgrView::~CResetModuleMgrView()
{
    // Frees only the form object; the pages are child widgets and Qt deletes them with their
    // parent.
    delete ui;
}

void CResetModuleMgrView::Start()
{
    SlotShowResetModuleSelectView();
}

void CResetModuleMgrView::SlotShowResetModuleSelectView()
{
    // The title bar hides its mode caption while the choice is open; the model is kept.
    emit SignalFixModelChange(m_eFixModel, true);
    // The connections are made in the same block as the page. Made on each visit they would pile
    // up, and on the third visit one click would run its slot three times.
    if (!m_pResetModuleSelectView) {
        m_pResetModuleSelectView = new CResetModuleSelectView(this);
        connect(m_pResetModuleSelectView, &CResetModuleSelectView::SignalBackHome, this,
                &CResetModuleMgrView::SignalBackHome);
        connect(m_pResetModuleSelectView, &CResetModuleSelectView::SignalGotoStandardReset, this,
                &CResetModuleMgrView::SlotGotoStandardReset);
        connect(m_pResetModuleSelectView, &CResetModuleSelectView::SignalGotoHardReset, this,
                &CResetModuleMgrView::SlotGotoHardReset);
        ui->WidgetMgr->addWidget(m_pResetModuleSelectView);
    }
    ui->WidgetMgr->setCurrentWidget(m_pResetModuleSelectView);
}

void CResetModuleMgrView::SlotShowDFURecoveryGuideMgrView()
{
    if (!m_pDFURecoveryGuideMgrView) {
        m_pDFURecoveryGuideMgrView = new CDFURecoveryGuideMgrView(this);
        // Going back from the guide leads to the choice page, as the guide is entered straight
        // from there when no device is connected.
        connect(m_pDFURecoveryGuideMgrView, &CDFURecoveryGuideMgrView::SignalBack, this,
                &CResetModuleMgrView::SlotShowResetModuleSelectView);
        connect(m_pDFURecoveryGuideMgrView, &CDFURecoveryGuideMgrView::SignalDeviceConnect, this,
                &CResetModuleMgrView::SlotDeviceConnect);
        ui->WidgetMgr->addWidget(m_pDFURecoveryGuideMgrView);
    }
    // Runs before the switch, so the page is prepared when it appears. SlotDeviceConnect goes by
    // the current page, so a report made during Start is not acted on while another page is still
    // current.
    m_pDFURecoveryGuideMgrView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pDFURecoveryGuideMgrView);
}

void CResetModuleMgrView::SlotGotoStandardReset()
{
    CommonTools::PrintLogInfo(QStringLiteral("CResetModuleMgrView::GotoStandardReset"));
    // Set before the signal and before the page opens, as the signal passes this value on.
    m_eFixModel = FixModel_StandardReset;
    emit SignalFixModelChange(m_eFixModel, false);
    SlotShowStandardResetMgrView();
}

void CResetModuleMgrView::SlotShowStandardResetMgrView()
{
    if (!m_pStandardResetMgrView) {
        m_pStandardResetMgrView = new CStandardResetMgrView(this);
        connect(m_pStandardResetMgrView, &CStandardResetMgrView::SignalBack, this,
                &CResetModuleMgrView::SlotShowResetModuleSelectView);
        connect(m_pStandardResetMgrView, &CStandardResetMgrView::SignalBackHome, this,
                &CResetModuleMgrView::SignalBackHome);
        // The system repair lies outside this module, so the request is only passed up to the
        // owner.
        connect(m_pStandardResetMgrView, &CStandardResetMgrView::SignalGoSystemRepair, this,
                &CResetModuleMgrView::SignalGoSystemRepair);
        // The standard reset can hand over to the hard reset. It takes the same slot as the choice
        // page, so model, caption and device check are all renewed.
        connect(m_pStandardResetMgrView, &CStandardResetMgrView::SignalGotoHardReset, this,
                &CResetModuleMgrView::SlotGotoHardReset);
        ui->WidgetMgr->addWidget(m_pStandardResetMgrView);
    }
    m_pStandardResetMgrView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pStandardResetMgrView);
}

void CResetModuleMgrView::SlotGotoHardReset()
{
    CommonTools::PrintLogInfo(QStringLiteral("CResetModuleMgrView::GotoHardReset"));
    // Replaces the model of an earlier standard reset; the firmware and fix steps reached from
    // here both read it.
    m_eFixModel = FixModel_HardReset;
    emit SignalFixModelChange(m_eFixModel, false);
    // Any device will do for the firmware list; without one the user is shown how to get it found.
    if (CMobileEventMgr::GetInstance()->GetConnectMode() != DeviceConnect_None)
        SlotShowFirmwareModuleMgrView();
    else
        SlotShowDFURecoveryGuideMgrView();
}

void CResetModuleMgrView::SlotShowFirmwareModuleMgrView()
{
    if (!m_pFirmwareModuleMgrView) {
        m_pFirmwareModuleMgrView = new CFirmwareModuleMgrView(this);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalBack, this,
                &CResetModuleMgrView::SlotShowResetModuleSelectView);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalDownloadFinished, this,
                &CResetModuleMgrView::SlotShowFixModuleMgrView);
        ui->WidgetMgr->addWidget(m_pFirmwareModuleMgrView);
    }
    // The page is reused, so it is told the model and started anew on each showing, also when the
    // user comes back from the fix step.
    m_pFirmwareModuleMgrView->StartFirmwareModule(m_eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareModuleMgrView);
}

// Takes the record by value, so the model can be filled in without touching the sender's copy.
void CResetModuleMgrView::SlotShowFixModuleMgrView(STFixFirmwareInfo info)
{
    if (!m_pFixModuleMgrView) {
        m_pFixModuleMgrView = new CFixModuleMgrView(this);
        // Back leads one step up to the firmware page, not to the choice page; SignalBackHome is
        // the one that leaves the module.
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBack, this,
                &CResetModuleMgrView::SlotShowFirmwareModuleMgrView);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBackHome, this, &CResetModuleMgrView::SignalBackHome);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalGotoAdvancedFix, this,
                &CResetModuleMgrView::SignalGotoAdvancedFix);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalCloseMyself, this,
                &CResetModuleMgrView::SignalCloseMyself);
        ui->WidgetMgr->addWidget(m_pFixModuleMgrView);
    }
    // The firmware step does not know the run's model; the module's own always wins.
    info.eFixModel = m_eFixModel;
    // Runs on each finished download, also when the page already exists, so a second run does not
    // show the record of the first.
    m_pFixModuleMgrView->StartFixModule(info);
    ui->WidgetMgr->setCurrentWidget(m_pFixModuleMgrView);
}

void CResetModuleMgrView::SlotDeviceConnect()
{
    // The guide reports every device change for the module's whole life; only while the user
    // waits on it does a device lead on to the firmware step.
    if (!m_pDFURecoveryGuideMgrView || ui->WidgetMgr->currentWidget() != m_pDFURecoveryGuideMgrView)
        return;
    // A hard reset begun without a device rejoins the direct route here: SlotGotoHardReset opened
    // the guide, a device was reported while it was showing, and the firmware step now opens with
    // the model set at the start.
    SlotShowFirmwareModuleMgrView();
}
