#include "MainView.h"
#include "MainViewControl.h"
#include "MainViewWidget.h"
#include "TransparentMaskWidget.h"
#include "ui_MainView.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "Windows/repair/RepairModuleMgrView.h"
#include "Windows/reset/ResetModuleMgrView.h"
#include "Windows/upgrade/UpgradeModuleMgrView.h"
#include "Common/AdvPushManager.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "Common/RegSettings.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "CZV_Base_Sys.h"
#include "RvSystem.h"
#include "ReviewManager.h"
#include "ZVCustomEventSendObj.h"
#include "controls/ULMessageBox.h"
#include "controls/ULLayoutDirection.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "iTunesMgr/HarpwellMgr.h"
#include "iTunesMgr/iTunesMgr.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

const char kProductName[] = "BrannochPomerest";
const char kRegistryPath[] = "HKEY_CURRENT_USER\\SOFTWARE\\Quorvia\\Mendrel";
// The framework's custom events: receivers attach under 1003 and get 1002 on a language change.
const int kCustomEventReceiverId = 1003;
const int kLanguageChangedEvent = 1002;

// Object names of the installed translators, children of the application.
const char kProgramTranslatorName[] = "ProgramTranslator";
const char kHarpwellTranslatorName[] = "HarpwellTranslator";

