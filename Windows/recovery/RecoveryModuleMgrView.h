#pragma once
#include "Windows/recovery/RecoveryModuleViewType.h"
#include "controls/ULCustomDialog.h"

namespace Ui {
class CRecoveryModuleMgrView;
}
class CEnterOrExitRecoveryView;
class CEnterRecoveryResultView;
class CExitRecoveryResultView;

// The one-click dialog that puts the connected device into recovery mode or takes it out.
// Made once by its owner and reused: Start(direction), then exec(); the main window dims
// while it shows. Closing it (OK on a result page, or the title bar) ends the run's judging.
class CRecoveryModuleMgrView : public ULCustomDialog
{
    Q_OBJECT
public:
    explicit CRecoveryModuleMgrView(QWidget *parent = nullptr);
    ~CRecoveryModuleMgrView() override;

    void Start(ENRecoveryModuleViewType moduleType);

private slots:
    void SlotShowEnterOrExitRecoveryView(ENRecoveryModuleViewType moduleType);
    void SlotShowEnterRecoveryResultView(bool isSuccessful);
    void SlotShowExitRecoveryResultView(bool isSuccessful);

private:
    Ui::CRecoveryModuleMgrView *ui;
    CEnterOrExitRecoveryView *m_pEnterOrExitRecoveryView;
    CEnterRecoveryResultView *m_pEnterRecoveryResultView;
    CExitRecoveryResultView *m_pExitRecoveryResultView;
};
