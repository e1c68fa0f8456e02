#pragma once
#include "FirmwareStatus.h"
#include "Common/DeviceRecords.h"
#include <QWidget>

class CFirmwareStatusImageView;
class CDownloadFirmwareGifView;
namespace Ui {
class CFImageToggleMgrView;
}

// The picture area of the firmware list page: shows the download animation while a package
// downloads and the status picture otherwise. Each view is made on first use.
class CFImageToggleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CFImageToggleMgrView(QWidget *parent = nullptr);
    ~CFImageToggleMgrView() override;

    void SetFirmwareStatus(FixModelIndex model, FirmwareStatusIndex status, QString version);

signals:
    // Fed by the list page with the panel's progress text; relayed to the download view.
    void SignalDownloadProgress(QString progress);

private:
    void ShowStatusImageView(FixModelIndex model, FirmwareStatusIndex status, QString version);
    void ShowDownloadGifView();

    Ui::CFImageToggleMgrView *ui;
    CFirmwareStatusImageView *m_pStatusImageView;
    CDownloadFirmwareGifView *m_pDownloadGifView;
};
