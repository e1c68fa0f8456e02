/*
 * Draws a frameless rounded page with a margin around it and keeps the window's shape in step with
 * how the platform shows translucent windows. paintEvent picks the look of the margin: filled when
 * the dialog is opaque, shaded when windows are blended, unpainted otherwise. UpdateShape runs on
 * show and on resize to set or clear the mask. Both read the translucent attribute afresh, so it
 * may be set after construction.
 */
#include "ZVStyleDialog.h"
#include "ZVWindowBlending.h"
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace {

const int kShadowMargin = 5;
const int kCornerRadius = 10;

} // namespace

ZVStyleDialog::ZVStyleDialog(QWidget *parent)
    : QDialog(parent), m_backgroundColor(Qt::white), m_borderColor(0xDD, 0xE1, 0xE8)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

ZVStyleDialog::~ZVStyleDialog() = default;

int ZVStyleDialog::ShadowMargin() { return kShadowMargin; }

int ZVStyleDialog::CornerRadius() { return kCornerRadius; }

QColor ZVStyleDialog::BackgroundColor() const { return m_backgroundColor; }

void ZVStyleDialog::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

QColor ZVStyleDialog::BorderColor() const { return m_borderColor; }

void ZVStyleDialog::SetBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

QRectF ZVStyleDialog::PageRect() const
{
    // Half-pixel inset so the one-pixel border lands on whole pixels.
    return QRectF(rect()).adjusted(kShadowMargin + 0.5, kShadowMargin + 0.5,
                                   -kShadowMargin - 0.5, -kShadowMargin - 0.5);
}

void ZVStyleDialog::UpdateShape()
{
    const bool translucent = testAttribute(Qt::WA_TranslucentBackground);
    if (!translucent || ZVWindowBlendingOfPlatform() != ZVWindowBlending::Cut) {
        // Dropping the mask here keeps an earlier one from clipping a dialog that no longer needs
        // it.
        clearMask();
        return;
    }
    QPainterPath page;
    // Inset by the whole margin, without PageRect's extra half pixel, so the mask does not cut
    // into the outer half of the border line.
    page.addRoundedRect(QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin),
                        kCornerRadius, kCornerRadius);
    setMask(QRegion(page.toFillPolygon().toPolygon()));
}

void ZVStyleDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    UpdateShape();
}

bool ZVStyleDialog::event(QEvent *event)
{
    // Caught here rather than in showEvent, which subclasses replace without calling us; the
    // translucent attribute may have been set after construction.
    if (event->type() == QEvent::Show)
        UpdateShape();
    return QDialog::event(event);
}

void ZVStyleDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool translucent = testAttribute(Qt::WA_TranslucentBackground);
    if (!translucent) {
        painter.fillRect(rect(), m_backgroundColor);
    } else if (ZVWindowBlendingOfPlatform() == ZVWindowBlending::Blended) {
        // A soft shadow: rings that darken towards the page.
        painter.setBrush(Qt::NoBrush);
        // One ring for each pixel of margin: alpha runs 6, 13, 20, 27, 34 while the radius shrinks
        // from 15 to 11, which keeps the rings concentric with the page's corner of 10.
        for (int i = 0; i < kShadowMargin; ++i) {
            painter.setPen(QColor(0, 0, 0, 6 + 7 * i));
            const qreal inset = i + 0.5;
            painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                    kCornerRadius + kShadowMargin - i, kCornerRadius + kShadowMargin - i);
        }
    }
    QPainterPath page;
    page.addRoundedRect(PageRect(), kCornerRadius, kCornerRadius);
    painter.fillPath(page, m_backgroundColor);
    painter.setPen(m_borderColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(page);
}
