#include "DFURecoveryGuideMgrView.h"
#include "EnterDFUModeView.h"
#include "EnterRecoveryModeView.h"
#include "MobileEvent/CMobileEventMgr.h"
#include <QGridLayout>
#include <QStackedWidget>

CDFURecoveryGuideMgrView::CDFURecoveryGuideMgrView(QWidget *parent)
    : QWidget(parent), m_pWidgetMgr(nullptr), m_pEnterDFUModeView(nullptr), m_pEnterRecoveryModeView(nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CDFURecoveryGuideMgrView"));
    resize(1080, 570);
    setMinimumSize(1080, 570);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pWidgetMgr = new QStackedWidget(this);
    m_pWidgetMgr->setObjectName(QStringLiteral("WidgetMgr"));
    gridLayout->addWidget(m_pWidgetMgr, 0, 0, 1, 1);
    setWindowTitle(tr("CDFURecoveryGuideMgrView"));

    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CDFURecoveryGuideMgrView::SlotConnectStatusChange);
}

CDFURecoveryGuideMgrView::~CDFURecoveryGuideMgrView() = default;

void CDFURecoveryGuideMgrView::Start()
{
    SlotShowEnterRecoveryModelGuideView(DeviceModel_iPhone, 0);
}

void CDFURecoveryGuideMgrView::SlotShowEnterRecoveryModelGuideView(DeviceModel model, int btnIndex)
{
    if (!m_pEnterRecoveryModeView) {
        m_pEnterRecoveryModeView = new CEnterRecoveryModeView(this);
        connect(m_pEnterRecoveryModeView, &CModeGuideViewBase::signalSwitchGuideMode, this,
                &CDFURecoveryGuideMgrView::SlotSwitchGuideMode);
        connect(m_pEnterRecoveryModeView, &CModeGuideViewBase::signalBackHome, this,
                &CDFURecoveryGuideMgrView::SignalBack);
        m_pWidgetMgr->addWidget(m_pEnterRecoveryModeView);
    }
    m_pEnterRecoveryModeView->SelectDevice(model, btnIndex);
    m_pWidgetMgr->setCurrentWidget(m_pEnterRecoveryModeView);
}

void CDFURecoveryGuideMgrView::SlotShowEnterDFUModelGuideView(DeviceModel model, int btnIndex)
{
    if (!m_pEnterDFUModeView) {
        m_pEnterDFUModeView = new CEnterDFUModeView(this);
        connect(m_pEnterDFUModeView, &CModeGuideViewBase::signalSwitchGuideMode, this,
                &CDFURecoveryGuideMgrView::SlotSwitchGuideMode);
        connect(m_pEnterDFUModeView, &CModeGuideViewBase::signalBackHome, this, &CDFURecoveryGuideMgrView::SignalBack);
        m_pWidgetMgr->addWidget(m_pEnterDFUModeView);
    }
    m_pEnterDFUModeView->SelectDevice(model, btnIndex);
    m_pWidgetMgr->setCurrentWidget(m_pEnterDFUModeView);
}

void CDFURecoveryGuideMgrView::SlotSwitchGuideMode(bool bEnterRecovery, DeviceModel model, int btnIndex)
{
    if (bEnterRecovery)
        SlotShowEnterRecoveryModelGuideView(model, btnIndex);
    else
        SlotShowEnterDFUModelGuideView(model, btnIndex);
}

void CDFURecoveryGuideMgrView::SlotConnectStatusChange()
{
    const int mode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (mode == DeviceConnect_Normal || mode == DeviceConnect_Recovery || mode == DeviceConnect_DFU)
        emit SignalDeviceConnect();
    if (mode == DeviceConnect_Recovery || mode == DeviceConnect_DFU)
        emit SignalDFURecoveryConnect();
}
