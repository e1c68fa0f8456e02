#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The form the unpack-failure and check-failure pages share; only the page's, its outer
// layout's and the action button's names differ.
struct CFirmwareFailForm
{
    QLabel *labelImage = nullptr;
    QLabel *labelNote = nullptr;
    QPushButton *btnAction = nullptr;
    QPushButton *btnBackHome = nullptr;

    void SetupUi(QWidget *page, const QString &pageName, const QString &outerLayoutName,
                 const QString &actionButtonName);
    // Form texts: the class name as window title, every label and button empty.
    void RetranslateUi(QWidget *page, const QString &windowTitle);
};
