#pragma once
#include <QString>
#include <QStringList>

// The pages and style sheets name Windows families ("Segoe UI", "Microsoft YaHei UI", ...), which
// this platform lacks. Each is substituted by fonts that hold every offered language's script:
// DejaVu Sans (Latin, Arabic), the Noto CJK face of the language first (so its ideographs take
// the language's own forms), then the Thai face.
QStringList ULFallbackFamilies(const QString &language);
void ULSubstituteWindowsFonts(const QString &language);
