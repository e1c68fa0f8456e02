/*
 * Runs the firmware step as a stack of three pages in WidgetMgr: the list, the download failure
 * page and the recovery guide. Each page is built when it is first needed, connected once, and
 * then reused. StartFirmwareModule restarts the list page, whose signals either go straight on to
 * the owner or switch to another page. A package that needs the guide is held in m_fixFirmwareInfo
 * until a device turns up in recovery or DFU mode, and only then goes out through
 * SignalDownloadFinished.
 */
#include "FirmwareModuleMgrView.h"
#include "FirmwareDownloadFailView.h"
#include "FirmwareMgrView.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "ui_FirmwareModuleMgrView.h"

namespace {
// Analytics pages "<model>_Connect_Successful".
const int kGAPageStandardRepair = 19;
const int kGAPageAdvancedRepair = 22;
const int kGAPageHardReset = 35;
const int kGAPageUpgrade = 25;
const int kGAPageDowngrade = 28;
}

CFirmwareModuleMgrView::CFirmwareModuleMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CFirmwareModuleMgrView),
      m_pFirmwareMgrView(nullptr),
      m_pDownloadFailView(nullptr),
      m_pGuideView(nullptr),
      m_eFixModel(FixModel_StandardRepair)
{
    // The form comes first because the slots add their pages to its WidgetMgr. The pages stay null
    // until a slot needs them, so the other slots test for null.
    ui->setupUi(this);
    RegisterFixFirmwareInfoMetaType();
}

CFirmwareModuleMgrView::~CFirmwareModuleMgrView()
{
    // Frees only the form object; the pages are child widgets, so Qt's parent ownership deletes
    // them.
    delete ui;
}

void CFirmwareModuleMgrView::StartFirmwareModule(FixModelIndex model)
{
    // Must be set before the next call, which passes m_eFixModel on to the list page's Start.
    m_eFixModel = model;
    SlotShowFirmwareMgrView();
    SetConnectSuccessfulGA(model);
}

void CFirmwareModuleMgrView::SlotShowFirmwareMgrView()
{
    // Building the page only once also keeps each connection single; connecting again on every
    // start would deliver every signal several times.
    if (!m_pFirmwareMgrView) {
        m_pFirmwareMgrView = new CFirmwareMgrView(this);
        connect(m_pFirmwareMgrView, &CFirmwareMgrView::SignalBackHome, this, &CFirmwareModuleMgrView::SignalBack);
        connect(m_pFirmwareMgrView, &CFirmwareMgrView::SignalDownloadFinished, this,
                &CFirmwareModuleMgrView::SignalDownloadFinished);
        connect(m_pFirmwareMgrView, &CFirmwareMgrView::SignalDownloadFailed, this,
                &CFirmwareModuleMgrView::SlotShowFirmwareDownloadFailView);
        connect(m_pFirmwareMgrView, &CFirmwareMgrView::SignalShowEnterRecoveryModelGuideView, this,
                &CFirmwareModuleMgrView::SlotShowDFURecoveryGuideMgrView);
        ui->WidgetMgr->addWidget(m_pFirmwareMgrView);
    }
    // Start runs on every call, also for a reused page, so nothing from the previous run is still
    // shown when the page becomes current.
    m_pFirmwareMgrView->Start(m_eFixModel);
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareMgrView);
}

void CFirmwareModuleMgrView::SlotShowFirmwareDownloadFailView(QString downloadUrl)
{
    if (!m_pDownloadFailView) {
        m_pDownloadFailView = new CFirmwareDownloadFailView(this);
        connect(m_pDownloadFailView, &CFirmwareDownloadFailView::SignalBack, this,
                &CFirmwareModuleMgrView::SlotBackFirmwareMgrView);
        connect(m_pDownloadFailView, &CFirmwareDownloadFailView::SignalRetryDownload, this,
                &CFirmwareModuleMgrView::SlotRetryDownload);
        ui->WidgetMgr->addWidget(m_pDownloadFailView);
    }
    m_pDownloadFailView->SetDownloadUrl(downloadUrl);
    ui->WidgetMgr->setCurrentWidget(m_pDownloadFailView);
}

void CFirmwareModuleMgrView::SlotShowDFURecoveryGuideMgrView(STFixFirmwareInfo fixFirmwareInfo)
{
    // Replaced on each request, even when the guide already exists, so SlotDeviceConnect hands out
    // the package of the latest detour.
    m_fixFirmwareInfo = fixFirmwareInfo;
    if (!m_pGuideView) {
        m_pGuideView = new CDFURecoveryGuideMgrView(this);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalBack, this,
                &CFirmwareModuleMgrView::SlotBackToRecoveryGuideMgrView);
        connect(m_pGuideView, &CDFURecoveryGuideMgrView::SignalDFURecoveryConnect, this,
                &CFirmwareModuleMgrView::SlotDeviceConnect);
        ui->WidgetMgr->addWidget(m_pGuideView);
    }
    m_pGuideView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pGuideView);
}

// Returns to the choice without calling Start, so the run goes on and its list is not requested
// afresh.
void CFirmwareModuleMgrView::SlotBackFirmwareMgrView()
{
    if (!m_pFirmwareMgrView)
        return;
    m_pFirmwareMgrView->SlotBackOneselfView();
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareMgrView);
}

void CFirmwareModuleMgrView::SlotRetryDownload()
{
    if (!m_pFirmwareMgrView)
        return;
    m_pFirmwareMgrView->RetryDownload();
    ui->WidgetMgr->setCurrentWidget(m_pFirmwareMgrView);
}

// Shows the list page, not the guide. It serves both the guide's Back and the end of a successful
// detour, and leaves the list page's state untouched.
void CFirmwareModuleMgrView::SlotBackToRecoveryGuideMgrView()
{
    if (m_pFirmwareMgrView)
        ui->WidgetMgr->setCurrentWidget(m_pFirmwareMgrView);
}

void CFirmwareModuleMgrView::SlotDeviceConnect()
{
    // The guide lives on after the detour and keeps reporting devices: only the detour counts.
    if (!m_pGuideView || ui->WidgetMgr->currentWidget() != m_pGuideView)
        return;
    // A device in any other mode, such as normal mode, is ignored and the guide stays up waiting.
    const int mode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (mode != DeviceConnect_Recovery && mode != DeviceConnect_DFU)
        return;
    // The package goes out before the page changes. Once the list page is current, the check at
    // the top drops further device reports, so a finished detour does not announce its package
    // again.
    emit SignalDownloadFinished(STFixFirmwareInfo(m_fixFirmwareInfo));
    SlotBackToRecoveryGuideMgrView();
}

void CFirmwareModuleMgrView::SetConnectSuccessfulGA(FixModelIndex fixModel)
{
    // -1 means no page: a model without a case sends nothing. Both downgrade models share one
    // page, so either sends 28, while an upgrade sends 25.
    int page = -1;
    switch (fixModel) {
    case FixModel_StandardRepair:
        page = kGAPageStandardRepair;
        break;
    case FixModel_AdvancedRepair:
        page = kGAPageAdvancedRepair;
        break;
    case FixModel_HardReset:
        page = kGAPageHardReset;
        break;
    case FixModel_Upgrade:
        page = kGAPageUpgrade;
        break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData:
        page = kGAPageDowngrade;
        break;
    default:
        break;
    }
    if (page >= 0)
        CGASupportManager::GetInstance()->SendEvent(page, 0, QString());
}
