/*
 * Builds zip files byte by byte, writes each to a temporary file and compares what CheckZipLayout
 * says of it with the expected ZipLayout value. RawZip lays out the headers, and the helpers here
 * then bend single fields, so most rows break one rule while the rest of the file stays whole.
 * Where a file breaks several rules, the expected value also fixes which one is reported. Many
 * limits come in pairs of rows, one at the limit and one just past it. Offsets are worked out by
 * hand from the fixed parts of the zip format: 30 bytes for a local header, 46 for a central one,
 * 22 for an end record.
 */
#include "RawZip.h"
#include "RvZip.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <QtTest>

using RawZip::Entry;
using RvSystem::ZipLayout;

// Lets the enum be a QTest column; the macro has to stand outside any namespace, before the first
// use of the type in a QVariant.
Q_DECLARE_METATYPE(RvSystem::ZipLayout)

namespace {

QByteArray zipOf(const QVector<Entry> &entries)
{
    return RawZip::Build(entries).File();
}

// Entries that all point at the first one's local header, whose extra fields are `extra`.
QByteArray sharedHeader(int entries, const QByteArray &extra)
{
    QVector<Entry> list = RawZip::Entries(entries);
    list[0].localExtra = extra;
    for (int i = 1; i < entries; ++i) {
        list[i].name = list[0].name;   // libzip compares the names when it checks the headers
        list[i].headerOf = 0;
    }
    return zipOf(list);
}

// The last central header's length field at `field` (28 name, 30 extra, 32 comment) one larger.
QByteArray lastHeaderRunsPast(int field)
{
    const RawZip::Zip zip = RawZip::Build(RawZip::Entries(3));
    QByteArray bytes = zip.File();
    bytes[int(zip.central.last() + field)] = char(bytes.at(int(zip.central.last() + field)) + 1);
    return bytes;
}

// Entries as real packages have them: a time stamp and an owner field in both headers.
QVector<Entry> realShaped(int count)
{
    QVector<Entry> entries = RawZip::Entries(count);
    // A field is 4 bytes of id and length plus its data, so this makes 13 + 15 = 28 bytes. The
    // central time stamp below is shorter, since the two headers of an entry needn't carry the
    // same extra fields.
    const QByteArray local = RawZip::Fields(1, 9, 0x5455) + RawZip::Fields(1, 11, 0x7875);
    const QByteArray central = RawZip::Fields(1, 5, 0x5455) + RawZip::Fields(1, 11, 0x7875);
    for (Entry &entry : entries) {
        entry.localExtra = local;
        entry.centralExtra = central;
    }
    return entries;
}

// A zip64 extra field holding only a local header's offset.
QByteArray zip64Offset(quint64 offset)
{
    QByteArray field;
    RawZip::Put(&field, 1, 2);
    RawZip::Put(&field, 8, 2);
    RawZip::Put(&field, offset, 8);
    return field;
}

// Three entries with data, `change` applied to the bytes of the file; `local` and `central` give
// where entry i's local and central headers start.
using Change = std::function<void(QByteArray *bytes, const std::function<int(int)> &local,
                                  const std::function<int(int)> &central)>;
QByteArray changed(const Change &change)
{
    QVector<Entry> entries = RawZip::Entries(3);
    for (Entry &entry : entries)
        entry.data = "data of " + entry.name;
    // Kept beside the copy in `bytes` because it knows where the central headers start; the
    // changes overwrite bytes in place, so these positions stay true.
    const RawZip::Zip zip = RawZip::Build(entries);
    QByteArray bytes = zip.File();
    const auto central = [&zip](int i) { return int(zip.central.at(i)); };
    // Reads the offset out of the central header at each call, low byte first. Two of its four
    // bytes are enough while the file is under 64 KiB, as it is with three short entries.
    const auto local = [&bytes, &central](int i) {
        return int(uchar(bytes.at(central(i) + 42)) | uchar(bytes.at(central(i) + 43)) << 8);
    };
    change(&bytes, local, central);
    return bytes;
}

// Overwrites `size` bytes and keeps the length of the file, so no other offset moves. The range
// has to lie inside `bytes`, or the file would grow.
void put(QByteArray *bytes, int at, quint64 value, int size)
{
    QByteArray field;
    RawZip::Put(&field, value, size);
    bytes->replace(at, size, field);
}

} // namespace

class TestZipLayout : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void notAFile();
};

