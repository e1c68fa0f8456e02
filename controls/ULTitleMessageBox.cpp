#include "ULTitleMessageBox.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "ui_ULTitleMessageBox.h"
#include <QDebug>
#include <QEvent>

ULTitleMessageBox::ULTitleMessageBox(const QString &text, const QString &text2,
                                     const QString &ignoredText, const QString &title, int buttons,
                                     QWidget *parent, bool openExternalLinks)
    : ULCustomDialog(parent), ui(new Ui::ULTitleMessageBox), m_strText(text), m_strText2(text2),
      m_strTitle(title), m_nButtons(buttons), m_nResult(0), m_bOpenExternalLinks(openExternalLinks),
      m_bDefaultOkText(true), m_bDefaultCancelText(true)
{
    Q_UNUSED(ignoredText);
    ui->setupUi(this);
    AttachToMainView();

    ui->widget_title->SetMoveWidget(this, QPoint(5, 5), true);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_title->SetTitleText("BrannochPomerest");

    ui->label_tipText->setOpenExternalLinks(m_bOpenExternalLinks);
    ui->label_tipText->setText(m_strText);
    ui->label_tipText2->setText(m_strText2);
    ui->label_title->setText(m_strTitle);

    ui->btn_ok->setVisible(false);
    ui->btn_cancel->setVisible(false);
    if (m_nButtons & 1)
        ui->btn_ok->setVisible(true);
    if (m_nButtons & 2)
        ui->btn_cancel->setVisible(true);

    RetranslateUi();

    connect(ui->btn_ok, SIGNAL(clicked()), this, SLOT(slotClose_ok()));
    connect(ui->btn_cancel, SIGNAL(clicked()), this, SLOT(slotClose_cancel()));
    connect(ui->label_tipText, SIGNAL(linkActivated(QString)), this, SLOT(SlotlinkActivated(QString)));
}

ULTitleMessageBox::~ULTitleMessageBox()
{
    qDebug() << "==============~~~~~~~ ULTitleMessageBox==========" << this;
    delete ui;
}

void ULTitleMessageBox::RetranslateUi()
{
    ui->retranslateUi(this);
    if (m_bDefaultOkText)
        ui->btn_ok->setText(tr("OK"));
    if (m_bDefaultCancelText)
        ui->btn_cancel->setText(tr("Cancel"));
}

void ULTitleMessageBox::changeEvent(QEvent *event)
{
    ULCustomDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void ULTitleMessageBox::SetTipText(QString text)
{
    ui->label_tipText->setText(text);
}

void ULTitleMessageBox::SetButtonText(const int &button, QString text)
{
    if (button == 1) {
        m_bDefaultOkText = false;
        ui->btn_ok->setText(text);
    } else if (button == 2) {
        m_bDefaultCancelText = false;
        ui->btn_cancel->setText(text);
    }
}

void ULTitleMessageBox::SetOkCancelText(QString ok, QString cancel)
{
    SetButtonText(1, ok);
    SetButtonText(2, cancel);
}

int ULTitleMessageBox::GetResult()
{
    const int result = m_nResult;
    m_nResult = 0;
    return result;
}

void ULTitleMessageBox::HideButton(int button)
{
    if (button == 1)
        ui->btn_ok->hide();
    else if (button == 2)
        ui->btn_cancel->hide();
}

void ULTitleMessageBox::AttachToMainView()
{
    m_nResult = 0;
    if (CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView())
        mainView->RegisterDialog(this);
}

void ULTitleMessageBox::DetachFromMainView()
{
    if (CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView())
        mainView->UnregisterDialog(this);
}

void ULTitleMessageBox::slotClose_ok()
{
    m_nResult = 1;
    close();
}

void ULTitleMessageBox::slotClose_cancel()
{
    m_nResult = 2;
    close();
}

void ULTitleMessageBox::SlotlinkActivated(QString url)
{
    close();
    emit SignallinkActivated(url);
}
