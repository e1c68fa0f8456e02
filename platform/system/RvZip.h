#pragma once
// What a zip file may cost libzip, checked before libzip opens it. libzip reads the central
// directory of every end record in the file's tail (some 300 bytes of memory an entry) and trusts
// neither of its counts; with two whole directories it also reads every entry's local header and
// keeps all its extra fields, whatever they cost. So the layout is read here first, within limits
// real packages never reach. Both the firmware version read and the zip extractor go through this
// one check, and it also holds what the extractor relies on: each entry's local header says what
// its central header says, and the entries' data lie apart.
#include <QString>
#include <QtGlobal>

namespace RvSystem {

// A firmware package holds a few hundred entries, up to 65,535 (the most the classic count field
// holds), each with a few small extra fields (time stamps, owner, zip64 sizes).
constexpr qint64 kZipMaxEntries = 0xFFFF;
// The central directory, and the local headers together, each at most this many bytes.
constexpr qint64 kZipMaxDirectoryBytes = 16 * 1024 * 1024;
constexpr int kZipMaxLocalExtraBytes = 4096;
// In one header, central or local: libzip compares each local field with every field it keeps.
constexpr int kZipMaxExtraFields = 8;

enum class ZipLayout {
    Fits,
    Unreadable,             // not a regular file, or a read failed
    // No end record whose directory libzip would keep; the next three say why the last one was
    // dropped, where one was.
    NoDirectory,            // no end record whose directory lies before it
    EndRecordBroken,        // a zip64 locator pointing at no zip64 record
    DirectoryBroken,        // a directory that is not central headers filling it exactly
    CountsDiffer,           // an end record counts other headers than its directory holds
    TooManyEntries,         // all directories together
    DirectoryTooLarge,      // all directories together
    SeveralDirectories,     // more than one end record whose directory libzip would keep
    ExtraFieldsBroken,      // a field running past its header's extra area, a zip64 field lacking a value
    TooManyExtraFields,
    LocalHeaderBroken,      // no local header where an entry points, or one running into the directory
    LocalExtraTooLarge,
    LocalHeadersOverlap,    // two entries sharing a local header, or headers lying over each other
    LocalHeadersTooLarge,   // all local headers together
    LocalHeaderDiffers,     // another name, method, check sum or size than its central header's
    EntryDataOverlaps,      // an entry's data running into the next local header or the directory
};

// Fits only when the file at path is a zip that libzip can be given: exactly one end record whose
// directory libzip would keep, counting exactly the central headers that fill that directory, every
// directory libzip would read within the limits above, each entry pointing at a local header of
// its own, inside the file and before the directory, with at most kZipMaxLocalExtraBytes of extra
// fields and the same name, method, check sum and sizes as its central header, and its data ending
// before the next local header and the directory. Reads the directories and each local header
// once: call it off the GUI thread.
ZipLayout CheckZipLayout(const QString &path);

// A short English text for the log.
QString ZipLayoutText(ZipLayout layout);

} // namespace RvSystem
