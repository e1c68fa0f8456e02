#pragma once
#include "ULCustomDialog.h"

namespace Ui {
class ULTitleMessageBox;
}

// The message box with a heading over two paragraphs; buttons, result, links and the
// registration with the main window work as in ULMessageBox.
class ULTitleMessageBox : public ULCustomDialog
{
    Q_OBJECT
public:
    // The third text is not shown.
    ULTitleMessageBox(const QString &text, const QString &text2, const QString &ignoredText,
                      const QString &title, int buttons = 3, QWidget *parent = nullptr,
                      bool openExternalLinks = true);
    ~ULTitleMessageBox() override;

    void SetTipText(QString text);
    void SetButtonText(const int &button, QString text);
    void SetOkCancelText(QString ok, QString cancel);
    int GetResult();
    void HideButton(int button);

    void AttachToMainView();
    void DetachFromMainView();

signals:
    void SignalContentClicked();
    void SignallinkActivated(QString url);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotClose_ok();
    void slotClose_cancel();
    void SlotlinkActivated(QString url);

private:
    void RetranslateUi();

    Ui::ULTitleMessageBox *ui;
    QString m_strText;
    QString m_strText2;
    QString m_strTitle;
    int m_nButtons;
    int m_nResult;
    bool m_bOpenExternalLinks;
    bool m_bDefaultOkText;
    bool m_bDefaultCancelText;
};
