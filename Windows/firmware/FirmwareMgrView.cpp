#include "FirmwareMgrView.h"
#include "FImageToggleMgrView.h"
#include "FirmwareDownloadView.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULComboList.h"
#include "controls/ULLayoutDirection.h"
#include "controls/ULStyleWidget.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_FirmwareMgrView.h"
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {
// Analytics page ids.
const int kGAPageDeviceModel = 5;
const int kGAPageSystemVersion = 6;
const int kGAPageFirmwareNo = 38;
const int kGAPageFirmwareLocal = 39;
const int kGAPageBrowserDownload = 42;

const int kPathTextWidth = 400;
// Room above and below the page's title, as the form gives it; a notice takes some of it.
const int kTitleTopMargin = 36;
const int kTitleGap = 28;
const int kNoticeTitleGap = 8;
const char kNotAvailable[] = "N/A";
const char kVersionPrefix[] = "iOS ";

// An entry of the version box without the direction isolates a right-to-left box puts around it.
QString PlainVersionEntry(QString entry)
{
    return entry.remove(QChar(0x2066)).remove(QChar(0x2069));
}

// Marks the entries that are not versions, whatever language their text is in: the one shown
// while the list is pending and the one that says no firmware fits. Set as the entry is made, so
// the text-change handler already sees it.
const int kEntryKindRole = Qt::UserRole;
enum EntryKind { Entry_Version = 0, Entry_Placeholder = 1, Entry_NoFirmware = 2 };

EntryKind KindOf(const QComboBox *combo, int index)
{
    return index < 0 ? Entry_Version : EntryKind(combo->itemData(index, kEntryKindRole).toInt());
}

CFirmwareMgrView::OpenFileQuery &OpenFileQueryRef()
{
    static CFirmwareMgrView::OpenFileQuery query;
    return query;
}

CFirmwareMgrView::FolderQuery &FolderQueryRef()
{
    static CFirmwareMgrView::FolderQuery query;
    return query;
}

int g_nListWaitTimeoutMs = CFirmwareMgrView::kListWaitTimeoutMs;

// The name the package gets in the download folder: whatever follows the address's last "/".
// Names that would point at the folder itself, its parent or elsewhere are refused.
QString PackageFileName(const QString &strUrl)
{
    const QString name = strUrl.mid(strUrl.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
}

// Only web addresses go to the browser: a list entry may carry any text.
bool IsWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

// True when `path` names an entry inside `folder` (both resolved, links followed).
bool LiesInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

// The model as analytics names it: "N/A" in every language.
QString ShownModel(const DeviceInfo &info)
{
    return info.strDeviceModel.isEmpty() ? QString::fromLatin1(kNotAvailable) : info.strDeviceModel;
}

// The model as the page shows it.
QString ShownModelText(const DeviceInfo &info)
{
    return info.strDeviceModel.isEmpty() ? CFirmwareMgrView::tr("N/A") : info.strDeviceModel;
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
}

void CFirmwareMgrView::SetOpenFileQuery(OpenFileQuery query)
{
    OpenFileQueryRef() = std::move(query);
}

void CFirmwareMgrView::SetFolderQuery(FolderQuery query)
{
    FolderQueryRef() = std::move(query);
}

void CFirmwareMgrView::SetListWaitTimeout(int nMs)
{
    g_nListWaitTimeoutMs = nMs;
}

int CFirmwareMgrView::GetListWaitTimeout()
{
    return g_nListWaitTimeoutMs;
}

CFirmwareMgrView::CFirmwareMgrView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CFirmwareMgrView), m_pImageToggleView(nullptr), m_pDownloadView(nullptr),
      m_eFixModel(FixModelIndex(0)), m_eFirmwareStatus(FirmwareStatus_NotDownloaded), m_bListReady(false),
      m_bDownloading(false), m_bHasFirmware(true), m_pListWaitTimer(nullptr)
{
    m_deviceInfo = DeviceInfo();
    m_betaDeviceInfo = DeviceInfo();
    m_strCompleteFirmwareFile.clear();
    m_strCurrentVersion.clear();
    ui->setupUi(this);
    InitData();
    InitView();
    InitConnect();
}

CFirmwareMgrView::~CFirmwareMgrView()
{
    // A package reader still at work posts to this page: let it end first.
    for (QThread *reader : findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly))
        reader->wait();
    delete ui;
}

void CFirmwareMgrView::InitData()
{
    qRegisterMetaType<FirmwareInfo>("FirmwareInfo");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    m_pImageToggleView = nullptr;
    m_eFixModel = FixModelIndex(0);
    m_eFirmwareStatus = FirmwareStatus_NotDownloaded;
    m_bListReady = false;
    m_bDownloading = false;
    m_bHasFirmware = true;

    m_pListWaitTimer = new QTimer(this);
    m_pListWaitTimer->setSingleShot(true);
}

