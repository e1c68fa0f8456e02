/*
 * Follows the connected device and shows its state as an animation with a caption. Each status
 * change from the event manager runs SlotConnectStatusChange, which maps mode and trust to a state
 * of 0, 1 or 2 and hands it to SetConnectState. Start takes the same path by hand, so a device
 * that was plugged in earlier is noticed as well. State 2 also reports the device through
 * SignalDevNormalConnect.
 */
#include "DevConnectView.h"
#include "ui_DevConnectView.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QMovie>

namespace {
const char kLinkColor[] = "#207CFB";

QString MovieForState(int state)
{
    // State 1, a device that does not trust the computer yet, gets the connecting picture; any
    // value other than 1 or 2 counts as disconnected.
    switch (state) {
    case 1:
        return QStringLiteral("ResetModule/DeviceConnectting.gif");
    case 2:
        return QStringLiteral("ResetModule/DeviceConnected.gif");
    default:
        return QStringLiteral("ResetModule/DeviceDisconnect.gif");
    }
}
} // namespace

CDevConnectView::CDevConnectView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CDevConnectView), m_pMovie(nullptr), m_nConnectState(0)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CDevConnectView::~CDevConnectView()
{
    // The movie has no parent and QLabel::setMovie does not take ownership, so it has to be
    // deleted by hand.
    delete m_pMovie;
    delete ui;
}

void CDevConnectView::Start()
{
    // With a trusting device already connected this emits SignalDevNormalConnect before Start
    // returns.
    SlotConnectStatusChange();
}

void CDevConnectView::InitView()
{
    SetConnectState(0);
    SetViewText();
}

void CDevConnectView::InitConnect()
{
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CDevConnectView::SlotConnectStatusChange);
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CDevConnectView::SignalBack);
    connect(ui->label_link, &QLabel::linkActivated, this, &CDevConnectView::SlotLinkActivated);
}

void CDevConnectView::SetViewText()
{
    ui->label_title->setText(tr("Please connect the device to the computer"));
    ui->label_note->setText(
        tr("Tip: Please make sure that the USB cable has the function of data transmission and can be used normally"));
    ui->label_link->setText(QStringLiteral("<p><a href=\"link\"><span style=\"color:%1;\">%2</span></a></p>")
                                .arg(QLatin1String(kLinkColor), tr("Device connected but not recognized?")));
    // States 1 and 2 share one caption; only the animation tells them apart.
    ui->label_tips->setText(m_nConnectState == 0 ? tr("not connected") : tr("Getting..."));
}

void CDevConnectView::SetConnectState(int state)
{
    m_nConnectState = state;
    const QString strImagePath = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath();
    // One movie exists at a time: the old one is stopped and freed before its successor is made.
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
    m_pMovie = new QMovie(strImagePath + MovieForState(state));
    ui->label_gif->setMovie(m_pMovie);
    m_pMovie->start();
    SetViewText();
}

void CDevConnectView::SlotConnectStatusChange()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    const int nMode = pMgr->GetConnectMode();
    // Trust is asked for only in normal mode. A device in recovery or DFU mode ends in the last
    // branch and shows as not connected.
    if (nMode == DeviceConnect_Normal && pMgr->IsDeviceTrusted()) {
        CGASupportManager::GetInstance()->SendEvent(31, 0, QString());
        // The page is brought up to date before the signal, whose receiver may switch away at
        // once.
        SetConnectState(2);
        emit SignalDevNormalConnect();
    } else if (nMode == DeviceConnect_Normal) {
        SetConnectState(1);
    } else {
        SetConnectState(0);
    }
}

void CDevConnectView::SlotLinkActivated(QString link)
{
    Q_UNUSED(link)
    CGASupportManager::GetInstance()->SendEvent(32, 28, QString());
    // A device that was refused trust is "not recognized": it asks its user again.
    CMobileEventMgr::GetInstance()->AskTrustAgain();
    emit SignalShowNotRecognizedTipView();
}

void CDevConnectView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
