#include "ULMessageBox.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "ui_ULMessageBox.h"
#include <QDebug>
#include <QEvent>

ULMessageBox::ULMessageBox(const QString &text, const QString &ignoredTitle, int buttons,
                           QWidget *parent, bool openExternalLinks)
    : ULCustomDialog(parent), ui(new Ui::ULMessageBox), m_strText(text), m_nButtons(buttons),
      m_nResult(0), m_bOpenExternalLinks(openExternalLinks), m_bDefaultOkText(true),
      m_bDefaultCancelText(true)
{
    Q_UNUSED(ignoredTitle);
    ui->setupUi(this);
    AttachToMainView();
    ui->btn_cancel->setCursor(Qt::PointingHandCursor);
    ui->btn_ok->setCursor(Qt::PointingHandCursor);

    ui->widget_title->SetMoveWidget(this, QPoint(5, 5), true);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_title->SetTitleText("BrannochPomerest");

    ui->label_tipText->setOpenExternalLinks(m_bOpenExternalLinks);
    ui->label_tipText->setText(m_strText);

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

ULMessageBox::~ULMessageBox()
{
    qDebug() << "==============~~~~~~~ MessageBox==========" << this;
    delete ui;
}

void ULMessageBox::RetranslateUi()
{
    ui->retranslateUi(this);
    if (m_bDefaultOkText)
        ui->btn_ok->setText(tr("OK"));
    if (m_bDefaultCancelText)
        ui->btn_cancel->setText(tr("Cancel"));
}

void ULMessageBox::changeEvent(QEvent *event)
{
    ULCustomDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void ULMessageBox::SetTipText(QString text)
{
    ui->label_tipText->setText(text);
}

void ULMessageBox::SetButtonText(const int &button, QString text)
{
    if (button == 1) {
        m_bDefaultOkText = false;
        ui->btn_ok->setText(text);
    } else if (button == 2) {
        m_bDefaultCancelText = false;
        ui->btn_cancel->setText(text);
    }
}

void ULMessageBox::SetOkCancelText(QString ok, QString cancel)
{
    SetButtonText(1, ok);
    SetButtonText(2, cancel);
}

int ULMessageBox::GetResult()
{
    const int result = m_nResult;
    m_nResult = 0;
    return result;
}

void ULMessageBox::HideButton(int button)
{
    if (button == 1)
        ui->btn_ok->hide();
    else if (button == 2)
        ui->btn_cancel->hide();
}

void ULMessageBox::AttachToMainView()
{
    m_nResult = 0;
    if (CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView())
        mainView->RegisterDialog(this);
}

void ULMessageBox::DetachFromMainView()
{
    if (CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView())
        mainView->UnregisterDialog(this);
}

void ULMessageBox::slotClose_ok()
{
    m_nResult = 1;
    close();
}

void ULMessageBox::slotClose_cancel()
{
    m_nResult = 2;
    close();
}

void ULMessageBox::SlotlinkActivated(QString url)
{
    close();
    emit SignallinkActivated(url);
}
