/*
 * Writes zip archives field by field, so that tests can also have layouts an ordinary writer would
 * not produce. Build() lays down the local entries and then the central directory, but no end
 * record. The caller appends EndRecord(), or Zip64End() followed by DeferringEndRecord(). The last
 * two functions hide further end structures inside comments.
 */
#include "RawZip.h"

#include <zlib.h>

namespace RawZip {

// Little-endian, lowest byte first: 0x06054b50 in 4 bytes becomes 50 4B 05 06. At most 8 bytes
// make sense for a 64-bit value.
void Put(QByteArray *out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->append(char((value >> (8 * i)) & 0xFF));
}

// Each field takes 4 + size bytes, so 3 fields of 10 make 42. A header stores the total in 2
// bytes, which limits it to 65535.
QByteArray Fields(int count, int size, quint16 id)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        Put(&out, id, 2);
        Put(&out, quint64(size), 2);
        out += QByteArray(size, 'x');
    }
    return out;
}

QVector<Entry> Entries(int count)
{
    QVector<Entry> entries(count);
    char name[16];
    for (int i = 0; i < count; ++i)
        entries[i].name = QByteArray(name, qsnprintf(name, sizeof name, "e%d", i));
    return entries;
}

// A negative count means the real one; others are written as given, cut to 16 bits. Only the
// comment's length is written here, its bytes are the caller's to append.
QByteArray Zip::EndRecord(qint64 onDisk, qint64 total, quint64 comment) const
{
    QByteArray out;
    Put(&out, 0x06054b50, 4);
    Put(&out, 0, 4);   // disks
    Put(&out, quint64(onDisk < 0 ? count : onDisk), 2);
    Put(&out, quint64(total < 0 ? count : total), 2);
    Put(&out, quint64(DirectoryBytes()), 4);
    Put(&out, quint64(directory), 4);
    Put(&out, comment, 2);
    return out;
}

QByteArray Zip::Zip64End(qint64 at, qint64 entries) const
{
    QByteArray out;
    Put(&out, 0x06064b50, 4);
    // The whole record is 56 bytes; its signature and this field, 12 together, do not count.
    Put(&out, 44, 8);          // the record's size after this field
    Put(&out, 45, 2);          // made by
    Put(&out, 45, 2);          // version needed
    Put(&out, 0, 8);           // disks
    Put(&out, quint64(entries < 0 ? count : entries), 8);
    Put(&out, quint64(entries < 0 ? count : entries), 8);
    Put(&out, quint64(DirectoryBytes()), 8);
    Put(&out, quint64(directory), 8);
    Put(&out, 0x07064b50, 4);  // the locator
    Put(&out, 0, 4);
    // Must be the file offset where the record above ends up.
    Put(&out, quint64(at), 8);
    Put(&out, 1, 4);
    return out;
}

QByteArray Zip::DeferringEndRecord(quint64 comment)
{
    QByteArray out;
    Put(&out, 0x06054b50, 4);
    Put(&out, 0, 4);
    // All ones in a field send the reader to the zip64 record for the value.
    Put(&out, 0xFFFF, 2);
    Put(&out, 0xFFFF, 2);
    Put(&out, 0xFFFFFFFFu, 4);
    Put(&out, 0xFFFFFFFFu, 4);
    Put(&out, comment, 2);
    return out;
}

Zip Build(const QVector<Entry> &entries)
{
    Zip zip;
    QByteArray directory;
    QVector<qint64> localAt;
    for (const Entry &entry : entries) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()),
                                          uInt(entry.data.size())));
        const auto common = [&](QByteArray *to, const QByteArray &extra) {
            Put(to, 20, 2);      // version needed
            Put(to, 0, 2);       // flags
            Put(to, 0, 2);       // stored
            Put(to, 0, 2);       // time
            Put(to, 0x21, 2);    // date: 1980-01-01
            Put(to, crc, 4);
            Put(to, quint64(entry.data.size()), 4);
            Put(to, quint64(entry.data.size()), 4);
            Put(to, quint64(entry.name.size()), 2);
            Put(to, quint64(extra.size()), 2);
        };
        // headerOf must name an earlier entry. Entry 1 with headerOf 0 writes no local bytes, and
        // both directory records point at entry 0's header.
        qint64 offset = entry.headerOf >= 0 ? localAt.value(entry.headerOf) : zip.bytes.size();
        localAt << offset;
        if (entry.headerOf < 0) {
            Put(&zip.bytes, 0x04034b50, 4);
            common(&zip.bytes, entry.localExtra);
            zip.bytes.append(entry.name).append(entry.localExtra).append(entry.data);
        }
        QByteArray extra = entry.centralExtra;
        if (entry.zip64Offset) {
            Put(&extra, 1, 2);
            Put(&extra, 8, 2);
            Put(&extra, quint64(offset), 8);
        }
        // Relative to the directory for now; its start is added once all local entries are
        // written.
        zip.central << directory.size();
        Put(&directory, 0x02014b50, 4);
        Put(&directory, 20, 2);   // made by
        common(&directory, extra);
        Put(&directory, quint64(entry.comment.size()), 2);
        Put(&directory, 0, 8);    // disk, attributes
        Put(&directory, entry.zip64Offset ? 0xFFFFFFFFu : quint64(offset), 4);
        directory.append(entry.name).append(extra).append(entry.comment);
    }
    zip.directory = zip.bytes.size();
    for (qint64 &at : zip.central)
        at += zip.directory;
    zip.bytes += directory;
    zip.count = entries.size();
    return zip;
}

QByteArray WithZip64EndInDirectory(QVector<Entry> entries, bool second)
{
    constexpr int kRecordAndLocator = 76;
    // Reserves 56 + 20 bytes as the last entry's comment, so lengths already fit when the zip64
    // record and locator replace it. The list must not be empty.
    entries.last().comment = QByteArray(kRecordAndLocator, '\0');
    const Zip zip = Build(entries);
    QByteArray out = zip.bytes;
    const int at = out.size() - kRecordAndLocator;
    out.replace(at, kRecordAndLocator, zip.Zip64End(at));
    // The locator now stands directly before the deferring end record. With `second`, that
    // record's 22-byte comment is itself an ordinary end record.
    return second ? out + Zip::DeferringEndRecord(22) + zip.EndRecord() : out + Zip::DeferringEndRecord();
}

QByteArray WithSecondEndRecord(const QByteArray &zip)
{
    QByteArray out = zip;
    // The input must end in a 22-byte end record without a comment. Its length field is set to 22
    // and a copy with length 0 follows: 100 bytes become 122, with records at 78 and 100 that both
    // reach the file's end.
    QByteArray last = zip.right(22);
    last[20] = 0;
    last[21] = 0;
    out[out.size() - 2] = 22;
    out[out.size() - 1] = 0;
    return out + last;
}

} // namespace RawZip