void CFirmwareMgrView::InitView()
{
    ui->btn_selectPath->setCursor(Qt::PointingHandCursor);
    // A refusal or the reason for an empty list can take more than one line.
    ui->label_title->setWordWrap(true);
    ui->widget_nativeSystem->hide();
    // The model name, the device's version and the chosen folder come from outside: never markup.
    for (QLabel *label : {ui->label_deviceName, ui->label_nativeSystemStr, ui->label_downloadPathStr})
        label->setTextFormat(Qt::PlainText);
    // The device's system ("iOS17.0.3") is never squeezed by the spacer beside it.
    ui->label_nativeSystemStr->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ui->horizontalSpacer_nativeSystem->changeSize(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    ULUseStyledList(ui->comboBox_FirmwareVersion);

    ShowDownloadView();
    SetVersionComboEnabled(false);
    UpdateTexts();
}

void CFirmwareMgrView::InitConnect()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    connect(pMgr, &CMobileEventMgr::signalGetFirmwareInfoOver, this, &CFirmwareMgrView::SlotGetFirmwareInfoOver);
    connect(pMgr, &CMobileEventMgr::signalGetBetaFirmwareInfoOver, this,
            &CFirmwareMgrView::SlotGetBetaFirmwareInfoOver);
    connect(ui->widget_downloadPath, &ULStyleWidget::SignalWidgetClick, this, &CFirmwareMgrView::SlotClickSelectPathBtn);
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CFirmwareMgrView::SignalBackHome);
    connect(ui->label_note, &QLabel::linkActivated, this, &CFirmwareMgrView::SlotLinkActivated);
    connect(ui->btn_selectPath, &QPushButton::clicked, this, &CFirmwareMgrView::SlotClickSelectPathBtn);
    connect(ui->comboBox_FirmwareVersion, &QComboBox::currentTextChanged, this,
            &CFirmwareMgrView::SlotIosCurrentTextChanged);
    connect(m_pListWaitTimer, &QTimer::timeout, this, &CFirmwareMgrView::SlotListWaitTimeOut);
}

void CFirmwareMgrView::Start(FixModelIndex eModel)
{
    m_eFixModel = eModel;
    ResetView();
    ShowFirmwareStatus(eModel, FirmwareStatus_Fetching, QString());
    RequestFirmwareList();
}

void CFirmwareMgrView::FitDeviceName()
{
    // One line while the model name fits its box; a longer one takes two lines, for which the
    // box gives up most of its upper and lower margin.
    QLabel *label = ui->label_deviceName;
    QLayout *layout = ui->widget_deviceName->layout();
    const QMargins margins = layout->contentsMargins();
    const int room = ui->widget_deviceName->maximumWidth() - margins.left() - margins.right();
    label->ensurePolished();
    label->setWordWrap(false);
    const bool wrap = label->sizeHint().width() > room;
    label->setWordWrap(wrap);
    label->setMinimumWidth(wrap ? room : 30);
    layout->setContentsMargins(margins.left(), wrap ? 3 : 11, margins.right(), wrap ? 3 : 11);
}

void CFirmwareMgrView::ResetView()
{
    m_bDownloading = false;
    m_bHasFirmware = true;
    m_nRestoreRefusal = RestoreRefusal_None;
    m_nPickedRefusal = RestoreRefusal_None;
    m_nListProblem = FirmwareListProblem_None;
    m_bListCame = false;
    m_strListModel.clear();
    // A package still being read belongs to the run before.
    ++m_nPackageRead;
    SetPackageReading(false);
    SetViewEnabled(false);
    SetVersionComboEnabled(false);
    ShowDownloadView();
    ui->label_deviceName->clear();
    ui->label_nativeSystemStr->clear();
    ui->comboBox_FirmwareVersion->clear();

    const bool bShowNativeSystem = m_eFixModel == FixModel_Upgrade || m_eFixModel == FixModel_DowngradeRetainData
                                   || m_eFixModel == FixModel_DowngradeDeleteData;
    ui->label_nativeSystem->setVisible(bShowNativeSystem);
    ui->widget_nativeSystem->setVisible(bShowNativeSystem);
    ui->widget_deviceName->setFixedSize(bShowNativeSystem ? 230 : 476, 44);
    UpdateTexts();
}

void CFirmwareMgrView::SetViewEnabled(bool on)
{
    m_bListReady = on;
    // Leaving and picking a package by hand need no list: a catalogue that keeps the list
    // waiting must not keep the person waiting. A package picked by hand would fail the same
    // way on a model the restore tools lack.
    ui->widget_note->setEnabled(m_nRestoreRefusal != RestoreRefusal_DeviceUnknown);
    ui->widget_downloadPath->setEnabled(on);
    ui->widget_bottom->SetBackBtnEnabled(true);
    if (m_pDownloadView)
        m_pDownloadView->SetDownloadBtnEnabled(on && m_nRestoreRefusal == RestoreRefusal_None);
}

void CFirmwareMgrView::SetVersionComboEnabled(bool on)
{
    ui->comboBox_FirmwareVersion->setEnabled(on);
    ui->comboBox_FirmwareVersion->setProperty("showDownArrow", on);
    Repolish(ui->comboBox_FirmwareVersion);
}

