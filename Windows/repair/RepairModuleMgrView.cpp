#include "RepairModuleMgrView.h"
#include "FixModuleMgrView.h"
#include "RepairModuleSelectView.h"
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "ui_RepairModuleMgrView.h"

CRepairModuleMgrView::CRepairModuleMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CRepairModuleMgrView),
      m_pRepairModuleSelectView(nullptr),
      m_pGuideView(nullptr),
      m_pFirmwareModuleMgrView(nullptr),
      m_pFixModuleMgrView(nullptr),
      m_eFixModel(FixModel_StandardRepair)
{
    ui->setupUi(this);
    RegisterFixFirmwareInfoMetaType();
    RegisterDeviceRecordMetaTypes();
}

CRepairModuleMgrView::~CRepairModuleMgrView()
{
    delete ui;
}

void CRepairModuleMgrView::StartRepairModule()
{
    SlotShowRepairModuleSelectView();
}

void CRepairModuleMgrView::StartAdvancedRepair()
{
    SlotGotoAdvancedRepair();
}

void CRepairModuleMgrView::SlotShowRepairModuleSelectView()
{
    // The title bar hides its mode caption while the choice is open.
    emit SignalFixModelChange(m_eFixModel, true);
    if (!m_pRepairModuleSelectView) {
        m_pRepairModuleSelectView = new CRepairModuleSelectView(this);
        connect(m_pRepairModuleSelectView, &CRepairModuleSelectView::SignalBackHome, this,
                &CRepairModuleMgrView::SignalBackHome);
        connect(m_pRepairModuleSelectView, &CRepairModuleSelectView::SignalGotoStandardRepair, this,
                &CRepairModuleMgrView::SlotGotoStandardRepair);
        connect(m_pRepairModuleSelectView, &CRepairModuleSelectView::SignalGotoAdvancedRepair, this,
                &CRepairModuleMgrView::SlotGotoAdvancedRepair);
        ui->WidgetMgr->addWidget(m_pRepairModuleSelectView);
    }
    ui->WidgetMgr->setCurrentWidget(m_pRepairModuleSelectView);
}

void CRepairModuleMgrView::SlotShowDFURecoveryGuideMgrView()
{
    if (!m_pGuideView) {
        m_pGuideView = new CDFURecoveryGuideMgrView(this);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalBack, this,
                &CRepairModuleMgrView::SlotShowRepairModuleSelectView);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalDeviceConnect, this,
                &CRepairModuleMgrView::SlotDeviceConnect);
        ui->WidgetMgr->addWidget(m_pGuideView);
    }
    m_pGuideView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pGuideView);
}

void CRepairModuleMgrView::SlotGotoStandardRepair()
{
    CommonTools::PrintLogInfo(QStringLiteral("CRepairModuleMgrView::GotoStandardRepair"));
    GotoRepair(FixModel_StandardRepair);
}

void CRepairModuleMgrView::SlotGotoAdvancedRepair()
{
    CommonTools::PrintLogInfo(QStringLiteral("CRepairModuleMgrView::GotoAdvancedRepair"));
    GotoRepair(FixModel_AdvancedRepair);
}

void CRepairModuleMgrView::GotoRepair(FixModelIndex eFixModel)
{
    m_eFixModel = eFixModel;
    emit SignalFixModelChange(m_eFixModel, false);
    // Any device will do for the firmware list; without one the user is shown how to get it found.
    if (CMobileEventMgr::GetInstance()->GetConnectMode() != DeviceConnect_None)
        SlotShowFirmwareModuleMgrView();
    else
        SlotShowDFURecoveryGuideMgrView();
}

void CRepairModuleMgrView::SlotShowFirmwareModuleMgrView()
{
    if (!m_pFirmwareModuleMgrView) {
        m_pFirmwareModuleMgrView = new CFirmwareModuleMgrView(this);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalBack, this,
                &CRepairModuleMgrView::SlotShowRepairModuleSelectView);
        connect(m_pFirmwareModuleMgrView, &CFirmwareModuleMgrView::SignalDownloadFinished, this,
                &CRepairModuleMgrView::SlotShowFixModuleMgrView);
        ui->WidgetMgr->addWidget(m_pFirmwareModuleMgrView);
    }
    m_pFirmwareModuleMgrView->StartFirmwareModule(m_eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareModuleMgrView);
}

void CRepairModuleMgrView::SlotShowFixModuleMgrView(STFixFirmwareInfo info)
{
    // The firmware step does not know the run's model; the module's own always wins.
    info.eFixModel = m_eFixModel;
    if (!m_pFixModuleMgrView) {
        m_pFixModuleMgrView = new CFixModuleMgrView(this);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBack, this,
                &CRepairModuleMgrView::SlotShowFirmwareModuleMgrView);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalBackHome, this, &CRepairModuleMgrView::SignalBackHome);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalGotoAdvancedFix, this,
                &CRepairModuleMgrView::SlotGotoAdvancedRepair);
        connect(m_pFixModuleMgrView, &CFixModuleMgrView::SignalCloseMyself, this,
                &CRepairModuleMgrView::SignalCloseMyself);
        ui->WidgetMgr->addWidget(m_pFixModuleMgrView);
    }
    m_pFixModuleMgrView->StartFixModule(info);
    ui->WidgetMgr->setCurrentWidget(m_pFixModuleMgrView);
}

void CRepairModuleMgrView::SlotDeviceConnect()
{
    // The guide reports every device change for the module's whole life; only while the user
    // waits on it does a device lead on to the firmware step.
    if (!m_pGuideView || ui->WidgetMgr->currentWidget() != m_pGuideView)
        return;
    SlotShowFirmwareModuleMgrView();
}
