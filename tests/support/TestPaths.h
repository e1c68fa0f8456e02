#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Folders a test may read from. Both come from the environment CTest sets; a test run by hand
// falls back to the build's stage folder and the source tree it was built from.
namespace TestPaths {
QString stageDir();  // RV_STAGE_DIR
QString sourceDir(); // RV_SOURCE_DIR
// The languages the program offers ("[Language]" of its language.ini), English first.
QStringList offeredLanguages();
}

namespace TestFiles {
enum class Fill { Pattern, Sparse };

// Creates (or replaces) a file of exactly `bytes` bytes. Pattern: every byte is patternBytes() of
// its offset, so any slice can be checked; Sparse: zeros without using disk, fast for many GB.
bool makeFileOfSize(const QString &path, qint64 bytes, Fill fill = Fill::Pattern);

// The bytes makeFileOfSize(Pattern) writes at [offset, offset + length).
QByteArray patternBytes(qint64 offset, int length);

// A gzip stream (with its header and trailer) of `bytes` zeros, rounded down to whole MiB: about
// a thousandth of that size, made without compressing it all. A compression bomb.
QByteArray gzipOfZeros(qint64 bytes);

// What a file holds from `offset` on (a log written by several tests: only what a test added);
// empty when it cannot be read.
QByteArray readFrom(const QString &path, qint64 offset = 0);
}
