#pragma once
#include "FirmwareFailForm.h"
#include <QString>
#include <QWidget>

// Shown when the downloaded firmware package failed its checksum test: the package is
// deleted and the user goes back to download it again.
class CVerifyFirmwareFailView : public QWidget
{
    Q_OBJECT
public:
    explicit CVerifyFirmwareFailView(QWidget *parent = nullptr);
    ~CVerifyFirmwareFailView() override;

    void SetFirmwarePath(QString strFirmwarePath);

signals:
    void SignalBackHome();
    void SignalDownloadAgain();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotClickDownloadAgainBtn();

private:
    void SetViewText();

    CFirmwareFailForm m_form;
    QString m_strFirmwarePath;
};
