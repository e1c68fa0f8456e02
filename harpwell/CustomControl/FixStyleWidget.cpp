/*
 * Lets a child widget act as the handle of another window: a left press records the grab point,
 * moves carry the target along, and a release ends the drag. SetMoveWidget has to name the target
 * first, since dragging and closing both work on it. Painting is separate and depends on the style
 * number and the picture path. The title bar class adds a label and a close button wired to the
 * inherited close slot.
 */
#include "FixStyleWidget.h"
#include "FixStyleButton.h"
#include "FixUiConfig.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QSpacerItem>

CFixStyleWidget::CFixStyleWidget(QWidget *parent)
    : QWidget(parent)
{
    // Measured once: the drag limits follow the screen the program started on.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // If there is no screen, both sizes stay 0. A drag then needs y above 22 and at most -100,
        // so the window never moves.
        const QRect available = screen->availableGeometry();
        m_nScreenWidth = available.width();
        m_nScreenHeight = available.height();
    }
}

void CFixStyleWidget::SetMoveWidget(QWidget *target, QPoint offset, bool enable)
{
    // The target is not owned, and this pointer is not cleared when the target is destroyed, so
    // the target must outlive its use here.
    m_pMoveWidget = target;
    m_moveOffset = offset;
    setMouseTracking(enable);
    m_bMoveEnabled = enable;
}

void CFixStyleWidget::SetPaintStyle(int style)
{
    m_nPaintStyle = style;
    update();
}

void CFixStyleWidget::SetBackgroundImage(const QString &path)
{
    m_strBackgroundImage = path;
    update();
}

void CFixStyleWidget::slotClosePWidget()
{
    if (!m_pMoveWidget)
        return;
    // The result of close() is not read, so the signal goes out even if the target refuses to
    // close.
    m_pMoveWidget->close();
    emit SignalClickClose();
}

void CFixStyleWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_bMoveEnabled || event->button() != Qt::LeftButton)
        return;
    if (m_pMoveWidget)
        m_pMoveWidget->setFocus();
    m_bPressed = true;
    m_pressPos = event->pos();
    event->accept();
}

void CFixStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed && event->buttons() != Qt::NoButton) {
        // Keeps the grabbed point under the pointer. With offset (10, 5), a press at (30, 10) and
        // the pointer at global (540, 315), the target goes to (500, 300).
        const QPoint target = event->globalPos() - m_moveOffset - m_pressPos;
        // A position outside the limits is skipped, not clamped, so the window rests at the last
        // accepted one. A 1920 x 1040 area allows x from -799 to 1720 and y from 23 to 940. The
        // target itself must also hold the focus requested at the press.
        if (target.x() > -800 && target.x() <= m_nScreenWidth - 200 && target.y() > 22
            && target.y() <= m_nScreenHeight - 100 && m_pMoveWidget && m_pMoveWidget->hasFocus()) {
            m_pMoveWidget->move(target);
            m_pMoveWidget->update();
        }
    }
    event->accept();
}

void CFixStyleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    event->accept();
}

void CFixStyleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    const QPixmap image(m_strBackgroundImage);
    const int w = width();
    const int h = height();
    if (m_nPaintStyle == 1) {
        QPainterPath path;
        path.moveTo(4, 0);
        // Each arc is a quarter of an 8 x 8 box, giving a corner radius of 4: this one runs from
        // (4, 0) to (0, 4). The bottom corners stay square.
        path.arcTo(0, 0, 8, 8, 90, 90);
        path.lineTo(0, h);
        path.lineTo(w, h);
        path.lineTo(w, 4);
        path.arcTo(w - 8, 0, 8, 8, 0, 90);
        path.lineTo(4, 0);
        painter.setBrush(image.isNull() ? QBrush(Qt::white) : QBrush(image));
        painter.drawPath(path);
        painter.fillPath(path, painter.brush());
    } else if (m_nPaintStyle == 2) {
        QLinearGradient gradient(w / 2.0, 0, w / 2.0, h);
        gradient.setColorAt(0.1, QColor(70, 183, 254));
        gradient.setColorAt(0.9, QColor(70, 139, 254));
        // The pen is as wide as the widget, so the single vertical line drawn with it fills the
        // whole area.
        painter.setPen(QPen(QBrush(gradient), w));
        painter.drawLine(QPointF(w / 2.0, 0), QPointF(w / 2.0, h));
    } else if (!image.isNull()) {
        painter.drawPixmap(rect(), image);
    }
}

CFixStyleWidgetTitle::CFixStyleWidgetTitle(QWidget *parent)
    : CFixStyleWidget(parent)
{
    labelTitle = new QLabel(this);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    buttonClose = new CFixStyleButton(this);
    buttonClose->setObjectName(QStringLiteral("buttonClose"));
    m_pSpacer = new QSpacerItem(217, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    LabelLogo = new QLabel(this);
    LabelLogo->setObjectName(QStringLiteral("LabelLogo"));
    LabelLogo->setFixedSize(21, 21);
    LabelLogo->setScaledContents(true);
    buttonClose->setFlat(true);
    labelTitle->setAttribute(Qt::WA_TranslucentBackground);
    LabelLogo->setAttribute(Qt::WA_TranslucentBackground);

    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(8);
    horizontalLayout->setContentsMargins(15, 0, 15, 0);
    horizontalLayout->addWidget(LabelLogo);
    horizontalLayout->addWidget(labelTitle);
    horizontalLayout->addItem(m_pSpacer);
    horizontalLayout->addWidget(buttonClose);

    // Title and skin path are read once, here, so CFixUiConfig must be filled before a title bar
    // is constructed.
    labelTitle->setText(CFixUiConfig::GetTitle());
    SetBackgroundImage(CFixUiConfig::GetSkinPath() + QStringLiteral("/Application/titleMenuBar35.png"));
    buttonClose->setFixedSize(22, 22);
    connect(buttonClose, SIGNAL(clicked()), this, SLOT(slotClosePWidget()));
    // A click on the button must not take the focus from the move target, because dragging depends
    // on it.
    buttonClose->setFocusPolicy(Qt::NoFocus);
    LabelLogo->hide();
}

void CFixStyleWidgetTitle::SetTitle(const QString &title)
{
    labelTitle->setText(title);
}

void CFixStyleWidgetTitle::HideCloseButton()
{
    buttonClose->hide();
}

void CFixStyleWidgetTitle::ShowCloseButton()
{
    buttonClose->show();
}

void CFixStyleWidgetTitle::keyPressEvent(QKeyEvent *event)
{
    // Every key ends here: Escape or Enter on the title bar must not reach the dialog.
    event->accept();
}
