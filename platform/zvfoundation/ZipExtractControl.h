#pragma once
// Test seam of the zip extractor; the program's own code never includes this header.
#include <QString>
#include <functional>

namespace ZipExtractControl {
// Free bytes for the folder the archive is unpacked into; null restores the real query.
void SetFreeSpaceProvider(std::function<qint64(const QString &folder)> provider);
// Largest file the folder's drive takes, -1 for no limit; null restores the real answer.
void SetFileSizeLimitProvider(std::function<qint64(const QString &folder)> provider);
// Unpacked files fail to be written with `error` (an errno value) once `bytes` more bytes
// were written; a negative count restores normal writing.
void SetWriteFault(qint64 bytes, int error);
// The rename that puts an unpacked file in place fails (EIO) after `renamesBefore` more
// renames; a negative count restores normal renaming.
void SetRenameFault(int renamesBefore);
// Called on the unpacking thread before each entry is written, with its path in the archive;
// null removes it.
void SetEntryGate(std::function<void(const QString &entry)> gate);
}
