#pragma once
// The folders of Purgewell's compiled-in resources.
#include <QString>

inline QString GetResDir() { return QStringLiteral(":/res"); }
inline QString GetResConfDir() { return QStringLiteral(":/res/conf"); }
inline QString GetResLanguageDir() { return QStringLiteral(":/res/language"); }
inline QString GetResQssDir() { return QStringLiteral(":/res/qss"); }
inline QString GetResImageDir() { return QStringLiteral(":/res/image"); }

// Points a style sheet's pictures at another folder: every "url(:/res/image" becomes
// "url(" + folder. An empty folder leaves the sheet as it is.
QString ReplaceStyleImageFolder(const QString &styleSheet, const QString &folder);
