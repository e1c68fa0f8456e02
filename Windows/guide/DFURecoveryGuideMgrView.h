#pragma once
#include "DeviceModel.h"
#include <QWidget>

class CEnterDFUModeView;
class CEnterRecoveryModeView;
class QStackedWidget;

// The page that leads the user into recovery or DFU mode: the two guides in one stack, and the
// report when the device turns up.
class CDFURecoveryGuideMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CDFURecoveryGuideMgrView(QWidget *parent = nullptr);
    ~CDFURecoveryGuideMgrView() override;

    // The recovery-mode guide for the iPhone family and its first model.
    void Start();

signals:
    void SignalBack();
    // A device is present in normal, recovery or DFU mode.
    void SignalDeviceConnect();
    // A device is present in recovery or DFU mode; follows SignalDeviceConnect.
    void SignalDFURecoveryConnect();

public slots:
    void SlotShowEnterRecoveryModelGuideView(DeviceModel model = DeviceModel_iPhone, int btnIndex = 0);

private slots:
    void SlotConnectStatusChange();
    void SlotShowEnterDFUModelGuideView(DeviceModel model = DeviceModel_iPhone, int btnIndex = 0);
    void SlotSwitchGuideMode(bool bEnterRecovery, DeviceModel model, int btnIndex);

private:
    QStackedWidget *m_pWidgetMgr;
    CEnterDFUModeView *m_pEnterDFUModeView;
    CEnterRecoveryModeView *m_pEnterRecoveryModeView;
};
