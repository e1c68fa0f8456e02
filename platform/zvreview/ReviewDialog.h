#pragma once
#include "ZVStyleDialog.h"

class QLabel;
class QPushButton;

// The review prompt itself: stars, a question and the choice between rating now and later, on
// the styled dialog's white page with its edge and shadow.
class CReviewDialog : public ZVStyleDialog
{
    Q_OBJECT
public:
    CReviewDialog(const QString &title, bool rightToLeft, QWidget *parent);
    ~CReviewDialog() override;

    bool IsRateChosen() const { return m_bRate; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QString m_strTitle;
    bool m_bRate = false;
    QLabel *m_pStars = nullptr;
    QLabel *m_pQuestion = nullptr;
    QLabel *m_pNote = nullptr;
    QPushButton *m_pBtnLater = nullptr;
    QPushButton *m_pBtnRate = nullptr;
};
