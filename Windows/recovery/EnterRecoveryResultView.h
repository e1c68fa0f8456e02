#pragma once
#include <QWidget>

namespace Ui {
class CEnterRecoveryResultView;
}

// Result page of a one-click recovery run that enters recovery mode; OK closes the dialog.
class CEnterRecoveryResultView : public QWidget
{
    Q_OBJECT
public:
    explicit CEnterRecoveryResultView(QWidget *parent = nullptr);
    ~CEnterRecoveryResultView() override;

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

    Ui::CEnterRecoveryResultView *ui;
    bool m_bIsSuccessful;
};
