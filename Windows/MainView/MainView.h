#pragma once
#include "MainViewBase.h"
#include "Common/DeviceRecords.h"
#include <QPointer>

class CHarpwellMgr;
class CMainViewWidget;
class CRecoveryModuleMgrView;
class CRepairModuleMgrView;
class CResetModuleMgrView;
class CUpgradeModuleMgrView;
class CiTunesMgr;
class CheckItunesThread;
class QLabel;
class QPushButton;
class QTranslator;
class ULMessageBox;

namespace Ui {
class CMainView;
}

// Restovane's only top-level window: the frameless frame with the program's title bar over the
// page stack "WidgetMgr". Its constructor wires the program (iTunes watch, registry settings,
// review prompt, analytics, firmware folder, media-manager bridge, start-up events, languages).
class CMainView : public CMainViewBase
{
    Q_OBJECT
public:
    explicit CMainView(QWidget *parent = nullptr);
    ~CMainView() override;

    // The title bar's caption of the running operation; 2 and unknown models keep the text.
    void SetModeText(FixModelIndex model);
    void RetranslateUi();
    void SetArabicAlignment();

    // Opens the media-manager repair at its detection step, as the title-bar button does.
    Q_INVOKABLE void ShowMediaManagerRepair() override;
    // True when Apple's device support is installed; otherwise opens the media-manager detection.
    bool CheckMediaManager();

    // Starts Brisolet.exe, which starts the program again once this process has ended, then
    // stops the helpers and leaves the event loop. When Brisolet.exe does not start, the window
    // stays open and says so.
    void RestartApp();
    void KillHelperProcesses();
    // Replaces the translators (the program's and the media-manager module's) with those of the
    // current language; one of each is installed per process.
    void LoadHarpwellTranslator();

public slots:
    // Closes without the exit question.
    void SlotCloseMe();
    void SlotChangeLanguage();
    void SlotTipKillTheItunes();
    void SlotAdvReadState(bool bRead);
    void SlotClickMessage();
    void SlotShowMainViewWidget();
    void SlotShowRepairModuleMgrView();
    void SlotShowRecoveryModuleMgrView();
    void SlotShowResetModuleMgrView();
    void SlotShowUpgradeModuleMgrView();
    // The reset module's way into advanced repair: no media-manager check.
    void SlotGotoAdvancedRepair();
    void SlotFixModelChange(FixModelIndex eFixModel, bool bModelHide);
    // Releases the module pages (deferred: a switch often comes from the page it releases).
    void SlotInitView();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    void InitData();
    void InitView();
    void InitMaskWidget();
    void InitTitleBar();
    void InitConnect();
    void InitCheckItunesThread();
    void LogSystemVersion();
    void InitReview();
    void InitAnalytics();
    void InitFirmwareDir();
    void ChooseFirmwareDir();
    void InitBridgeConnect();
    void SendStartEvents();
    void ConnectRepairModule(CRepairModuleMgrView *page);
    void AcceptClosing();
    // Asks a running restore to end; returns at once.
    void StopRestore();
    void LoadProgramTranslator(const QString &language);

    Ui::CMainView *ui;
    QPushButton *m_pBtnHarpwell;
    QPushButton *m_pBtnBulletor;
    QLabel *m_pModeSeparator;
    QLabel *m_pModeText;
    // Both may be deleted by another window's reload: one of each is installed per process.
    QPointer<QTranslator> m_pHarpwellTranslator;
    QPointer<QTranslator> m_pProgramTranslator;
    CiTunesMgr *m_pITunesMgr;
    CheckItunesThread *m_pCheckItunesThread;
    ULMessageBox *m_pItunesTipBox;
    bool m_bCloseWithoutAsking;
    bool m_bItunesTipPending;
    bool m_bClosingAccepted;
    FixModelIndex m_eFixModel;
    CMainViewWidget *m_pMainViewWidget;
    CRepairModuleMgrView *m_pRepairModuleMgrView;
    CRecoveryModuleMgrView *m_pRecoveryModuleMgrView;
    CResetModuleMgrView *m_pResetModuleMgrView;
    CUpgradeModuleMgrView *m_pUpgradeModuleMgrView;
    CHarpwellMgr *m_pHarpwellMgr;
};
