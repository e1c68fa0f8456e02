/*
 * Small Qt controls that extend their base class through event handlers: the label draws an image
 * over its own content, the line edit turns hover and focus into signals, and the link edits its
 * own markup. Repaints requested by UpdateLineEdit travel through a signal connected to update().
 */
#include "FixSpareControls.h"
#include <QPainter>
#include <QPixmap>

CFixDrawLabel::CFixDrawLabel(QWidget *parent)
    : QLabel(parent)
{
}

void CFixDrawLabel::SetImagePath(const QString &path)
{
    m_strImagePath = path;
    update();
}

void CFixDrawLabel::SetRect(const QRect &rect)
{
    m_rect = rect;
}

void CFixDrawLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_strImagePath.isEmpty())
        return;
    // The file is loaded at each paint, and the image is stretched to the label whatever its
    // proportions.
    const QPixmap image(m_strImagePath);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), image);
}

CFixStyleLineEdit::CFixStyleLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, SIGNAL(signalUpdate()), this, SLOT(update()));
}

void CFixStyleLineEdit::UpdateLineEdit()
{
    if (isEnabled())
        emit signalUpdate();
}

void CFixStyleLineEdit::focusInEvent(QFocusEvent *event)
{
    // Emitted first, so a directly connected slot runs before the edit has handled the focus
    // change.
    emit focusEnter();
    QLineEdit::focusInEvent(event);
}

void CFixStyleLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit focusLeave();
    QLineEdit::focusOutEvent(event);
}

void CFixStyleLineEdit::enterEvent(QEvent *event)
{
    Q_UNUSED(event);
    emit mouseEnter();
    if (m_nHoverState != 0) {
        m_nHoverState = 2;
        UpdateLineEdit();
    }
}

void CFixStyleLineEdit::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    emit mouseLeave();
    if (m_nHoverState != 0) {
        m_nHoverState = 1;
        UpdateLineEdit();
    }
}

CFixStyleLink::CFixStyleLink(QWidget *parent)
    : QLabel(parent)
{
}

void CFixStyleLink::enterEvent(QEvent *event)
{
    Q_UNUSED(event);
    QString current = text();
    // The markup has to contain "none" for this to show; replace swaps every occurrence, and
    // leaveEvent swaps "underline" back.
    setText(current.replace(QStringLiteral("none"), QStringLiteral("underline")));
}

void CFixStyleLink::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    QString current = text();
    setText(current.replace(QStringLiteral("underline"), QStringLiteral("none")));
}