void CFirmwareMgrView::ShowFirmwareStatus(FixModelIndex eModel, FirmwareStatusIndex eStatus, QString version)
{
    if (!m_pImageToggleView) {
        m_pImageToggleView = new CFImageToggleMgrView(this);
        connect(this, &CFirmwareMgrView::SignalDownloadProgress, m_pImageToggleView,
                &CFImageToggleMgrView::SignalDownloadProgress);
        ui->stackedWidget_image->addWidget(m_pImageToggleView);
    }
    m_pImageToggleView->SetFirmwareStatus(eModel, eStatus, version);
    ui->stackedWidget_image->setCurrentWidget(m_pImageToggleView);
}

void CFirmwareMgrView::ShowDownloadView()
{
    if (!m_pDownloadView) {
        m_pDownloadView = new CFirmwareDownloadView(this);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalStartDownloadFirmware, this,
                &CFirmwareMgrView::SlotShowDownloadGifView);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalDownloadProgress, this,
                &CFirmwareMgrView::SignalDownloadProgress);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalDownloadFailed, this,
                &CFirmwareMgrView::SignalDownloadFailed);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalDownloadFinished, this,
                &CFirmwareMgrView::SignalDownloadFinished);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalShowEnterRecoveryModelGuideView, this,
                &CFirmwareMgrView::SignalShowEnterRecoveryModelGuideView);
        connect(m_pDownloadView, &CFirmwareDownloadView::SignalStopDownload, this,
                &CFirmwareMgrView::SlotBackOneselfView);
        connect(this, &CFirmwareMgrView::SignalCurrentFirmwareVersionChange, m_pDownloadView,
                &CFirmwareDownloadView::SlotFirmwareVersionChange);
        ui->stackedWidget_function->addWidget(m_pDownloadView);
    }
    m_pDownloadView->ShowDownloadBtnPage();
    ui->stackedWidget_function->setCurrentWidget(m_pDownloadView);
}

void CFirmwareMgrView::UpdateTexts()
{
    bool bNotice = false;
    if (m_bDownloading) {
        ui->label_title->setText(tr("It may take a long time to download the firmware package, please be patient"));
    } else {
        switch (m_eFixModel) {
        case FixModel_StandardRepair:
        case FixModel_AdvancedRepair:
            ui->label_title->setText(tr("Before starting the repair, you need to download or import the firmware"));
            break;
        case FixModel_HardReset:
            ui->label_title->setText(tr("Before starting the reset, you need to download or import the firmware"));
            break;
        case FixModel_Upgrade:
            ui->label_title->setText(m_bHasFirmware
                                         ? tr("Before starting the Upgrate, you need to download or import the firmware")
                                         : tr("Your current device cannot be upgraded, it is already the highest "
                                              "version officially supported by Apple"));
            break;
        case FixModel_DowngradeRetainData:
        case FixModel_DowngradeDeleteData:
            ui->label_title->setText(m_bHasFirmware
                                         ? tr("Before starting the Downgrade, you need to download or import the "
                                              "firmware")
                                         : tr("Your current device cannot be downgraded, it is already the minimum "
                                              "version officially supported by Apple"));
            break;
        default:
            break;
        }
        if (m_nListProblem == FirmwareListProblem_NoCatalogue)
            ui->label_title->setText(tr("No firmware catalogue is set, so no firmware can be listed. Set one in "
                                        "RestovaneConfig.ini or select a firmware package manually."));
        else if (m_nListProblem == FirmwareListProblem_NotReached)
            ui->label_title->setText(tr("The firmware catalogue could not be reached. Check the internet connection "
                                        "and try again, or select a firmware package manually."));
        else if (m_nListProblem == FirmwareListProblem_Unusable)
            ui->label_title->setText(tr("The firmware catalogue answered, but its answer could not be used. "
                                        "Select a firmware package manually."));
        else if (m_nListProblem == FirmwareListProblem_NoneSigned)
            ui->label_title->setText(tr("The firmware catalogue lists no signed firmware for this device model, and "
                                        "only signed firmware can be restored."));
        const QString strRefusal = m_nRestoreRefusal != RestoreRefusal_None ? RefusalText(m_nRestoreRefusal, false)
                                                                              : RefusalText(m_nPickedRefusal, true);
        if (!strRefusal.isEmpty())
            ui->label_title->setText(strRefusal);
        bNotice = m_nListProblem != FirmwareListProblem_None || !strRefusal.isEmpty();
    }
    ShowTitleAsNotice(bNotice);

    if (m_bListReady) {
        ui->label_deviceName->setText(ShownModelText(m_deviceInfo));
    } else {
        ui->label_deviceName->setText(tr("Getting..."));
        ShowPlaceholderEntry();
    }
    FitDeviceName();

    ui->label_deviceModel->setText(tr("Device model:"));
    ui->label_nativeSystem->setText(tr("Native system:"));
    ui->label_firmwareVersion->setText(tr("Firmware version:"));
    ui->label_downloadPath->setText(tr("Download path:"));

    const QString strDeviceVersion = CMobileEventMgr::GetInstance()->GetDeviceProductVersion();
    ui->label_nativeSystemStr->setText(strDeviceVersion.isEmpty() ? tr("N/A")
                                                                  : QStringLiteral("iOS") + strDeviceVersion);
    QComboBox *combo = ui->comboBox_FirmwareVersion;
    for (int i = 0; i < combo->count(); ++i) {
        if (KindOf(combo, i) == Entry_NoFirmware)
            combo->setItemText(i, tr("N/A"));
    }

    ShowDownloadPath(CommonTools::GetFirmwareDownloadPath());
    UpdateNoteText(m_nRestoreRefusal != RestoreRefusal_DeviceUnknown);
    UpdateLayoutDirection();
}

