/*
 * Drags a dialog that has no system title bar. A left press stores the grabbed point, each move
 * places the window so that this point stays under the cursor, and a release ends the drag. The
 * desktop size read in the constructor bounds the moves.
 */
#include "ULMoveDialog.h"
#include "ULCenterOnParent.h"
#include "ULDragLimits.h"
#include <QMouseEvent>

ULMoveDialog::ULMoveDialog(QWidget *parent) : QDialog(parent)
{
    m_ptPress = QPoint(0, 0);
    m_bPressed = false;
    // Taken once: later screen changes do not move the limits.
    const QSize available = ULDragLimits::AvailableDesktopSize();
    m_nAvailableWidth = available.width();
    m_nAvailableHeight = available.height();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

ULMoveDialog::~ULMoveDialog() = default;

void ULMoveDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_ptPress = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void ULMoveDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed && event->buttons() != Qt::NoButton) {
        // Grabbed at (30, 10) with the cursor now at (530, 310) on the screen, the window's corner
        // goes to (500, 300).
        const QPoint target = event->globalPos() - m_ptPress;
        // A step beyond the limits is dropped whole, not clamped.
        if (ULDragLimits::Allowed(target, m_nAvailableWidth, m_nAvailableHeight)) {
            move(target);
            repaint();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ULMoveDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing whichever button ends the drag, even if the left one is still down.
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void ULMoveDialog::showEvent(QShowEvent *event)
{
    ULCenterOnParent(this);
    QDialog::showEvent(event);
}
