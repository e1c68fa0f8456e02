#pragma once
#include "Common/DeviceRecords.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QString>
#include <QWidget>

class CDFURecoveryGuideMgrView;
class CFixFailView;
class CFixSuccessView;
class CFixingView;
class CStartFixView;
class CUnzipFirmwareFailView;
class CVerifyFirmwareFailView;
namespace Ui {
class CFixModuleMgrView;
}

// The fix step the repair, reset and upgrade modules share: start page, the run, its outcome
// pages, and the guide into recovery mode when the device is not ready for a fix. The owner
// hands it the chosen package with its own fix model written in.
class CFixModuleMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CFixModuleMgrView(QWidget *parent = nullptr);
    ~CFixModuleMgrView() override;

    // Called on every finished firmware step. A package complete before the choice starts the
    // fix at once; otherwise the start page comes first.
    void StartFixModule(STFixFirmwareInfo info);

signals:
    // Back to the firmware step (also "download again" on a firmware-file failure page).
    void SignalBack();
    void SignalBackHome();
    void SignalGotoAdvancedFix();
    // The user quit a stuck fix: the program closes without asking.
    void SignalCloseMyself();

private slots:
    void SlotShowStartFixView(STFixFirmwareInfo info);
    void SlotShowFixingView(STFixFirmwareInfo info);
    void SlotShowFixSuccessView(FixModelIndex eFixModel);
    void SlotShowFixFailView(FixModelIndex eFixModel);
    void SlotFixAgain();
    void SlotShowDFURecoveryGuideMgrView();
    void SlotShowUnzipFirmwareFailView(QString strFirmwarePath, int unzipErrCode);
    void SlotShowVerifyFirmwareFailView(QString strFirmwarePath);
    void SlotDeviceConnect();
    void SlotBackToRecoveryGuideMgrView();

private:

    Ui::CFixModuleMgrView *ui;
    CStartFixView *m_pStartFixView;
    CFixingView *m_pFixingView;
    CFixSuccessView *m_pFixSuccessView;
    CFixFailView *m_pFixFailView;
    CDFURecoveryGuideMgrView *m_pGuideView;
    CUnzipFirmwareFailView *m_pUnzipFailView;
    CVerifyFirmwareFailView *m_pVerifyFailView;
    // The record of the current fix: what the guide's detour and its back button return to.
    STFixFirmwareInfo m_stFixFirmwareInfo;
};