void CFirmwareMgrView::ShowTitleAsNotice(bool on)
{
    // A notice may take three lines: a smaller font, and the room above and below the title.
    if (ui->label_title->property("notice").toBool() == on)
        return;
    ui->label_title->setProperty("notice", on);
    Repolish(ui->label_title);
    QMargins margins = ui->verticalLayout_7->contentsMargins();
    margins.setTop(on ? kNoticeTitleGap : kTitleTopMargin);
    ui->verticalLayout_7->setContentsMargins(margins);
    ui->verticalSpacer_title->changeSize(20, on ? kNoticeTitleGap : kTitleGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalLayout_7->invalidate();
}

QString CFirmwareMgrView::RefusalText(int nRefusal, bool bPicked) const
{
    if (nRefusal == RestoreRefusal_DeviceUnknown)
        return tr("This device is too new for the installed restore tools. It cannot be restored on this computer.");
    if (nRefusal != RestoreRefusal_FirmwareTooNew)
        return QString();
    // Each page names only what works on it: an earlier version where the box lets one be chosen.
    if (ui->comboBox_FirmwareVersion->isEnabled())
        return tr("The installed restore tools cannot restore this iOS version. "
                  "Choose an earlier version or install a newer idevicerestore.");
    if (!bPicked && (m_eFixModel == FixModel_StandardRepair || m_eFixModel == FixModel_HardReset)
        && ui->comboBox_FirmwareVersion->count() > 1)
        return tr("The installed restore tools cannot restore the newest iOS version, which this mode always "
                  "uses. Select an earlier firmware package manually, choose an earlier version in the repair's "
                  "Advanced Mode, or install a newer idevicerestore.");
    return tr("The installed restore tools cannot restore this iOS version. Select a firmware package of an "
              "earlier version manually, or install a newer idevicerestore.");
}

void CFirmwareMgrView::ShowPlaceholderEntry()
{
    // One placeholder at most: a language change while the list is pending renames it.
    QComboBox *combo = ui->comboBox_FirmwareVersion;
    for (int i = 0; i < combo->count(); ++i) {
        if (KindOf(combo, i) == Entry_Placeholder) {
            combo->setItemText(i, tr("Getting..."));
            return;
        }
    }
    combo->addItem(tr("Getting..."), int(Entry_Placeholder));
}

void CFirmwareMgrView::ShowDownloadPath(const QString &strShown)
{
    const QFontMetrics metrics(ui->label_downloadPathStr->font());
    // A path reads left to right, also in a right-to-left language.
    ui->label_downloadPathStr->setText(
        ULKeepLeftToRight(metrics.elidedText(strShown, Qt::ElideRight, kPathTextWidth), isRightToLeft()));
    ui->label_downloadPathStr->setToolTip(CommonTools::GetFirmwareDownloadPath());
}

void CFirmwareMgrView::UpdateNoteText(bool enabled)
{
    const QString strColor = enabled ? QStringLiteral("#207CFB") : QStringLiteral("#C5C6CD");
    QString strNote;
    if (m_eFixModel == FixModel_DowngradeDeleteData) {
        strNote = QStringLiteral("<p><font color=\"red\">%1</font></p>")
                      .arg(tr("Tip: Downgrade iOS will erase all your device data and settings"));
    } else if (m_eFixModel == FixModel_DowngradeRetainData) {
        strNote = QStringLiteral("<p><font color=\"red\">%1</font></p>")
                      .arg(tr("Please note that beta system users do not currently support data retention during "
                              "the downgrade process. We recommend selecting Delete Data and Downgrade."));
    } else if (m_bDownloading) {
        strNote = QStringLiteral("<p>%1 <a href=\"DownloadViaBrowser\"><span style=\"color:%3; \">%2</span></a></p>")
                      .arg(tr("Can't get the firmware?"))
                      .arg(tr("download via browser"))
                      .arg(strColor);
    } else {
        strNote = QStringLiteral("<p>%1 <a href=\"SelectFirmware\"><span style=\"color:%4; \">%2</span></a> %3</p>")
                      .arg(tr("Firmware has been downloaded to your computer?"))
                      .arg(tr("Select it"))
                      .arg(tr("manually to start the fix now"))
                      .arg(strColor);
    }
    ui->label_note->setText(strNote);
    ui->label_note->setVisible(m_eFixModel != FixModel_Upgrade);
}

void CFirmwareMgrView::UpdateLayoutDirection()
{
    if (ZVApplicationInfo::GetCurrentLanguage() == QLatin1String("Arabic")) {
        ui->widget_main->setLayoutDirection(Qt::RightToLeft);
        ui->label_downloadPathStr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        ui->widget_main->setLayoutDirection(Qt::LeftToRight);
        ui->label_downloadPathStr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The box mirrors with the page (arrow at the reading end); its versions are isolated as
    // left to right where they are added, and again here for a list made in another language.
    QComboBox *combo = ui->comboBox_FirmwareVersion;
    combo->setLayoutDirection(ui->widget_main->layoutDirection());
    const bool bRightToLeft = ui->widget_main->layoutDirection() == Qt::RightToLeft;
    // The same versions, so the choice is not made again.
    const QSignalBlocker blocker(combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString entry = PlainVersionEntry(combo->itemText(i));
        if (entry.startsWith(QLatin1String(kVersionPrefix)))
            combo->setItemText(i, ULKeepLeftToRight(entry, bRightToLeft));
    }
}

void CFirmwareMgrView::SlotShowDownloadGifView()
{
    m_eFirmwareStatus = FirmwareStatus_Downloading;
    m_bDownloading = true;
    ShowFirmwareStatus(m_eFixModel, FirmwareStatus_Downloading, QString());
    SetVersionComboEnabled(false);
    // The note stays usable: it offers the browser download now.
    ui->widget_bottom->SetBackBtnEnabled(false);
    ui->widget_downloadPath->setEnabled(false);
    UpdateTexts();
}

void CFirmwareMgrView::SlotBackOneselfView()
{
    m_bDownloading = false;
    ShowDownloadView();
    // Enabled before the list is rebuilt, so that a list without firmware keeps its action
    // button disabled.
    SetViewEnabled(true);
    FillVersionCombo();
    UpdateTexts();
}

void CFirmwareMgrView::RetryDownload()
{
    if (!m_pDownloadView)
        return;
    SlotShowDownloadGifView();
    m_pDownloadView->RetryDownload();
    ui->stackedWidget_function->setCurrentWidget(m_pDownloadView);
}

void CFirmwareMgrView::SlotLinkActivated(QString str)
{
    if (str == QLatin1String("SelectFirmware")) {
        SelectLocalFirmware();
    } else if (str == QLatin1String("DownloadViaBrowser")) {
        CGASupportManager::GetInstance()->SendEvent(kGAPageBrowserDownload, 0, QString());
        OpenDownloadUrlInBrowser();
    }
}

void CFirmwareMgrView::OpenDownloadUrlInBrowser()
{
    for (const FirmwareInfo &info : qAsConst(m_deviceInfo.vecFirmwareInfo)) {
        if (info.strVersion != m_strCurrentVersion)
            continue;
        const QUrl url(info.strUrl, QUrl::StrictMode);
        if (!IsWebAddress(url)) {
            CommonTools::PrintLogInfo(
                QStringLiteral("[CFirmwareMgrView::SlotLinkActivated] Not a web address; not opened."));
            return;
        }
        QDesktopServices::openUrl(url);
        return;
    }
}

void CFirmwareMgrView::SelectLocalFirmware()
{
    const QString strStartFolder = QDir::homePath() + QStringLiteral("/Downloads/");
    CommonTools::MakeDir(strStartFolder);

    const QString strCaption = tr("Select the firmware package to fix your iOS system");
    const QString strFilter = tr("zip Files (*.zip *.ipsw *.bmp)");
    const OpenFileQuery &query = OpenFileQueryRef();
    const QString strFile = query ? query(this, strCaption, strStartFolder, strFilter)
                                  : QFileDialog::getOpenFileName(this, strCaption, strStartFolder, strFilter);

    if (strFile.isEmpty()) {
        PrepareLocalFolder(QString());
        return;
    }
    // Read on a thread of its own, so the page stays live (and busy) whatever the package holds;
    // the answer counts only while this pick is still the current one.
    const quint64 nRead = ++m_nPackageRead;
    SetPackageReading(true);
    QThread *reader = QThread::create([this, nRead, strFile] {
        const QString strVersion = CMobileEventMgr::ReadPackageVersion(strFile);
        QMetaObject::invokeMethod(this, [this, nRead, strFile, strVersion] {
            if (nRead == m_nPackageRead)
                TakeLocalPackage(strFile, strVersion);
        }, Qt::QueuedConnection);
    });
    reader->setParent(this);
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void CFirmwareMgrView::TakeLocalPackage(const QString &strFile, const QString &strVersion)
{
    SetPackageReading(false);
    // Refused before anything else: the restore would only fail at its very end.
    m_nPickedRefusal = CMobileEventMgr::GetInstance()->GetPackageRestoreRefusal(strVersion);
    if (m_nPickedRefusal != RestoreRefusal_None) {
        CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::SelectLocalFirmware] The restore tools "
                                                 "cannot restore the chosen package."));
        UpdateTexts();
        return;
    }
    const QString strLocalFolder = PrepareLocalFolder(strFile);
    CGASupportManager::GetInstance()->SendEvent(kGAPageFirmwareLocal, 0, QString());
    CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::SlotLinkActivated] Selected Local Firmware"));

    STFixFirmwareInfo info;
    info.strFirmwarePath = strFile;
    info.strMd5.clear();
    info.strVersion.clear();
    // The model the list named, even none; before this run's list came, the list held is an
    // earlier run's (or none): the model is the one the device told.
    info.strDeviceModel = m_bListCame ? m_strListModel : ModelTheDeviceTold();
    info.bLocalFirmware = true;
    info.strLocalFirmwareDir = strLocalFolder;
    emit SignalDownloadFinished(info);
}

