/*
 * Builds an ordered list of fallback fonts for a language and registers it with Qt for four
 * Windows families.
 */
#include "ULFontFallback.h"

#include <QFont>

QStringList ULFallbackFamilies(const QString &language)
{
    QStringList cjk = { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR") };
    // Japanese, for example, turns SC, TC, JP, KR into JP, SC, TC, KR; a language not named here
    // keeps SC first.
    if (language == QLatin1String("Japanese"))
        cjk.move(2, 0);
    else if (language == QLatin1String("ChineseTW"))
        cjk.move(1, 0);
    else if (language == QLatin1String("Korean"))
        cjk.move(3, 0);
    return QStringList{ QStringLiteral("DejaVu Sans") } + cjk + QStringList{ QStringLiteral("Loma") };
}

void ULSubstituteWindowsFonts(const QString &language)
{
    const QStringList fallback = ULFallbackFamilies(language);
    for (const char *family : { "Segoe UI", "Segoe UI Semibold", "Microsoft YaHei UI", "Leelawadee UI" }) {
        // Inserting appends to an existing list, so without this the previous language's order
        // would stay in force.
        QFont::removeSubstitutions(QLatin1String(family));
        QFont::insertSubstitutions(QLatin1String(family), fallback);
    }
}
