#pragma once
#include <QWidget>

class ULTagLabel;
namespace Ui {
class CResetModuleSelectView;
}

// The first page of the reset: two tiles, Standard Reset (erases a trusting device in normal
// mode) and Hard Reset (restores it with a firmware package), and the back bar to the home page.
class CResetModuleSelectView : public QWidget
{
    Q_OBJECT
public:
    explicit CResetModuleSelectView(QWidget *parent = nullptr);
    ~CResetModuleSelectView() override;

    void SetViewText();

signals:
    void SignalBackHome();
    void SignalGotoStandardReset();
    void SignalGotoHardReset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void InitData();
    void InitView();
    void InitConnect();

    Ui::CResetModuleSelectView *ui;
    ULTagLabel *m_pTagLabel;
};