QString CFirmwareMgrView::PrepareLocalFolder(const QString &strFile)
{
    const QString strLocalFolder = CommonTools::GetLocalFirmwareFolder();
    if (!strFile.isEmpty())
        CommonTools::SetChosenLocalPackage(strFile);
    if (!strFile.isEmpty() && LiesInside(strFile, strLocalFolder)) {
        // The clean-up would delete the chosen package before the fix step unpacks it.
        CommonTools::PrintLogInfo(QStringLiteral(
            "[CFirmwareMgrView::SelectLocalFirmware] The package lies in the unpack folder; folder kept."));
    } else {
        CommonTools::ClearFirmwareFolder(strLocalFolder);
    }
    CommonTools::MakeFirmwareDir(strLocalFolder);
    return strLocalFolder;
}

void CFirmwareMgrView::SetPackageReading(bool on)
{
    // Busy while the package is read: nothing can be chosen meanwhile.
    ui->widget_main->setEnabled(!on);
    ui->widget_bottom->SetBackBtnEnabled(!on);
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void CFirmwareMgrView::SlotClickSelectPathBtn()
{
    const QString strCaption = tr("Select a folder to save the firmware file");
    const QString strRoot = CommonTools::GetFirmwareDownloadPath();
    const FolderQuery &query = FolderQueryRef();
    const QString strFolder = query ? query(this, strCaption, strRoot)
                                    : QFileDialog::getExistingDirectory(this, strCaption, strRoot,
                                                                        QFileDialog::ShowDirsOnly);
    if (strFolder.isEmpty())
        return;
    CommonTools::SetFirmwareDownloadPath(strFolder);
    ShowDownloadPath(strFolder);
    SlotIosCurrentTextChanged(ui->comboBox_FirmwareVersion->currentText());
}

void CFirmwareMgrView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateTexts();
    }
}

