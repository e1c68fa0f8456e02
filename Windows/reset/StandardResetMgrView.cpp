/*
 * Leads the user through the standard reset as a stack of pages, from connecting a device to
 * success or failure. Each page is built on first use and then kept, and its signals choose the
 * next page or are passed on to the owner. The id of the device on the start page is held here and
 * handed to the page that runs the reset, which ties the erase to the device the user saw.
 */
#include "StandardResetMgrView.h"
#include "ui_StandardResetMgrView.h"
#include "DevConnectView.h"
#include "NotRecognizedTipView.h"
#include "StandardResetFailView.h"
#include "StandardResetIngView.h"
#include "StandardResetSuccessView.h"
#include "StartStandardResetView.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"

CStandardResetMgrView::CStandardResetMgrView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CStandardResetMgrView),
      m_pDevConnectView(nullptr),
      m_pNotRecognizedTipView(nullptr),
      m_pStartStandardResetView(nullptr),
      m_pStandardResetIngView(nullptr),
      m_pStandardResetSuccessView(nullptr),
      m_pStandardResetFailView(nullptr)
{
    ui->setupUi(this);
}

CStandardResetMgrView::~CStandardResetMgrView()
{
    // The pages are not deleted here: each was given a parent, and Qt deletes children together
    // with it.
    delete ui;
}

void CStandardResetMgrView::Start()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    // Both conditions are needed: a device in normal mode that is not trusted yet still goes to
    // the connect page. StartReset tests the same pair again, since the device can change in
    // between.
    if (pMgr->GetConnectMode() == DeviceConnect_Normal && pMgr->IsDeviceTrusted()) {
        CGASupportManager::GetInstance()->SendEvent(31, 0, QString());
        SlotShowStartStandardResetView();
    } else {
        CGASupportManager::GetInstance()->SendEvent(32, 27, QString());
        SlotShowDevConnectView();
    }
}

void CStandardResetMgrView::SlotShowDevConnectView()
{
    // The connections belong inside this block. Made on every visit they would pile up, and one
    // click would run its slot several times. Start stays outside, so it runs each time the page
    // is shown.
    if (!m_pDevConnectView) {
        m_pDevConnectView = new CDevConnectView(this);
        ui->WidgetMgr->addWidget(m_pDevConnectView);
        connect(m_pDevConnectView, &CDevConnectView::SignalBack, this, &CStandardResetMgrView::SignalBack);
        connect(m_pDevConnectView, &CDevConnectView::SignalDevNormalConnect, this,
                &CStandardResetMgrView::SlotDevNormalConnect);
        connect(m_pDevConnectView, &CDevConnectView::SignalShowNotRecognizedTipView, this,
                &CStandardResetMgrView::SlotShowNotRecognizedTipView);
    }
    m_pDevConnectView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pDevConnectView);
}

void CStandardResetMgrView::SlotShowNotRecognizedTipView()
{
    if (!m_pNotRecognizedTipView) {
        m_pNotRecognizedTipView = new CNotRecognizedTipView(this);
        ui->WidgetMgr->addWidget(m_pNotRecognizedTipView);
        // Back leads to the connect page here, one step back, and does not leave the standard
        // reset as it does on the connect and start pages.
        connect(m_pNotRecognizedTipView, &CNotRecognizedTipView::SignalBack, this,
                &CStandardResetMgrView::SlotShowDevConnectView);
        connect(m_pNotRecognizedTipView, &CNotRecognizedTipView::SignalDevNormalConnect, this,
                &CStandardResetMgrView::SlotDevNormalConnect);
        connect(m_pNotRecognizedTipView, &CNotRecognizedTipView::SignalGoSystemRepair, this,
                &CStandardResetMgrView::SignalGoSystemRepair);
    }
    ui->WidgetMgr->setCurrentWidget(m_pNotRecognizedTipView);
}

void CStandardResetMgrView::SlotShowStartStandardResetView()
{
    if (!m_pStartStandardResetView) {
        m_pStartStandardResetView = new CStartStandardResetView(this);
        ui->WidgetMgr->addWidget(m_pStartStandardResetView);
        connect(m_pStartStandardResetView, &CStartStandardResetView::SignalBack, this,
                &CStandardResetMgrView::SignalBack);
        connect(m_pStartStandardResetView, &CStartStandardResetView::SignalDisconnect, this,
                &CStandardResetMgrView::SlotDisconnect);
        // This signal carries only the name and its tooltip; the id that goes with them is the one
        // stored below.
        connect(m_pStartStandardResetView, &CStartStandardResetView::SignalStartStandarReset, this,
                &CStandardResetMgrView::SlotShowStandardResetIngView);
    }
    m_pStartStandardResetView->Start();
    // Read in the same pass as the name the page now shows, so both belong to one device.
    m_strShownDeviceUUID = CMobileEventMgr::GetInstance()->GetDeviceUUID();
    ui->WidgetMgr->setCurrentWidget(m_pStartStandardResetView);
}

