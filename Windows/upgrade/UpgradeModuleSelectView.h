#pragma once
#include <QList>
#include <QWidget>

class QLabel;
namespace Ui {
class CUpgradeModuleSelectView;
}

// The first page of the upgrade module: upgrade iOS keeping the data, or downgrade it erasing
// the data, and the back bar to the home page.
class CUpgradeModuleSelectView : public QWidget
{
    Q_OBJECT
public:
    explicit CUpgradeModuleSelectView(QWidget *parent = nullptr);
    ~CUpgradeModuleSelectView() override;

signals:
    void SignalBackHome();
    void SignalGotoUpgrate();
    void SignalGotoDowngradeByDeleteData();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotSelectDowngradeType();

private:
    void InitView();
    void InitConnect();
    void SetViewText();
    void UpdateLayoutDirection();
    QList<QLabel *> Notes() const; // the four notes of the two tiles

    Ui::CUpgradeModuleSelectView *ui;
    QLabel *m_pUpgradeTag;
    QLabel *m_pDowngradeTag;
};