// Removes and deletes every translator of that name, whichever window installed it.
void RemoveTranslators(const char *name)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const QList<QTranslator *> installed = app->findChildren<QTranslator *>(QLatin1String(name),
                                                                            Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QTranslator *NewTranslator(const char *name)
{
    // The application owns it, so it can be found and replaced by name. Chinese and Japanese
    // texts come with their line breaks marked.
    auto *translator = new ZVLineBreakTranslator(QCoreApplication::instance());
    translator->setObjectName(QLatin1String(name));
    return translator;
}

template <class T>
T *TitleChild(QWidget *title, const char *name)
{
    return title ? title->findChild<T *>(QLatin1String(name)) : nullptr;
}

void RepolishWidget(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

CMainView::CMainView(QWidget *parent)
    : CMainViewBase(parent), ui(new Ui::CMainView)
{
    ui->setupUi(this);
    InitData();
    InitView();
    InitConnect();
    InitCheckItunesThread();
    InitReview();
    InitAnalytics();
    InitFirmwareDir();
    InitBridgeConnect();
    SendStartEvents();
    LoadHarpwellTranslator();
}

CMainView::~CMainView()
{
    // Only folders the program made are cleared; ".ipsw" packages and the chosen local package
    // stay; links are not followed, home, "/" and mount points are refused.
    CommonTools::ClearFirmwareFoldersAtExit();
    for (QTranslator *translator : {m_pHarpwellTranslator.data(), m_pProgramTranslator.data()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    delete ui;
}

void CMainView::InitData()
{
    m_pBtnHarpwell = nullptr;
    m_pBtnBulletor = nullptr;
    m_pModeSeparator = nullptr;
    m_pModeText = nullptr;
    m_pITunesMgr = nullptr;
    m_pCheckItunesThread = nullptr;
    m_pItunesTipBox = nullptr;
    m_bCloseWithoutAsking = false;
    m_bItunesTipPending = true;
    m_bClosingAccepted = false;
    m_eFixModel = FixModel_StandardRepair;
    m_pMainViewWidget = nullptr;
    m_pRepairModuleMgrView = nullptr;
    m_pRecoveryModuleMgrView = nullptr;
    m_pResetModuleMgrView = nullptr;
    m_pUpgradeModuleMgrView = nullptr;
    m_pHarpwellMgr = nullptr;
    CMainViewControl::GetInstance()->SetMainView(this);
}

void CMainView::InitView()
{
    InitMaskWidget();
    InitTitleBar();
    SetArabicAlignment();
    RetranslateUi();
    SlotShowMainViewWidget();
}

void CMainView::InitMaskWidget()
{
    // The mask itself belongs to the base, made hidden before the form.
    if (CTransparentMaskWidget *mask = MaskWidget())
        mask->hide();
    setWindowTitle(QLatin1String(kProductName));
    const QString icon = ZVApplicationInfo::GetSkinObject().GetImagePath() + "title/logo.svg";
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    SetButtonMaximizedHide(true);
    SetResizeable(false);
}

void CMainView::InitTitleBar()
{
    QWidget *title = GetTitleWidget();
    if (!title)
        return;
    title->setFixedHeight(40);
    title->setObjectName("pTitleWidget");
    ui->verticalLayout_title->addWidget(title);

    if (auto *label = TitleChild<QLabel>(title, "label_title"))
        label->setText(QLatin1String(kProductName));
    auto *layoutLeft = TitleChild<QHBoxLayout>(title, "title_hlayout1");
    auto *layoutRight = TitleChild<QHBoxLayout>(title, "title_hlayout2");

    m_pModeSeparator = new QLabel(title);
    m_pModeSeparator->setObjectName("label_modeSeparator");
    m_pModeSeparator->setFixedSize(1, 14);
    m_pModeSeparator->setLineWidth(1);
    m_pModeSeparator->setStyleSheet("QLabel{background-color:#9295A9;}");
    m_pModeText = new QLabel(title);
    m_pModeText->setObjectName("label_modeText");
    m_pModeText->setStyleSheet("color:#9295A9;");
    m_pModeText->setFont(ZVApplicationInfo::GetSkinObject().GetFontStyle(34));

    if (auto *logo = TitleChild<QLabel>(title, "label_logo"))
        logo->setFixedSize(24, 24);
    for (const char *name : {"btn_feedback", "btn_menu", "btn_min", "btn_close"}) {
        if (auto *button = TitleChild<QPushButton>(title, name)) {
            button->setFixedSize(24, 24);
            button->setCursor(Qt::PointingHandCursor);
        }
    }
    if (auto *line = TitleChild<QLabel>(title, "separator_line")) {
        line->setFixedSize(1, 15);
        line->setStyleSheet("border: 1px solid #C5C5D0;");
    }

    m_pBtnHarpwell = new QPushButton(title);
    m_pBtnHarpwell->setObjectName("btn_harpwell");
    m_pBtnHarpwell->setFixedSize(27, 27);
    m_pBtnHarpwell->setToolTip(tr("Fix iTunes"));
    m_pBtnHarpwell->setCursor(Qt::PointingHandCursor);
    m_pBtnHarpwell->setFocusPolicy(Qt::NoFocus);
    m_pBtnBulletor = new QPushButton(title);
    m_pBtnBulletor->setObjectName("btn_bulletor");
    m_pBtnBulletor->setFixedSize(24, 24);
    m_pBtnBulletor->setCursor(Qt::PointingHandCursor);
    m_pBtnBulletor->setToolTip(tr("Message Center"));
    m_pBtnBulletor->setFocusPolicy(Qt::NoFocus);
    m_pBtnBulletor->setProperty("read", true);

    m_pModeSeparator->hide();
    m_pModeText->hide();
    if (layoutLeft) {
        layoutLeft->setSpacing(10);
        layoutLeft->insertWidget(2, m_pModeSeparator, 1);
        layoutLeft->insertWidget(3, m_pModeText, 1);
        layoutLeft->addSpacing(2);
        layoutLeft->addWidget(m_pBtnHarpwell);
        layoutLeft->addSpacing(2);
    }
    if (layoutRight) {
        layoutRight->setSpacing(8);
        layoutRight->insertWidget(2, m_pBtnBulletor);
        layoutRight->insertSpacing(2, 13);
        layoutRight->addSpacing(-8);
    }
}

void CMainView::SetArabicAlignment()
{
    const bool arabic = ZVApplicationInfo::GetCurrentLanguage() == QLatin1String("Arabic");
    // The product name is Latin, and a label aligns plain text by the text's own direction: it
    // would sit at the far end of the name's room on the home page, where no caption takes that
    // room. Beside the program icon on every page, as the mirrored layout puts the icon.
    if (QWidget *title = GetTitleWidget()) {
        if (auto *label = TitleChild<QLabel>(title, "label_title"))
            label->setAlignment(arabic ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!m_pModeText)
        return;
    // The caption fills the bar's free room after its separator; mirrored, the separator stands
    // at its right, and a right alignment Qt mirrors would carry the text to the far end.
    if (arabic)
        m_pModeText->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    else
        m_pModeText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CMainView::RetranslateUi()
{
    ZVApplicationInfo::SetInfo(QObject::tr("Professional iOS/iPadOS/tvOS Repair Tool"));
    qApp->setProperty("CompanyIntroduction",
                      tr("Quorvia makes simple, dependable tools that repair, reset and update iPhone, "
                         "iPad, iPod touch and Apple TV, so that everyone can keep their devices "
                         "running without losing their data."));
    if (m_pBtnBulletor)
        m_pBtnBulletor->setToolTip(tr("Message Center"));
    if (m_pBtnHarpwell)
        m_pBtnHarpwell->setToolTip(tr("Fix iTunes"));
    SetModeText(m_eFixModel);
}

void CMainView::SetModeText(FixModelIndex model)
{
    if (!m_pModeText)
        return;
    switch (model) {
    case FixModel_StandardRepair:
        m_pModeText->setText(tr("Standard Mode"));
        break;
    case FixModel_AdvancedRepair:
        m_pModeText->setText(tr("Advanced Mode"));
        break;
    case FixModel_StandardReset:
        m_pModeText->setText(tr("Standard Reset"));
        break;
    case FixModel_HardReset:
        m_pModeText->setText(tr("Hard Reset"));
        break;
    case FixModel_Upgrade:
        m_pModeText->setText(tr("Upgrate iOS"));
        break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData:
        m_pModeText->setText(tr("Downgrade iOS"));
        break;
    default:
        break;
    }
}

void CMainView::SlotFixModelChange(FixModelIndex eFixModel, bool bModelHide)
{
    m_eFixModel = eFixModel;
    if (bModelHide) {
        m_pModeSeparator->hide();
        m_pModeText->hide();
        return;
    }
    m_pModeSeparator->show();
    m_pModeText->show();
    SetModeText(eFixModel);
}

void CMainView::SlotInitView()
{
    if (m_pRepairModuleMgrView) {
        m_pRepairModuleMgrView->deleteLater();
        m_pRepairModuleMgrView = nullptr;
    }
    if (m_pRecoveryModuleMgrView) {
        m_pRecoveryModuleMgrView->deleteLater();
        m_pRecoveryModuleMgrView = nullptr;
    }
    if (m_pResetModuleMgrView) {
        m_pResetModuleMgrView->deleteLater();
        m_pResetModuleMgrView = nullptr;
    }
    if (m_pUpgradeModuleMgrView) {
        m_pUpgradeModuleMgrView->deleteLater();
        m_pUpgradeModuleMgrView = nullptr;
    }
}

void CMainView::SlotShowMainViewWidget()
{
    SlotInitView();
    if (!m_pMainViewWidget) {
        m_pMainViewWidget = new CMainViewWidget(this);
        connect(m_pMainViewWidget, &CMainViewWidget::SignalStartRepair, this, &CMainView::SlotShowRepairModuleMgrView);
        connect(m_pMainViewWidget, &CMainViewWidget::SignalStartReset, this, &CMainView::SlotShowResetModuleMgrView);
        connect(m_pMainViewWidget, &CMainViewWidget::SignalStartUpgrade, this,
                &CMainView::SlotShowUpgradeModuleMgrView);
        ui->WidgetMgr->addWidget(m_pMainViewWidget);
    }
    ui->WidgetMgr->setCurrentWidget(m_pMainViewWidget);
    // The home page shows no operation.
    SlotFixModelChange(m_eFixModel, true);
}

void CMainView::ConnectRepairModule(CRepairModuleMgrView *page)
{
    connect(page, &CRepairModuleMgrView::SignalBackHome, this, &CMainView::SlotShowMainViewWidget);
    connect(page, &CRepairModuleMgrView::SignalCloseMyself, this, &CMainView::SlotCloseMe);
    connect(page, &CRepairModuleMgrView::SignalFixModelChange, this, &CMainView::SlotFixModelChange);
}

void CMainView::SlotShowRepairModuleMgrView()
{
    SlotInitView();
    CommonTools::PrintLogInfo(QStringLiteral("CMainView::SelectRepairModule"));
    if (!CheckMediaManager()) {
        // The released page may be the current one until it is deleted: go home properly.
        SlotShowMainViewWidget();
        return;
    }
    m_pRepairModuleMgrView = new CRepairModuleMgrView(this);
    ConnectRepairModule(m_pRepairModuleMgrView);
    ui->WidgetMgr->addWidget(m_pRepairModuleMgrView);
    m_pRepairModuleMgrView->StartRepairModule();
    ui->WidgetMgr->setCurrentWidget(m_pRepairModuleMgrView);
}

void CMainView::SlotShowResetModuleMgrView()
{
    SlotInitView();
    CommonTools::PrintLogInfo(QStringLiteral("CMainView::SelectResetModule"));
    if (!CheckMediaManager()) {
        SlotShowMainViewWidget();
        return;
    }
    m_pResetModuleMgrView = new CResetModuleMgrView(this);
    connect(m_pResetModuleMgrView, &CResetModuleMgrView::SignalBackHome, this, &CMainView::SlotShowMainViewWidget);
    connect(m_pResetModuleMgrView, &CResetModuleMgrView::SignalGotoAdvancedFix, this,
            &CMainView::SlotGotoAdvancedRepair);
    connect(m_pResetModuleMgrView, &CResetModuleMgrView::SignalGoSystemRepair, this,
            &CMainView::SlotShowRepairModuleMgrView);
    connect(m_pResetModuleMgrView, &CResetModuleMgrView::SignalCloseMyself, this, &CMainView::SlotCloseMe);
    connect(m_pResetModuleMgrView, &CResetModuleMgrView::SignalFixModelChange, this, &CMainView::SlotFixModelChange);
    ui->WidgetMgr->addWidget(m_pResetModuleMgrView);
    m_pResetModuleMgrView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pResetModuleMgrView);
}

void CMainView::SlotShowUpgradeModuleMgrView()
{
    SlotInitView();
    CommonTools::PrintLogInfo(QStringLiteral("CMainView::SelectUpgradeModule"));
    if (!CheckMediaManager()) {
        SlotShowMainViewWidget();
        return;
    }
    m_pUpgradeModuleMgrView = new CUpgradeModuleMgrView(this);
    connect(m_pUpgradeModuleMgrView, &CUpgradeModuleMgrView::SignalBackHome, this,
            &CMainView::SlotShowMainViewWidget);
    connect(m_pUpgradeModuleMgrView, &CUpgradeModuleMgrView::SignalCloseMyself, this, &CMainView::SlotCloseMe);
    connect(m_pUpgradeModuleMgrView, &CUpgradeModuleMgrView::SignalFixModelChange, this,
            &CMainView::SlotFixModelChange);
    ui->WidgetMgr->addWidget(m_pUpgradeModuleMgrView);
    m_pUpgradeModuleMgrView->Start();
    ui->WidgetMgr->setCurrentWidget(m_pUpgradeModuleMgrView);
}

void CMainView::SlotGotoAdvancedRepair()
{
    SlotInitView();
    m_pRepairModuleMgrView = new CRepairModuleMgrView(this);
    ConnectRepairModule(m_pRepairModuleMgrView);
    ui->WidgetMgr->addWidget(m_pRepairModuleMgrView);
    m_pRepairModuleMgrView->StartAdvancedRepair();
    ui->WidgetMgr->setCurrentWidget(m_pRepairModuleMgrView);
}

void CMainView::SlotShowRecoveryModuleMgrView()
{
    SlotInitView();
    if (!m_pRecoveryModuleMgrView) {
        m_pRecoveryModuleMgrView = new CRecoveryModuleMgrView(this);
        ui->WidgetMgr->addWidget(m_pRecoveryModuleMgrView);
    }
    ui->WidgetMgr->setCurrentWidget(m_pRecoveryModuleMgrView);
}

bool CMainView::CheckMediaManager()
{
    if (m_pITunesMgr && m_pITunesMgr->IsiTunesInstall())
        return true;
    if (CHarpwellMgr *bridge = CHarpwellMgr::GetInstance(this))
        bridge->ShowDetectingiTunesView();
    return false;
}

void CMainView::InitConnect()
{
    CAdvPushManager *push = CAdvPushManager::Instance();
    connect(push, SIGNAL(SignalAdvReadState(bool)), this, SLOT(SlotAdvReadState(bool)));
    connect(push, SIGNAL(SignalUnReadMessageOpenADV()), this, SLOT(SlotClickMessage()));
    connect(m_pBtnBulletor, SIGNAL(clicked(bool)), this, SLOT(SlotClickMessage()), Qt::QueuedConnection);
}

void CMainView::SlotAdvReadState(bool bRead)
{
    m_pBtnBulletor->setProperty("read", bRead);
    RepolishWidget(m_pBtnBulletor);
}

void CMainView::SlotClickMessage()
{
    if (!CAdvPushManager::IsEnabled())
        return;
    const QPoint corner = m_pBtnBulletor->parentWidget()
                              ? m_pBtnBulletor->parentWidget()->mapTo(this, m_pBtnBulletor->pos())
                              : m_pBtnBulletor->pos();
    const QPoint point = mapToGlobal(corner)
                         + QPoint(m_pBtnBulletor->width() / 2, m_pBtnBulletor->height() / 2);
    CAdvPushManager::Instance()->ShowMessagePopup(point, this);
}

void CMainView::InitCheckItunesThread()
{
    m_pITunesMgr = CiTunesMgr::GetInstance();
    m_pBtnBulletor->setVisible(false);
    m_pCheckItunesThread = new CheckItunesThread(this);
    connect(m_pCheckItunesThread, SIGNAL(checkedItunesIsRunning()), this, SLOT(SlotTipKillTheItunes()));
    m_pCheckItunesThread->start(QThread::InheritPriority);
    LogSystemVersion();
    CRegSettings::GetInstance()->SetPath(QLatin1String(kRegistryPath));
}

void CMainView::LogSystemVersion()
{
    CommonTools::PrintLogInfo(QStringLiteral("*** GetSystemVersion %1 ***")
                                  .arg(CZV_Base_Sys::GetOSType() + CZV_Base_Sys::GetOSVersion()));
}

void CMainView::InitReview()
{
    CReviewManager *review = CReviewManager::GetInstance();
    review->InitData();
    review->SetTitleText(QStringLiteral("Quorvia Restovane"));
    connect(review, &CReviewManager::SignalRateNow, this, [] { CommonTools::OpenReviewPage(); },
            Qt::UniqueConnection);
    // Dimmed behind the prompt as behind the program's own boxes; the registry forgets it when
    // it is destroyed.
    connect(review, &CReviewManager::SignalReviewDialogOpening, this, &CMainViewBase::RegisterDialog,
            Qt::UniqueConnection);
}

void CMainView::InitAnalytics()
{
    CGASupportManager::GetInstance()->Init();
    ZVCustomEventSendObj::GetInstance()->Attach(kCustomEventReceiverId, this);
}

void CMainView::InitFirmwareDir()
{
    ChooseFirmwareDir();
    // A download killed with the program leaves its temporary file, in whatever folder it
    // went to; only this copy of the program runs now, so none of them is still being written.
    CommonTools::RemoveDownloadLeftovers();
    CommonTools::RemoveUnpackLeftovers();
}

void CMainView::ChooseFirmwareDir()
{
    const QString defaultPath = CommonTools::GetDefaultFirmwareDownloadPath();
    if (CommonTools::GetFirmwareDownloadPath().isEmpty())
        CommonTools::SetFirmwareDownloadPath(defaultPath);
    // Relative to the working folder, as the stored path may be.
    const QString stored = CommonTools::GetFirmwareDownloadPath();
    if (QDir().exists(stored))
        return;
    if (QDir(stored).absolutePath() == QDir(defaultPath).absolutePath()) {
        CommonTools::SetFirmwareDownloadPath(defaultPath);
        return;
    }
    // The chosen folder may be on a drive that is not plugged in: the packages there are kept
    // for a later run, so the choice stays and this run uses the default.
    CommonTools::PrintLogInfo(QStringLiteral("[CMainView::InitFirmwareDir] %1 is not there; %2 is used for this run")
                                  .arg(stored, defaultPath));
    CommonTools::SetRunFirmwareDownloadPath(defaultPath);
}

void CMainView::InitBridgeConnect()
{
    m_pHarpwellMgr = CHarpwellMgr::GetInstance(this);
    CHarpwellMgr *bridge = m_pHarpwellMgr;
    connect(m_pBtnHarpwell, &QPushButton::clicked, [bridge] {
        bridge->ShowDetectingiTunesView();
        CGASupportManager::GetInstance()->SendEvent(11, 0, QString());
    });
    // The bridge outlives the window: the window is the context, so a closed window is not called.
    connect(m_pHarpwellMgr, &CHarpwellMgr::signalExitProgress, this, [this] { SlotCloseMe(); });
    connect(m_pHarpwellMgr, &CHarpwellMgr::signalRestartProgress, this, [this] { RestartApp(); });
}

void CMainView::SendStartEvents()
{
    CGASupportManager *analytics = CGASupportManager::GetInstance();
    const QLocale locale;
    analytics->SendEvent(3, 0, QLocale::languageToString(locale.language()) + "_"
                                   + QLocale::countryToString(locale.country()));
    if (CommonTools::IsFirstStart()) {
        analytics->SendEvent(0, 2, QString());
        CommonTools::SetFirstStart(false);
    }
    if (CRegSettings::GetInstance()->IsDailyActive())
        analytics->SendEvent(0, 1, QString());
    analytics->SendEvent(1, 0, QStringLiteral("Win_V9.0.0"));
    analytics->SendEvent(2, 0, CommonTools::GetSystemName());
}

void CMainView::ShowMediaManagerRepair()
{
    if (m_pHarpwellMgr)
        m_pHarpwellMgr->ShowDetectingiTunesView();
}

void CMainView::closeEvent(QCloseEvent *event)
{
    if (m_bClosingAccepted)
        return;
    if ((m_pITunesMgr && !m_pITunesMgr->GetiTunesInstallState()) || m_bCloseWithoutAsking) {
        AcceptClosing();
        return;
    }
    // Exiting ends a running restore, which can leave the device unusable until restored again.
    const bool bFixRunning = CMobileEventMgr::GetInstance()->IsFixRunning();
    ULMessageBox box(bFixRunning ? tr("A restore of your device is running. Exiting now stops it, and the device "
                                      "may then need to be restored again. Are you sure that you want to exit "
                                      "the program?")
                                 : tr("Are you sure that you want to exit the program?"),
                     QString(), 3, this, true);
    box.exec();
    box.DetachFromMainView();
    if (box.GetResult() != 1) {
        event->ignore();
        return;
    }
    // Exit is confirmed: the restore ends now, not once the review prompt is closed.
    StopRestore();
    CReviewManager *review = CReviewManager::GetInstance();
    if (review->CanDisplay())
        review->ShowReviewDialog(this);
    AcceptClosing();
}

void CMainView::StopRestore()
{
    // Asked only: it is given its grace, then killed, while the window keeps being drawn; the
    // end of the event loop waits for what is left of it.
    if (CMobileEventMgr::GetInstance()->IsFixRunning())
        CMobileEventMgr::GetInstance()->StopFix();
}

void CMainView::AcceptClosing()
{
    StopRestore();
    KillHelperProcesses();
    if (m_pCheckItunesThread)
        m_pCheckItunesThread->StopCheck(true);
    m_bClosingAccepted = true;
}

void CMainView::SlotCloseMe()
{
    m_bCloseWithoutAsking = true;
    KillHelperProcesses();
    close();
}

void CMainView::KillHelperProcesses()
{
    CommonTools::KillProcessByName(QStringLiteral("pellick.exe"));
    CommonTools::KillProcessByName(QStringLiteral("pellick2.exe"));
}

void CMainView::RestartApp()
{
    const QString folder = RvSystem::ProgramFolder();
    const QString program = folder + "/Brisolet.exe";
    // Brisolet.exe starts the program again only once this process has ended, so the new copy
    // finds the single-instance lock free.
    const QStringList arguments{QString::number(QCoreApplication::applicationPid())};
    if (!QProcess::startDetached(program, arguments, folder)) {
        CommonTools::PrintLogInfo(QStringLiteral("CMainView::RestartApp %1 did not start").arg(program));
        ULMessageBox box(tr("The program could not be restarted. Please close it and start it again."),
                         QString(), 1, this, true);
        box.exec();
        box.DetachFromMainView();
        return;
    }
    CommonTools::PrintLogInfo(QStringLiteral("CMainView::RestartApp restarting through Brisolet.exe"));
    // Only now that the restart is sure: without it a running restore must go on. exit() below
    // skips the end of the event loop, so the restore program is ended here.
    if (CMobileEventMgr::GetInstance()->IsFixRunning())
        CMobileEventMgr::GetInstance()->StopFix(true);
    // No exit question: stop the helpers and the watch, then let main's shutdown run.
    m_bCloseWithoutAsking = true;
    AcceptClosing();
    close();
    QCoreApplication::exit(0);
}

void CMainView::LoadHarpwellTranslator()
{
    const QString language = ZVApplicationInfo::GetCurrentLanguage();
    LoadProgramTranslator(language);

    const QString file = RvSystem::ProgramFolder() + "/language/qm/Harpwell_" + language + ".qm";
    RemoveTranslators(kHarpwellTranslatorName);
    m_pHarpwellTranslator = NewTranslator(kHarpwellTranslatorName);
    // A missing file leaves an empty translator: the module's texts stay in English.
    m_pHarpwellTranslator->load(file);
    QCoreApplication::installTranslator(m_pHarpwellTranslator);
    // The translation says the direction; the pictures that point follow it.
    ULApplyLanguageDirection(language);
    CommonTools::InitLanguage();
    SlotChangeLanguage();
}

void CMainView::LoadProgramTranslator(const QString &language)
{
    RemoveTranslators(kProgramTranslatorName);
    // English is the source language; a language without its file shows the English texts.
    QTranslator *translator = NewTranslator(kProgramTranslatorName);
    if (!translator->load(RvSystem::ProgramFolder() + "/Language/" + language + ".qm")) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    m_pProgramTranslator = translator;
}

void CMainView::SlotChangeLanguage()
{
    const QString language = ZVApplicationInfo::GetCurrentLanguage();
    CAdvPushManager::Instance()->SetLanguage(language);
    CReviewManager::GetInstance()->SetCurrentLanguage(language);
}

void CMainView::SlotTipKillTheItunes()
{
    if (!m_bItunesTipPending)
        return;
    m_bItunesTipPending = false;
    setWindowState(Qt::WindowActive);
    raise();
    if (!m_pItunesTipBox)
        m_pItunesTipBox = new ULMessageBox(QString(), QLatin1String(kProductName), 4, this, true);
    m_pItunesTipBox->SetTipText(tr("To work normally, Quorvia Mendrel will prevent iTunes from opening. "
                                   "If you want to open iTunes, you need to close the program."));
    m_pItunesTipBox->exec();
}

void CMainView::changeEvent(QEvent *event)
{
    CMainViewBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        RetranslateUi();
        SetArabicAlignment();
    }
}

void CMainView::customEvent(QEvent *event)
{
    if (int(event->type()) == kLanguageChangedEvent)
        LoadHarpwellTranslator();
}
