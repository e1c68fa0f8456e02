#pragma once
#include "FirmwareFailForm.h"
#include <QString>
#include <QWidget>

// Shown when the firmware package could not be unpacked: either the disk is full (try again
// after freeing space, with a guide link) or the package is damaged (download it again).
class CUnzipFirmwareFailView : public QWidget
{
    Q_OBJECT
public:
    explicit CUnzipFirmwareFailView(QWidget *parent = nullptr);
    ~CUnzipFirmwareFailView() override;

    // unzipErrCode -1: no room on the disk; any other value: a damaged package.
    // bLocalFirmware: the package is the user's own file, which "Download  Again" must keep.
    void SetFailInfo(QString strFirmwarePath, int unzipErrCode, bool bLocalFirmware = false);

signals:
    void SignalBackHome();
    void SignalTryAgain();
    void SignalDownloadAgain();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotLinkActivated(QString link);
    void SlotClickTryAgainBtn();

private:
    void SetViewText();

    CFirmwareFailForm m_form;
    QString m_strFirmwarePath;
    int m_nUnzipErrCode = 0;
    bool m_bLocalFirmware = false;
};
