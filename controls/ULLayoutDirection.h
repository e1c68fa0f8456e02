#pragma once
#include <QString>

// Right-to-left languages mirror the whole program: the application's layout direction, and
// each window's "rtl" property, by which the style sheets choose mirrored direction pictures
// (arrows, back chevrons).
bool ULIsRightToLeftLanguage(const QString &language);
void ULApplyLanguageDirection(const QString &language);
