#include "RawZip.h"
#include "RvZip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using RawZip::Entry;
using RvSystem::ZipLayout;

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
    const QByteArray local = RawZip::Fields(1, 9, 0x5455) + RawZip::Fields(1, 11, 0x7875);
    const QByteArray central = RawZip::Fields(1, 5, 0x5455) + RawZip::Fields(1, 11, 0x7875);
    for (Entry &entry : entries) {
        entry.localExtra = local;
        entry.centralExtra = central;
    }
    return entries;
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
    fullExtras[1].localExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields));
    fullExtras[1].centralExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields));
    QTest::newRow("as many extra fields as allowed") << zipOf(fullExtras) << ZipLayout::Fits;
    QVector<Entry> padded = RawZip::Entries(2);
    padded[1].localExtra = RawZip::Fields(1, 4) + QByteArray(3, '\0');
    QTest::newRow("extra fields and padding under four bytes") << zipOf(padded) << ZipLayout::Fits;
    QVector<Entry> largest = RawZip::Entries(2);
    largest[1].localExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes - 4);
    QTest::newRow("local extra fields of 4 KiB") << zipOf(largest) << ZipLayout::Fits;

    // What libzip's consistency check reads and keeps for every entry.
    QVector<Entry> over = largest;
    over[1].localExtra += 'x';
    QTest::newRow("local extra fields one byte over 4 KiB") << zipOf(over) << ZipLayout::LocalExtraTooLarge;
    QVector<Entry> flood = RawZip::Entries(1);
    flood[0].localExtra = RawZip::Fields(16383);
    QTest::newRow("16,383 empty local extra fields") << zipOf(flood) << ZipLayout::LocalExtraTooLarge;
    QTest::newRow("16,383 empty local extra fields under 1,400 entries")
        << sharedHeader(1400, RawZip::Fields(16383)) << ZipLayout::LocalExtraTooLarge;
    QTest::newRow("two entries at one local header") << sharedHeader(2, QByteArray()) << ZipLayout::LocalHeadersOverlap;
    QTest::newRow("1,400 entries at one local header")
        << sharedHeader(1400, RawZip::Fields(8)) << ZipLayout::LocalHeadersOverlap;
    RawZip::Zip inside = RawZip::Build(RawZip::Entries(3));
    QByteArray insideBytes = inside.File();
    insideBytes[int(inside.central.at(2) + 42)] = char(inside.bytes.indexOf("e1") - 28);   // inside e1's header
    QTest::newRow("a local header inside the one before") << insideBytes << ZipLayout::LocalHeadersOverlap;
    QVector<Entry> manyLocal = RawZip::Entries(2);
    manyLocal[1].localExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields) + 1);
    QTest::newRow("nine local extra fields") << zipOf(manyLocal) << ZipLayout::TooManyExtraFields;
    QVector<Entry> manyCentral = RawZip::Entries(2);
    manyCentral[1].centralExtra = RawZip::Fields(int(RvSystem::kZipMaxExtraFields) + 1);
    QTest::newRow("nine central extra fields") << zipOf(manyCentral) << ZipLayout::TooManyExtraFields;
    QVector<Entry> brokenField = RawZip::Entries(2);
    brokenField[1].centralExtra = RawZip::Fields(1, 8).left(10);
    QTest::newRow("an extra field past its area") << zipOf(brokenField) << ZipLayout::ExtraFieldsBroken;
    QVector<Entry> noOffset = RawZip::Entries(2);
    noOffset[1].zip64Offset = true;
    RawZip::Zip noOffsetZip = RawZip::Build(noOffset);
    QByteArray noOffsetBytes = noOffsetZip.File();
    noOffsetBytes[int(noOffsetZip.central.at(1) + 46 + 2 + 2)] = 4;   // the zip64 field too short for it
    QTest::newRow("a zip64 field without the offset") << noOffsetBytes << ZipLayout::ExtraFieldsBroken;
    RawZip::Zip badLocal = RawZip::Build(RawZip::Entries(3));
    QByteArray badLocalBytes = badLocal.File();
    badLocalBytes[int(badLocal.bytes.indexOf("e1") - 30 + 3)] = 5;
    QTest::newRow("a local header's signature") << badLocalBytes << ZipLayout::LocalHeaderBroken;
    QVector<Entry> inComment = RawZip::Entries(3);
    inComment[2].comment = QByteArray(600, ' ');
    const RawZip::Zip past = RawZip::Build(inComment);
    QByteArray pastBytes = past.File();
    const qint64 copyAt = past.central.at(2) + 46 + 2;   // e2's comment: a copy of its local header
    pastBytes.replace(int(copyAt), 32, past.bytes.mid(past.bytes.indexOf("e2") - 30, 32));
    pastBytes[int(past.central.at(2) + 42)] = char(copyAt);
    QTest::newRow("an entry pointing into the directory") << pastBytes << ZipLayout::LocalHeaderBroken;
    RawZip::Zip longName = RawZip::Build(RawZip::Entries(3));
    QByteArray longNameBytes = longName.File();
    longNameBytes[int(longName.bytes.indexOf("e2") - 4)] = 9;   // runs into the directory
    QTest::newRow("a local header running into the directory") << longNameBytes << ZipLayout::LocalHeaderBroken;
    QVector<Entry> heavy = RawZip::Entries(4100);
    const QByteArray heavyExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes - 4);
    for (Entry &entry : heavy)
        entry.localExtra = heavyExtra;
    QTest::newRow("local headers over 16 MiB together") << zipOf(heavy) << ZipLayout::LocalHeadersTooLarge;
    QTest::newRow("two end records, both whole")
        << RawZip::WithSecondEndRecord(zipOf(RawZip::Entries(3))) << ZipLayout::SeveralDirectories;
    QByteArray fourRecords = sharedHeader(1400, RawZip::Fields(16383));
    for (int i = 0; i < 3; ++i)
        fourRecords = RawZip::WithSecondEndRecord(fourRecords);
    QTest::newRow("four end records over 16,383 empty fields under 1,400 entries")
        << fourRecords << ZipLayout::SeveralDirectories;

    // The end record against the headers counted.
    const RawZip::Zip three = RawZip::Build(RawZip::Entries(3));
    QTest::newRow("the count on this disk one short")
        << three.bytes + three.EndRecord(2, 3) << ZipLayout::CountsDiffer;
    QTest::newRow("the total count one short") << three.bytes + three.EndRecord(3, 2) << ZipLayout::CountsDiffer;
    QTest::newRow("the last header's name past the directory") << lastHeaderRunsPast(28) << ZipLayout::DirectoryBroken;
    QTest::newRow("the last header's extra past the directory") << lastHeaderRunsPast(30) << ZipLayout::DirectoryBroken;
    QTest::newRow("the last header's comment past the directory")
        << lastHeaderRunsPast(32) << ZipLayout::DirectoryBroken;
    QByteArray badSignature = three.File();
    badSignature[int(three.central.at(1) + 3)] = 3;
    QTest::newRow("a central header's signature") << badSignature << ZipLayout::DirectoryBroken;
    QTest::newRow("two end records, each under the entry cap, over it together")
        << RawZip::WithSecondEndRecord(zipOf(RawZip::Entries(40000))) << ZipLayout::TooManyEntries;
    QVector<Entry> commented = RawZip::Entries(30000);
    const QByteArray comment(250, 'c');
    for (Entry &entry : commented)
        entry.comment = comment;
    QTest::newRow("two end records, each under the byte cap, over it together")
        << RawZip::WithSecondEndRecord(zipOf(commented)) << ZipLayout::DirectoryTooLarge;
    QTest::newRow("not a zip") << QByteArray("just text") << ZipLayout::NoDirectory;
}

void TestZipLayout::layout()
{
    QFETCH(QByteArray, zip);
    QFETCH(ZipLayout, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("package.ipsw"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(zip) == zip.size());
    file.close();
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(file.fileName())), RvSystem::ZipLayoutText(expected));
}

void TestZipLayout::notAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(dir.path())), RvSystem::ZipLayoutText(ZipLayout::Unreadable));
    QCOMPARE(RvSystem::ZipLayoutText(RvSystem::CheckZipLayout(dir.filePath("missing.zip"))),
             RvSystem::ZipLayoutText(ZipLayout::Unreadable));
}

QTEST_GUILESS_MAIN(TestZipLayout)
#include "tst_ziplayout.moc"
