#pragma once
#include "ULMessageBoxBase.h"

namespace Ui {
class ULTitleMessageBox;
}

// The message box with a heading over two paragraphs; buttons, result, links and the
// registration with the main window work as in ULMessageBox.
class ULTitleMessageBox : public ULMessageBoxBase
{
    Q_OBJECT
public:
    // The third text is not shown.
    ULTitleMessageBox(const QString &text, const QString &text2, const QString &ignoredText,
                      const QString &title, int buttons = 3, QWidget *parent = nullptr,
                      bool openExternalLinks = true);
    ~ULTitleMessageBox() override;

protected:
    void RetranslateUi() override;

private:
    Ui::ULTitleMessageBox *ui;
};
