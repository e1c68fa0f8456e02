#pragma once
#include "ULMessageBoxBase.h"

namespace Ui {
class ULMessageBox;
}

// The program's message box: one text (links allowed) and up to two buttons chosen by bit
// flags: 1 OK, 2 Cancel (4: none). Read which button closed it once with GetResult() after
// exec(): 1 OK, 2 Cancel, 0 otherwise. While it shows, the main window is dimmed behind it.
class ULMessageBox : public ULMessageBoxBase
{
    Q_OBJECT
public:
    // The second text is not shown: the title bar always carries the product name.
    ULMessageBox(const QString &text, const QString &ignoredTitle, int buttons = 3,
                 QWidget *parent = nullptr, bool openExternalLinks = true);
    ~ULMessageBox() override;

protected:
    void RetranslateUi() override;

private:
    Ui::ULMessageBox *ui;
};
