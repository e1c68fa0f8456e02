/*
 * Draws answer buttons and text boxes that Qt's own widgets would lay out differently. The button
 * leaves its text to a wrapping child label and paints only the indicator itself, so text,
 * alignment and hit area must be kept in step between the two. The text boxes let Qt paint first
 * and then add their hint on the viewport while the document is empty.
 */
#include "QuestionControls.h"
#include "LanguageManager.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CRadioButton::CRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton));
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    // The style's contents rectangle leaves out the indicator and its gap, so the difference is
    // the room they need. With a width of 100 and contents of 80, the label starts 24 pixels in.
    const int lead = width() - contents.width() + 4;
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setMouseTracking(true);
    // Clicks on the text belong to the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addSpacing(lead);
    m_layout->addWidget(m_label);
    setLayout(m_layout);
    AlignLabel();
}

void CRadioButton::AlignLabel()
{
    // A label aligns a plain text by the direction of the text itself; the answer's line starts
    // beside the indicator, on the side the button reads from, whichever way its text runs.
    const Qt::Alignment leading = isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute stops Qt from mirroring the side a second time in a right-to-left layout.
    m_label->setAlignment(leading | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void CRadioButton::changeEvent(QEvent *event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        AlignLabel();
}

void CRadioButton::setText(const QString &text)
{
    m_label->setText(text);
    // The base class keeps the text too, so text() still answers; paintEvent never draws that
    // copy.
    QRadioButton::setText(text);
}

QSize CRadioButton::sizeHint() const
{
    // The base class would measure the text without wrapping; an invalid size states no such
    // preference.
    return QSize(-1, -1);
}

bool CRadioButton::hitButton(const QPoint &pos) const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return opt.rect.contains(pos);
}

void CRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int h = m_label->fontMetrics().height();
    const QRect ind = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    QStyleOptionButton copy(opt);
    copy.rect = ind;
    // Centres the indicator on the first text line, not on the whole wrapped answer: a line height
    // of 16 and an indicator of 13 put it 3 pixels below the top.
    copy.rect.moveTop(opt.rect.top() + 1 + h / 2 - ind.height() / 2);
    style()->proxy()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &copy, &painter, this);
}

// ---------------------------------------------------------------- text boxes

CTextEdit::CTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

void CTextEdit::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (m_placeholder.isEmpty() || !document()->isEmpty())
        return;
    QPainter painter(viewport());
    const int m = int(document()->documentMargin());
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setPen(palette().placeholderText().color());
    painter.drawText(viewport()->rect().adjusted(m, m, -m, m),
                     Qt::AlignTop | Qt::TextWordWrap | Qt::AlignRight | Qt::AlignAbsolute, m_placeholder);
}

CPlainTextEdit::CPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
}

void CPlainTextEdit::SetPlaceholderText(const QString &text)
{
    // The base class gets only a blank, so the visible hint is not painted twice.
    setPlaceholderText(QStringLiteral(" "));
    m_placeholder = text;
}

void CPlainTextEdit::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_placeholder.isEmpty() || !document()->isEmpty())
        return;
    QPainter painter(viewport());
    const int m = int(document()->documentMargin());
    // The side follows the chosen language, not the widget's own layout direction.
    const bool rtl = CLanguageManager::GetInstance()->IsArabic();
    painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    painter.setPen(palette().placeholderText().color());
    painter.drawText(rect().adjusted(m, 5, -5, 0),
                     Qt::AlignTop | Qt::TextWordWrap | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), m_placeholder);
}
