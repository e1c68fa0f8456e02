/*
 * Fits a label's width to its text and puts it in a tile's upper corner, on the side the current
 * language calls for.
 */
#include "ULTagLabel.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QFontMetrics>
#include <QStyle>
#include <QVariant>

ULTagLabel::ULTagLabel(QWidget *parent) : QLabel(parent) {}

ULTagLabel::~ULTagLabel() = default;

void ULTagLabel::SetTagText(QString text, QWidget *tile)
{
    // The style sheets may set the font; measure with the one the tag will draw.
    ensurePolished();
    setFixedWidth(QFontMetrics(font()).horizontalAdvance(text) + 24);
    if (tile) {
        if (ZVApplicationInfo::GetInstance()->GetCurrentLanguage() == QLatin1String("Arabic")) {
            SetArabicProperty(true);
            move(tile->rect().topLeft() - rect().topLeft());
        } else {
            SetArabicProperty(false);
            // Needs the new width set above: a tile 200 wide and a tag 54 wide give 199 - 53 = 146
            // as the left edge.
            move(tile->rect().topRight() - rect().topRight());
        }
    }
    setText(text);
}

void ULTagLabel::SetArabicProperty(bool arabic)
{
    setProperty("bArabic", arabic);
    // Style sheet rules that select on a property are matched when the widget is polished, so a
    // changed value needs this repeat.
    style()->unpolish(this);
    style()->polish(this);
    update();
}
