#pragma once
#include <QString>

// Right-to-left languages mirror the whole program: the application's layout direction, and
// each window's "rtl" property, by which the style sheets choose mirrored direction pictures
// (arrows, back chevrons).
bool ULIsRightToLeftLanguage(const QString &language);
void ULApplyLanguageDirection(const QString &language);

// A left-to-right piece set into a sentence ("17.2 beta 3") keeps its order: in a right-to-left
// sentence it is isolated as left to right, elsewhere it is returned as it is.
QString ULKeepLeftToRight(const QString &text, bool rightToLeftSentence);
