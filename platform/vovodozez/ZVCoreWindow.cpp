/*
 * Builds a frameless main window that supplies its own title bar, shadow, rounded corners, moving
 * and resizing. The contents margin ties these together: BodyRect is what it leaves free,
 * paintEvent draws the shadow in it, and EdgesAt treats it as the resize grip. UpdateFrame sets
 * the margin to 5 pixels for a normal window and to 0 for a maximised or full-screen one, so it
 * has to run on each resize and state change. Moving and resizing are offered to the window system
 * first and done by hand from mouse events when it declines.
 */
#include "ZVCoreWindow.h"
#include "VovodozezControl.h"
#include "ZVApplicationInfo.h"
#include "ZVWindowBlending.h"
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QSettings>
#include <QUrl>
#include <QWindow>

namespace {

// Serves as the shadow's width, its number of rings and the width of the resize grip, so changing
// it changes all three.
const int kShadowMargin = 5;
const int kCornerRadius = 10;
const int kTitleHeight = 40;

QString NativeLanguageName(const QString &language)
{
    static const QHash<QString, QString> names = {
        { "English", "English" },           { "Chinese", QString::fromUtf8("简体中文") },
        { "ChineseTW", QString::fromUtf8("繁體中文") }, { "German", "Deutsch" },
        { "French", QString::fromUtf8("Français") }, { "Spanish", QString::fromUtf8("Español") },
        { "Italian", "Italiano" },          { "Japanese", QString::fromUtf8("日本語") },
        { "Dutch", "Nederlands" },          { "Portuguese", QString::fromUtf8("Português") },
        { "Arabic", QString::fromUtf8("العربية") }, { "Malaysian", "Bahasa Melayu" },
        { "Indonesian", "Bahasa Indonesia" },
    };
    // A language missing from the table is shown under its framework name.
    return names.value(language, language);
}

// The languages the installation offers (group "Language" of "Language/language.ini"), in the
// framework's order; every supported language when the list is missing.
QStringList OfferedLanguages()
{
    const QStringList supported = ZVApplicationInfo::SupportedLanguages();
    QSettings ini(VovodozezControl::ProgramFolder() + "/Language/language.ini", QSettings::IniFormat);
    // The codec has to be set before the first key is read, or non-ASCII text would be decoded
    // differently.
    ini.setIniCodec("UTF-8");
    ini.beginGroup("Language");
    const QStringList listed = ini.childKeys();
    QStringList offered;
    // Looping over the supported names fixes the order and drops unknown ones: a file listing
    // German, Foo and English gives English, German. If no name matches, the full list is
    // returned, so the menu is not left empty.
    for (const QString &language : supported)
        if (listed.contains(language))
            offered.append(language);
    return offered.isEmpty() ? supported : offered;
}

void OpenWebAddress(const QVariant &address)
{
    const QUrl url(address.toString());
    // Other schemes are ignored. An unset property becomes an empty address without a scheme, so
    // nothing opens then.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
}

QPushButton *MakeTitleButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    // Without focus, a click on a title button leaves the keyboard focus where it was in the
    // window's content.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    return button;
}

} // namespace

// The title bar: it moves its window when dragged and toggles maximising on a double click.
class ZVTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit ZVTitleBar(QWidget *parent) : QWidget(parent)
    {
        // A QWidget subclass does not paint a style sheet's background unless this attribute is
        // set.
        setAttribute(Qt::WA_StyledBackground);
    }

    // Changed together with the maximise button's visibility, so a double click cannot do what the
    // hidden button would.
    bool m_bMaximizable = true;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QWidget *top = window();
        // A maximised window is not dragged; the press goes to the base class.
        if (event->button() != Qt::LeftButton || top->isMaximized()) {
            QWidget::mousePressEvent(event);
            return;
        }
        // The window system moves the window itself where it can (and keeps it on screen).
        if (top->windowHandle() && top->windowHandle()->startSystemMove())
            return;
        // Reached when the window system did not take over the move. The offset from the window's
        // corner to the pointer stays fixed: a press at (530, 210) on a window at (500, 200) gives
        // (30, 10), so a pointer at (600, 300) puts the window at (570, 290).
        m_bDragging = true;
        m_dragOffset = event->globalPos() - top->pos();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_bDragging && (event->buttons() & Qt::LeftButton))
            window()->move(event->globalPos() - m_dragOffset);
        else
            QWidget::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_bDragging = false;
        QWidget::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        // The exclusive-or flips the maximised bit alone and leaves the other state bits as they
        // are.
        if (event->button() == Qt::LeftButton && m_bMaximizable)
            window()->setWindowState(window()->windowState() ^ Qt::WindowMaximized);
    }

