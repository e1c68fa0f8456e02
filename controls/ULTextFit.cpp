/*
 * Grows buttons and labels to hold their text and lets them shrink back to the size the page gave.
 * The page's size and the last size set here are kept as dynamic properties on the widget itself,
 * so repeated calls start from the page's size and not from an earlier growth. Buttons and
 * single-line labels grow in width, word-wrapped labels in height.
 */
#include "ULTextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The size the page gave, unless the last size set was our own growth.
int BaseSize(QWidget *widget, const char *baseName, const char *grownName, int current)
{
    // With a page width of 80 grown to 120, the next call finds 120 equal to the grown value and
    // returns 80. If the page has set 100 meanwhile, 100 becomes the new base.
    const QVariant grown = widget->property(grownName);
    if (grown.isValid() && grown.toInt() == current)
        return widget->property(baseName).toInt();
    widget->setProperty(baseName, current);
    return current;
}

void SetWidth(QWidget *widget, int width, bool fixed)
{
    if (fixed) {
        widget->setFixedWidth(width);
    } else {
        widget->setMinimumWidth(width);
        if (widget->maximumWidth() < width)
            widget->setMaximumWidth(width);
    }
    widget->setProperty("ulGrownWidth", width);
}

void SetHeight(QWidget *widget, int height, bool fixed)
{
    if (fixed) {
        widget->setFixedHeight(height);
    } else {
        widget->setMinimumHeight(height);
        // A maximum below the new minimum would make the layout place it as if it were shorter.
        if (widget->maximumHeight() < height)
            widget->setMaximumHeight(height);
    }
    widget->setProperty("ulGrownHeight", height);
}

} // namespace

void ULFitButtonText(QAbstractButton *button, int padding)
{
    const bool fixed = button->minimumWidth() == button->maximumWidth();
    const int base = BaseSize(button, "ulBaseWidth", "ulGrownWidth", button->minimumWidth());
    QString text = button->text();
    // Drops the mnemonic marks, which take no width: "&Save" is measured as "Save", and "A && B"
    // as "A & B".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    button->ensurePolished();
    int frame = padding;
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        // What the style keeps around the text (a style sheet's padding and border), at least `padding`.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // A button 100 wide whose contents are 84 wide yields 100 - 84 + 8 = 24; a smaller result
        // gives way to `padding`.
        frame = qMax(padding, push->width() - contents.width() + 8);
    }
    const int needed = button->fontMetrics().horizontalAdvance(text) + frame;
    SetWidth(button, qMax(base, needed), fixed);
}

void ULFitLabelText(QLabel *label)
{
    label->ensurePolished();
    if (label->wordWrap()) {
        const bool fixed = label->minimumHeight() == label->maximumHeight();
        const int base = BaseSize(label, "ulBaseHeight", "ulGrownHeight", label->minimumHeight());
        // A label free in both directions is measured at its current width, so the result depends
        // on the layout having placed it already.
        const int width = fixed || label->minimumWidth() == label->maximumWidth() ? label->maximumWidth()
                                                                                   : label->width();
        SetHeight(label, qMax(base, label->heightForWidth(width)), fixed);
        return;
    }
    const bool fixed = label->minimumWidth() == label->maximumWidth();
    const int base = BaseSize(label, "ulBaseWidth", "ulGrownWidth", label->minimumWidth());
    SetWidth(label, qMax(base, label->sizeHint().width()), fixed);
}