// ---- the firmware list and the version choice ---------------------------------------------

void CFirmwareMgrView::RequestFirmwareList()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    switch (pMgr->GetConnectMode()) {
    case DeviceConnect_Normal:
        pMgr->GetDeviceInfo(true);
        break;
    case DeviceConnect_Recovery:
    case DeviceConnect_DFU:
        pMgr->GetDeviceInfo(false);
        break;
    default:
        break;
    }

    m_nRestoreRefusal = pMgr->GetRestoreRefusal(QString());
    if (m_nRestoreRefusal == RestoreRefusal_DeviceUnknown) {
        CloseFirmwareRoad();
        return;
    }

    // The device-event manager may never answer (no device, no service): the wait has an end.
    m_pListWaitTimer->start(g_nListWaitTimeoutMs);
    if (m_eFixModel == FixModel_Upgrade)
        pMgr->StartGetBetaFirmWareThread();
    else
        pMgr->StartGetFirmWareThread();
}

void CFirmwareMgrView::SlotGetBetaFirmwareInfoOver(DeviceInfo deviceInfo)
{
    m_betaDeviceInfo = deviceInfo;
    CMobileEventMgr::GetInstance()->StartGetFirmWareThread();
}

void CFirmwareMgrView::SlotGetFirmwareInfoOver(DeviceInfo deviceInfo)
{
    m_pListWaitTimer->stop();
    if (m_eFixModel == FixModel_Upgrade && !m_betaDeviceInfo.vecFirmwareInfo.isEmpty()) {
        m_deviceInfo = m_betaDeviceInfo;
        m_deviceInfo.vecFirmwareInfo += deviceInfo.vecFirmwareInfo;
    } else {
        m_deviceInfo = deviceInfo;
    }
    m_nListProblem = m_deviceInfo.vecFirmwareInfo.isEmpty() ? m_deviceInfo.nListProblem : FirmwareListProblem_None;
    // No catalogue, none reached, or an answer that could not be used: no list, whatever name
    // came with it. A catalogue that lists nothing signed did answer for the model.
    m_bListCame = m_nListProblem != FirmwareListProblem_Unusable && m_nListProblem != FirmwareListProblem_NotReached
                  && m_nListProblem != FirmwareListProblem_NoCatalogue;
    m_strListModel = m_deviceInfo.strDeviceModel;
    // Analytics names the model as the list gave it.
    const QString strShownModel = ShownModel(m_deviceInfo);
    // A list that did not come (or named no model) still leaves a device that said what it is.
    if (m_deviceInfo.strDeviceModel.isEmpty())
        m_deviceInfo.strDeviceModel = ModelTheDeviceTold();
    ui->label_deviceName->setText(ShownModelText(m_deviceInfo));
    const QString strDeviceVersion = CMobileEventMgr::GetInstance()->GetDeviceProductVersion();

    if (!m_deviceInfo.vecFirmwareInfo.isEmpty()) {
        SetViewEnabled(true);
        FillVersionCombo();
    } else {
        CGASupportManager::GetInstance()->SendEvent(kGAPageFirmwareNo, 0,
                                                    strShownModel + QLatin1Char('_') + strDeviceVersion);
        ShowNoFirmware();
    }
    UpdateTexts();

    CGASupportManager::GetInstance()->SendEvent(kGAPageDeviceModel, 0, strShownModel);
    CGASupportManager::GetInstance()->SendEvent(kGAPageSystemVersion, 0, strDeviceVersion);
}