private:
    bool m_bDragging = false;
    QPoint m_dragOffset;
};

ZVCoreWindow::ZVCoreWindow(QWidget *parent)
    : QMainWindow(parent), m_backgroundColor(Qt::white), m_borderColor(0xE1, 0xE4, 0xEA)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    // Both flags are taken from the platform once, here, and painting and masking rely on them
    // afterwards. Both may be false, which gives an opaque window without a mask.
    m_bTranslucent = ZVWindowBlendingOfPlatform() == ZVWindowBlending::Blended;
    m_bMasked = ZVWindowBlendingOfPlatform() == ZVWindowBlending::Cut;
    if (m_bTranslucent)
        setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, move events arrive only while a button is held, and the resize cursors
    // would not appear on hover.
    setMouseTracking(true);
    // Keeps the content out of the margin, so the mouse events there reach this window and not a
    // child.
    setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);

    // The bar gets its parent and height here but no place in the window's layout; GetTitleWidget
    // hands it out.
    m_pTitleBar = new ZVTitleBar(this);
    m_pTitleBar->setObjectName("ZVTitleWidget");
    m_pTitleBar->setFixedHeight(kTitleHeight);

    auto *logo = new QLabel(m_pTitleBar);
    logo->setObjectName("label_logo");
    logo->setFixedSize(24, 24);
    auto *title = new QLabel(m_pTitleBar);
    title->setObjectName("label_title");
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QPushButton *feedback = MakeTitleButton(m_pTitleBar, "btn_feedback", tr("Feedback"));
    QPushButton *menu = MakeTitleButton(m_pTitleBar, "btn_menu", tr("Menu"));
    auto *separator = new QLabel(m_pTitleBar);
    separator->setObjectName("separator_line");
    separator->setFixedSize(1, 15);
    QPushButton *minimize = MakeTitleButton(m_pTitleBar, "btn_min", tr("Minimize"));
    m_pBtnMax = MakeTitleButton(m_pTitleBar, "btn_max", tr("Maximize"));
    QPushButton *close = MakeTitleButton(m_pTitleBar, "btn_close", tr("Close"));

    auto *left = new QHBoxLayout();
    left->setObjectName("title_hlayout1");
    left->setSpacing(10);
    left->addWidget(logo);
    left->addWidget(title);
    auto *right = new QHBoxLayout();
    right->setObjectName("title_hlayout2");
    right->setSpacing(8);
    right->addWidget(feedback);
    right->addWidget(menu);
    right->addWidget(separator);
    right->addWidget(minimize);
    right->addWidget(m_pBtnMax);
    right->addWidget(close);
    auto *bar = new QHBoxLayout(m_pTitleBar);
    bar->setContentsMargins(16, 0, 12, 0);
    bar->setSpacing(0);
    // The stretch gives spare width to the logo and title, which pushes the buttons to the right
    // end.
    bar->addLayout(left, 1);
    bar->addLayout(right);

    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName("ZVTitleMenu");

    // The title label follows the window title through this signal, so setWindowTitle is enough to
    // change it.
    connect(this, &QWidget::windowTitleChanged, title, &QLabel::setText);
    connect(feedback, &QPushButton::clicked, this, &ZVCoreWindow::OnFeedbackClicked);
    connect(menu, &QPushButton::clicked, this, &ZVCoreWindow::OnMenuClicked);
    connect(minimize, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_pBtnMax, &QPushButton::clicked, this, &ZVCoreWindow::OnMaxClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

ZVCoreWindow::~ZVCoreWindow() = default;

QWidget *ZVCoreWindow::GetTitleWidget() const { return m_pTitleBar; }

void ZVCoreWindow::SetButtonMaximizedHide(bool hide)
{
    // The button and the bar's double click are switched together; changing one alone would leave
    // the other way to maximise open.
    m_pBtnMax->setVisible(!hide);
    m_pTitleBar->m_bMaximizable = !hide;
}

void ZVCoreWindow::SetResizeable(bool resizeable)
{
    m_bResizeable = resizeable;
    // The pointer may be resting on an edge with a resize cursor showing, which has to go at once
    // and not at the next mouse move.
    if (!resizeable)
        unsetCursor();
}

bool ZVCoreWindow::IsResizeable() const { return m_bResizeable; }

int ZVCoreWindow::ShadowMargin() { return kShadowMargin; }

int ZVCoreWindow::CornerRadius() { return kCornerRadius; }

bool ZVCoreWindow::IsTranslucentFrame() const { return m_bTranslucent; }

QColor ZVCoreWindow::BackgroundColor() const { return m_backgroundColor; }

void ZVCoreWindow::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

QColor ZVCoreWindow::BorderColor() const { return m_borderColor; }

void ZVCoreWindow::SetBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void ZVCoreWindow::OnFeedbackClicked()
{
    // A connected receiver takes over the feedback button completely; the support page is the
    // fallback when nothing is connected.
    if (isSignalConnected(QMetaMethod::fromSignal(&ZVCoreWindow::SignalFeedbackClicked)))
        emit SignalFeedbackClicked();
    else
        OpenWebAddress(qApp->property("SupportURL"));
}

void ZVCoreWindow::OnMenuClicked()
{
    // The entries are made anew at each opening, so the check mark, the offered languages and the
    // links match the current settings.
    m_pMenu->clear();
    QMenu *languages = m_pMenu->addMenu(tr("Language"));
    const QString current = ZVApplicationInfo::GetCurrentLanguage();
    for (const QString &language : OfferedLanguages()) {
        QAction *action = languages->addAction(NativeLanguageName(language));
        action->setCheckable(true);
        action->setChecked(language == current);
        // The label is the native name, but the captured copy is the framework's name, which
        // SetCurrentLanguage expects. Picking the checked language again changes nothing, because
        // that call returns early.
        connect(action, &QAction::triggered, this,
                [language] { ZVApplicationInfo::SetCurrentLanguage(language); });
    }
    // A link gets an entry when its application property is set; the address itself is read again
    // on the click.
    if (qApp->property("HomeURL").isValid())
        connect(m_pMenu->addAction(tr("Home Page")), &QAction::triggered, this,
                [] { OpenWebAddress(qApp->property("HomeURL")); });
    if (qApp->property("SupportURL").isValid())
        connect(m_pMenu->addAction(tr("Support")), &QAction::triggered, this,
                [] { OpenWebAddress(qApp->property("SupportURL")); });

    // The menu opens 4 pixels below the button that sent the signal, or at the pointer when the
    // slot was called directly and there is no sender.
    auto *button = qobject_cast<QWidget *>(sender());
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height() + 4)) : QCursor::pos();
    m_pMenu->popup(at);
}

