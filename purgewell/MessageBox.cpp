/*
 * Builds a frameless dialog that paints its own shadow, and runs it modally while the window
 * behind is dimmed. Information and Question both go through Run, which creates the box on the
 * stack, shows the requested buttons, calls the hook and enters exec. Showing the box centres it
 * the first time and lays a mask over the parent's window; hiding it takes the mask away. The
 * shadow width links the layout margins, the painting and the cut window shape, so a change to one
 * of them concerns the others.
 */
#include "MessageBox.h"
#include "LanguageManager.h"
#include "ResourceDirs.h"
#include "ZVWindowBlending.h"
#include "controls/ULTextFit.h"
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {
// One hook serves all boxes; while it is null, Run goes straight to exec.
CMessageBox::Hook g_showHook = nullptr;

// The shadow margin around the uninstall window's body.
const int kWindowMargin = 5;

// A translucent black sheet over a window's body. It is a child of that window and watches its
// resize events, so it keeps covering the body without help from the window's class.
class CDimmingMask : public QWidget
{
public:
    CDimmingMask(QWidget *window, int margin) : QWidget(window), m_margin(margin)
    {
        setObjectName(QStringLiteral("widget_dimming"));
        // Without a system background only the rounded rectangle is painted, and the corners
        // outside it keep showing the window.
        setAttribute(Qt::WA_NoSystemBackground);
        // The mask only darkens and lets the mouse through; blocking input is left to the modal
        // box.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        window->installEventFilter(this);
        Fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            Fit();
        // The event is only observed: the base class returns false, so the window still handles
        // its own resize.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // 153 of 255 is 60 percent black.
        painter.setBrush(QColor(0, 0, 0, 153));
        // A window without the property gives 0 and so square corners.
        const int radius = parentWidget()->property("dlgRadius").toInt();
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }

private:
    void Fit()
    {
        QWidget *window = parentWidget();
        // The mask uses the window's own coordinates: a margin of 5 in an 800 by 600 window gives
        // 790 by 590 at (5, 5).
        setGeometry(window->rect().adjusted(m_margin, m_margin, -m_margin, -m_margin));
        raise();
    }

    int m_margin;
};
}

QColor DialogEdgeColour()
{
    return QColor(0xDD, 0xE1, 0xE8);
}

QWidget *DimWindow(QWidget *window, int margin)
{
    auto *mask = new CDimmingMask(window, margin);
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    mask->show();
    return mask;
}

QFrame *MakePanel(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

void ApplyWindowShape(QWidget *window, int inset, int radius)
{
    // On other platforms the window keeps its full rectangle, since the translucent margin carries
    // the shadow there.
    if (ZVWindowBlendingOfPlatform() != ZVWindowBlending::Cut)
        return;
    QPainterPath body;
    body.addRoundedRect(QRectF(window->rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    // A mask either keeps a pixel or drops it, so the curve is rounded to whole pixels. It fits
    // one window size only and has to be set again after a resize.
    window->setMask(QRegion(body.toFillPolygon().toPolygon()));
}

// Draws outlines only, so the painter must carry no brush or each path would be filled as well.
// The colour is a copy, and changing its alpha does not reach the caller.
void PaintShadowRings(QPainter &painter, const QSize &size, int width, int radius, QColor colour)
{
    const int w = size.width();
    const int h = size.height();
    // A single ring keeps the colour's own alpha; wider shadows replace it ring by ring.
    if (width == 1) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(1, 1, w - 2, h - 2, radius, radius);
        painter.setPen(colour);
        painter.drawPath(path);
        return;
    }
    for (int i = 0; i < width; ++i) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        // The rings run from the body outwards and fade. With width 5 the first has inset 5 and
        // alpha 44, the last inset 1 and alpha 4.
        const int inset = width - i;
        path.addRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, radius, radius);
        colour.setAlpha(int((std::sqrt(double(width)) - std::sqrt(double(i))) * 20));
        painter.setPen(colour);
        painter.drawPath(path);
    }
}

