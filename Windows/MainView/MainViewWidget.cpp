/*
 * Turns clicks on the home page's tiles into signals for repair, reset and upgrade, and handles
 * entering or leaving recovery mode itself in a modal dialog. The connect mode held by the mobile
 * event manager steers the recovery part twice: it enables the two buttons on each status change,
 * and it is read again on a click to choose between the dialog and a not-recognized tip. Texts are
 * set in one routine, run at construction and on each language change, so that routine must bear
 * repetition.
 */
#include "MainViewWidget.h"
#include "controls/ULTextFit.h"
#include "ui_MainViewWidget.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "controls/ULMessageBox.h"
#include "controls/ULTagLabel.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QStyle>

namespace {

// Analytics pages of the home page's actions; no action, no extra text.
enum HomeEvent {
    Event_HomeRepair = 12,
    Event_NotConnected = 14,
    Event_NotConnectedGuide = 15,
    Event_HomeReset = 17,
    Event_HomeUpgradeDowngrade = 18
};

const char kLinkColor[] = "#207CFB";

void SendHomeEvent(HomeEvent page)
{
    CGASupportManager::GetInstance()->SendEvent(page, 0, QString());
}

bool IsCurrentLanguage(const char *name)
{
    return ZVApplicationInfo::GetInstance()->GetCurrentLanguage() == QLatin1String(name);
}

// Style sheet rules that select on a dynamic property are matched when a widget is polished;
// without this round trip a changed property would leave the old look in place.
void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

CMainViewWidget::CMainViewWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::CMainViewWidget)
{
    ui->setupUi(this);
    InitData();
    InitView();
    InitConnect();
}

CMainViewWidget::~CMainViewWidget()
{
    delete ui;
}

// Has to run before InitView, which ends in RetranslateUi, where the tag and tip pointers are
// tested. The tip and the recovery dialog stay null until first needed.
void CMainViewWidget::InitData()
{
    m_pTagLabel = nullptr;
    m_pNotRecognizedTip = nullptr;
    m_pRecoveryModuleMgrView = nullptr;
}

void CMainViewWidget::InitView()
{
    m_pTagLabel = new ULTagLabel(ui->widget_recovery);

    // No member keeps this label; RetranslateUi finds it by its object name and gives it its text,
    // so the two names must match.
    auto *upgradeTag = new QLabel(ui->widget_upgrade);
    upgradeTag->setObjectName("label_upgradeTag");
    upgradeTag->setFixedSize(86, 20);
    upgradeTag->setScaledContents(true);
    upgradeTag->setAlignment(Qt::AlignCenter);
    // Puts the label flush with the tile's top right corner. In a tile 300 wide the right edges
    // are 299 and 85, so x becomes 214. Worked out once, from the size the tile has at this
    // moment.
    upgradeTag->move(ui->widget_upgrade->rect().topRight() - upgradeTag->rect().topRight());

    // Both usable until the first device report says otherwise.
    ui->btn_enter->setEnabled(true);
    ui->btn_quite->setEnabled(true);
    ui->btn_startRepair->setCursor(Qt::PointingHandCursor);
    ui->btn_enter->setCursor(Qt::PointingHandCursor);
    ui->btn_quite->setCursor(Qt::PointingHandCursor);

    RetranslateUi();
}

void CMainViewWidget::InitConnect()
{
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CMainViewWidget::SlotConnectStatusChange);
    connect(ui->btn_startRepair, &QPushButton::clicked, this, &CMainViewWidget::SlotClickStartRepairBtn);
    connect(ui->btn_enter, &QPushButton::clicked, this, &CMainViewWidget::SlotClickEnterBtn);
    connect(ui->btn_quite, &QPushButton::clicked, this, &CMainViewWidget::SlotClickQuiteBtn);
    connect(ui->widget_reset, &ULStyleWidget::SignalWidgetClick, this, &CMainViewWidget::SlotClickResetWidget);
    connect(ui->widget_upgrade, &ULStyleWidget::SignalWidgetClick, this, &CMainViewWidget::SlotClickUpgradeWidget);
}

