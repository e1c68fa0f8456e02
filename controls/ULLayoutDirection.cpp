/*
 * Switching language sets the application's direction, then polishes again only those windows
 * whose "rtl" property changes.
 */
#include "ULLayoutDirection.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

bool ULIsRightToLeftLanguage(const QString &language) { return language == QLatin1String("Arabic"); }

void ULApplyLanguageDirection(const QString &language)
{
    const bool rightToLeft = ULIsRightToLeftLanguage(language);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Style-sheet rules on an ancestor's property are matched at polish time only.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // An unset property reads as false, so a new window is skipped for a left-to-right
        // language and polished for Arabic.
        if (window->property("rtl").toBool() == rightToLeft)
            continue;
        window->setProperty("rtl", rightToLeft);
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren returns all descendants but not the window itself.
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
        }
    }
}

QString ULKeepLeftToRight(const QString &text, bool rightToLeftSentence)
{
    // Otherwise two invisible characters are added: "17.2 beta 3" grows from 11 to 13, so use the
    // result for display, not for comparing.
    if (!rightToLeftSentence || text.isEmpty())
        return text;
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}
