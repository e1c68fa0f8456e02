#pragma once
#include "FixFirmwareInfo.h"
#include "Common/DeviceRecords.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QMovie;
class ULMessageBox;
namespace Ui {
class CFirmwareDownloadView;
}

// The lower panel of the firmware list page: one button for the chosen version. It either
// downloads the package (with a progress page and a stop) or, when the package is already
// complete, hands it on at once. Every outcome leaves the panel as a signal.
class CFirmwareDownloadView : public QWidget
{
    Q_OBJECT
public:
    explicit CFirmwareDownloadView(QWidget *parent = nullptr);
    ~CFirmwareDownloadView() override;

    void SetDownloadBtnEnabled(bool bEnabled);
    void ShowDownloadBtnPage();
    // The same download again, with the address, size and checksum of the failed attempt.
    void RetryDownload();

    // Free bytes for the download root; tests replace it, an empty function restores
    // CommonTools::GetFreeDiskSpace.
    using FreeDiskSpaceQuery = std::function<quint64()>;
    static void SetFreeDiskSpaceQuery(FreeDiskSpaceQuery query);

signals:
    void SignalStartDownloadFirmware();
    void SignalDownloadProgress(QString progress);
    void SignalDownloadFinished(STFixFirmwareInfo info);
    void SignalDownloadFailed(QString downloadUrl);
    // The download the user stopped has ended; the list page returns to its choice.
    void SignalStopDownload();
    void SignalShowEnterRecoveryModelGuideView(STFixFirmwareInfo info);

public slots:
    void SlotFirmwareVersionChange(FixModelIndex eModel, QString version, DeviceInfo deviceInfo,
                                   bool bDownloadComplete, QString strCompleteFirmwareFile);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotClickDownloadBtn();
    void SlotStopDownload();
    void SlotDownloadFileFinished(QString qsFilePath);
    void SlotRefreshDownloadInfo(double nDownloadProgress, QString qsDownloadSpeed, qlonglong llDownloadedFileSize,
                                 qlonglong llTotalFileSize);
    void SlotDownloadFileFailure(int nErrorCode);
    void SlotDownloadFirmWareTimeOut();

private:
    void ResetDownloadState();
    void ShowDownloadProgressPage();
    void RefreshTexts();
    // The speed and size labels from the last report, in the language's number format.
    void ShowFigures();
    void UpdateLanguageLayout();
    bool StartDownload();
    bool IsDiskSpaceNotEnough();
    void ClearDownloadFolder();
    void RequestStopDownload();
    void EndUserStop();
    void ShowLocalFailure(int nErrorCode);
    void UseCompleteFirmware();
    STFixFirmwareInfo MakeFixFirmwareInfo(const QString &strPath) const;
    void EmitDownloadFinished(const QString &strPath);
    void SetStartGA();

    Ui::CFirmwareDownloadView *ui;
    QPointer<ULMessageBox> m_pStopMessageBox;   // made on the first stop, owned by the main window
    FixModelIndex m_eFixModel;
    QString m_strVersion;
    DeviceInfo m_deviceInfo;
    bool m_bDownloadComplete;
    QString m_strCompleteFirmwareFile;
    QString m_strDownloadUrl;
    qint64 m_llFirmwareSize;
    QString m_strMd5;
    QString m_strRecordVersion;
    QString m_strDeviceModel;
    bool m_bUserStop;
    QLabel *m_pStopGifLabel;
    QMovie *m_pStopMovie;
    QString m_strSpeed;                 // as the library wrote it
    // The last report's sizes, kept as numbers so that a language change writes them anew;
    // negative before the first report.
    qlonglong m_llReportedSize = -1;
    qlonglong m_llReportedTotal = -1;
    // A download was handed to the library and has not reported its end yet.
    bool m_bDownloading;
};