void TestZipLayout::layout_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<ZipLayout>("expected");
    const int most = int(RvSystem::kZipMaxEntries);

    QTest::newRow("a few entries") << zipOf(RawZip::Entries(3)) << ZipLayout::Fits;
    QTest::newRow("no entries") << zipOf({}) << ZipLayout::Fits;
    QTest::newRow("65,535 real-shaped entries") << zipOf(realShaped(most)) << ZipLayout::Fits;
    QVector<Entry> zip64 = RawZip::Entries(3);
    zip64[1].zip64Offset = true;
    QTest::newRow("an offset in a zip64 field") << zipOf(zip64) << ZipLayout::Fits;
    QVector<Entry> fullExtras = RawZip::Entries(2);
    // Eight fields in each header, the most allowed; the rows with nine further down are the other
    // side of this limit.
    fullExtras[1].localExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields));
    fullExtras[1].centralExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields));
    QTest::newRow("as many extra fields as allowed") << zipOf(fullExtras) << ZipLayout::Fits;
    QVector<Entry> padded = RawZip::Entries(2);
    // Three bytes are too few for another field's id and length, so they must pass as padding and
    // not as a broken field.
    padded[1].localExtra = RawZip::Fields(1, 4) + QByteArray(3, '\0');
    QTest::newRow("extra fields and padding under four bytes") << zipOf(padded) << ZipLayout::Fits;
    QVector<Entry> largest = RawZip::Entries(2);
    // The 4 taken off is the field's own id and length: 4 + 4,092 makes exactly 4,096 bytes.
    largest[1].localExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes - 4);
    QTest::newRow("local extra fields of 4 KiB") << zipOf(largest) << ZipLayout::Fits;

    // What libzip's consistency check reads and keeps for every entry.
    QVector<Entry> over = largest;
    over[1].localExtra += 'x';
    QTest::newRow("local extra fields one byte over 4 KiB") << zipOf(over) << ZipLayout::LocalExtraTooLarge;
    QVector<Entry> flood = RawZip::Entries(1);
    // 16,383 * 4 = 65,532 bytes, the most empty fields that a 16-bit length can cover. This breaks
    // both the byte limit and the limit of eight fields, and the byte limit is the one reported.
    flood[0].localExtra = RawZip::Fields(16383);
    QTest::newRow("16,383 empty local extra fields") << zipOf(flood) << ZipLayout::LocalExtraTooLarge;
    QTest::newRow("16,383 empty local extra fields under 1,400 entries")
        << sharedHeader(1400, RawZip::Fields(16383)) << ZipLayout::LocalExtraTooLarge;
    QTest::newRow("two entries at one local header") << sharedHeader(2, QByteArray()) << ZipLayout::LocalHeadersOverlap;
    // With only eight fields the shared header is within its own limits, so the sharing is what
    // gets reported; in the row with 16,383 fields the size comes first.
    QTest::newRow("1,400 entries at one local header")
        << sharedHeader(1400, RawZip::Fields(8)) << ZipLayout::LocalHeadersOverlap;
    RawZip::Zip inside = RawZip::Build(RawZip::Entries(3));
    QByteArray insideBytes = inside.File();
    // The name starts 30 bytes into a local header, so 28 before it is 2 bytes into e1's header.
    // e2 now points there. Writing the low byte is enough because the offsets in this small file
    // fit in one.
    insideBytes[int(inside.central.at(2) + 42)] = char(inside.bytes.indexOf("e1") - 28);   // inside e1's header
    QTest::newRow("a local header inside the one before") << insideBytes << ZipLayout::LocalHeadersOverlap;
    QVector<Entry> manyLocal = RawZip::Entries(2);
    manyLocal[1].localExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields) + 1);
    QTest::newRow("nine local extra fields") << zipOf(manyLocal) << ZipLayout::TooManyExtraFields;
    QVector<Entry> manyCentral = RawZip::Entries(2);
    manyCentral[1].centralExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields) + 1);
    QTest::newRow("nine central extra fields") << zipOf(manyCentral) << ZipLayout::TooManyExtraFields;
    QVector<Entry> brokenField = RawZip::Entries(2);
    // The whole field is 12 bytes; cut to 10, it still declares 8 bytes of data but has only 6.
    brokenField[1].centralExtra = RawZip::Fields(1, 8).left(10);
    QTest::newRow("an extra field past its area") << zipOf(brokenField) << ZipLayout::ExtraFieldsBroken;
    QVector<Entry> noOffset = RawZip::Entries(2);
    noOffset[1].zip64Offset = true;
    RawZip::Zip noOffsetZip = RawZip::Build(noOffset);
    QByteArray noOffsetBytes = noOffsetZip.File();
    // 46 bytes of fixed header, 2 of name and 2 of field id lead to the field's length. Set from 8
    // to 4, it no longer covers the eight-byte offset.
    noOffsetBytes[int(noOffsetZip.central.at(1) + 46 + 2 + 2)] = 4;   // the zip64 field too short for it
    QTest::newRow("a zip64 field without the offset") << noOffsetBytes << ZipLayout::ExtraFieldsBroken;
    RawZip::Zip badLocal = RawZip::Build(RawZip::Entries(3));
    QByteArray badLocalBytes = badLocal.File();
    // Back 30 from the name to the start of the header, then on to the last of the four signature
    // bytes, which is 4 in a sound header.
    badLocalBytes[int(badLocal.bytes.indexOf("e1") - 30 + 3)] = 5;
    QTest::newRow("a local header's signature") << badLocalBytes << ZipLayout::LocalHeaderBroken;
    QVector<Entry> inComment = RawZip::Entries(3);
    // Leaves room inside the central directory for the copied header.
    inComment[2].comment = QByteArray(600, ' ');
    const RawZip::Zip past = RawZip::Build(inComment);
    QByteArray pastBytes = past.File();
    const qint64 copyAt = past.central.at(2) + 46 + 2;   // e2's comment: a copy of its local header
    // 32 bytes are the fixed 30 and the two-letter name, so the copy is a sound local header. What
    // is wrong is only its place: it lies within the directory, where no entry may start.
    pastBytes.replace(int(copyAt), 32, past.bytes.mid(past.bytes.indexOf("e2") - 30, 32));
    pastBytes[int(past.central.at(2) + 42)] = char(copyAt);
    QTest::newRow("an entry pointing into the directory") << pastBytes << ZipLayout::LocalHeaderBroken;
    RawZip::Zip longName = RawZip::Build(RawZip::Entries(3));
    QByteArray longNameBytes = longName.File();
    // 4 bytes before the name is the name's length, at offset 26 of the header. Raised from 2 to
    // 9, it makes the last local header reach over the start of the directory.
    longNameBytes[int(longName.bytes.indexOf("e2") - 4)] = 9;   // runs into the directory
    QTest::newRow("a local header running into the directory") << longNameBytes << ZipLayout::LocalHeaderBroken;
    QVector<Entry> heavy = RawZip::Entries(4100);
    // Each entry's extra fields are just at their own limit, so only the sum can fail: 4,100 *
    // 4,096 is 16,793,600 bytes, against 16,777,216 in 16 MiB, even before the fixed headers are
    // added.
    const QByteArray heavyExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes - 4);
    for (Entry &entry : heavy)
        entry.localExtra = heavyExtra;
    QTest::newRow("local headers over 16 MiB together") << zipOf(heavy) << ZipLayout::LocalHeadersTooLarge;
    QTest::newRow("two end records, both whole")
        << RawZip::WithSecondEndRecord(zipOf(RawZip::Entries(3))) << ZipLayout::SeveralDirectories;
    // The same entries with a single end record are reported as LocalExtraTooLarge above. Here the
    // repeated directory has to be reported, before the local headers are.
    QByteArray fourRecords = sharedHeader(1400, RawZip::Fields(16383));
    for (int i = 0; i < 3; ++i)
        fourRecords = RawZip::WithSecondEndRecord(fourRecords);
    QTest::newRow("four end records over 16,383 empty fields under 1,400 entries")
        << fourRecords << ZipLayout::SeveralDirectories;

    // The end record against the headers counted.
    const RawZip::Zip three = RawZip::Build(RawZip::Entries(3));
    // EndRecord takes the count on this disk and the total count; the two rows falsify one each,
    // so both have to be compared with the three headers present.
    QTest::newRow("the count on this disk one short")
        << three.bytes + three.EndRecord(2, 3) << ZipLayout::CountsDiffer;
    QTest::newRow("the total count one short") << three.bytes + three.EndRecord(3, 2) << ZipLayout::CountsDiffer;
    QTest::newRow("the last header's name past the directory") << lastHeaderRunsPast(28) << ZipLayout::DirectoryBroken;
    QTest::newRow("the last header's extra past the directory") << lastHeaderRunsPast(30) << ZipLayout::DirectoryBroken;
    QTest::newRow("the last header's comment past the directory")
        << lastHeaderRunsPast(32) << ZipLayout::DirectoryBroken;
    QByteArray badSignature = three.File();
    // The last signature byte of a central header is 2; the header before this one is intact, so
    // the directory is read up to its second entry.
    badSignature[int(three.central.at(1) + 3)] = 3;
    QTest::newRow("a central header's signature") << badSignature << ZipLayout::DirectoryBroken;
    // 40,000 + 40,000 is over 65,535 although neither record is. The total is reported here, not
    // the presence of a second directory.
    QTest::newRow("two end records, each under the entry cap, over it together")
        << RawZip::WithSecondEndRecord(zipOf(RawZip::Entries(40000))) << ZipLayout::TooManyEntries;
    // libzip makes room for the count an end record declares before it reads a header, and it
    // reads every record; the whole record at the end is met first, those before it declare more
    // than their directory (the same three headers) holds.
    const auto declaring = [&three](const QVector<qint64> &declared) {
        QByteArray out = three.bytes;
        for (int i = 0; i < declared.size(); ++i) {
            out += three.Zip64End(out.size(), declared.at(i));
            // A zip64 end record with its locator takes 76 bytes and a classic end record 22. For
            // two declared counts the first comment is 98 + 22 = 120 bytes and the second 22, so
            // each record's comment reaches exactly to the end of the file.
            const int after = (declared.size() - 1 - i) * (76 + 22) + 22;   // the rest, as its comment
            out += RawZip::Zip::DeferringEndRecord(quint64(after));
        }
        return out + three.EndRecord();
    };
    QTest::newRow("a zip64 end record declaring 65,536 entries over three, and a whole one")
        << declaring({most + 1}) << ZipLayout::TooManyEntries;
    QTest::newRow("a zip64 end record declaring 10,000,000 entries over three, and a whole one")
        << declaring({10000000}) << ZipLayout::TooManyEntries;
    // The declared counts add up, 80,000 here, while the single 40,000 two rows on stays under the
    // cap and fits.
    QTest::newRow("two zip64 end records declaring 40,000 entries each over three, and a whole one")
        << declaring({40000, 40000}) << ZipLayout::TooManyEntries;
    QTest::newRow("a zip64 end record declaring 40,000 entries over three, and a whole one")
        << declaring({40000}) << ZipLayout::Fits;
    QVector<Entry> commented = RawZip::Entries(30000);
    // 30,000 headers of 46 bytes, a 250-byte comment and a name come to about 9 MB a directory.
    // Twice that passes the byte cap, while 60,000 entries stay under the entry cap.
    const QByteArray comment(250, 'c');
    for (Entry &entry : commented)
        entry.comment = comment;
    QTest::newRow("two end records, each under the byte cap, over it together")
        << RawZip::WithSecondEndRecord(zipOf(commented)) << ZipLayout::DirectoryTooLarge;
    QTest::newRow("not a zip") << QByteArray("just text") << ZipLayout::NoDirectory;

    // Two zip64 fields in one header: libzip takes the offset from the first.
    QVector<Entry> twoFields = RawZip::Entries(4);
    for (int i = 1; i < twoFields.size(); ++i) {
        // Offset 0 is where e0's local header starts. The first field sends e1, e2 and e3 there,
        // whatever their own field says, so reading only the last field would miss the overlap.
        twoFields[i].centralExtra = zip64Offset(0);   // e0's local header, then each one's own
        twoFields[i].zip64Offset = true;
    }
    QTest::newRow("two zip64 fields, the first at a shared local header") << zipOf(twoFields)
                                                                          << ZipLayout::LocalHeadersOverlap;
    // The last header's comment holds the zip64 end record and its locator: libzip bounds that
    // directory by the classic record after them and reads it.
    QTest::newRow("a zip64 directory running into its own end record")
        << RawZip::WithZip64EndInDirectory(RawZip::Entries(3), false) << ZipLayout::Fits;
    QTest::newRow("a zip64 directory running into its own end record, and a second end record")
        << RawZip::WithZip64EndInDirectory(RawZip::Entries(3), true) << ZipLayout::SeveralDirectories;
    QTest::newRow("65,535 entries in a zip64 directory") << RawZip::Build(RawZip::Entries(most)).File64()
                                                         << ZipLayout::Fits;
    QTest::newRow("65,536 entries in a zip64 directory") << RawZip::Build(RawZip::Entries(most + 1)).File64()
                                                         << ZipLayout::TooManyEntries;

    // End records libzip drops: inside an entry's data, or with a directory running past them.
    QVector<Entry> nested = RawZip::Entries(2);
    // The inner zip has an end record of its own near the end of the file. It is part of an
    // entry's data and must not count as a second directory.
    nested[1].data = zipOf(RawZip::Entries(2));
    QTest::newRow("a stored zip as the last entry") << zipOf(nested) << ZipLayout::Fits;
    QVector<Entry> nested64 = RawZip::Entries(2);
    nested64[1].data = RawZip::Build(RawZip::Entries(2)).File64();
    QTest::newRow("a stored zip64 zip as the last entry") << zipOf(nested64) << ZipLayout::Fits;
    QByteArray decoy = three.EndRecord();
    // Offset 12 of an end record is the directory size. After the real directory come two end
    // records of 22 bytes, so adding 2 * 22 + 1 makes this one end a single byte past the file.
    put(&decoy, 12, quint64(three.DirectoryBytes() + 2 * 22 + 1), 4);   // past itself and the file
    // The real record declares a comment of 22 bytes, exactly the length of the decoy that follows
    // it.
    QTest::newRow("an end record in the comment whose directory runs past it")
        << three.bytes + three.EndRecord(-1, -1, 22) + decoy << ZipLayout::Fits;

    // The local header against its central header, and the data between the headers.
    QTest::newRow("a local name other than the central one")
        << changed([](QByteArray *bytes, auto local, auto) { (*bytes)[local(1) + 30] = 'f'; })
        << ZipLayout::LocalHeaderDiffers;
    QTest::newRow("a local method other than the central one")
        << changed([](QByteArray *bytes, auto local, auto) { put(bytes, local(1) + 8, 8, 2); })
        << ZipLayout::LocalHeaderDiffers;
    // Flipping one bit makes the check sum differ whatever its value was; writing a fixed number
    // could happen to match.
    QTest::newRow("a local check sum other than the central one")
        << changed([](QByteArray *bytes, auto local, auto) { (*bytes)[local(1) + 14] = char(bytes->at(local(1) + 14) ^ 1); })
        << ZipLayout::LocalHeaderDiffers;
    // The data is "data of e1", 10 bytes, so 11 in the local header contradicts the 10 in the
    // central one.
    QTest::newRow("a local size other than the central one")
        << changed([](QByteArray *bytes, auto local, auto) { put(bytes, local(1) + 18, 11, 4); })
        << ZipLayout::LocalHeaderDiffers;
    QTest::newRow("a data descriptor, zeros in the local header")
        << changed([](QByteArray *bytes, auto local, auto) {
               // Flag bit 3 says that the check sum and sizes follow the data, so zeros in the
               // local header are not a contradiction.
               put(bytes, local(1) + 6, 8, 2);
               put(bytes, local(1) + 14, 0, 8);   // check sum and compressed size
           })
        << ZipLayout::Fits;
    QTest::newRow("a data descriptor, another size in the local header")
        << changed([](QByteArray *bytes, auto local, auto) {
               put(bytes, local(1) + 6, 8, 2);
               // The flag excuses zeros only: a size that is filled in still has to match the
               // central one.
               put(bytes, local(1) + 18, 11, 4);
           })
        << ZipLayout::LocalHeaderDiffers;
    const auto longer = [](int entry) {
        return changed([entry](QByteArray *bytes, auto local, auto central) {
            // Both sizes are changed in both headers, so the headers still agree with each other
            // and only the reach of the data is left to fail. The positions are worked out before
            // the first byte is written.
            for (const int at : {local(entry) + 18, local(entry) + 22, central(entry) + 20, central(entry) + 24})
                put(bytes, at, 11, 4);   // one byte more than it holds
        });
    };
    // Entries lie without gaps, so the eleventh byte claimed for e1 is the first of e2's local
    // header; for e2 in the next row it is the first of the directory.
    QTest::newRow("an entry's data running into the next local header") << longer(1) << ZipLayout::EntryDataOverlaps;
    QTest::newRow("the last entry's data running into the directory") << longer(2) << ZipLayout::EntryDataOverlaps;
}

void TestZipLayout::layout()
{
    QFETCH(QByteArray, zip);
    QFETCH(ZipLayout, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("package.ipsw"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(zip) == zip.size());
    // The check opens the file by name, so the buffered bytes have to be on disk first.
    file.close();
    // The texts are compared instead of the enum values, so a failing row prints which layout was
    // found.
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(file.fileName())), RvSystem::ZipLayoutText(expected));
}

void TestZipLayout::notAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A directory and a missing file must both come back as Unreadable, apart from NoDirectory,
    // which is for a file that can be read but is no zip.
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(dir.path())), RvSystem::ZipLayoutText(ZipLayout::Unreadable));
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(dir.filePath("missing.zip"))),
             RvSystem::ZipLayoutText(ZipLayout::Unreadable));
}

QTEST_GUILESS_MAIN(TestZipLayout)
#include "tst_ziplayout.moc"
