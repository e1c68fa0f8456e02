#pragma once
#include <QWidget>

class ULTagLabel;
namespace Ui {
class CRepairModuleSelectView;
}

// The first page of the repair: two tiles, Standard Mode (keeps the data) and Advanced Mode
// (erases the device), and the back bar to the home page.
class CRepairModuleSelectView : public QWidget
{
    Q_OBJECT
public:
    explicit CRepairModuleSelectView(QWidget *parent = nullptr);
    ~CRepairModuleSelectView() override;

    void SetViewText();

signals:
    void SignalBackHome();
    void SignalGotoStandardRepair();
    void SignalGotoAdvancedRepair();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::CRepairModuleSelectView *ui;
    ULTagLabel *m_pTagLabel;
};
