#pragma once
#include "FirmwareStatus.h"
#include "Common/DeviceRecords.h"
#include <QWidget>

class QMovie;
namespace Ui {
class CFirmwareStatusImageView;
}

// The picture and sentence of the firmware step: the search animation while the list is
// fetched, otherwise a style-sheet picture chosen by fix model and status.
class CFirmwareStatusImageView : public QWidget
{
    Q_OBJECT
public:
    explicit CFirmwareStatusImageView(QWidget *parent = nullptr);
    ~CFirmwareStatusImageView() override;

    void SetFirmwareStatus(FixModelIndex model, FirmwareStatusIndex status, QString version);

protected:
    void changeEvent(QEvent *event) override;

private:
    void ShowSearchGif(FixModelIndex model);
    void ShowStatusImage(FixModelIndex model, FirmwareStatusIndex status);
    void RefreshTexts();

    Ui::CFirmwareStatusImageView *ui;
    QMovie *m_pSearchMovie;
    QString m_strVersion;
    FirmwareStatusIndex m_eStatus;
    FixModelIndex m_eFixModel;
};
