#pragma once
#include "Common/DeviceRecords.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QWidget>

class CDFURecoveryGuideMgrView;
class CFirmwareModuleMgrView;
class CFixModuleMgrView;
class CRepairModuleSelectView;
namespace Ui {
class CRepairModuleMgrView;
}

// The repair module page: the choice of standard or advanced repair, then the guide into a mode
// the device can be found in, the firmware step and the fix step. It holds the fix model of the
// run and reports it to the main window's title bar. Built anew by the main window on every visit.
class CRepairModuleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CRepairModuleMgrView(QWidget *parent = nullptr);
    ~CRepairModuleMgrView() override;

    // The module's first page, where the user chooses how to repair.
    void StartRepairModule();
    // Straight into advanced repair, as the reset module asks after a failed hard reset.
    void StartAdvancedRepair();

signals:
    void SignalBackHome();
    // The user quits a stuck fix: the program closes without its exit question.
    void SignalCloseMyself();
    void SignalFixModelChange(FixModelIndex eFixModel, bool bModelHide);

private slots:
    void SlotShowRepairModuleSelectView();
    void SlotShowDFURecoveryGuideMgrView();
    void SlotGotoStandardRepair();
    void SlotGotoAdvancedRepair();
    void SlotShowFirmwareModuleMgrView();
    void SlotShowFixModuleMgrView(STFixFirmwareInfo info);
    void SlotDeviceConnect();

private:
    void GotoRepair(FixModelIndex eFixModel);

    Ui::CRepairModuleMgrView *ui;
    CRepairModuleSelectView *m_pRepairModuleSelectView;
    CDFURecoveryGuideMgrView *m_pGuideView;
    CFirmwareModuleMgrView *m_pFirmwareModuleMgrView;
    CFixModuleMgrView *m_pFixModuleMgrView;
    FixModelIndex m_eFixModel;
};
