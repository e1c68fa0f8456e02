#pragma once
#include "Windows/recovery/RecoveryModuleViewType.h"
#include <QWidget>

class CRecoveryModuleMgrView;
class ULMessageBox;
class ULTagLabel;

namespace Ui {
class CMainViewWidget;
}

// The home page: four tiles from which the user starts repair, one-click recovery, reset and
// upgrade. Repair, reset and upgrade are opened by the main window on the page's signals; the
// one-click recovery dialog is run by the page itself. Built once and kept by the main window.
class CMainViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CMainViewWidget(QWidget *parent = nullptr);
    ~CMainViewWidget() override;

signals:
    void SignalStartRepair();
    void SignalStartReset();
    void SignalStartUpgrade();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotClickStartRepairBtn();
    void SlotClickEnterBtn();
    void SlotClickQuiteBtn();
    void SlotClickResetWidget();
    void SlotClickUpgradeWidget();
    void SlotConnectStatusChange();
    void SlotShowNotRecognizedView(QString str);

private:
    void InitData();
    void InitView();
    void InitConnect();
    void RetranslateUi();
    void SetArabicLayout();
    void SetTitleSizeProperty();
    void ShowRecoveryModule(ENRecoveryModuleViewType moduleType);
    void ShowNotRecognizedTip();
    QString NotRecognizedTipText() const;

    Ui::CMainViewWidget *ui;
    ULTagLabel *m_pTagLabel;
    ULMessageBox *m_pNotRecognizedTip;
    CRecoveryModuleMgrView *m_pRecoveryModuleMgrView;
};
