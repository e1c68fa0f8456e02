#include "FirmwareDownloadView.h"
#include "DownloadFigures.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "controls/ULMessageBox.h"
#include "controls/ULTextFit.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_FirmwareDownloadView.h"
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QUrl>

namespace {
// Analytics ids: the firmware download page and its two outcomes.
const int kGAPageFirmwareDownload = 41;
const int kGAActionDownloadSuccessful = 36;
const int kGAActionDownloadFailed = 37;

// The library's answer to TerminateDownload.
const int kTerminatedCode = 5;
const int kWriteFailedCode = 503;   // the folder or file cannot be written, or the folder went away
const int kDiskFullCode = 505;      // no room left on the drive
const int kUnnotedCode = 506;       // no download journal can be written

CFirmwareDownloadView::FreeDiskSpaceQuery &FreeDiskSpaceQueryRef()
{
    static CFirmwareDownloadView::FreeDiskSpaceQuery query;
    return query;
}

QWidget *MainViewWidget()
{
    return CMainViewControl::GetInstance()->GetMainView();
}
}

void CFirmwareDownloadView::SetFreeDiskSpaceQuery(FreeDiskSpaceQuery query)
{
    FreeDiskSpaceQueryRef() = std::move(query);
}

CFirmwareDownloadView::CFirmwareDownloadView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CFirmwareDownloadView), m_eFixModel(FixModelIndex(0)), m_bDownloadComplete(false),
      m_llFirmwareSize(0), m_bUserStop(false), m_pStopGifLabel(nullptr), m_pStopMovie(nullptr), m_bDownloading(false)
{
    ui->setupUi(this);
    RegisterFixFirmwareInfoMetaType();

    ui->btn_download->setCursor(Qt::PointingHandCursor);
    ui->btn_stop->setCursor(Qt::PointingHandCursor);

    // Laid over the progress bar while a confirmed stop waits for the library.
    m_pStopGifLabel = new QLabel(ui->widget_downloadProgress);
    m_pStopGifLabel->setObjectName(QStringLiteral("label_stopGif"));
    m_pStopGifLabel->setFixedSize(852, 8);
    m_pStopGifLabel->setScaledContents(true);
    m_pStopGifLabel->move(69, 42);
    m_pStopGifLabel->hide();
    m_pStopMovie = new QMovie(ZVApplicationInfo::GetSkinObject().GetImagePath()
                                  + QStringLiteral("FirmwareControl/stoping.gif"),
                              QByteArray(), this);
    m_pStopGifLabel->setMovie(m_pStopMovie);
    m_pStopMovie->start();

    ui->progressBar_download->setValue(0);
    ui->label_speed->clear();
    ui->label_progress->clear();
    ShowDownloadBtnPage();
    RefreshTexts();
    UpdateLanguageLayout();

    connect(ui->btn_download, &QPushButton::clicked, this, &CFirmwareDownloadView::SlotClickDownloadBtn);
    connect(ui->btn_stop, &QPushButton::clicked, this, &CFirmwareDownloadView::SlotStopDownload);
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    connect(pMgr, &CMobileEventMgr::signalDownloadFileFailure, this, &CFirmwareDownloadView::SlotDownloadFileFailure,
            Qt::UniqueConnection);
    connect(pMgr, &CMobileEventMgr::signalDownloadFileFinished, this,
            &CFirmwareDownloadView::SlotDownloadFileFinished, Qt::UniqueConnection);
    connect(pMgr, &CMobileEventMgr::signalRefreshDownloadInfo, this, &CFirmwareDownloadView::SlotRefreshDownloadInfo,
            Qt::UniqueConnection);
    connect(pMgr, &CMobileEventMgr::signalDownloadFirmWareTimeOut, this,
            &CFirmwareDownloadView::SlotDownloadFirmWareTimeOut, Qt::UniqueConnection);
}

CFirmwareDownloadView::~CFirmwareDownloadView()
{
    // Without a main window the box has no owner but this panel.
    if (m_pStopMessageBox && !m_pStopMessageBox->parent())
        m_pStopMessageBox->deleteLater();
    m_pStopGifLabel->clear();
    delete ui;
}

void CFirmwareDownloadView::SetDownloadBtnEnabled(bool bEnabled)
{
    ui->btn_download->setEnabled(bEnabled);
}

void CFirmwareDownloadView::ShowDownloadBtnPage()
{
    ResetDownloadState();
    ui->stackedWidget->setCurrentWidget(ui->widget_downloadBtn);
}

