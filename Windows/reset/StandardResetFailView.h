#pragma once
#include <QWidget>

namespace Ui {
class CStandardResetFailView;
}

// The standard reset failed: the manual steps in the user's language, the way home and the
// way to the hard reset.
class CStandardResetFailView : public QWidget
{
    Q_OBJECT
public:
    explicit CStandardResetFailView(QWidget *parent = nullptr);
    ~CStandardResetFailView() override;

    // False after an erase the device accepted: it needs no hard reset, only time to restart.
    void SetHardResetOffered(bool bOffered);
    // What the device said when it refused the erase (empty: nothing); the note then tells the
    // person what to change on the device.
    void SetRefusalReason(const QString &strReason);
    // The note for a device that refused the erase with this reason; empty without a reason.
    static QString RefusalText(const QString &strReason);

signals:
    void SignalBackHome();
    void SignalGotoHardReset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void InitView();
    void InitConnect();
    void SetViewText();
    void UpdateFailImage();

    Ui::CStandardResetFailView *ui;
    bool m_bHardResetOffered = true;
    QString m_strRefusalReason;
};
