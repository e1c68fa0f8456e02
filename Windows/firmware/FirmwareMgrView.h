#pragma once
#include "FirmwareStatus.h"
#include "FixFirmwareInfo.h"
#include "Common/DeviceRecords.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class CFImageToggleMgrView;
class CFirmwareDownloadView;
class QTimer;
namespace Ui {
class CFirmwareMgrView;
}

// The first page of the firmware step: the device, the firmware versions that fit the run, the
// download folder and the download panel. It answers with the chosen package or with Back.
class CFirmwareMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CFirmwareMgrView(QWidget *parent = nullptr);
    ~CFirmwareMgrView() override;

    // Resets the page for the run and asks for a new firmware list.
    void Start(FixModelIndex eModel);
    // The failure page's retry: the same download again.
    void RetryDownload();

    // The file and folder dialogs; tests replace them, an empty function restores QFileDialog.
    using OpenFileQuery = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                                const QString &filter)>;
    using FolderQuery = std::function<QString(QWidget *parent, const QString &caption, const QString &folder)>;
    static void SetOpenFileQuery(OpenFileQuery query);
    static void SetFolderQuery(FolderQuery query);

    // How long the page waits for the firmware list before it shows the empty list.
    static constexpr int kListWaitTimeoutMs = 60000;
    static void SetListWaitTimeout(int nMs);
    static int GetListWaitTimeout();

signals:
    void SignalBackHome();
    void SignalCurrentFirmwareVersionChange(FixModelIndex eModel, QString version, DeviceInfo deviceInfo,
                                            bool bDownloadComplete, QString strCompleteFirmwareFile);
    void SignalDownloadProgress(QString progress);
    void SignalDownloadFailed(QString downloadUrl);
    void SignalDownloadFinished(STFixFirmwareInfo info);
    void SignalShowEnterRecoveryModelGuideView(STFixFirmwareInfo info);

public slots:
    // The panel's confirmed stop, or Back on the download failure page: back to the choice.
    void SlotBackOneselfView();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotGetBetaFirmwareInfoOver(DeviceInfo deviceInfo);
    void SlotGetFirmwareInfoOver(DeviceInfo deviceInfo);
    void SlotLinkActivated(QString str);
    void SlotClickSelectPathBtn();
    void SlotIosCurrentTextChanged(QString str);
    void SlotShowDownloadGifView();
    void SlotListWaitTimeOut();

private:
    void InitData();
    void InitView();
    void InitConnect();
    void ResetView();
    void SetViewEnabled(bool on);
    void SetVersionComboEnabled(bool on);
    void ShowFirmwareStatus(FixModelIndex eModel, FirmwareStatusIndex eStatus, QString version);
    void ShowDownloadView();
    void UpdateTexts();
    // The title in the form of a notice (a refusal, the reason for an empty list), or as usual.
    void ShowTitleAsNotice(bool on);
    // The title for a RestoreRefusalIndex of the listed version, or of the package picked by hand.
    QString RefusalText(int nRefusal, bool bPicked) const;
    void UpdateNoteText(bool enabled);
    void UpdateLayoutDirection();
    void FitDeviceName();
    void ShowDownloadPath(const QString &strShown);
    void ShowPlaceholderEntry();
    void SelectLocalFirmware();
    void TakeLocalPackage(const QString &strFile, const QString &strVersion);
    QString PrepareLocalFolder(const QString &strFile);
    void SetPackageReading(bool on);
    void OpenDownloadUrlInBrowser();

    void RequestFirmwareList();
    void ShowNoFirmware();
    // The model as the connected device names it; empty without a device.
    QString ModelTheDeviceTold() const;
    void CloseFirmwareRoad();
    void FillVersionCombo();
    void SetVersionItems(QStringList entries);
    bool IsFirmwareDownloadComplete(QString version);

    Ui::CFirmwareMgrView *ui;
    CFImageToggleMgrView *m_pImageToggleView;
    CFirmwareDownloadView *m_pDownloadView;
    FixModelIndex m_eFixModel;
    DeviceInfo m_deviceInfo;
    DeviceInfo m_betaDeviceInfo;
    QString m_strCompleteFirmwareFile;
    FirmwareStatusIndex m_eFirmwareStatus;
    QString m_strCurrentVersion;
    bool m_bListReady;
    bool m_bDownloading;
    bool m_bHasFirmware;
    // RestoreRefusalIndex of the device, or of the chosen version: its road ends here.
    int m_nRestoreRefusal = RestoreRefusal_None;
    // RestoreRefusalIndex of the package last picked by hand, shown until the choice changes.
    int m_nPickedRefusal = RestoreRefusal_None;
    // This run's list has come, and the model name it gave (empty when it named none).
    bool m_bListCame = false;
    QString m_strListModel;
    // FirmwareListProblemIndex of the list shown: why it is empty.
    int m_nListProblem = FirmwareListProblem_None;
    // Counts the packages picked by hand; a reader's answer for an older count is dropped.
    quint64 m_nPackageRead = 0;
    // Runs while the page waits for the normal list of the current run.
    QTimer *m_pListWaitTimer;
};