CMessageBox::CMessageBox(QWidget *parent, const QString &title, const QString &text)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CMessageBox"));
    resize(380, 194);
    m_outer = new QVBoxLayout(this);
    m_outer->setObjectName(QStringLiteral("verticalLayout_2"));
    m_outer->setSpacing(0);
    // The same 5 as the default m_shadowWidth, so the panels stay off the shadow; setShadowWidth
    // keeps the two in step.
    m_outer->setContentsMargins(5, 5, 5, 5);

    QFrame *frameTitle = MakePanel(this, "frame_title");
    auto *titleLayout = new QHBoxLayout(frameTitle);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(22, 22, 22, 0);
    m_title = new QLabel(frameTitle);
    m_title->setObjectName(QStringLiteral("label_title"));
    titleLayout->addWidget(m_title);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QFrame *frameContent = MakePanel(this, "frame_content");
    auto *contentLayout = new QHBoxLayout(frameContent);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(22, 0, 22, 12);
    m_content = new QLabel(frameContent);
    m_content->setObjectName(QStringLiteral("label_content"));
    m_content->setWordWrap(true);
    contentLayout->addWidget(m_content);

    QFrame *frameButton = MakePanel(this, "frame_button");
    auto *buttonLayout = new QHBoxLayout(frameButton);
    buttonLayout->setSpacing(14);
    buttonLayout->setContentsMargins(22, 0, 22, 22);
    buttonLayout->addSpacerItem(new QSpacerItem(134, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(frameButton);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setMinimumSize(90, 38);
    m_cancel = new QPushButton(frameButton);
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    m_cancel->setMinimumSize(90, 38);
    buttonLayout->addWidget(m_ok);
    buttonLayout->addWidget(m_cancel);

    m_outer->addWidget(frameTitle);
    // The message takes the spare height, which keeps the title at the top and the buttons at the
    // bottom.
    m_outer->addWidget(frameContent, 1);
    m_outer->addWidget(frameButton);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Needed for the margin and the rounded corners to show what lies behind the box; paintEvent
    // fills the body itself.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(GetResDir() + QStringLiteral("/uninstaller.ico")));
    m_title->setText(title);
    m_content->setText(text);
    // Both buttons start hidden, and ShowButton reveals those asked for.
    m_ok->hide();
    m_cancel->hide();
    const CLanguageManager *lang = CLanguageManager::GetInstance();
    m_ok->setText(lang->Translate(QStringLiteral("Yes")));
    m_cancel->setText(lang->Translate(QStringLiteral("Cancel")));
    // 90 wide at least, wider for a longer translation.
    ULFitButtonText(m_ok);
    ULFitButtonText(m_cancel);
    // The result is the button's own value, not QDialog::Accepted, so callers compare it through
    // IsConfirmed. The button returns Ok even when it is labelled Yes.
    connect(m_ok, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
    if (lang->IsArabic())
        setLayoutDirection(Qt::RightToLeft);
}

void CMessageBox::SetShowHook(Hook hook)
{
    g_showHook = hook;
}

void CMessageBox::setShadowWidth(int w)
{
    m_shadowWidth = w;
    // A negative width gives no margin, although the value itself is stored as it came.
    const int m = qMax(0, w);
    m_outer->setContentsMargins(m, m, m, m);
}

// Four values share two buttons: No shows the cancel button, with its Cancel text and result.
// Other values do nothing.
void CMessageBox::ShowButton(int button)
{
    if (button == Ok || button == Yes) {
        // One button for both: an information box says OK, a question Yes.
        m_ok->setText(CLanguageManager::GetInstance()->Translate(button == Ok ? QStringLiteral("OK") : QStringLiteral("Yes")));
        // The constructor fitted the button to "Yes", so a new text needs a new fit.
        ULFitButtonText(m_ok);
        m_ok->show();
    }
    else if (button == No || button == Cancel)
        m_cancel->show();
}

int CMessageBox::Run(QWidget *parent, const QString &title, const QString &text, int buttons, bool fit)
{
    CMessageBox box(parent, title, text);
    // Walks the single bits from Ok upwards: 0x400400 shows Ok and Cancel. If Ok and Yes are both
    // set, Yes comes later and decides the label.
    for (qint64 b = 0x400; b <= 0x8000000; b <<= 1) {
        if (buttons & b)
            box.ShowButton(int(b));
    }
    // The layout then holds the box at its size hint, so a question grows with its text; an
    // information box starts from the constructor's 380 by 194.
    if (fit)
        box.m_outer->setSizeConstraint(QLayout::SetFixedSize);
    // The box lives on this stack frame, so a hook must not keep the pointer after exec returns.
    if (g_showHook)
        g_showHook(&box);
    return box.exec();
}

int CMessageBox::Information(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return Run(parent, title, text, buttons, false);
}

int CMessageBox::Question(QWidget *parent, const QString &title, const QString &text, int buttons)
{
    return Run(parent, title, text, buttons, true);
}

void WindowDragTracker::Press(const QMouseEvent *event)
{
    // buttons() is compared as a whole, so a press while another button is held sets no new
    // origin.
    if (event->buttons() == Qt::LeftButton)
        m_origin = event->pos();
}

void WindowDragTracker::Move(QWidget *window, const QMouseEvent *event) const
{
    // Positions are relative to the window. Pressed at (50, 20) and now at (60, 25), a window at
    // (300, 200) moves to (310, 205), which brings the pointer back over the pressed spot.
    // geometry() and move() agree here because the window has no frame.
    if (event->buttons() == Qt::LeftButton && !m_origin.isNull())
        window->move(window->geometry().topLeft() + event->pos() - m_origin);
}

void CMessageBox::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
    QDialog::mousePressEvent(event);
}

void CMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
    QDialog::mouseMoveEvent(event);
}

void CMessageBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release();
    QDialog::mouseReleaseEvent(event);
}

void CMessageBox::paintEvent(QPaintEvent *event)
{
    // The body goes first, then the shadow rings around it and the edge last, so that nothing
    // covers the edge line.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int s = m_shadowWidth;
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRoundedRect(s, s, width() - 2 * s, height() - 2 * s, m_radiusSize, m_radiusSize);
    painter.fillPath(body, QBrush(m_bkColor));
    if (s > 0)
        PaintShadowRings(painter, size(), s, m_radiusSize, m_shadowColor);
    // The edge keeps the box apart from a white window behind it, also where no shadow is blended.
    const qreal edge = qMax(0, s) + 0.5;
    painter.setPen(DialogEdgeColour());
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), m_radiusSize, m_radiusSize);
    QDialog::paintEvent(event);
}

void CMessageBox::resizeEvent(QResizeEvent *event)
{
    // The mask belongs to one size, so it is cut again at each change.
    ApplyWindowShape(this, qMax(0, m_shadowWidth), m_radiusSize);
    QDialog::resizeEvent(event);
}

void CMessageBox::showEvent(QShowEvent *event)
{
    // Only the first show places the box, so one that was dragged, hidden and shown again stays
    // where the user left it.
    if (m_centreOnFirstShow && parentWidget()) {
        m_centreOnFirstShow = false;
        // The first main window found is the one centred on, which need not be the parent; without
        // one the box keeps its current position.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *main = qobject_cast<QMainWindow *>(w)) {
                setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), main->geometry()));
                break;
            }
        }
        QPoint pos = this->pos();
        pos.setX(qMax(0, pos.x()));
        pos.setY(qMax(0, pos.y()));
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            if (pos.y() + height() >= area.height())
                pos.setY(area.height() - height());
            if (pos.x() + width() >= area.width())
                pos.setX(area.width() - width());
        }
        move(pos);
    }
    // The window behind the box dims, as behind the program's other dialogs.
    QWidget *behind = parentWidget() ? parentWidget()->window() : nullptr;
    // An existing mask is kept, so repeated show events do not darken the window twice. The class
    // is matched by its name as a string: renaming it would silently give margin 0 and dim its
    // shadow too.
    if (behind && !m_dimming)
        m_dimming = DimWindow(behind, behind->inherits("CUnstallDlg") ? kWindowMargin : 0);
    QDialog::showEvent(event);
}

void CMessageBox::hideEvent(QHideEvent *event)
{
    // The QPointer becomes null once the mask is gone, here or together with its window, so the
    // next show makes a new one and the destructor's delete does nothing.
    delete m_dimming;
    QDialog::hideEvent(event);
}
