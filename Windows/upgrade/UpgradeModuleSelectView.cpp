#include "UpgradeModuleSelectView.h"
#include "controls/ULTextFit.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_UpgradeModuleSelectView.h"
#include <QEvent>
#include <QLabel>

namespace {
const int kTagWidth = 70;
const int kTagHeight = 66;
const int kTagInset = 40;   // from the tile's edge on the tag's side
}

CUpgradeModuleSelectView::CUpgradeModuleSelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CUpgradeModuleSelectView), m_pUpgradeTag(nullptr), m_pDowngradeTag(nullptr)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CUpgradeModuleSelectView::~CUpgradeModuleSelectView()
{
    delete ui;
}

void CUpgradeModuleSelectView::InitView()
{
    // The tags are outside the tiles' layouts: placed once from the tiles' fixed size, they
    // keep their corner whatever the layout direction.
    m_pUpgradeTag = new QLabel(ui->widget_upgrate);
    m_pUpgradeTag->setObjectName(QStringLiteral("label_upgradeTag"));
    m_pUpgradeTag->setFixedSize(kTagWidth, kTagHeight);
    m_pUpgradeTag->setScaledContents(true);
    m_pUpgradeTag->move(ui->widget_upgrate->rect().topLeft() - m_pUpgradeTag->rect().topLeft()
                        + QPoint(kTagInset, 0));

    m_pDowngradeTag = new QLabel(ui->widget_downgrade);
    m_pDowngradeTag->setObjectName(QStringLiteral("label_downgradeTag"));
    m_pDowngradeTag->setFixedSize(kTagWidth, kTagHeight);
    m_pDowngradeTag->setScaledContents(true);
    m_pDowngradeTag->move(ui->widget_downgrade->rect().topRight() - m_pDowngradeTag->rect().topRight()
                          - QPoint(kTagInset, 0));
    m_pDowngradeTag->hide();

    SetViewText();
}

void CUpgradeModuleSelectView::InitConnect()
{
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this,
            &CUpgradeModuleSelectView::SignalBackHome);
    connect(ui->widget_downgrade, &ULStyleWidget::SignalWidgetClick, this,
            &CUpgradeModuleSelectView::SlotSelectDowngradeType);
    connect(ui->widget_upgrate, &ULStyleWidget::SignalWidgetClick, this, &CUpgradeModuleSelectView::SignalGotoUpgrate);
}

void CUpgradeModuleSelectView::SetViewText()
{
    UpdateLayoutDirection();
    ui->label_title->setText(tr("Please select a mode"));
    ui->label_upgrateTitle->setText(tr("Upgrate iOS"));
    ui->label_upgrateNote->setText(tr("Support system upgrade and retain data"));
    ui->label_upgrateNote2->setText(tr("Including version and test version"));
    ui->label_downgradeTitle->setText(tr("Downgrade iOS"));
    ui->label_downgradeNote->setText(tr("Supports downgrading the system witout preserving data"));
    ui->label_downgradeNote2->setText(tr("Only for downgrading to an officially supported version by Apple"));
    for (QLabel *note : Notes())
        ULFitLabelText(note);
}

void CUpgradeModuleSelectView::UpdateLayoutDirection()
{
    // Only the tiles mirror; the title, the back bar and the tags keep their places.
    const Qt::LayoutDirection direction =
        ZVApplicationInfo::GetCurrentLanguage() == QLatin1String("Arabic") ? Qt::RightToLeft : Qt::LeftToRight;
    ui->widget_upgrate->setLayoutDirection(direction);
    ui->widget_downgrade->setLayoutDirection(direction);
    // A label aligns a plain text by the direction of the text itself; a note's line starts
    // beside its bullet, on the side the tile reads from, whichever way its text runs.
    const Qt::Alignment leading = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    for (QLabel *note : Notes())
        note->setAlignment(leading | Qt::AlignAbsolute | Qt::AlignTop);
}

QList<QLabel *> CUpgradeModuleSelectView::Notes() const
{
    return { ui->label_upgrateNote, ui->label_upgrateNote2, ui->label_downgradeNote, ui->label_downgradeNote2 };
}

void CUpgradeModuleSelectView::SlotSelectDowngradeType()
{
    emit SignalGotoDowngradeByDeleteData();
}

void CUpgradeModuleSelectView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