void ZVCoreWindow::OnMaxClicked()
{
    setWindowState(windowState() ^ Qt::WindowMaximized);
}

// Depends on the margins set by UpdateFrame: a normal window of 800 by 600 has a body of 790 by
// 590 at (5, 5), a maximised one its whole area.
QRect ZVCoreWindow::BodyRect() const { return contentsRect(); }

void ZVCoreWindow::UpdateFrame()
{
    const bool framed = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const int margin = framed ? kShadowMargin : 0;
    // Has to come before the mask is built, since BodyRect is derived from these margins.
    setContentsMargins(margin, margin, margin, margin);
    if (!m_bMasked)
        return;
    if (!framed) {
        // A mask left from the normal state would cut the corners and edges off a maximised
        // window.
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(BodyRect()), kCornerRadius, kCornerRadius);
    // A mask does not follow the window's size, so it is computed again from the body on each
    // resize.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

bool ZVCoreWindow::event(QEvent *event)
{
    // Caught here rather than in changeEvent, which subclasses replace without calling us.
    if (event->type() == QEvent::WindowStateChange)
        UpdateFrame();
    return QMainWindow::event(event);
}

void ZVCoreWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    UpdateFrame();
}

void ZVCoreWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool framed = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // The half-pixel inset centres the one-pixel border on a row of pixels, so antialiasing does
    // not smear it over two.
    const QRectF body = QRectF(BodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = framed ? kCornerRadius : 0;

    if (framed && m_bTranslucent) {
        // A soft shadow: rings that darken towards the page.
        painter.setBrush(Qt::NoBrush);
        // Alpha grows 4, 9, 14, 19, 24 from the outside in, and the radius falls from 15 to 11,
        // which leads into the page's own radius of 10.
        for (int i = 0; i < kShadowMargin; ++i) {
            painter.setPen(QColor(0, 0, 0, 4 + 5 * i));
            const qreal inset = i + 0.5;
            painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                    radius + kShadowMargin - i, radius + kShadowMargin - i);
        }
    } else if (!m_bTranslucent) {
        // An opaque window has to cover its margin too. Where a mask is set, it hides this part of
        // the fill.
        painter.fillRect(rect(), m_backgroundColor);
    }
    QPainterPath page;
    page.addRoundedRect(body, radius, radius);
    painter.fillPath(page, m_backgroundColor);
    // A maximised or full-screen window has square corners and no border line.
    if (framed) {
        painter.setPen(m_borderColor);
        painter.drawPath(page);
    }
}

