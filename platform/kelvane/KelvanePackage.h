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

// "ProductVersion" of "BuildManifest.plist", else of "Restore.plist", at the top of the zip as it
// unpacks ("./BuildManifest.plist" is there too).
// Empty when the file is not a zip whose layout fits RvSystem::CheckZipLayout (checked before
// libzip sees it), it holds neither entry, or neither names a version. Reads the file: call it
// off the GUI thread.
QString ProductVersion(const QString &package);

// "ProductVersion" of the top dictionary of a property list, XML or binary; empty when the
// list is broken, too large or too deep, or has none.
QString PlistProductVersion(const QByteArray &plist);

} // namespace KelvanePackage
