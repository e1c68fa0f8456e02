#pragma once
#include "FixFirmwareInfo.h"
#include "Common/DeviceRecords.h"
#include <QString>
#include <QWidget>

class CDFURecoveryGuideMgrView;
class CFirmwareDownloadFailView;
class CFirmwareMgrView;
namespace Ui {
class CFirmwareModuleMgrView;
}

// The firmware step of the repair, reset and upgrade modules: the firmware list, the download
// failure page and, when a complete package waits for a device in normal mode, the guide into
// recovery mode. It answers its owner with Back or with the package to use.
class CFirmwareModuleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CFirmwareModuleMgrView(QWidget *parent = nullptr);
    ~CFirmwareModuleMgrView() override;

    // Called every time the step is shown: the list page starts over with a new list request.
    void StartFirmwareModule(FixModelIndex model);

signals:
    void SignalBack();
    void SignalDownloadFinished(STFixFirmwareInfo info);

private slots:
    void SlotShowFirmwareMgrView();
    void SlotShowFirmwareDownloadFailView(QString downloadUrl);
    void SlotShowDFURecoveryGuideMgrView(STFixFirmwareInfo fixFirmwareInfo);
    void SlotBackFirmwareMgrView();
    void SlotRetryDownload();
    void SlotBackToRecoveryGuideMgrView();
    void SlotDeviceConnect();
    void SetConnectSuccessfulGA(FixModelIndex fixModel);

private:
    Ui::CFirmwareModuleMgrView *ui;
    CFirmwareMgrView *m_pFirmwareMgrView;
    CFirmwareDownloadFailView *m_pDownloadFailView;
    CDFURecoveryGuideMgrView *m_pGuideView;
    FixModelIndex m_eFixModel;
    // The complete package kept while the guide waits for the device.
    STFixFirmwareInfo m_fixFirmwareInfo;
};
