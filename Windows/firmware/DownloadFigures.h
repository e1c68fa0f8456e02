#pragma once
#include <QString>

// The download's figures as the pages show them, in the number format of the program's
// language: its decimal sign, a no-break space between a figure and its unit, and the Western
// digits every page uses (Arabic too).
namespace DownloadFigures {

// Both sizes in the largest unit the total fills at least once: "0,35 MB/2,54 MB".
QString Sizes(qlonglong downloaded, qlonglong total);
// The device library's speed text ("120.45KB/s") in the language's format; a text of another
// shape is shown as it came.
QString Speed(const QString &libraryText);
// A percentage given with a point ("13.96"), as "13,96 %" in German; another text as it came,
// with the sign.
QString Percent(const QString &progress);

} // namespace DownloadFigures