bool ZVCoreWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QMainWindow::nativeEvent(eventType, message, result);
}

// Names the edges whose grip lies under a point in window coordinates; a corner gives two, and the
// body gives none. In a normal 800 by 600 window the body spans 5 to 794 across and 5 to 594 down,
// so (2, 2) gives left and top, and (797, 300) gives right. The result is empty while the window
// is not resizeable, maximised or full screen.
Qt::Edges ZVCoreWindow::EdgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (!m_bResizeable || isMaximized() || isFullScreen())
        return edges;
    const QRect body = BodyRect();
    if (pos.x() < body.left())
        edges |= Qt::LeftEdge;
    if (pos.x() > body.right())
        edges |= Qt::RightEdge;
    if (pos.y() < body.top())
        edges |= Qt::TopEdge;
    if (pos.y() > body.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}

void ZVCoreWindow::mousePressEvent(QMouseEvent *event)
{
    const Qt::Edges edges = event->button() == Qt::LeftButton ? EdgesAt(event->pos()) : Qt::Edges();
    if (!edges) {
        QMainWindow::mousePressEvent(event);
        return;
    }
    if (windowHandle() && windowHandle()->startSystemResize(edges))
        return;
    // Reached when the window system did not start the resize. When it did, these edges stay
    // empty, and mouseMoveEvent does not resize by hand as well.
    m_resizeEdges = edges;
    m_resizeStartPos = event->globalPos();
    m_resizeStartGeometry = geometry();
}

void ZVCoreWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizeEdges && (event->buttons() & Qt::LeftButton)) {
        // Measured from the press and applied to the starting geometry, not to the last step, so
        // clamped moves do not add up to a drift.
        const QPoint delta = event->globalPos() - m_resizeStartPos;
        QRect g = m_resizeStartGeometry;
        // The left edge is clamped because setGeometry enforces the minimum width by widening to
        // the right, which would push the window along. With left 100, right 499 and a minimum of
        // 300, a drag of 150 stops at 199, not 250. The top edge works alike; right and bottom
        // need no clamp, as the opposite corner stays put.
        if (m_resizeEdges & Qt::LeftEdge)
            g.setLeft(qMin(g.left() + delta.x(), g.right() - minimumWidth()));
        if (m_resizeEdges & Qt::RightEdge)
            g.setRight(g.right() + delta.x());
        if (m_resizeEdges & Qt::TopEdge)
            g.setTop(qMin(g.top() + delta.y(), g.bottom() - minimumHeight()));
        if (m_resizeEdges & Qt::BottomEdge)
            g.setBottom(g.bottom() + delta.y());
        setGeometry(g);
        return;
    }
    // No manual resize is under way, so the move just picks the cursor. Corners are tested before
    // single edges, since a corner would also match those, and opposite corners share one
    // diagonal.
    const Qt::Edges edges = EdgesAt(event->pos());
    if ((edges & Qt::LeftEdge && edges & Qt::TopEdge) || (edges & Qt::RightEdge && edges & Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if ((edges & Qt::RightEdge && edges & Qt::TopEdge) || (edges & Qt::LeftEdge && edges & Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QMainWindow::mouseMoveEvent(event);
}

void ZVCoreWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Clearing the edges ends a manual resize, so the next move goes back to choosing cursors.
    m_resizeEdges = Qt::Edges();
    QMainWindow::mouseReleaseEvent(event);
}

#include "ZVCoreWindow.moc"