void CFirmwareDownloadView::RetryDownload()
{
    ResetDownloadState();
    ShowDownloadProgressPage();
    QPointer<CFirmwareDownloadView> guard(this);
    if (!StartDownload() && guard) {
        // The page switched before the space test: with nothing running, the panel and the
        // list page go back to the choice so the user can free space or change the folder.
        ShowDownloadBtnPage();
        emit SignalStopDownload();
    }
}

void CFirmwareDownloadView::SlotFirmwareVersionChange(FixModelIndex eModel, QString version, DeviceInfo deviceInfo,
                                                      bool bDownloadComplete, QString strCompleteFirmwareFile)
{
    m_eFixModel = eModel;
    m_strVersion = version;
    m_deviceInfo = deviceInfo;
    m_bDownloadComplete = bDownloadComplete;
    m_strCompleteFirmwareFile = strCompleteFirmwareFile;
    RefreshTexts();
}

void CFirmwareDownloadView::SlotClickDownloadBtn()
{
    m_strDownloadUrl.clear();
    for (const FirmwareInfo &info : qAsConst(m_deviceInfo.vecFirmwareInfo)) {
        if (info.strVersion == m_strVersion) {
            m_strDownloadUrl = info.strUrl;
            m_strMd5 = info.strMd5;
            m_llFirmwareSize = info.llSize;
            break;
        }
    }
    m_strRecordVersion = m_strVersion;
    m_strDeviceModel = m_deviceInfo.strDeviceModel;

    if (m_bDownloadComplete) {
        UseCompleteFirmware();
        SetStartGA();
    } else if (!m_strDownloadUrl.isEmpty()) {
        StartDownload();
    }
}

void CFirmwareDownloadView::UseCompleteFirmware()
{
    const int mode = CMobileEventMgr::GetInstance()->GetConnectMode();
    if (mode == DeviceConnect_Recovery || mode == DeviceConnect_DFU)
        EmitDownloadFinished(m_strCompleteFirmwareFile);
    else
        emit SignalShowEnterRecoveryModelGuideView(MakeFixFirmwareInfo(m_strCompleteFirmwareFile));
}

STFixFirmwareInfo CFirmwareDownloadView::MakeFixFirmwareInfo(const QString &strPath) const
{
    STFixFirmwareInfo info;
    info.eFixModel = FixModelIndex(0);
    info.strFirmwarePath = strPath;
    info.strMd5 = m_strMd5;
    info.strVersion = m_strRecordVersion;
    info.strDeviceModel = m_strDeviceModel;
    info.strLocalFirmwareDir.clear();
    info.bLocalFirmware = false;
    info.bBeta = STFixFirmwareInfo::IsBetaVersion(m_strRecordVersion);
    info.bDownloadComplete = m_bDownloadComplete;
    return info;
}

void CFirmwareDownloadView::EmitDownloadFinished(const QString &strPath)
{
    emit SignalDownloadFinished(MakeFixFirmwareInfo(strPath));
}

void CFirmwareDownloadView::SetStartGA()
{
    int page = -1;
    switch (m_eFixModel) {
    case FixModel_StandardRepair:
        page = 20;      // SM_Start
        break;
    case FixModel_AdvancedRepair:
        page = 23;      // AM_Start
        break;
    case FixModel_HardReset:
        page = 36;      // HR_Start
        break;
    case FixModel_Upgrade:
        page = 26;      // Upgrate_Start
        break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData:
        page = 29;      // Downgrade_Start
        break;
    default:
        break;
    }
    if (page >= 0)
        CGASupportManager::GetInstance()->SendEvent(page, 0, QString());
}

bool CFirmwareDownloadView::StartDownload()
{
    if (IsDiskSpaceNotEnough()) {
        ShowLocalFailure(kDiskFullCode);
        return false;
    }

    emit SignalStartDownloadFirmware();
    ShowDownloadProgressPage();
    ClearDownloadFolder();
    m_bDownloading = true;
    CMobileEventMgr::GetInstance()->DownloadFirmWare(m_strDownloadUrl, CommonTools::GetFirmwareDownloadFolder());
    CommonTools::PrintLogInfo(
        QStringLiteral("[CFirmwareDownloadView::StartDownload] Url = %1, Md5 = %2").arg(m_strDownloadUrl, m_strMd5));
    return true;
}

