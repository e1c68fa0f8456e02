/*
 * Presents the connected device before a standard reset and turns the user's click into a signal;
 * the reset itself is not run here. Start reads the name and model from the device manager and
 * keeps them as one text. SetViewText then draws the page and decides from the manager's state
 * whether the button can be pressed, and a language change goes through it again. Status changes
 * are watched for the view's whole life and become SignalDisconnect once the device is not both in
 * normal mode and trusted.
 */
#include "StartStandardResetView.h"
#include "controls/ULTextFit.h"
#include "ui_StartStandardResetView.h"
#include "DeviceNameLabel.h"
#include "StandardResetFailView.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QMovie>

CStartStandardResetView::CStartStandardResetView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CStartStandardResetView), m_pMovie(nullptr)
{
    ui->setupUi(this);
    // InitData clears the movie pointer, so it must run before InitView creates the movie; the
    // other way round the movie would be lost and Start would have none to restart.
    InitData();
    InitView();
    InitConnect();
}

CStartStandardResetView::~CStartStandardResetView()
{
    // The movie has no parent and a QLabel does not take ownership of its movie, so it is deleted
    // here.
    delete m_pMovie;
    delete ui;
}

void CStartStandardResetView::InitData()
{
    m_pMovie = nullptr;
    m_strShowDeviceName = QString();
    m_strDeviceNameToolTip = QString();
}

void CStartStandardResetView::InitView()
{
    ui->btn_startStandarReset->setCursor(Qt::PointingHandCursor);
    // The note may quote the device's own words: never markup.
    ui->label_note->setTextFormat(Qt::PlainText);
    // The pill around the device name keeps the form's width as its least and grows with the name.
    ui->widget_device->setMaximumWidth(QWIDGETSIZE_MAX);
    const QString strImagePath = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath();
    m_pMovie = new QMovie(strImagePath + QStringLiteral("ResetModule/DeviceConnected.gif"));
    ui->label_gif->setMovie(m_pMovie);
    m_pMovie->start();
    SetViewText();
}

void CStartStandardResetView::InitConnect()
{
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CStartStandardResetView::SlotConnectStatusChange);
    connect(ui->btn_startStandarReset, &QAbstractButton::clicked, this,
            &CStartStandardResetView::SlotClickStartResetBtn);
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CStartStandardResetView::SignalBack);
}

void CStartStandardResetView::SetViewText()
{
    ui->label_title->setText(tr("Standard reset device"));
    // Said before the user starts: a connection without an erase request cannot reset.
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    // Asked once, so that the note and the button's state rest on the same answer.
    const bool bAvailable = pMgr->IsStandardResetAvailable();
    // A device that refused says why; what it asks for is the way on, not a hard reset.
    const QString strRefusal = bAvailable ? QString()
                                          : CStandardResetFailView::RefusalText(pMgr->GetStandardResetRefusal());
    // There are three cases: available shows the unlocking tip, a refusal with a text shows that
    // text, and a refusal without one shows the general hint. The button is enabled in the first
    // case only.
    if (bAvailable)
        ui->label_note->setText(tr("Tip: Please unlock your device screen and trust this computer"));
    else if (!strRefusal.isEmpty())
        ui->label_note->setText(strRefusal);
    else
        ui->label_note->setText(tr("Standard reset is not available for this connection. Use Hard Reset instead."));
    ui->btn_startStandarReset->setEnabled(bAvailable);
    ui->btn_startStandarReset->setText(tr("Start Standard Reset"));
    ULFitLabelText(ui->label_note);
    ULFitButtonText(ui->btn_startStandarReset);
    ui->widget_bottom->SetTipText(tr("After resetting the device, all data will be erased, and the jailbroken "
                                     "device will return to the non-jailbroken state"));
    ShowDeviceNameOnLabel(ui->label_deviceName, m_strShowDeviceName, m_strDeviceNameToolTip);
}

void CStartStandardResetView::Start()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    const QString strProductName = pMgr->GetDeviceProductName();
    const QString strProductType = pMgr->GetDeviceProductType();
    const QString strModelName = QString::fromStdString(CommonTools::GetDeviceTypeName(strProductType));

    // One pass, so a name holding "%2" stays as it is.
    const QString strText = QStringLiteral("%1 (%2)").arg(strProductName, strModelName);
    // Label and tooltip get the same text: the name "My phone" and the model "Model A" give "My
    // phone (Model A)".
    m_strShowDeviceName = strText;
    m_strDeviceNameToolTip = strText;
    SetViewText();

    // QMovie::start does nothing while the movie is running, so it is stopped first to play from
    // its first frame.
    if (m_pMovie) {
        m_pMovie->stop();
        m_pMovie->start();
    }
}

void CStartStandardResetView::SlotConnectStatusChange()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    // A change that leaves the device trusted and in normal mode is ignored. Visibility is not
    // checked, so the signal can also go out while another page is showing.
    if (pMgr->GetConnectMode() == DeviceConnect_Normal && pMgr->IsDeviceTrusted())
        return;
    emit SignalDisconnect();
}

void CStartStandardResetView::SlotClickStartResetBtn()
{
    CGASupportManager::GetInstance()->SendEvent(33, 0, QString());
    // Hands on the texts drawn on this page instead of asking the device again, so the receiver
    // gets the name the user saw when clicking.
    emit SignalStartStandarReset(m_strShowDeviceName, m_strDeviceNameToolTip);
}

void CStartStandardResetView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
