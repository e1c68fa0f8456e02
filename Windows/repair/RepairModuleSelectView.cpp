#include "RepairModuleSelectView.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "ui_RepairModuleSelectView.h"
#include <QEvent>

CRepairModuleSelectView::CRepairModuleSelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CRepairModuleSelectView), m_pTagLabel(nullptr)
{
    ui->setupUi(this);
    m_pTagLabel = new ULTagLabel(ui->widget_advancedRepair);
    SetViewText();

    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CRepairModuleSelectView::SignalBackHome);
    connect(ui->widget_standardRepair, &ULStyleWidget::SignalWidgetClick, this,
            &CRepairModuleSelectView::SignalGotoStandardRepair);
    connect(ui->widget_advancedRepair, &ULStyleWidget::SignalWidgetClick, this,
            &CRepairModuleSelectView::SignalGotoAdvancedRepair);
}

CRepairModuleSelectView::~CRepairModuleSelectView()
{
    delete ui;
}

void CRepairModuleSelectView::SetViewText()
{
    ui->label_title->setText(tr("Please select a repair type"));
    ui->label_standardRepairTitle->setText(tr("Standard Mode"));
    ui->label_standardRepairTitle2->setText(tr("(Retain Data)"));
    ui->label_standardRepairNote->setText(
        tr("Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in "
           "Recovery mode, etc,"));
    ui->label_advancedRepairTitle->setText(tr("Advanced Mode_title"));
    ui->label_advancedRepairTitle2->setText(tr("(Delete Data)"));
    ui->label_advancedRepairNote->setText(
        tr("Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device "
           "problems."));
    // Re-placed on every language: the tag sits in the left corner for Arabic.
    if (m_pTagLabel)
        m_pTagLabel->SetTagText(tr("Advanced"), ui->widget_advancedRepair);
}

void CRepairModuleSelectView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