bool CFirmwareDownloadView::IsDiskSpaceNotEnough()
{
    const QString fileName = QFileInfo(QUrl(m_strDownloadUrl).path(QUrl::FullyDecoded)).fileName();
    // Where the download would put it. Only a package file counts as already there, not the
    // folder an empty name points at.
    if (!fileName.isEmpty() && QFileInfo(CommonTools::GetFirmwareDownloadFolder() + fileName).isFile())
        return false;

    const FreeDiskSpaceQuery &query = FreeDiskSpaceQueryRef();
    const quint64 freeSpace = query ? query() : CommonTools::GetFreeDiskSpace();
    CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareDownloadView::IsDiskSpaceNotEnough] FreeDiskSpace = %1, "
                                             "FirmwareSize = %2")
                                  .arg(freeSpace)
                                  .arg(m_llFirmwareSize));
    // Room for the package and its unpacked copy; halved rather than doubled, so that no size
    // overflows the comparison.
    return m_llFirmwareSize > 0 && quint64(m_llFirmwareSize) > freeSpace / 2;
}

void CFirmwareDownloadView::ClearDownloadFolder()
{
    // The folder the download writes into: what a stopped download left there goes too.
    const QString folder = CommonTools::GetFirmwareDownloadFolder();
    CommonTools::ClearFirmwareFolder(folder);
    // A folder the clean-up emptied and removed is made again, marked: the download would make it
    // without the mark, and no later clean-up would touch it.
    CommonTools::MakeFirmwareDir(folder);
}

void CFirmwareDownloadView::SlotRefreshDownloadInfo(double nDownloadProgress, QString qsDownloadSpeed,
                                                    qlonglong llDownloadedFileSize, qlonglong llTotalFileSize)
{
    // The last report before completion must not fill the bar: the file is not yet handed on.
    if (nDownloadProgress != double(ui->progressBar_download->value()) && nDownloadProgress != 100.0)
        ui->progressBar_download->setValue(int(nDownloadProgress));

    m_llReportedSize = llDownloadedFileSize;
    m_llReportedTotal = llTotalFileSize;
    m_strSpeed = qsDownloadSpeed;
    ShowFigures();

    emit SignalDownloadProgress(QString::number(nDownloadProgress, 'f', 2));
}

void CFirmwareDownloadView::SlotStopDownload()
{
    ui->btn_stop->setEnabled(false);
    if (!m_pStopMessageBox)
        m_pStopMessageBox = new ULMessageBox(QString(), QString(), 3, MainViewWidget(), true);
    m_pStopMessageBox->SetTipText(tr("Are you sure you want to stop downloading the firmware package?"));
    m_pStopMessageBox->SetButtonText(1, tr("Stop"));
    m_pStopMessageBox->SetButtonText(2, tr("Cancel"));

    QPointer<CFirmwareDownloadView> guard(this);
    QPointer<ULMessageBox> box = m_pStopMessageBox;
    box->exec();
    if (!guard)
        return;
    const int result = box ? box->GetResult() : 0;

    // A download that ended while the question was open has nothing left to stop; entering
    // the stopping state then would wait for an answer that never comes.
    if (result == 1 && m_bDownloading) {
        m_pStopGifLabel->show();
        RequestStopDownload();
        RefreshTexts();
        CommonTools::PrintLogInfo(QStringLiteral("[CFirmwareDownloadView::SlotStopDownload] User StopDownload"));
        return;
    }
    ui->btn_stop->setEnabled(true);
}

void CFirmwareDownloadView::RequestStopDownload()
{
    m_bUserStop = true;
    CMobileEventMgr::GetInstance()->TerminateDownload();
}

void CFirmwareDownloadView::EndUserStop()
{
    m_pStopGifLabel->hide();
    m_bUserStop = false;
    emit SignalStopDownload();
}

void CFirmwareDownloadView::SlotDownloadFileFinished(QString qsFilePath)
{
    m_bDownloading = false;
    CGASupportManager::GetInstance()->SendEvent(kGAPageFirmwareDownload, kGAActionDownloadSuccessful, QString());
    if (m_bUserStop) {
        // The download won the race against the stop: the user still asked to stop, so the
        // package stays on disk and the page goes back to the choice.
        EndUserStop();
        return;
    }
    EmitDownloadFinished(qsFilePath);
}

void CFirmwareDownloadView::SlotDownloadFileFailure(int nErrorCode)
{
    CommonTools::PrintLogInfo(
        QStringLiteral("[FirmwareDownloadProcessView::slotDownloadFileFailure] Download Firmware Failed! Error = %1")
            .arg(nErrorCode));
    m_bDownloading = false;
    if (nErrorCode == kTerminatedCode) {
        if (m_bUserStop)
            EndUserStop();
        return;
    }
    if (m_bUserStop) {
        // The download ended on its own before the stop took effect; the stop is over.
        m_pStopGifLabel->hide();
        m_bUserStop = false;
    }
    CGASupportManager::GetInstance()->SendEvent(kGAPageFirmwareDownload, kGAActionDownloadFailed, QString());
    // The network is not to blame for a folder or a disk: say what is, and go back to the
    // choice, where another folder can be picked.
    if (nErrorCode == kWriteFailedCode || nErrorCode == kDiskFullCode || nErrorCode == kUnnotedCode) {
        ShowLocalFailure(nErrorCode);
        emit SignalStopDownload();
        return;
    }
    emit SignalDownloadFailed(m_strDownloadUrl);
}

