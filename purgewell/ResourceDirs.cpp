/*
 * Redirects a style sheet's pictures by plain text replacement, matching only an unquoted path
 * directly after "url(".
 */
#include "ResourceDirs.h"

QString ReplaceStyleImageFolder(const QString &styleSheet, const QString &folder)
{
    if (folder.isEmpty())
        return styleSheet;
    QString result = styleSheet;
    return result.replace(QStringLiteral("url(") + GetResImageDir(), QStringLiteral("url(") + folder);
}
