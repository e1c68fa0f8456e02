/*
 * Covers the parent widget with a dark, rounded layer. UpdateGeometry takes the parent's size at
 * the moment of the call and nothing here follows later resizes, so it has to be called again
 * after the parent changes size.
 */
#include "TransparentMaskWidget.h"
#include <QPainter>
#include <QPainterPath>

namespace {
const int kMargin = 5;
const int kRadius = 10;
}

CTransparentMaskWidget::CTransparentMaskWidget(QWidget *parent, bool shadowMargin)
    : QWidget(parent), shadowMargin(shadowMargin)
{
}

CTransparentMaskWidget::~CTransparentMaskWidget() = default;

void CTransparentMaskWidget::UpdateGeometry()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    parent->update();
    // With the margin, a 1000 x 700 parent gives a 990 x 690 mask at (5, 5).
    if (shadowMargin)
        setGeometry(kMargin, kMargin, parent->width() - 2 * kMargin, parent->height() - 2 * kMargin);
    else
        setGeometry(0, 0, parent->width(), parent->height());
    update();
}

void CTransparentMaskWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Alpha 153 of 255 lets 40% of what lies below show through.
    painter.setBrush(QColor(0, 0, 0, 153));
    painter.setPen(Qt::NoPen);
    // The widget's position in its parent, less the margin: its own corner once fitted.
    QPoint corner = pos();
    if (shadowMargin)
        corner -= QPoint(kMargin, kMargin);
    QPainterPath path;
    path.addRoundedRect(QRectF(corner, QSizeF(width(), height())), kRadius, kRadius);
    painter.drawPath(path);
    QWidget::paintEvent(event);
}