void CFirmwareDownloadView::ShowLocalFailure(int nErrorCode)
{
    QString text;
    if (nErrorCode == kDiskFullCode) {
        text = tr("Insufficient storage space. Please clear the disk you've chosen to download the firmware "
                  "or change the download path and try again.");
    } else if (nErrorCode == kUnnotedCode) {
        // The folder is fine: what cannot be written is the note that lets a later start clean up.
        const QStringList journals = CommonTools::GetDownloadJournals();
        text = tr("The download cannot be noted: neither %1 nor %2 can be written, and the program notes every "
                  "firmware download there so that an unfinished one can be cleaned up later. Please make one of "
                  "them writable and try again.")
                   .arg(QDir::toNativeSeparators(journals.value(0)), QDir::toNativeSeparators(journals.value(1)));
    } else {
        text = tr("The firmware cannot be saved in the folder you've chosen. Please check that the folder still exists "
                  "and can be written, or change the download path and try again.");
    }
    ULMessageBox box(text, QString(), 1, MainViewWidget(), false);
    box.exec();
    box.DetachFromMainView();
}

void CFirmwareDownloadView::SlotDownloadFirmWareTimeOut()
{
}

void CFirmwareDownloadView::ResetDownloadState()
{
    ui->progressBar_download->setValue(0);
    ui->label_progress->clear();
    ui->label_speed->clear();
    ui->btn_stop->setEnabled(true);
    m_bDownloadComplete = false;
    m_bUserStop = false;
    // A stop that never got its answer must not show over the next download.
    m_pStopGifLabel->hide();
    RefreshTexts();
}

void CFirmwareDownloadView::ShowDownloadProgressPage()
{
    ui->stackedWidget->setCurrentWidget(ui->widget_downloadProgress);
}

void CFirmwareDownloadView::RefreshTexts()
{
    if (m_bDownloadComplete) {
        switch (m_eFixModel) {
        case FixModel_StandardRepair:
            ui->btn_download->setText(tr("Start Standard Repair"));
            break;
        case FixModel_AdvancedRepair:
            ui->btn_download->setText(tr("Start Advanced Repair"));
            break;
        case FixModel_HardReset:
            ui->btn_download->setText(tr("Start Hard Reset"));
            break;
        case FixModel_Upgrade:
            ui->btn_download->setText(tr("Start Upgrate iOS"));
            break;
        case FixModel_DowngradeRetainData:
        case FixModel_DowngradeDeleteData:
            ui->btn_download->setText(tr("Start Downgrade iOS"));
            break;
        default:
            break;
        }
    } else {
        ui->btn_download->setText(tr("Download"));
    }

    ShowFigures();
    ui->label_downloadNote->setText(m_bUserStop ? tr("Stopping downloading firmware...")
                                                : tr("Downloading firmware, please wait..."));

    const QString language = ZVApplicationInfo::GetCurrentLanguage();
    const bool bLongTexts = language == QLatin1String("Spanish") || language == QLatin1String("French")
                            || language == QLatin1String("German") || language == QLatin1String("Indonesian");
    ui->btn_download->setFixedSize(bLongTexts ? 260 : 220, 48);
    // The operation names run longer than "Download" in most languages.
    ULFitButtonText(ui->btn_download);
}

void CFirmwareDownloadView::ShowFigures()
{
    ui->label_speed->setText(m_strSpeed.isEmpty() ? QString() : DownloadFigures::Speed(m_strSpeed));
    ui->label_progress->setText(m_llReportedTotal < 0 ? QString()
                                                      : DownloadFigures::Sizes(m_llReportedSize, m_llReportedTotal));
}

void CFirmwareDownloadView::UpdateLanguageLayout()
{
    if (ZVApplicationInfo::GetCurrentLanguage() == QLatin1String("Arabic")) {
        m_pStopGifLabel->move(99, 42);
        ui->horizontalLayout_5->setContentsMargins(99, 0, 91, 0);
    } else {
        m_pStopGifLabel->move(69, 42);
        ui->horizontalLayout_5->setContentsMargins(69, 0, 121, 0);
    }
}

void CFirmwareDownloadView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        RefreshTexts();
        UpdateLanguageLayout();
    }
}
