/*
 * Shows whether the device entered recovery mode, as a picture, a tip and an OK button. One flag,
 * m_bIsSuccessful, drives both picture and tip, so SetResult stores it before it runs
 * SetImageProperty and SetViewText. The OK click only goes out as SignalCloseMe, which leaves the
 * closing to the owner.
 */
#include "EnterRecoveryResultView.h"
#include "Common/GASupportManager.h"
#include "ui_EnterRecoveryResultView.h"
#include <QEvent>
#include <QStyle>

namespace {
const AnalyticsPage kPage = 13;            // Home_enter_recovery
const AnalyticsAction kActionSuccess = 12;
const AnalyticsAction kActionFailure = 13;
}

CEnterRecoveryResultView::CEnterRecoveryResultView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CEnterRecoveryResultView)
{
    ui->setupUi(this);
    // Must be set before the two calls below read it. The page stands in its success state until
    // SetResult runs, and no event is sent for that.
    m_bIsSuccessful = true;
    ui->btn_ok->setCursor(Qt::PointingHandCursor);
    SetImageProperty();
    SetViewText();
    connect(ui->btn_ok, &QPushButton::clicked, this, &CEnterRecoveryResultView::SlotClickOkBtn);
}

CEnterRecoveryResultView::~CEnterRecoveryResultView()
{
    delete ui;
}

void CEnterRecoveryResultView::SetResult(bool isSuccessful)
{
    m_bIsSuccessful = isSuccessful;
    SetImageProperty();
    SetViewText();
    // Every call sends an event, even when the result is the same as before, so call SetResult
    // once per run.
    CGASupportManager::GetInstance()->SendEvent(kPage, isSuccessful ? kActionSuccess : kActionFailure, QString());
}

bool CEnterRecoveryResultView::IsSuccessful() const
{
    return m_bIsSuccessful;
}

void CEnterRecoveryResultView::SetImageProperty()
{
    // The style sheet picks the picture by this property; re-polish so it applies now.
    ui->label_enterImage->setProperty("EnterRecovery", m_bIsSuccessful);
    ui->label_enterImage->style()->unpolish(ui->label_enterImage);
    ui->label_enterImage->style()->polish(ui->label_enterImage);
    ui->label_enterImage->update();
}

void CEnterRecoveryResultView::SetViewText()
{
    if (m_bIsSuccessful)
        ui->label_tips->setText(tr("Enter recovery mode successfully"));
    else
        ui->label_tips->setText(tr("Failed to enter recovery mode"));
    ui->btn_ok->setText(tr("OK"));
}

void CEnterRecoveryResultView::SlotClickOkBtn()
{
    emit SignalCloseMe();
}

void CEnterRecoveryResultView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so SetViewText has to follow to restore the tip for the
        // stored result.
        ui->retranslateUi(this);
        SetViewText();
    }
}
