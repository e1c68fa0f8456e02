#pragma once
#include "MainViewBase.h"
#include "MobileEvent/DeviceRecords.h"

class CHarpwellMgr;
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

    // Stops the helper processes, starts Brisolet.exe, which starts the program again, and exits.
    void RestartApp();
    void KillHelperProcesses();
    // Replaces the media-manager module's translator with the one of the current language.
    void LoadHarpwellTranslator();

public slots:
    // Closes without the exit question.
    void SlotCloseMe();
    void SlotChangeLanguage();
    void SlotTipKillTheItunes();
    void SlotAdvReadState(bool bRead);
    void SlotClickMessage();
    void SlotShowMainViewWidget();
    void SlotFixModelChange(FixModelIndex eFixModel, bool bModelHide);

protected:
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
    void InitBridgeConnect();
    void SendStartEvents();

    Ui::CMainView *ui;
    QPushButton *m_pBtnHarpwell;
    QPushButton *m_pBtnBulletor;
    QLabel *m_pModeSeparator;
    QLabel *m_pModeText;
    QTranslator *m_pHarpwellTranslator;
    CiTunesMgr *m_pITunesMgr;
    CheckItunesThread *m_pCheckItunesThread;
    ULMessageBox *m_pItunesTipBox;
    bool m_bCloseWithoutAsking;
    bool m_bItunesTipPending;
    bool m_bClosingAccepted;
    FixModelIndex m_eFixModel;
    CHarpwellMgr *m_pHarpwellMgr;
};
