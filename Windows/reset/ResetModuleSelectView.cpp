/*
 * Offers the two kinds of reset as tiles and turns a click on a tile or on the back bar into a
 * signal; it starts no reset itself. The constructor builds the form, then the tag, then the
 * connections. The texts come from one method, run at construction and again when the language
 * changes, so the page switches language in place.
 */
#include "ResetModuleSelectView.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "ui_ResetModuleSelectView.h"
#include <QEvent>

CResetModuleSelectView::CResetModuleSelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CResetModuleSelectView), m_pTagLabel(nullptr)
{
    ui->setupUi(this);
    InitData();
    InitView();
    InitConnect();
}

CResetModuleSelectView::~CResetModuleSelectView()
{
    delete ui;
}

void CResetModuleSelectView::InitData()
{
    m_pTagLabel = nullptr;
}

void CResetModuleSelectView::InitView()
{
    // The tag must exist before the texts are set: SetViewText skips a null tag, so in the other
    // order its word would be missing until the next language change.
    m_pTagLabel = new ULTagLabel(ui->widget_hardReset);
    SetViewText();
}

void CResetModuleSelectView::InitConnect()
{
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CResetModuleSelectView::SignalBackHome);
    connect(ui->widget_standardReset, &ULStyleWidget::SignalWidgetClick, this,
            &CResetModuleSelectView::SignalGotoStandardReset);
    connect(ui->widget_hardReset, &ULStyleWidget::SignalWidgetClick, this,
            &CResetModuleSelectView::SignalGotoHardReset);
}

void CResetModuleSelectView::SetViewText()
{
    ui->label_title->setText(tr("Please select a reset type"));
    ui->label_standardResetTitle->setText(tr("Standard Reset"));
    ui->label_standardResetNote->setText(
        tr("Need to unlock the device to help restore the default factory settings of the device, and solve problems "
           "such as network failures and no notification messages"));
    ui->label_hardResetTitle->setText(tr("Hard Reset"));
    ui->label_hardResetNote->setText(
        tr("No need to unlock the device, restore the device to factory settings to the latest operating system to "
           "help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, "
           "and no notification messages"));
    ui->widget_bottom->SetTipText(tr("Tip: Resetting your device will erase all your device data and settings"));
    // Re-placed on every language: the tag sits in the left corner for Arabic.
    if (m_pTagLabel)
        m_pTagLabel->SetTagText(tr("Hard"), ui->widget_hardReset);
}

void CResetModuleSelectView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts back into the labels, so SetViewText has to
        // come after it.
        ui->retranslateUi(this);
        SetViewText();
    }
}
