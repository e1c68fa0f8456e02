/*
 * Holds the recovery and DFU guides as pages of one stack and brings the requested one to the
 * front. A page is built when first asked for and then kept, so a later request only selects the
 * model and raises the page. A guide's link to the other mode arrives in SlotSwitchGuideMode with
 * the family and model button, so the user's choice survives the change. Independently of the
 * pages, connection reports become signals for the owner.
 */
#include "DFURecoveryGuideMgrView.h"
#include "EnterDFUModeView.h"
#include "EnterRecoveryModeView.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "ui_DFURecoveryGuideMgrView.h"

CDFURecoveryGuideMgrView::CDFURecoveryGuideMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CDFURecoveryGuideMgrView),
      m_pEnterDFUModeView(nullptr),
      m_pEnterRecoveryModeView(nullptr)
{
    ui->setupUi(this);
    // For the manager's whole life, shown or not: the owner decides whether a report counts.
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CDFURecoveryGuideMgrView::SlotConnectStatusChange);
}

CDFURecoveryGuideMgrView::~CDFURecoveryGuideMgrView()
{
    // Frees only the form object; the guide pages go with the widget tree.
    delete ui;
}

void CDFURecoveryGuideMgrView::Start()
{
    SlotShowEnterRecoveryModelGuideView(DeviceModel_iPhone, 0);
}

void CDFURecoveryGuideMgrView::SlotConnectStatusChange()
{
    // The report carries no mode, so it is read back here. Normal emits the first signal only,
    // recovery and DFU both, other values none.
    const int mode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (mode == DeviceConnect_Normal || mode == DeviceConnect_Recovery || mode == DeviceConnect_DFU)
        emit SignalDeviceConnect();
    if (mode == DeviceConnect_Recovery || mode == DeviceConnect_DFU)
        emit SignalDFURecoveryConnect();
}

void CDFURecoveryGuideMgrView::SlotShowEnterDFUModelGuideView(DeviceModel model, int btnIndex)
{
    // Connected once, at creation; connecting on each showing would repeat SignalBack.
    if (!m_pEnterDFUModeView) {
        m_pEnterDFUModeView = new CEnterDFUModeView(this);
        connect(m_pEnterDFUModeView, &CModeGuideViewBase::signalSwitchGuideMode, this,
                &CDFURecoveryGuideMgrView::SlotSwitchGuideMode);
        connect(m_pEnterDFUModeView, &CModeGuideViewBase::signalBackHome, this, &CDFURecoveryGuideMgrView::SignalBack);
        ui->WidgetMgr->addWidget(m_pEnterDFUModeView);
    }
    // Selected before the page is raised, so a kept page does not appear with its previous model.
    m_pEnterDFUModeView->SelectDevice(model, btnIndex);
    ui->WidgetMgr->setCurrentWidget(m_pEnterDFUModeView);
}

void CDFURecoveryGuideMgrView::SlotShowEnterRecoveryModelGuideView(DeviceModel model, int btnIndex)
{
    if (!m_pEnterRecoveryModeView) {
        m_pEnterRecoveryModeView = new CEnterRecoveryModeView(this);
        connect(m_pEnterRecoveryModeView, &CModeGuideViewBase::signalSwitchGuideMode, this,
                &CDFURecoveryGuideMgrView::SlotSwitchGuideMode);
        connect(m_pEnterRecoveryModeView, &CModeGuideViewBase::signalBackHome, this,
                &CDFURecoveryGuideMgrView::SignalBack);
        ui->WidgetMgr->addWidget(m_pEnterRecoveryModeView);
    }
    m_pEnterRecoveryModeView->SelectDevice(model, btnIndex);
    ui->WidgetMgr->setCurrentWidget(m_pEnterRecoveryModeView);
}

void CDFURecoveryGuideMgrView::SlotSwitchGuideMode(bool bEnterRecovery, DeviceModel model, int btnIndex)
{
    // The flag names the guide to open: the recovery guide sends false and leads to the DFU page.
    if (bEnterRecovery)
        SlotShowEnterRecoveryModelGuideView(model, btnIndex);
    else
        SlotShowEnterDFUModelGuideView(model, btnIndex);
}
