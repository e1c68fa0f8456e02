#pragma once
#include "Common/DeviceRecords.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QWidget>

class CDFURecoveryGuideMgrView;
class CFirmwareModuleMgrView;
class CFixModuleMgrView;
class CResetModuleSelectView;
class CStandardResetMgrView;
namespace Ui {
class CResetModuleMgrView;
}

// The reset module page: the choice of standard or hard reset, then either the standard-reset
// pages or, for the hard reset, the guide into a mode the device can be found in, the firmware
// step and the fix step. It holds the fix model of the run and reports it to the main window's
// title bar. Built anew by the main window on every visit.
class CResetModuleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CResetModuleMgrView(QWidget *parent = nullptr);
    ~CResetModuleMgrView() override;

    // The module's first page, where the user chooses how to reset.
    void Start();

signals:
    void SignalBackHome();
    // The user quits a stuck fix: the program closes without its exit question.
    void SignalCloseMyself();
    // Advanced repair after a failed hard reset.
    void SignalGotoAdvancedFix();
    // The standard-reset pages' way into system repair.
    void SignalGoSystemRepair();
    void SignalFixModelChange(FixModelIndex eFixModel, bool bModelHide);

public slots:
    void SlotShowResetModuleSelectView();
    void SlotShowDFURecoveryGuideMgrView();
    void SlotGotoStandardReset();
    void SlotGotoHardReset();
    void SlotShowFirmwareModuleMgrView();
    void SlotShowFixModuleMgrView(STFixFirmwareInfo info);
    void SlotShowStandardResetMgrView();
    void SlotDeviceConnect();

private:
    Ui::CResetModuleMgrView *ui;
    CResetModuleSelectView *m_pResetModuleSelectView;
    CDFURecoveryGuideMgrView *m_pDFURecoveryGuideMgrView;
    CFirmwareModuleMgrView *m_pFirmwareModuleMgrView;
    CFixModuleMgrView *m_pFixModuleMgrView;
    CStandardResetMgrView *m_pStandardResetMgrView;
    FixModelIndex m_eFixModel;
};
