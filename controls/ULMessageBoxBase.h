#pragma once
#include "ULCustomDialog.h"

class QLabel;
class QPushButton;
class ULStyleWidgetTitle;

// What the program's message boxes share: up to two buttons chosen by bit flags (1 OK,
// 2 Cancel, 4: none), the result read once, links in the text, and the registration with the
// main window, which dims behind the box while it shows. Subclasses own the form.
class ULMessageBoxBase : public ULCustomDialog
{
    Q_OBJECT
public:
    ~ULMessageBoxBase() override;

    void SetTipText(QString text);
    // 1 is the OK button, 2 the Cancel button; other values change nothing.
    void SetButtonText(const int &button, QString text);
    void SetOkCancelText(QString ok, QString cancel);
    // Hands the result out once (1 OK, 2 Cancel, 0 otherwise); a second read gives 0.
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
    ULMessageBoxBase(int buttons, bool openExternalLinks, QWidget *parent);

    // Called by the subclass once its form is set up; registers the box with the main window.
    void SetUpBox(ULStyleWidgetTitle *title, QLabel *tipText, QPushButton *ok, QPushButton *cancel,
                  const QString &text);
    // Retranslates the form, then passes its own "OK" and "Cancel" to SetDefaultButtonTexts.
    virtual void RetranslateUi() = 0;
    // Button texts an owner has not replaced follow the interface language.
    void SetDefaultButtonTexts(const QString &ok, const QString &cancel);
    void changeEvent(QEvent *event) override;

private slots:
    void slotClose_ok();
    void slotClose_cancel();
    void SlotlinkActivated(QString url);

private:
    QLabel *m_pTipText = nullptr;
    QPushButton *m_pBtnOk = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    int m_nButtons;
    int m_nResult;
    bool m_bOpenExternalLinks;
    bool m_bDefaultOkText;
    bool m_bDefaultCancelText;
};
