/*
 * Lets a title bar move and close another widget, the one given to SetMoveWidget. A left press on
 * the bar stores the grabbed point, and each move turns the cursor position into a new corner for
 * the target, provided ULDragLimits allows it. The close button calls close() on the same target.
 */
#include "ULStyleWidgetTitle.h"
#include "ULDragLimits.h"
#include "ui_ULStyleWidgetTitle.h"
#include <QDebug>
#include <QMouseEvent>

ULStyleWidgetTitle::ULStyleWidgetTitle(QWidget *parent)
    : QWidget(parent), ui(new Ui::ULStyleWidgetTitle), m_ptOffset(0, 0), m_ptPress(0, 0)
{
    ui->setupUi(this);
    // Until SetMoveWidget names a target, the close button and dragging have no effect.
    m_pMoveWidget = nullptr;
    m_bMoveEnabled = true;
    m_ptPress = QPoint(0, 0);
    m_bPressed = false;
    // Taken once: later screen changes do not move the limits.
    const QSize available = ULDragLimits::AvailableDesktopSize();
    m_nAvailableWidth = available.width();
    m_nAvailableHeight = available.height();
    setAttribute(Qt::WA_TranslucentBackground);
    ui->label_text->setText("BrannochPomerest");
    ui->btn_close->setCursor(Qt::PointingHandCursor);
    connect(ui->btn_close, SIGNAL(clicked()), this, SLOT(SlotClosePWidget()));
}

ULStyleWidgetTitle::~ULStyleWidgetTitle()
{
    qDebug() << "==============~~~~~~~ ULStyleWidgetTitle==========" << this;
    delete ui;
}

void ULStyleWidgetTitle::SetMoveWidget(QWidget *target, QPoint offset, bool enable)
{
    m_pMoveWidget = target;
    m_ptOffset = offset;
    setMouseTracking(enable);
    m_bMoveEnabled = enable;
}

void ULStyleWidgetTitle::SetTitleText(QString text)
{
    ui->label_text->setText(text);
}

void ULStyleWidgetTitle::SlotClosePWidget()
{
    if (m_pMoveWidget)
        m_pMoveWidget->close();
}

void ULStyleWidgetTitle::mousePressEvent(QMouseEvent *event)
{
    // Returning before m_bPressed is set is what disables dragging, since mouseMoveEvent checks
    // only that flag.
    if (!m_bMoveEnabled)
        return;
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_ptPress = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void ULStyleWidgetTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed && event->buttons() != Qt::NoButton) {
        // The press is local to the bar, so the bar's place inside the target comes off too:
        // cursor (700, 400), offset (5, 5) and press (100, 10) give (595, 385).
        const QPoint target = event->globalPos() - m_ptOffset - m_ptPress;
        // A step beyond the limits is dropped whole, not clamped.
        if (m_pMoveWidget && ULDragLimits::Allowed(target, m_nAvailableWidth, m_nAvailableHeight)) {
            m_pMoveWidget->move(target);
            m_pMoveWidget->repaint();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ULStyleWidgetTitle::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}
