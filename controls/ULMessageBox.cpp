/*
 * Creates the form, then hands its title bar, text label and two buttons to the base class, which
 * also receives the button flags and the link setting.
 */
#include "ULMessageBox.h"
#include "ui_ULMessageBox.h"
#include <QDebug>

ULMessageBox::ULMessageBox(const QString &text, const QString &ignoredTitle, int buttons,
                           QWidget *parent, bool openExternalLinks)
    : ULMessageBoxBase(buttons, openExternalLinks, parent), ui(new Ui::ULMessageBox)
{
    Q_UNUSED(ignoredTitle);
    ui->setupUi(this);
    ui->btn_cancel->setCursor(Qt::PointingHandCursor);
    ui->btn_ok->setCursor(Qt::PointingHandCursor);
    SetUpBox(ui->widget_title, ui->label_tipText, ui->btn_ok, ui->btn_cancel, text);
}

ULMessageBox::~ULMessageBox()
{
    qDebug() << "==============~~~~~~~ MessageBox==========" << this;
    delete ui;
}

void ULMessageBox::RetranslateUi()
{
    ui->retranslateUi(this);
    // Follows retranslateUi, which could otherwise put the form's own button texts back.
    SetDefaultButtonTexts(tr("OK"), tr("Cancel"));
}
