/*
 * A push button that draws itself from one image and one text colour per state. While m_nState is
 * StatePlain, painting is left to QPushButton; each setter of images or colours moves it to
 * StateNormal, and from then on the mouse handlers switch the state and ask for a repaint through
 * UpdateButton. paintEvent then picks image and colour by that state. The setters do not request a
 * repaint themselves.
 */
#include "FixStyleButton.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

CFixStyleButton::CFixStyleButton(QWidget *parent)
    : QPushButton(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(66, 66, 66));
    setPalette(pal);
    connect(this, SIGNAL(signalUpdate()), this, SLOT(update()));
}

void CFixStyleButton::SetStateImages(const QString &normal, const QString &hover,
                                     const QString &pressed, const QString &disabled)
{
    m_strImages[StateNormal] = normal;
    m_strImages[StateHover] = hover;
    m_strImages[StatePressed] = pressed;
    m_strImages[StateDisabled] = disabled;
    m_nState = StateNormal;
}

void CFixStyleButton::SetStateImages3(const QString &normal, const QString &hover,
                                      const QString &pressed)
{
    // The disabled entry keeps what it held; while it is empty, paintEvent shows a disabled button
    // in its current state.
    m_strImages[StateNormal] = normal;
    m_strImages[StateHover] = hover;
    m_strImages[StatePressed] = pressed;
    m_nState = StateNormal;
}

void CFixStyleButton::SetStateTextColors(const QColor &normal, const QColor &hover,
                                         const QColor &pressed, const QColor &disabled)
{
    m_textColors[StateNormal] = normal;
    m_textColors[StateHover] = hover;
    m_textColors[StatePressed] = pressed;
    m_textColors[StateDisabled] = disabled;
    // Colours alone also leave StatePlain, so from then on the button is drawn here even without
    // images.
    m_nState = StateNormal;
}

void CFixStyleButton::SetImageRect(const QRect &rect)
{
    m_imageRect = rect;
}

void CFixStyleButton::UpdateButton()
{
    if (isEnabled())
        emit signalUpdate();
}

void CFixStyleButton::mousePressEvent(QMouseEvent *event)
{
    // The push button's own press handling stays out: no pressed look, no pressed() signal.
    if (m_nState != StatePlain && isEnabled() && event->button() == Qt::LeftButton) {
        m_nState = StatePressed;
        UpdateButton();
    }
}

void CFixStyleButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_nState != StatePlain) {
        m_nState = StateHover;
        UpdateButton();
    }
    // The base class sees neither press nor release, so clicked has to be emitted here. Releasing
    // after dragging off the button gives no click.
    if (rect().contains(event->pos()))
        emit clicked(false);
}

void CFixStyleButton::enterEvent(QEvent *event)
{
    Q_UNUSED(event);
    emit mouseEnter();
    if (m_nState != StatePlain) {
        m_nState = StateHover;
        UpdateButton();
    }
}

void CFixStyleButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    emit mouseLeave();
    if (m_nState != StatePlain) {
        m_nState = StateNormal;
        UpdateButton();
    }
}

void CFixStyleButton::paintEvent(QPaintEvent *event)
{
    if (m_nState == StatePlain) {
        QPushButton::paintEvent(event);
        return;
    }
    int state = m_nState;
    // The text colour follows the same choice, so the disabled colour is used only together with a
    // disabled image.
    if (!isEnabled() && !m_strImages[StateDisabled].isEmpty())
        state = StateDisabled;
    QPainter painter(this);
    const QPixmap image(m_strImages[state]);
    // A default m_imageRect has width 0, which stands for the whole button.
    if (!image.isNull())
        painter.drawPixmap(m_imageRect.width() == 0 ? rect() : m_imageRect, image);
    // With no valid colour for the state, the painter keeps its initial pen.
    if (m_textColors[state].isValid())
        painter.setPen(m_textColors[state]);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