void CFirmwareMgrView::SlotListWaitTimeOut()
{
    CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::SlotListWaitTimeOut] No firmware list; "
                                             "showing an empty one."));
    // The same state as an empty answer; whatever an earlier run listed is not this device's list.
    m_betaDeviceInfo = DeviceInfo();
    SlotGetFirmwareInfoOver(DeviceInfo());
    // Shown as empty, yet no list came: a package picked now names the model the device told.
    m_bListCame = false;
}

void CFirmwareMgrView::CloseFirmwareRoad()
{
    // Refused before any list or download: the restore would only fail at its very end.
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::CloseFirmwareRoad] The restore tools do not "
                                             "know this device: %1")
                                  .arg(pMgr->GetDeviceProductType()));
    // No list brings the model's name: the page names it by what the device told.
    m_deviceInfo = DeviceInfo();
    m_deviceInfo.strDeviceModel = ModelTheDeviceTold();
    m_betaDeviceInfo = DeviceInfo();
    ShowNoFirmware();
    UpdateTexts();
}

QString CFirmwareMgrView::ModelTheDeviceTold() const
{
    // Its product type ("iPhone12,8"), which names also a model newer than any table here.
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    const QString strType = pMgr->GetDeviceModelCode();
    return strType.isEmpty() && pMgr->GetConnectMode() != DeviceConnect_None ? pMgr->GetDeviceProductCode() : strType;
}

void CFirmwareMgrView::ShowNoFirmware()
{
    // Nothing to offer for this model: the titles must not invite a download.
    m_bHasFirmware = false;
    SetViewEnabled(true);
    ui->comboBox_FirmwareVersion->clear();
    ui->comboBox_FirmwareVersion->addItem(tr("N/A"), int(Entry_NoFirmware));
    if (m_pDownloadView)
        m_pDownloadView->SetDownloadBtnEnabled(false);
    ShowFirmwareStatus(m_eFixModel, FirmwareStatus_NoFirmware, QString());
}

void CFirmwareMgrView::FillVersionCombo()
{
    ui->comboBox_FirmwareVersion->clear();

    const bool bOffersAll = m_eFixModel == FixModel_StandardRepair || m_eFixModel == FixModel_AdvancedRepair
                            || m_eFixModel == FixModel_HardReset;
    const bool bUpgrade = m_eFixModel == FixModel_Upgrade;
    const bool bDowngrade = m_eFixModel == FixModel_DowngradeRetainData
                            || m_eFixModel == FixModel_DowngradeDeleteData;
    if (!bOffersAll && !bUpgrade && !bDowngrade)
        return;

    const QString strDevice = CMobileEventMgr::GetInstance()->GetDeviceProductVersion();
    const bool bTestUpgraded = (bUpgrade || bDowngrade) && CommonTools::IsTestUpgraded();
    QStringList entries;
    for (const FirmwareInfo &info : qAsConst(m_deviceInfo.vecFirmwareInfo)) {
        const QString &strVersion = info.strVersion;
        bool bTake = bOffersAll || bTestUpgraded;
        if (!bTake && bUpgrade) {
            bTake = strVersion.contains(QLatin1String("beta")) || strVersion.contains(QLatin1String("RC"))
                    || (strVersion != strDevice && CommonTools::CompareVersion(strDevice, strVersion) < 0);
        } else if (!bTake && bDowngrade) {
            bTake = strDevice.isEmpty()
                    || (strVersion != strDevice && CommonTools::CompareVersion(strDevice, strVersion) > 0);
        }
        if (bTake)
            entries << QLatin1String(kVersionPrefix) + strVersion;
    }
    SetVersionItems(entries);
}