void CMainViewWidget::RetranslateUi()
{
    SetArabicLayout();
    SetTitleSizeProperty();

    ui->label_repairTitle->setText(tr("Apple System Repair"));
    ui->label_repairNote->setText(tr("Fix most of the system problems, such as crash, black screen, always "
                                     "displaying Apple logo, always in Recovery mode, etc."));
    ui->btn_startRepair->setText(tr("Start Repair"));
    ULFitButtonText(ui->btn_startRepair);
    ui->label_recoveryTitle->setText(tr("Enter/Exit Recovery Mode"));
    ui->label_recoveryNote->setText(tr("One click to enter or exit recovery mode without any operation on "
                                       "your device."));
    ui->btn_enter->setText(tr("Enter"));
    ui->btn_quite->setText(tr("Exit"));
    ULFitButtonText(ui->btn_enter);
    ULFitButtonText(ui->btn_quite);
    ui->label_resetTitle->setText(tr("Reset iDevices"));
    ui->label_resetNote->setText(tr("Get your iPhone/iPad/iPod Touch easily reset to different status as you want."));
    ui->label_upgradeTitle->setText(tr("IOS Upgrade/Downgrade"));
    ui->label_upgradeNote->setText(tr("iPhone free upgrade / downgrade to easily update your mobile phone system"));

    if (m_pTagLabel)
        m_pTagLabel->SetTagText(tr("FREE"), ui->widget_recovery);
    if (auto *upgradeTag = ui->widget_upgrade->findChild<QLabel *>(QStringLiteral("label_upgradeTag")))
        upgradeTag->setText(tr("NEW"));
    if (m_pNotRecognizedTip) {
        // The box keeps the button text it was given; it follows the language with the tip.
        m_pNotRecognizedTip->SetButtonText(1, tr("OK"));
        m_pNotRecognizedTip->SetTipText(NotRecognizedTipText());
    }
}

void CMainViewWidget::SetArabicLayout()
{
    const bool arabic = IsCurrentLanguage("Arabic");
    // Content margins are physical left and right and don't follow the layout direction, so they
    // are swapped by hand: 38 left and 77 right become 77 and 38.
    if (arabic) {
        ui->horizontalLayout_8->setContentsMargins(77, 0, 38, 0);
        ui->horizontalLayout_9->setContentsMargins(77, 0, 38, 0);
    } else {
        ui->horizontalLayout_8->setContentsMargins(38, 0, 77, 0);
        ui->horizontalLayout_9->setContentsMargins(38, 0, 77, 0);
    }
    const Qt::LayoutDirection direction = arabic ? Qt::RightToLeft : Qt::LeftToRight;
    for (QWidget *tile : {ui->widget_repair, ui->widget_recovery, static_cast<QWidget *>(ui->widget_reset),
                          static_cast<QWidget *>(ui->widget_upgrade)})
        tile->setLayoutDirection(direction);
}

void CMainViewWidget::SetTitleSizeProperty()
{
    // German titles are long: the style sheet sets them smaller.
    const bool german = IsCurrentLanguage("German");
    for (QLabel *title : {ui->label_repairTitle, ui->label_recoveryTitle}) {
        // Set to false as well, so that leaving German brings back the normal size.
        title->setProperty("changeSize", german);
        Repolish(title);
    }
}

// A normally connected device can only enter recovery, one in recovery can only exit. With no
// device both buttons stay usable, so that a click can bring up the tip. A mode not listed keeps
// the previous state.
void CMainViewWidget::SlotConnectStatusChange()
{
    switch (CMobileEventMgr::GetInstance()->GetConnectMode()) {
    case DeviceConnect_None:
    case DeviceConnect_DFU:
        ui->btn_enter->setEnabled(true);
        ui->btn_quite->setEnabled(true);
        break;
    case DeviceConnect_Normal:
        ui->btn_enter->setEnabled(true);
        ui->btn_quite->setEnabled(false);
        break;
    case DeviceConnect_Recovery:
        ui->btn_enter->setEnabled(false);
        ui->btn_quite->setEnabled(true);
        break;
    default:
        break;
    }
}

