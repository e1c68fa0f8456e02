#pragma once
#include <QWidget>

namespace Ui {
class CExitRecoveryResultView;
}

// Result page of a one-click recovery run that exits recovery mode; OK closes the dialog.
class CExitRecoveryResultView : public QWidget
{
    Q_OBJECT
public:
    explicit CExitRecoveryResultView(QWidget *parent = nullptr);
    ~CExitRecoveryResultView() override;

    // Shows the result and sends its analytics event.
    void SetResult(bool isSuccessful);
    bool IsSuccessful() const;

signals:
    void SignalCloseMe();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotClickOkBtn();

private:
    void SetImageProperty();
    void SetViewText();

    Ui::CExitRecoveryResultView *ui;
    bool m_bIsSuccessful;
};
