/*
 * Fills a form with a heading and two paragraphs, then leaves buttons, links and result to the
 * base class.
 */
#include "ULTitleMessageBox.h"
#include "ui_ULTitleMessageBox.h"
#include <QDebug>

ULTitleMessageBox::ULTitleMessageBox(const QString &text, const QString &text2,
                                     const QString &ignoredText, const QString &title, int buttons,
                                     QWidget *parent, bool openExternalLinks)
    : ULMessageBoxBase(buttons, openExternalLinks, parent), ui(new Ui::ULTitleMessageBox)
{
    Q_UNUSED(ignoredText);
    ui->setupUi(this);
    ui->label_tipText2->setText(text2);
    ui->label_title->setText(title);
    // Comes after setupUi, which creates the widgets passed here, and after ui is set, because
    // SetUpBox calls RetranslateUi, which uses it.
    SetUpBox(ui->widget_title, ui->label_tipText, ui->btn_ok, ui->btn_cancel, text);
}

ULTitleMessageBox::~ULTitleMessageBox()
{
    qDebug() << "==============~~~~~~~ ULTitleMessageBox==========" << this;
    delete ui;
}

void ULTitleMessageBox::RetranslateUi()
{
    ui->retranslateUi(this);
    SetDefaultButtonTexts(tr("OK"), tr("Cancel"));
}
