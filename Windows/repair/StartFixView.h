#pragma once
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QWidget>

class QLabel;
class QPushButton;
class ULBottomBackWidget;

// First page of the fix step after a download: names the firmware and the device, and starts
// the fix, or asks for the mode guide when the device is not in recovery or DFU mode.
class CStartFixView : public QWidget
{
    Q_OBJECT
public:
    explicit CStartFixView(QWidget *parent = nullptr);
    ~CStartFixView() override;

    // Called on every showing, with the record of the run.
    void Start(STFixFirmwareInfo info);
    void SetViewText();

signals:
    void SignalBack();
    void SignalStartFix(STFixFirmwareInfo info);
    void SignalShowEnterRecoveryModelGuideView();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotClickStartFixBtn();

private:
    void SetupUi();
    void RetranslateForm();
    void SetStandardFix(bool bStandardFix);

    QLabel *m_pLabelImage = nullptr;
    QLabel *m_pLabelFirmwareVersion = nullptr;
    QLabel *m_pLabelDeviceName = nullptr;
    QPushButton *m_pBtnStartFix = nullptr;
    ULBottomBackWidget *m_pBottomWidget = nullptr;
    STFixFirmwareInfo m_stFixFirmwareInfo;
};
