/*
 * Turns raw download numbers and texts into display strings for the program's current language.
 * Figures are first written with a point, and the point is then swapped for the sign that
 * CurrentStyle finds. The style is looked up anew for each formatted text and not cached, so a
 * page only has to call again after a language change.
 */
#include "DownloadFigures.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

const QChar kNoBreakSpace(0x00A0);

struct NumberStyle
{
    QChar decimalSign = QLatin1Char('.');
    bool spaceBeforePercent = false;
};

// Takes the row whose name equals the current language, case included. A name that is not in the
// table keeps the defaults: a point, and no space before the percent sign.
NumberStyle CurrentStyle()
{
    static const struct
    {
        const char *name;
        QLocale::Language language;
        QLocale::Country country;
        bool spaceBeforePercent;
    } languages[] = {
        { "English", QLocale::English, QLocale::UnitedStates, false },
        { "Chinese", QLocale::Chinese, QLocale::China, false },
        { "ChineseTW", QLocale::Chinese, QLocale::Taiwan, false },
        { "German", QLocale::German, QLocale::Germany, true },
        { "French", QLocale::French, QLocale::France, true },
        { "Spanish", QLocale::Spanish, QLocale::Spain, true },
        { "Italian", QLocale::Italian, QLocale::Italy, false },
        { "Japanese", QLocale::Japanese, QLocale::Japan, false },
        { "Dutch", QLocale::Dutch, QLocale::Netherlands, false },
        { "Portuguese", QLocale::Portuguese, QLocale::Brazil, false },
        { "Arabic", QLocale::Arabic, QLocale::SaudiArabia, false },
        { "Malaysian", QLocale::Malay, QLocale::Malaysia, false },
        { "Indonesian", QLocale::Indonesian, QLocale::Indonesia, false },
    };
    const QString current = ZVApplicationInfo::GetCurrentLanguage();
    NumberStyle style;
    for (const auto &language : languages) {
        if (current != QLatin1String(language.name))
            continue;
        const QLocale locale(language.language, language.country);
        // A language whose own digits are not the Western ones writes a point with Western digits.
        if (locale.zeroDigit() == QLatin1Char('0'))
            style.decimalSign = locale.decimalPoint();
        style.spaceBeforePercent = language.spaceBeforePercent;
        break;
    }
    return style;
}

// A figure written with a point, in the language's style.
QString Figure(QString pointed, const NumberStyle &style)
{
    return pointed.replace(QLatin1Char('.'), style.decimalSign);
}

} // namespace

namespace DownloadFigures {

QString Sizes(qlonglong downloaded, qlonglong total)
{
    static const char *const units[] = { "B", "KB", "MB", "GB" };
    // Starts at GB and steps down while the total is below one of the unit: 2,621,440 bytes is
    // under 1 GB but not under 1 MB, so it reads 2.50 MB. A zero or negative total stays at GB.
    int unit = 3;
    // A package of a few megabytes must not read "0.00 GB".
    while (unit > 0 && total < (1LL << (10 * unit)) && total > 0)
        --unit;
    // The total picks the divisor for both sizes, so the downloaded part can read 0.00 MB early
    // on.
    const double divisor = double(1LL << (10 * unit));
    const NumberStyle style = CurrentStyle();
    const QString suffix = kNoBreakSpace + QLatin1String(units[unit]);
    return Figure(QString::number(downloaded / divisor, 'f', 2), style) + suffix + QLatin1Char('/')
           + Figure(QString::number(total / divisor, 'f', 2), style) + suffix;
}

QString Speed(const QString &libraryText)
{
    // Captures number and unit apart, so that "120.45KB/s" becomes "120,45 KB/s" in German.
    static const QRegularExpression shape(QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)\\s*([KMGT]?B/s)\\s*$"));
    const QRegularExpressionMatch match = shape.match(libraryText);
    if (!match.hasMatch())
        return libraryText;
    return Figure(match.captured(1), CurrentStyle()) + kNoBreakSpace + match.captured(2);
}

QString Percent(const QString &progress)
{
    // Text with a minus, a space or a comma does not match and only gets the percent sign added,
    // whatever the language.
    static const QRegularExpression shape(QStringLiteral("^[0-9]+(?:\\.[0-9]+)?$"));
    if (!shape.match(progress).hasMatch())
        return progress + QLatin1Char('%');
    const NumberStyle style = CurrentStyle();
    return Figure(progress, style) + (style.spaceBeforePercent ? QString(kNoBreakSpace) : QString())
           + QLatin1Char('%');
}

} // namespace DownloadFigures
