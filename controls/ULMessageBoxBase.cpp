/*
 * Carries a message box from set-up to answer. A subclass hands its form's widgets to SetUpBox,
 * which registers the box with the dialog host, fills in the text, shows the chosen buttons and
 * connects the clicks. Each button slot stores its number in m_nResult and closes the box;
 * GetResult then hands the number out and clears it. The widget pointers are null until SetUpBox
 * has run, so the text setters, HideButton and a language change all count on that call.
 */
#include "ULMessageBoxBase.h"
#include "ULStyleWidgetTitle.h"
#include "ULDialogHost.h"
#include <QEvent>
#include <QLabel>
#include <QPushButton>

ULMessageBoxBase::ULMessageBoxBase(int buttons, bool openExternalLinks, QWidget *parent)
    : ULCustomDialog(parent), m_nButtons(buttons), m_nResult(0),
      m_bOpenExternalLinks(openExternalLinks), m_bDefaultOkText(true), m_bDefaultCancelText(true)
{
}

ULMessageBoxBase::~ULMessageBoxBase() = default;

void ULMessageBoxBase::SetUpBox(ULStyleWidgetTitle *title, QLabel *tipText, QPushButton *ok,
                                QPushButton *cancel, const QString &text)
{
    m_pTipText = tipText;
    m_pBtnOk = ok;
    m_pBtnCancel = cancel;
    AttachToMainView();

    title->SetMoveWidget(this, QPoint(5, 5), true);
    setAttribute(Qt::WA_TranslucentBackground);
    title->SetTitleText("BrannochPomerest");

    m_pTipText->setOpenExternalLinks(m_bOpenExternalLinks);
    m_pTipText->setText(text);

    m_pBtnOk->setVisible(false);
    m_pBtnCancel->setVisible(false);
    // Each bit is tested on its own: 3 shows both buttons, 2 only Cancel, 4 neither.
    if (m_nButtons & 1)
        m_pBtnOk->setVisible(true);
    if (m_nButtons & 2)
        m_pBtnCancel->setVisible(true);

    // Reaches the subclass's override, so SetUpBox must not be called before the subclass's own
    // constructor body runs.
    RetranslateUi();

    connect(m_pBtnOk, SIGNAL(clicked()), this, SLOT(slotClose_ok()));
    connect(m_pBtnCancel, SIGNAL(clicked()), this, SLOT(slotClose_cancel()));
    // QLabel emits linkActivated only while it does not open external links itself, so this slot
    // stays silent when m_bOpenExternalLinks is true.
    connect(m_pTipText, SIGNAL(linkActivated(QString)), this, SLOT(SlotlinkActivated(QString)));
}

void ULMessageBoxBase::SetDefaultButtonTexts(const QString &ok, const QString &cancel)
{
    if (m_bDefaultOkText)
        m_pBtnOk->setText(ok);
    if (m_bDefaultCancelText)
        m_pBtnCancel->setText(cancel);
}

void ULMessageBoxBase::changeEvent(QEvent *event)
{
    ULCustomDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void ULMessageBoxBase::SetTipText(QString text)
{
    m_pTipText->setText(text);
}

void ULMessageBoxBase::SetButtonText(const int &button, QString text)
{
    if (button == 1) {
        // Dropping the flag keeps the next language change from putting the default text back.
        m_bDefaultOkText = false;
        m_pBtnOk->setText(text);
    } else if (button == 2) {
        m_bDefaultCancelText = false;
        m_pBtnCancel->setText(text);
    }
}

void ULMessageBoxBase::SetOkCancelText(QString ok, QString cancel)
{
    SetButtonText(1, ok);
    SetButtonText(2, cancel);
}

int ULMessageBoxBase::GetResult()
{
    const int result = m_nResult;
    m_nResult = 0;
    return result;
}

void ULMessageBoxBase::HideButton(int button)
{
    if (button == 1)
        m_pBtnOk->hide();
    else if (button == 2)
        m_pBtnCancel->hide();
}

void ULMessageBoxBase::AttachToMainView()
{
    m_nResult = 0;
    if (ULDialogHost *host = ULDialogHost::Current())
        host->RegisterDialog(this);
}

void ULMessageBoxBase::DetachFromMainView()
{
    if (ULDialogHost *host = ULDialogHost::Current())
        host->UnregisterDialog(this);
}

void ULMessageBoxBase::slotClose_ok()
{
    // Closing from the title bar passes through neither button slot and leaves m_nResult as it
    // was.
    m_nResult = 1;
    close();
}

void ULMessageBoxBase::slotClose_cancel()
{
    m_nResult = 2;
    close();
}

void ULMessageBoxBase::SlotlinkActivated(QString url)
{
    close();
    emit SignallinkActivated(url);
}
