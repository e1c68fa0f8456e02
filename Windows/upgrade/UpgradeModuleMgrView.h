#pragma once
#include "Common/DeviceRecords.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QWidget>

class CDFURecoveryGuideMgrView;
class CFirmwareModuleMgrView;
class CFixModuleMgrView;
class CUpgradeModuleSelectView;
namespace Ui {
class CUpgradeModuleMgrView;
}

// The upgrade and downgrade module page: the choice of upgrading or downgrading iOS, then the
// guide into a mode the device can be found in, the firmware step and the fix step. It holds
// the fix model of the run and reports it to the main window's title bar. Built anew by the
// main window on every visit.
class CUpgradeModuleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CUpgradeModuleMgrView(QWidget *parent = nullptr);
    ~CUpgradeModuleMgrView() override;

    // The module's first page, where the user chooses upgrade or downgrade.
    void Start();

signals:
    void SignalBackHome();
    // The user quits a stuck fix: the program closes without its exit question.
    void SignalCloseMyself();
    void SignalFixModelChange(FixModelIndex eFixModel, bool bModelHide);

private slots:
    void SlotShowUpgradeModuleSelectView();
    void SlotShowDFURecoveryGuideMgrView();
    void SlotGotoUpgrate();
    void SlotGotoDowngradeByDeleteData();
    void SlotShowFirmwareModuleMgrView();
    void SlotShowFixModuleMgrView(STFixFirmwareInfo info);
    void SlotDeviceConnect();

private:
    void GotoFirmwareStep();

    Ui::CUpgradeModuleMgrView *ui;
    CUpgradeModuleSelectView *m_pUpgradeModuleSelectView;
    CDFURecoveryGuideMgrView *m_pDFURecoveryGuideMgrView;
    CFirmwareModuleMgrView *m_pFirmwareModuleMgrView;
    CFixModuleMgrView *m_pFixModuleMgrView;
    FixModelIndex m_eFixModel;
};
