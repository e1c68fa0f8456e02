/*
 * Clicks on the back button and on links in the tip leave as the widget's own signals, so the page
 * decides what they do. The tip label is in no layout, so it is placed by hand at construction and
 * after each resize.
 */
#include "ULBottomBackWidget.h"
#include "ui_ULBottomBackWidget.h"
#include <QEvent>
#include <QLabel>

ULBottomBackWidget::ULBottomBackWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::ULBottomBackWidget), m_pTipLabel(nullptr)
{
    ui->setupUi(this);
    ui->btn_back->setCursor(Qt::PointingHandCursor);

    m_pTipLabel = new QLabel(this);
    m_pTipLabel->setObjectName("label_tipText");
    m_pTipLabel->setWordWrap(true);
    m_pTipLabel->setAlignment(Qt::AlignCenter);
    m_pTipLabel->setFixedSize(900, 50);
    PlaceTip();
    m_pTipLabel->hide();

    connect(ui->btn_back, &QAbstractButton::clicked, this, &ULBottomBackWidget::SignalClickBackBtn);
    connect(m_pTipLabel, &QLabel::linkActivated, this, &ULBottomBackWidget::SignalLinkActivated);
}

ULBottomBackWidget::~ULBottomBackWidget()
{
    delete ui;
}

void ULBottomBackWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceTip();
}

// Centred over the bar, whatever width its page gives it; centred stays put when mirrored.
void ULBottomBackWidget::PlaceTip()
{
    // In a strip 1000 wide the centres are 499 and 449, so the tip starts at 50; in one 800 wide
    // it starts at -50 and is cut at both sides.
    m_pTipLabel->move(rect().center().x() - m_pTipLabel->rect().center().x(), 0);
}

void ULBottomBackWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Renews the form's texts only; the tip keeps its old language until SetTipText is called
    // again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ULBottomBackWidget::SetTipText(QString text)
{
    m_pTipLabel->setText(text);
    m_pTipLabel->show();
}

void ULBottomBackWidget::SetBackBtnEnabled(bool enable)
{
    ui->btn_back->setEnabled(enable);
}

void ULBottomBackWidget::SetTipHidden(bool hide)
{
    m_pTipLabel->setHidden(hide);
}
