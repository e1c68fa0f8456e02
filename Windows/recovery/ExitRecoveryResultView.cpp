/*
 * Shows whether the device left recovery mode, with a picture, a tip and an OK button. SetResult
 * stores the flag, then refreshes picture and tip from it and reports the outcome to analytics. A
 * language change rebuilds only the texts, since the picture depends on the flag alone. Clicking
 * OK emits SignalCloseMe and changes nothing in the page itself.
 */
#include "ExitRecoveryResultView.h"
#include "Common/GASupportManager.h"
#include "ui_ExitRecoveryResultView.h"
#include <QEvent>
#include <QStyle>

namespace {
const AnalyticsPage kPage = 16;            // Home_exit_recovery
const AnalyticsAction kActionSuccess = 14;
const AnalyticsAction kActionFailure = 15;
}

CExitRecoveryResultView::CExitRecoveryResultView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CExitRecoveryResultView)
{
    ui->setupUi(this);
    // Gives the flag a value before SetImageProperty and SetViewText read it; the real outcome
    // comes later through SetResult.
    m_bIsSuccessful = true;
    ui->btn_ok->setCursor(Qt::PointingHandCursor);
    SetImageProperty();
    SetViewText();
    connect(ui->btn_ok, &QPushButton::clicked, this, &CExitRecoveryResultView::SlotClickOkBtn);
}

CExitRecoveryResultView::~CExitRecoveryResultView()
{
    delete ui;
}

void CExitRecoveryResultView::SetResult(bool isSuccessful)
{
    m_bIsSuccessful = isSuccessful;
    SetImageProperty();
    SetViewText();
    // Sent on each call, not only when the flag changes, so a second call for the same run would
    // count it twice.
    CGASupportManager::GetInstance()->SendEvent(kPage, isSuccessful ? kActionSuccess : kActionFailure, QString());
}

bool CExitRecoveryResultView::IsSuccessful() const
{
    return m_bIsSuccessful;
}

void CExitRecoveryResultView::SetImageProperty()
{
    // The style sheet picks the picture by this property; re-polish so it applies now.
    ui->label_exitImage->setProperty("ExitRecovery", m_bIsSuccessful);
    ui->label_exitImage->style()->unpolish(ui->label_exitImage);
    ui->label_exitImage->style()->polish(ui->label_exitImage);
    ui->label_exitImage->update();
}

void CExitRecoveryResultView::SetViewText()
{
    if (m_bIsSuccessful)
        ui->label_tips->setText(tr("Successfully exit recovery mode"));
    else
        ui->label_tips->setText(tr("Failed to exit recovery mode"));
    ui->btn_ok->setText(tr("OK"));
}

void CExitRecoveryResultView::SlotClickOkBtn()
{
    emit SignalCloseMe();
}

void CExitRecoveryResultView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Runs after retranslateUi, which would otherwise leave the form's texts in place of the
        // current result.
        SetViewText();
    }
}
