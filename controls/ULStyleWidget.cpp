#include "ULStyleWidget.h"
#include <QPainter>
#include <QStyleOption>

ULStyleWidget::ULStyleWidget(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

ULStyleWidget::~ULStyleWidget() = default;

void ULStyleWidget::mousePressEvent(QMouseEvent *event)
{
    // Any button counts, on press; the base class never sees it.
    Q_UNUSED(event);
    emit SignalWidgetClick();
}

void ULStyleWidget::paintEvent(QPaintEvent *event)
{
    // Without this a QWidget subclass ignores the background and border of its style sheet.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