void CStandardResetMgrView::SlotShowStandardResetIngView(QString showDeviceName, QString deviceNameToolTip)
{
    if (!m_pStandardResetIngView) {
        m_pStandardResetIngView = new CStandardResetIngView(this);
        ui->WidgetMgr->addWidget(m_pStandardResetIngView);
        connect(m_pStandardResetIngView, &CStandardResetIngView::SignalStandarResetSuccess, this,
                &CStandardResetMgrView::SlotShowStandardResetSuccessView);
        connect(m_pStandardResetIngView, &CStandardResetIngView::SignalStandarResetFail, this,
                &CStandardResetMgrView::SlotShowStandardResetFailView);
    }
    // Current first: a start that fails at once must leave the failure page current.
    ui->WidgetMgr->setCurrentWidget(m_pStandardResetIngView);
    // The id is the one stored when the start page was shown, not read again now. If device A was
    // shown and device B is attached by this time, the ids differ and StartReset reports a failure
    // instead of erasing B.
    m_pStandardResetIngView->Start(showDeviceName, deviceNameToolTip, m_strShownDeviceUUID);
}

void CStandardResetMgrView::SlotShowStandardResetSuccessView(QString showDeviceName, QString deviceNameToolTip)
{
    if (!m_pStandardResetSuccessView) {
        m_pStandardResetSuccessView = new CStandardResetSuccessView(this);
        ui->WidgetMgr->addWidget(m_pStandardResetSuccessView);
        connect(m_pStandardResetSuccessView, &CStandardResetSuccessView::SignalBackHome, this,
                &CStandardResetMgrView::SignalBackHome);
    }
    // The name arrives with the signal because the device may be detached by now.
    m_pStandardResetSuccessView->Start(showDeviceName, deviceNameToolTip);
    ui->WidgetMgr->setCurrentWidget(m_pStandardResetSuccessView);
}

void CStandardResetMgrView::SlotShowStandardResetFailView()
{
    if (!m_pStandardResetFailView) {
        m_pStandardResetFailView = new CStandardResetFailView(this);
        ui->WidgetMgr->addWidget(m_pStandardResetFailView);
        connect(m_pStandardResetFailView, &CStandardResetFailView::SignalBackHome, this,
                &CStandardResetMgrView::SignalBackHome);
        connect(m_pStandardResetFailView, &CStandardResetFailView::SignalGotoHardReset, this,
                &CStandardResetMgrView::SignalGotoHardReset);
    }
    // Set on every showing, since the page is kept and would otherwise still hold the state of an
    // earlier failure. A device that accepted the erase but is still attached at the leave limit
    // (60000 ms by default) gives false and hides the button; one that never accepted gives true.
    m_pStandardResetFailView->SetHardResetOffered(!m_pStandardResetIngView
                                                  || !m_pStandardResetIngView->IsFailedAfterAcceptance());
    m_pStandardResetFailView->SetRefusalReason(CMobileEventMgr::GetInstance()->GetStandardResetRefusal());
    ui->WidgetMgr->setCurrentWidget(m_pStandardResetFailView);
}

void CStandardResetMgrView::SlotDevNormalConnect()
{
    // Only the two pages that wait for a device may move on. A device that comes back while the
    // reset runs or its result is shown must not pull the user to the start page. The null test
    // matters because pages not built yet are null too, and an empty stack would otherwise match
    // them.
    QWidget *pCurrent = ui->WidgetMgr->currentWidget();
    if (pCurrent && (pCurrent == m_pDevConnectView || pCurrent == m_pNotRecognizedTipView))
        SlotShowStartStandardResetView();
}

void CStandardResetMgrView::SlotDisconnect()
{
    // Losing the device matters only on the start page. During the reset it is expected to leave,
    // and the running page judges that itself.
    QWidget *pCurrent = ui->WidgetMgr->currentWidget();
    if (pCurrent && pCurrent == m_pStartStandardResetView)
        SlotShowDevConnectView();
}