void CMainViewWidget::SlotClickStartRepairBtn()
{
    emit SignalStartRepair();
    SendHomeEvent(Event_HomeRepair);
}

void CMainViewWidget::SlotClickResetWidget()
{
    emit SignalStartReset();
    SendHomeEvent(Event_HomeReset);
}

void CMainViewWidget::SlotClickUpgradeWidget()
{
    emit SignalStartUpgrade();
    SendHomeEvent(Event_HomeUpgradeDowngrade);
}

void CMainViewWidget::SlotClickEnterBtn()
{
    // Asked afresh at the click, not inferred from the button state. Anything but no connection,
    // DFU included, opens the dialog.
    if (CMobileEventMgr::GetInstance()->GetConnectMode() != DeviceConnect_None)
        ShowRecoveryModule(RecoveryModuleView_Enter);
    else
        ShowNotRecognizedTip();
}

void CMainViewWidget::SlotClickQuiteBtn()
{
    if (CMobileEventMgr::GetInstance()->GetConnectMode() != DeviceConnect_None)
        ShowRecoveryModule(RecoveryModuleView_Exit);
    else
        ShowNotRecognizedTip();
}

// One dialog is created on first use and reused for both directions. Start must come before exec,
// which does not return until the dialog closes.
void CMainViewWidget::ShowRecoveryModule(ENRecoveryModuleViewType moduleType)
{
    if (!m_pRecoveryModuleMgrView)
        m_pRecoveryModuleMgrView = new CRecoveryModuleMgrView(this);
    m_pRecoveryModuleMgrView->Start(moduleType);
    m_pRecoveryModuleMgrView->exec();
}

// Place markers are matched by number, not by position: the colour %3 stands before the link text
// %2.
QString CMainViewWidget::NotRecognizedTipText() const
{
    // One pass: a translation that happens to contain "%2" stays as it is.
    return QStringLiteral("<p>%1 <a href=\"dowork\"><span style=\"color:%3;\">%2</span></a></p>")
        .arg(tr("The one-key entry/exit recovery mode function needs to use a USB cable to connect your "
                "device to the computer."),
             tr("Device connected but not recognized?"), QLatin1String(kLinkColor));
}

void CMainViewWidget::ShowNotRecognizedTip()
{
    SendHomeEvent(Event_NotConnected);
    // Connected only when the box is created; connecting at each showing would make one link click
    // open the guide several times.
    if (!m_pNotRecognizedTip) {
        m_pNotRecognizedTip = new ULMessageBox(QString(), QString(), 1, this, false);
        connect(m_pNotRecognizedTip, &ULMessageBox::SignallinkActivated, this,
                &CMainViewWidget::SlotShowNotRecognizedView);
    }
    // Height and texts are renewed before each showing, since the box outlives language changes:
    // 286 for German, 270 otherwise.
    m_pNotRecognizedTip->setFixedHeight(IsCurrentLanguage("German") ? 286 : 270);
    m_pNotRecognizedTip->SetButtonText(1, tr("OK"));
    m_pNotRecognizedTip->SetTipText(NotRecognizedTipText());
    m_pNotRecognizedTip->exec();
}

void CMainViewWidget::SlotShowNotRecognizedView(QString str)
{
    Q_UNUSED(str);
    CommonTools::OpenUrlByKey(QStringLiteral("not_connected_guide"));
    SendHomeEvent(Event_NotConnectedGuide);
}

void CMainViewWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's generated texts go first, as RetranslateUi then sets its own over them and
        // refits the buttons.
        ui->retranslateUi(this);
        RetranslateUi();
    }
}
