#pragma once
// Windows profile files ("name=value" under "[section]") read and written the way Windows does:
// sections and keys compare without regard to case, the first match wins, values are raw text
// (no escaping; one pair of enclosing quotes is dropped on reading). A file that starts with a
// UTF-16LE byte-order mark stays UTF-16LE; any other file is in the system's narrow encoding.
#include <QString>

namespace PrivateProfile {

// The value of `key` in `section`, or `defaultValue` when the file, the section or the key is
// missing.
QString ReadString(const QString &file, const QString &section, const QString &key,
                   const QString &defaultValue = QString());

// Sets `key` in `section`, adding the section and the key when missing and creating the file.
// The rest of the file is kept as it was. False when the file cannot be written, or when the
// section, key or value would break the file's line structure (line breaks, an empty key or
// section, "=" in a key, "]" in a section).
bool WriteString(const QString &file, const QString &section, const QString &key, const QString &value);

} // namespace PrivateProfile
