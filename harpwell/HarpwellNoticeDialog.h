#pragma once
#include "ZVStyleDialog.h"

class QLabel;
class QPushButton;

// The module's one dialog for now: a short notice with an OK button, shown where the repair,
// update and Apple-service dialogs will be.
class CHarpwellNoticeDialog : public ZVStyleDialog
{
    Q_OBJECT
public:
    enum Notice {
        RepairNotice,
        UpdateNotice,
        AppleServiceNotice,
        AppleServiceProblem
    };

    explicit CHarpwellNoticeDialog(QWidget *parent);
    ~CHarpwellNoticeDialog() override;

    void SetNotice(Notice notice);
    Notice GetNotice() const { return m_eNotice; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    Notice m_eNotice = RepairNotice;
    QLabel *m_pIcon = nullptr;
    QLabel *m_pTitle = nullptr;
    QLabel *m_pNote = nullptr;
    QPushButton *m_pBtnOk = nullptr;
};
