#include "ZVStyleDialog.h"
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <xcb/xcb.h>
#include <cstdlib>

namespace {

const int kShadowMargin = 5;
const int kCornerRadius = 10;

bool XCompositorRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool running = false;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (atom) {
        if (atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            if (owner) {
                running = owner->owner != XCB_WINDOW_NONE;
                std::free(owner);
            }
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return running;
}

enum class Blending { Blended, Cut, None };

// On X without a compositor a translucent window shows black where it is transparent, so it
// is cut by a mask; off-screen and framebuffer platforms neither blend nor cut.
Blending BlendingOfPlatform()
{
    static const Blending blending = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return XCompositorRunning() ? Blending::Blended : Blending::Cut;
        if (platform.startsWith(QLatin1String("wayland")))
            return Blending::Blended;
        return Blending::None;
    }();
    return blending;
}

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
    if (!translucent || BlendingOfPlatform() != Blending::Cut) {
        clearMask();
        return;
    }
    QPainterPath page;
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
    } else if (BlendingOfPlatform() == Blending::Blended) {
        // A soft shadow: rings that darken towards the page.
        painter.setBrush(Qt::NoBrush);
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
