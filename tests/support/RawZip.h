#pragma once
// Zip files written byte by byte, so a test can make one say what libzip's writer never would:
// extra fields of any size, entries sharing a local header, several end records, wrong counts.
#include <QByteArray>
#include <QVector>

namespace RawZip {

// value as `bytes` little-endian bytes.
void Put(QByteArray *out, quint64 value, int bytes);

// `count` extra fields of `size` bytes each under one id.
QByteArray Fields(int count, int size = 0, quint16 id = 0x5555);

struct Entry
{
    QByteArray name;
    QByteArray data;           // stored as it is
    QByteArray localExtra;
    QByteArray centralExtra;
    QByteArray comment;
    int headerOf = -1;         // >= 0: points at that earlier entry's local header and writes none
    bool zip64Offset = false;  // its local header's offset in a zip64 field, as past 4 GiB
};

// Entries named "e0", "e1", ... with no data.
QVector<Entry> Entries(int count);

struct Zip
{
    QByteArray bytes;          // the local headers with their data, then the central directory
    qint64 directory = 0;      // where the central directory starts
    QVector<qint64> central;   // where each central header starts
    int count = 0;

    qint64 DirectoryBytes() const { return bytes.size() - directory; }
    // An end record for the directory: onDisk and total -1 for the real count.
    QByteArray EndRecord(qint64 onDisk = -1, qint64 total = -1, quint64 comment = 0) const;
    // The whole file with one end record.
    QByteArray File() const { return bytes + EndRecord(); }
    // A zip64 end record placed at `at` and its locator (76 bytes) for the directory; entries -1
    // for the real count.
    QByteArray Zip64End(qint64 at, qint64 entries = -1) const;
    // The whole file with a zip64 end record after the directory.
    QByteArray File64() const { return bytes + Zip64End(bytes.size()) + DeferringEndRecord(); }
    // The classic end record of a zip64 file: every count, size and offset at its marker.
    static QByteArray DeferringEndRecord(quint64 comment = 0);
};

Zip Build(const QVector<Entry> &entries);

// The entries with the last header's comment holding a zip64 end record and its locator, for a
// directory that thus runs into its own record; then the classic record that defers to them and,
// with `second`, a plain end record for the same directory in its comment.
QByteArray WithZip64EndInDirectory(QVector<Entry> entries, bool second);

// The zip with a second end record, a copy of its last one, in that one's comment.
QByteArray WithSecondEndRecord(const QByteArray &zip);

} // namespace RawZip
