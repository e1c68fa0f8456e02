#pragma once
#include "ULCustomDialog.h"

namespace Ui {
class ULMessageBox;
}

// The program's message box: one text (links allowed) and up to two buttons chosen by bit
// flags: 1 OK, 2 Cancel (4: none). Read which button closed it once with GetResult() after
// exec(): 1 OK, 2 Cancel, 0 otherwise. While it shows, the main window is dimmed behind it.
class ULMessageBox : public ULCustomDialog
{
    Q_OBJECT
public:
    // The second text is not shown: the title bar always carries the product name.
    ULMessageBox(const QString &text, const QString &ignoredTitle, int buttons = 3,
                 QWidget *parent = nullptr, bool openExternalLinks = true);
    ~ULMessageBox() override;

    void SetTipText(QString text);
    // 1 is the OK button, 2 the Cancel button; other values change nothing.
    void SetButtonText(const int &button, QString text);
    void SetOkCancelText(QString ok, QString cancel);
    // Hands the result out once; a second read gives 0.
    int GetResult();
    void HideButton(int button);

    // Registration with the main window (nothing while no main window exists). Owners of a box
    // made for one question detach it after exec().
    void AttachToMainView();
    void DetachFromMainView();

signals:
    void SignalContentClicked();
    // The box is already closed when this is emitted.
    void SignallinkActivated(QString url);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotClose_ok();
    void slotClose_cancel();
    void SlotlinkActivated(QString url);

private:
    void RetranslateUi();

    Ui::ULMessageBox *ui;
    QString m_strText;
    int m_nButtons;
    int m_nResult;
    bool m_bOpenExternalLinks;
    // Button texts an owner has not replaced follow the interface language.
    bool m_bDefaultOkText;
    bool m_bDefaultCancelText;
};
