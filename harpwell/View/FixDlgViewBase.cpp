#include "FixDlgViewBase.h"
#include "FixStyleButton.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "ZVLineBreak.h"
#include "ZVWindowBlending.h"
#include "controls/ULTextFit.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const int kCardMargin = 5;
const int kCardRadius = 4;

// Paints the edge of the card, the same colour as the program's own dialogs.
class CFixCardEdge : public QWidget
{
public:
    explicit CFixCardEdge(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("widget_cardEdge"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0xDD, 0xE1, 0xE8));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kCardMargin + 0.5;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCardRadius, kCardRadius);
    }
};

// Whether `text` holds a letter of a right-to-left script.
bool HasRightToLeftLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace

CFixDlgViewBase::CFixDlgViewBase(QWidget *parent)
    : QDialog(parent)
{
}

void CFixDlgViewBase::UpdateEdge()
{
    if (!m_pEdge)
        m_pEdge = new CFixCardEdge(this);
    m_pEdge->setGeometry(rect());
    m_pEdge->raise();
    m_pEdge->show();
}

QVBoxLayout *CFixDlgViewBase::BuildCard(const char *layoutName, const QString &frameSheet,
                                        CFixStyleWidgetTitle **title, QFrame **frame)
{
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QLatin1String(layoutName));
    column->setSpacing(0);
    column->setContentsMargins(5, 5, 5, 5);
    *title = new CFixStyleWidgetTitle(this);
    (*title)->setObjectName(QStringLiteral("widget"));
    (*title)->setMinimumSize(0, 35);
    (*title)->setMaximumSize(16777215, 35);
    column->addWidget(*title);
    *frame = new QFrame(this);
    (*frame)->setObjectName(QStringLiteral("frame"));
    (*frame)->setFrameShape(QFrame::StyledPanel);
    (*frame)->setFrameShadow(QFrame::Raised);
    (*frame)->setStyleSheet(frameSheet);
    column->addWidget(*frame);
    return column;
}

QVBoxLayout *CFixDlgViewBase::BuildContent(QFrame *frame, const char *frameLayoutName, int top, int bottom)
{
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QLatin1String(frameLayoutName));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QVBoxLayout();
    content->setObjectName(QStringLiteral("verticalLayout"));
    content->setSpacing(0);
    const QMargins style = content->contentsMargins();
    content->setContentsMargins(style.left(), top, style.right(), bottom);
    frameLayout->addLayout(content);
    return content;
}

QFont CFixDlgViewBase::FormFont(const char *family, int pointSize, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (bold) {
        font.setBold(true);
        font.setWeight(75);
    }
    return font;
}

void CFixDlgViewBase::SetUpFrame(CFixStyleWidgetTitle *title)
{
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // Setting the flags again would hide a dialog on screen; a repeated set-up changes nothing.
    if (flags != windowFlags())
        setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    title->SetMoveWidget(this, QPoint(5, 5), true);
    title->SetPaintStyle(1);
}

QHBoxLayout *CFixDlgViewBase::CentredRow(const char *name, QWidget *widget)
{
    return CentredRow(name, widget, nullptr);
}

QHBoxLayout *CFixDlgViewBase::CentredRow(const char *name, QWidget *first, QWidget *second)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QLatin1String(name));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

void CFixDlgViewBase::Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->setStyleSheet(widget->styleSheet());
    widget->update();
}

void CFixDlgViewBase::UpdateShape()
{
    if (!testAttribute(Qt::WA_TranslucentBackground)
        || ZVWindowBlendingOfPlatform() != ZVWindowBlending::Cut) {
        clearMask();
        return;
    }
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin),
                        kCardRadius, kCardRadius);
    setMask(QRegion(card.toFillPolygon().toPolygon()));
}

bool CFixDlgViewBase::event(QEvent *event)
{
    // The translucent attribute is set after construction; the shape follows at showing.
    if (event->type() == QEvent::Show) {
        FitTexts();
        UpdateShape();
        UpdateEdge();
    }
    const bool handled = QDialog::event(event);
    // The page has retranslated itself in its change handler.
    if (event->type() == QEvent::LanguageChange)
        FitTexts();
    return handled;
}

void CFixDlgViewBase::FitTexts()
{
    // The widths the forms give are the least a button or a fixed-width note gets.
    for (CFixStyleButton *button : findChildren<CFixStyleButton *>()) {
        if (!button->text().isEmpty())
            ULFitButtonText(button);
    }
    for (QLabel *label : findChildren<QLabel *>()) {
        // A label lays a plain text out in the direction of its first letter: a right-to-left
        // sentence that begins with "iTunes" would read left to right, "!" first. A leading
        // RIGHT-TO-LEFT MARK makes it read as the dialog does.
        const QString text = label->text();
        if (label->isRightToLeft() && !Qt::mightBeRichText(text) && !text.isRightToLeft()
            && HasRightToLeftLetter(text))
            label->setText(QChar(0x200F) + text);
        // Whatever translator the host installed, the module's notes break by the shared rule.
        if (label->wordWrap() && !label->text().isEmpty()) {
            const QString broken = ZVLineBreak::Apply(label->text());
            if (broken != label->text())
                label->setText(broken);
        }
        if (label->wordWrap() && label->minimumWidth() == label->maximumWidth() && !label->text().isEmpty())
            ULFitLabelText(label);
    }
}

void CFixDlgViewBase::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    UpdateShape();
    if (m_pEdge)
        m_pEdge->setGeometry(rect());
}

void CFixDlgViewBase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CFixDlgViewBase::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (ZVWindowBlendingOfPlatform() == ZVWindowBlending::Cut
            && testAttribute(Qt::WA_TranslucentBackground)) {
            // Cut to its card by the mask, the window has no shadow; half-covered edge pixels
            // must not show the black of unblended transparency.
            painter.fillRect(rect(), Qt::white);
        } else {
            PaintFixShadowRings(painter, width(), height(), 4);
        }
    }
    QDialog::paintEvent(event);
}
