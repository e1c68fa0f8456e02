#include "RvZip.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace RvSystem {
namespace {

constexpr qint64 kEndRecord = 22, kMaxComment = 0xFFFF, kLocator = 20, kZip64Record = 56;
constexpr qint64 kCentralHeader = 46, kLocalHeader = 30;
constexpr quint64 kZip64Marker = 0xFFFFFFFFu;

quint64 littleEndian(const QByteArray &data, qint64 at, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | uchar(data.at(int(at + i)));
    return value;
}

// Exactly `bytes` at `offset`, or false.
bool readAt(int fd, quint64 offset, qint64 bytes, QByteArray *out)
{
    out->resize(int(bytes));
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(fd, out->data() + done, size_t(bytes - done), off_t(offset + quint64(done)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// The extra fields of one header, as libzip splits them: four bytes of id and length, then the
// data. Fewer than four bytes left over (alignment padding) end the list. Of several zip64 fields
// libzip reads the first, so that is the one kept here.
struct ExtraFields
{
    ZipLayout check(const QByteArray &data, qint64 at, qint64 length)
    {
        qint64 count = 0;
        for (qint64 pos = at; pos + 4 <= at + length;) {
            const quint64 id = littleEndian(data, pos, 2);
            const qint64 size = qint64(littleEndian(data, pos + 2, 2));
            if (pos + 4 + size > at + length)
                return ZipLayout::ExtraFieldsBroken;
            if (++count > kZipMaxExtraFields)
                return ZipLayout::TooManyExtraFields;
            if (id == 1 && zip64At < 0) {
                zip64At = pos + 4;
                zip64Size = size;
            }
            pos += 4 + size;
        }
        return ZipLayout::Fits;
    }

    // The next 8 bytes of the zip64 field, or false when it is too short.
    bool take(const QByteArray &data, qint64 *place, quint64 *value) const
    {
        if (zip64At < 0 || *place + 8 > zip64Size)
            return false;
        *value = littleEndian(data, zip64At + *place, 8);
        *place += 8;
        return true;
    }

    qint64 zip64At = -1;
    qint64 zip64Size = 0;
};

// What a central header says of its entry, with zip64 values in place.
struct CentralEntry
{
    quint64 local = 0;          // where its local header starts
    quint64 compressed = 0;
    quint64 size = 0;
    quint32 crc = 0;
    quint16 method = 0;
    int nameAt = 0;             // its name in the directory's bytes
    int nameLength = 0;
};

struct Directory
{
    quint64 offset = 0;
    QByteArray bytes;
    QVector<CentralEntry> entries;
};

// The central headers of a directory, counted while they fill it exactly, at most `budget` of them.
ZipLayout readHeaders(Directory *directory, qint64 budget)
{
    const QByteArray &data = directory->bytes;
    qint64 at = 0;
    while (at < data.size()) {
        if (at + kCentralHeader > data.size() || std::memcmp(data.constData() + at, "PK\x01\x02", 4) != 0)
            return ZipLayout::DirectoryBroken;
        if (directory->entries.size() >= budget)
            return ZipLayout::TooManyEntries;
        const qint64 name = qint64(littleEndian(data, at + 28, 2));
        const qint64 extra = qint64(littleEndian(data, at + 30, 2));
        const qint64 comment = qint64(littleEndian(data, at + 32, 2));
        const qint64 next = at + kCentralHeader + name + extra + comment;
        if (next > data.size())
            return ZipLayout::DirectoryBroken;
        ExtraFields fields;
        const ZipLayout layout = fields.check(data, at + kCentralHeader + name, extra);
        if (layout != ZipLayout::Fits)
            return layout;
        CentralEntry entry;
        entry.method = quint16(littleEndian(data, at + 10, 2));
        entry.crc = quint32(littleEndian(data, at + 16, 4));
        entry.compressed = littleEndian(data, at + 20, 4);
        entry.size = littleEndian(data, at + 24, 4);
        entry.local = littleEndian(data, at + 42, 4);
        entry.nameAt = int(at + kCentralHeader);
        entry.nameLength = int(name);
        // The zip64 field holds, in this order, each of these that its header marks.
        qint64 place = 0;
        for (quint64 *value : {&entry.size, &entry.compressed, &entry.local}) {
            if (*value == kZip64Marker && !fields.take(data, &place, value))
                return ZipLayout::ExtraFieldsBroken;
        }
        directory->entries.append(entry);
        at = next;
    }
    return ZipLayout::Fits;
}

// The local header says what the central one says: its name, method and, unless a data
// descriptor follows the data, its check sum and sizes. With a descriptor each may be zero.
bool sameAsCentral(const QByteArray &header, qint64 nameLength, const ExtraFields &fields,
                   const Directory &directory, const CentralEntry &entry)
{
    if (nameLength != entry.nameLength
        || std::memcmp(header.constData() + kLocalHeader, directory.bytes.constData() + entry.nameAt,
                       size_t(nameLength)) != 0
        || littleEndian(header, 8, 2) != entry.method)
        return false;
    const bool descriptor = littleEndian(header, 6, 2) & 0x8;
    quint64 crc = littleEndian(header, 14, 4);
    quint64 compressed = littleEndian(header, 18, 4);
    quint64 size = littleEndian(header, 22, 4);
    // A local zip64 field holds both sizes, whichever its header marks.
    if (compressed == kZip64Marker || size == kZip64Marker) {
        qint64 place = 0;
        quint64 zip64Size = 0, zip64Compressed = 0;
        if (!fields.take(header, &place, &zip64Size) || !fields.take(header, &place, &zip64Compressed))
            return false;
        size = size == kZip64Marker ? zip64Size : size;
        compressed = compressed == kZip64Marker ? zip64Compressed : compressed;
    }
    const auto agrees = [descriptor](quint64 local, quint64 central) {
        return local == central || (descriptor && local == 0);
    };
    return agrees(crc, entry.crc) && agrees(compressed, entry.compressed) && agrees(size, entry.size);
}

// Each entry's local header: its own, whole, before the directory, with small extra fields, saying
// what its central header says; its data runs neither into the next header nor into the directory.
ZipLayout checkLocalHeaders(int fd, const Directory &directory)
{
    // One read covers the header, its name and its extra fields in real packages.
    constexpr qint64 kFirstRead = 512;
    QVector<CentralEntry> entries = directory.entries;
    std::sort(entries.begin(), entries.end(),
              [](const CentralEntry &a, const CentralEntry &b) { return a.local < b.local; });
    quint64 previousHeaderEnd = 0, previousDataEnd = 0;
    qint64 total = 0;
    QByteArray header;
    for (int i = 0; i < entries.size(); ++i) {
        const CentralEntry &entry = entries.at(i);
        const quint64 start = entry.local;
        if (i > 0 && start < previousHeaderEnd)
            return ZipLayout::LocalHeadersOverlap;
        if (i > 0 && start < previousDataEnd)
            return ZipLayout::EntryDataOverlaps;
        if (start > directory.offset || directory.offset - start < quint64(kLocalHeader))
            return ZipLayout::LocalHeaderBroken;
        const qint64 room = qint64(directory.offset - start);
        if (!readAt(fd, start, qMin(room, kFirstRead), &header)
            || !header.startsWith("PK\x03\x04"))
            return ZipLayout::LocalHeaderBroken;
        const qint64 name = qint64(littleEndian(header, 26, 2));
        const qint64 extraBytes = qint64(littleEndian(header, 28, 2));
        if (extraBytes > kZipMaxLocalExtraBytes)
            return ZipLayout::LocalExtraTooLarge;
        const qint64 size = kLocalHeader + name + extraBytes;
        if (size > room)
            return ZipLayout::LocalHeaderBroken;
        total += size;
        if (total > kZipMaxDirectoryBytes)
            return ZipLayout::LocalHeadersTooLarge;
        if (size > header.size() && !readAt(fd, start, size, &header))
            return ZipLayout::LocalHeaderBroken;
        ExtraFields fields;
        const ZipLayout layout = fields.check(header, kLocalHeader + name, extraBytes);
        if (layout != ZipLayout::Fits)
            return layout;
        if (!sameAsCentral(header, name, fields, directory, entry))
            return ZipLayout::LocalHeaderDiffers;
        previousHeaderEnd = start + quint64(size);
        if (entry.compressed > quint64(room - size))
            return ZipLayout::EntryDataOverlaps;
        previousDataEnd = previousHeaderEnd + entry.compressed;
    }
    return ZipLayout::Fits;
}

} // namespace

// libzip looks for end records in the last 64 KiB and a little more, and reads the directory of
// each whose directory ends before that record (a zip64 one's too: the classic record bounds it).
// A directory that is not whole headers, or that counts other headers than it holds, libzip reads
// and then drops; any other it keeps, and with two it reads every local header of both. So every
// directory it would read is counted here, all of them within one budget of entries and bytes,
// and a second whole one refuses the file.
ZipLayout CheckZipLayout(const QString &path)
{
    const QFileInfo info(path);
    QFile file(info.absoluteFilePath());
    // Only a regular file: a pipe or a device would block the read.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return ZipLayout::Unreadable;
    const int fd = file.handle();
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - (kEndRecord + kMaxComment + kLocator));
    QByteArray tail;
    if (!readAt(fd, quint64(tailStart), size - tailStart, &tail))
        return ZipLayout::Unreadable;
    Directory found;
    bool anyFound = false;
    // Why the last record dropped was, when none is kept.
    ZipLayout dropped = ZipLayout::NoDirectory;
    const auto drop = [&dropped](ZipLayout why) {
        if (dropped == ZipLayout::NoDirectory)
            dropped = why;
    };
    qint64 entriesLeft = kZipMaxEntries;
    qint64 bytesLeft = kZipMaxDirectoryBytes;
    for (int at = tail.lastIndexOf("PK\x05\x06"); at >= 0;
         at = at > 0 ? tail.lastIndexOf("PK\x05\x06", at - 1) : -1) {
        if (at + kEndRecord > tail.size())
            continue;
        const quint64 end = quint64(tailStart + at);
        quint64 onDisk = littleEndian(tail, at + 8, 2);
        quint64 entries = littleEndian(tail, at + 10, 2);
        quint64 bytes = littleEndian(tail, at + 12, 4);
        quint64 offset = littleEndian(tail, at + 16, 4);
        // A zip64 locator right before the record: the counts are the zip64 record's.
        if (at >= kLocator && tail.mid(at - kLocator, 4) == "PK\x06\x07") {
            const quint64 recordAt = littleEndian(tail, at - kLocator + 8, 8);
            QByteArray record;
            if (recordAt > quint64(qMax<qint64>(0, size - kZip64Record))
                || !readAt(fd, recordAt, kZip64Record, &record) || !record.startsWith("PK\x06\x06")) {
                drop(ZipLayout::EndRecordBroken);
                continue;
            }
            onDisk = littleEndian(record, 24, 8);
            entries = littleEndian(record, 32, 8);
            bytes = littleEndian(record, 40, 8);
            offset = littleEndian(record, 48, 8);
        }
        if (offset > end || bytes > end - offset)
            continue;
        if (bytes > quint64(bytesLeft))
            return ZipLayout::DirectoryTooLarge;
        // libzip makes room for the count the record gives before it reads a header.
        if (entries > quint64(entriesLeft))
            return ZipLayout::TooManyEntries;
        bytesLeft -= qint64(bytes);
        Directory directory;
        directory.offset = offset;
        if (!readAt(fd, offset, qint64(bytes), &directory.bytes))
            return ZipLayout::Unreadable;
        const ZipLayout layout = readHeaders(&directory, entriesLeft);
        const quint64 counted = quint64(directory.entries.size());
        entriesLeft -= qint64(qMax(counted, entries));
        if (layout == ZipLayout::DirectoryBroken) {
            drop(layout);
            continue;
        }
        if (layout != ZipLayout::Fits)
            return layout;
        if (counted != entries || counted != onDisk) {
            drop(ZipLayout::CountsDiffer);
            continue;
        }
        if (anyFound)
            return ZipLayout::SeveralDirectories;
        found = directory;
        anyFound = true;
    }
    if (!anyFound)
        return dropped;
    return checkLocalHeaders(fd, found);
}

QString ZipLayoutText(ZipLayout layout)
{
    switch (layout) {
    case ZipLayout::Fits: return QStringLiteral("fits");
    case ZipLayout::Unreadable: return QStringLiteral("not a readable regular file");
    case ZipLayout::NoDirectory: return QStringLiteral("no zip end record");
    case ZipLayout::EndRecordBroken: return QStringLiteral("zip64 end record missing");
    case ZipLayout::DirectoryBroken: return QStringLiteral("central directory damaged");
    case ZipLayout::CountsDiffer: return QStringLiteral("end record counts differ from the directory");
    case ZipLayout::TooManyEntries: return QStringLiteral("more than 65,535 entries");
    case ZipLayout::DirectoryTooLarge: return QStringLiteral("central directory over 16 MiB");
    case ZipLayout::SeveralDirectories: return QStringLiteral("more than one end record");
    case ZipLayout::ExtraFieldsBroken: return QStringLiteral("extra fields damaged");
    case ZipLayout::TooManyExtraFields: return QStringLiteral("too many extra fields in a header");
    case ZipLayout::LocalHeaderBroken: return QStringLiteral("local header missing or damaged");
    case ZipLayout::LocalExtraTooLarge: return QStringLiteral("local extra fields over 4 KiB");
    case ZipLayout::LocalHeadersOverlap: return QStringLiteral("local headers shared or overlapping");
    case ZipLayout::LocalHeadersTooLarge: return QStringLiteral("local headers over 16 MiB");
    case ZipLayout::LocalHeaderDiffers: return QStringLiteral("local header differs from its central header");
    case ZipLayout::EntryDataOverlaps: return QStringLiteral("entry data running into another entry or the directory");
    }
    return QString();
}

} // namespace RvSystem