void CFirmwareMgrView::SetVersionItems(QStringList entries)
{
    // Standard repair and hard reset always use the first listed version.
    SetVersionComboEnabled(entries.size() > 1 && m_eFixModel != FixModel_StandardRepair
                           && m_eFixModel != FixModel_HardReset);
    if (entries.isEmpty()) {
        m_bHasFirmware = false;
        ui->comboBox_FirmwareVersion->addItem(tr("N/A"), int(Entry_NoFirmware));
        if (m_pDownloadView)
            m_pDownloadView->SetDownloadBtnEnabled(false);
        return;
    }
    m_bHasFirmware = true;
    // "iOS 17.2 beta 3 (21C5029e)" keeps its order in a right-to-left box.
    const bool bRightToLeft = ULIsRightToLeftLanguage(ZVApplicationInfo::GetCurrentLanguage());
    for (QString &entry : entries)
        entry = ULKeepLeftToRight(entry, bRightToLeft);
    ui->comboBox_FirmwareVersion->addItems(entries);
    if (m_pDownloadView)
        m_pDownloadView->SetDownloadBtnEnabled(m_nRestoreRefusal == RestoreRefusal_None);
}

void CFirmwareMgrView::SlotIosCurrentTextChanged(QString str)
{
    if (str.isEmpty())
        return;
    const int index = ui->comboBox_FirmwareVersion->currentIndex();
    if (KindOf(ui->comboBox_FirmwareVersion, index) == Entry_Placeholder)
        return;

    str = PlainVersionEntry(str);
    if (KindOf(ui->comboBox_FirmwareVersion, index) == Entry_NoFirmware) {
        m_eFirmwareStatus = FirmwareStatus_NoFirmware;
        ShowFirmwareStatus(m_eFixModel, FirmwareStatus_NoFirmware, QString());
        return;
    }

    const QString strVersion = str.remove(QLatin1String(kVersionPrefix));
    m_strCurrentVersion = strVersion;
    // A listed version chosen now: the title speaks of it, not of a package picked before.
    const bool bPickedRefusalShown = m_nPickedRefusal != RestoreRefusal_None;
    m_nPickedRefusal = RestoreRefusal_None;
    // Refused before the download, not after gigabytes of it.
    const int nRefusal = CMobileEventMgr::GetInstance()->GetRestoreRefusal(strVersion);
    if (nRefusal != m_nRestoreRefusal || bPickedRefusalShown) {
        if (nRefusal != RestoreRefusal_None && nRefusal != m_nRestoreRefusal)
            CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::SlotIosCurrentTextChanged] The restore "
                                                     "tools cannot restore iOS %1")
                                          .arg(strVersion));
        m_nRestoreRefusal = nRefusal;
        UpdateTexts();
    }
    if (m_pDownloadView && m_bListReady)
        m_pDownloadView->SetDownloadBtnEnabled(nRefusal == RestoreRefusal_None);
    if (IsFirmwareDownloadComplete(strVersion)) {
        m_eFirmwareStatus = FirmwareStatus_Complete;
        emit SignalCurrentFirmwareVersionChange(m_eFixModel, strVersion, m_deviceInfo, true,
                                                m_strCompleteFirmwareFile);
    } else {
        m_eFirmwareStatus = FirmwareStatus_NotDownloaded;
        emit SignalCurrentFirmwareVersionChange(m_eFixModel, strVersion, m_deviceInfo, false, QString());
    }
    ShowFirmwareStatus(m_eFixModel, m_eFirmwareStatus, strVersion);
}

bool CFirmwareMgrView::IsFirmwareDownloadComplete(QString version)
{
    m_strCompleteFirmwareFile.clear();

    const FirmwareInfo *pEntry = nullptr;
    for (const FirmwareInfo &info : qAsConst(m_deviceInfo.vecFirmwareInfo)) {
        if (info.strVersion == version) {
            pEntry = &info;
            break;
        }
    }
    if (!pEntry || pEntry->strUrl.isEmpty() || pEntry->llSize == 0)
        return false;

    const QString strFileName = PackageFileName(pEntry->strUrl);
    if (strFileName.isEmpty()) {
        CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareMgrView::IsFirmwareDownloadComplete] Package name "
                                                 "refused: %1")
                                      .arg(pEntry->strUrl));
        return false;
    }
    const QString strPath = CommonTools::GetFirmwareDownloadPath() + strFileName;
    if (!CommonTools::IsFileExist(strPath))
        return false;
    m_strCompleteFirmwareFile = strPath;

    QString strOrganization, strApplication;
    CommonTools::ReadRenovexSetting(strOrganization, strApplication);
    QSettings settings(strOrganization, strApplication);
    QString strKey = strPath;
    strKey.replace(QLatin1Char('/'), QLatin1Char('_'));
    const qint64 llRecorded = settings.value(strKey + QStringLiteral("/DownloadSize"), 0).toLongLong();
    if (llRecorded != pEntry->llSize)
        return false;
    // A package cut short or replaced after its download is not the package that was recorded.
    const QFileInfo file(strPath);
    return file.isFile() && file.size() == llRecorded;
}
