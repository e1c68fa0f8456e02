#pragma once
// What a firmware package (an IPSW, a zip) says about itself before it is restored: the iOS
// version named by the property list at its top. Reads that one entry and nothing else.
#include <QByteArray>
#include <QString>

namespace KelvanePackage {

// Larger property lists are not read at all (uncompressed size, declared or actual).
constexpr qint64 kMaxPlistBytes = 1024 * 1024;
// Nesting of a property list's arrays and dictionaries beyond this is not read.
constexpr int kMaxPlistDepth = 64;

// A firmware package holds a few hundred entries, a few thousand at most. A zip whose central
// directory holds more headers than the classic count field can hold (counted, whatever its end
// record says), or is larger than that many entries with long names need, is no firmware package
// and is not opened at all; nor is one whose end record counts other entries than it holds.
constexpr qint64 kMaxPackageEntries = 0xFFFF;
constexpr qint64 kMaxDirectoryBytes = 16 * 1024 * 1024;

// "ProductVersion" of "BuildManifest.plist", else of "Restore.plist", at the top of the zip.
// Empty when the file is not a zip, its directory is over the limits above, it holds neither
// entry, or neither names a version. Reads the file: call it off the GUI thread.
QString ProductVersion(const QString &package);

// "ProductVersion" of the top dictionary of a property list, XML or binary; empty when the
// list is broken, too large or too deep, or has none.
QString PlistProductVersion(const QByteArray &plist);

} // namespace KelvanePackage
