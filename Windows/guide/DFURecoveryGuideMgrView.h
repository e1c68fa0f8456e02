#pragma once
#include "DeviceModel.h"
#include <QWidget>

class CEnterDFUModeView;
class CEnterRecoveryModeView;
namespace Ui {
class CDFURecoveryGuideMgrView;
}

// The page a module shows when the device has to be put into recovery or DFU mode by hand: both
// guides in one stack, switched by the user's links, and the report when a device turns up.
// What happens next is the owner's decision, taken on the signals.
class CDFURecoveryGuideMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CDFURecoveryGuideMgrView(QWidget *parent = nullptr);
    ~CDFURecoveryGuideMgrView() override;

    // Owners call it on every showing: the recovery-mode guide, iPhone, first model.
    void Start();

signals:
    void SignalBack();
    // A device is present in normal, recovery or DFU mode.
    void SignalDeviceConnect();
    // A device is present in recovery or DFU mode; always right after SignalDeviceConnect.
    void SignalDFURecoveryConnect();

public slots:
    void SlotConnectStatusChange();
    void SlotShowEnterDFUModelGuideView(DeviceModel model = DeviceModel_iPhone, int btnIndex = 0);
    void SlotShowEnterRecoveryModelGuideView(DeviceModel model = DeviceModel_iPhone, int btnIndex = 0);
    void SlotSwitchGuideMode(bool bEnterRecovery, DeviceModel model, int btnIndex);

private:
    Ui::CDFURecoveryGuideMgrView *ui;
    CEnterDFUModeView *m_pEnterDFUModeView;
    CEnterRecoveryModeView *m_pEnterRecoveryModeView;
};
