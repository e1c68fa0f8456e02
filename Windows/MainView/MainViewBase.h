#pragma once
#include "controls/ULDialogHost.h"
#include "platform/vovodozez/ZVCoreWindow.h"
#include <QList>

class CTransparentMaskWidget;

// The main window's dialog registry: while a registered dialog is visible the window lies
// under a dimming mask. The main window derives from this class and hands itself to
// CMainViewControl::SetMainView in its constructor.
class CMainViewBase : public ZVCoreWindow, public ULDialogHost
{
    Q_OBJECT
public:
    explicit CMainViewBase(QWidget *parent = nullptr);
    ~CMainViewBase() override;

    // Each dialog is registered at most once; unknown dialogs are ignored on unregistering.
    void RegisterDialog(QObject *dialog) override;
    void UnregisterDialog(QObject *dialog) override;

    // Opens the media-manager repair over the window; the main window that holds the bridge
    // overrides it, pages reach it through CMainViewControl.
    virtual void ShowMediaManagerRepair() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    CTransparentMaskWidget *MaskWidget() const;

private:
    void OnRegisteredDialogDestroyed(QObject *dialog);

    QList<QObject *> m_listDialog;
    CTransparentMaskWidget *m_pMaskWidget = nullptr;
};
