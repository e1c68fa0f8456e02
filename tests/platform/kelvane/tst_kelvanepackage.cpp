/*
 * Checks that a product version is read from a property list, and from the firmware zip that
 * carries one, and that broken or costly input gives an empty string instead. Builders in the
 * anonymous namespace make the input: XML text, binary lists through libplist, and zips written
 * byte by byte so that their headers can lie. A data slot lays out rows of input and expected
 * version; its test slot writes the bytes to a temporary folder where a path is needed, calls
 * KelvanePackage and compares. Two of the tests also time the call, so a right answer that comes
 * too slowly still fails.
 */
#include "KelvanePackage.h"
#include "RvZip.h"
#include "DeviceTestSupport.h"
#include "RawZip.h"
#include "ToolZips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <plist/plist.h>
#include <sys/stat.h>

using Entries = QList<QPair<QString, QByteArray>>;

namespace {

// An XML list as the packages carry it: declaration, document type, other keys around.
QByteArray xmlPlist(const QByteArray &topEntries)
{
    // The nested ProductVersion 9.9 stands before the top entries, so a reader that takes the
    // first such key at whatever depth answers 9.9 and fails the rows built on this text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "<key>BuildIdentities</key><array><dict><key>ProductVersion</key><string>9.9</string>"
           "<key>Info</key><dict><key>Variant</key><string>Customer Erase Install (IPSW)</string></dict>"
           "</dict></array>\n"
        + topEntries + "\n</dict>\n</plist>\n";
}

// The version goes in unescaped, so a row can pass blanks, words or an entity reference as the
// value.
QByteArray xmlWithVersion(const QByteArray &version)
{
    return xmlPlist("<key>ProductBuildVersion</key><string>21A329</string>\n"
                    "<key>ProductVersion</key><string>" + version + "</string>");
}

// A binary list written by libplist; nest > 0 puts that many arrays, one in the other, first.
QByteArray binaryPlist(const char *version, int nest = 0)
{
    // The dictionary takes ownership of what is set in it, so the single plist_free at the end
    // releases the nested arrays and strings too.
    plist_t dict = plist_new_dict();
    // Text outside ASCII is stored as UTF-16 in a binary list, so the reader meets both string
    // forms.
    plist_dict_set_item(dict, "Ünïcode key", plist_new_string("ünïcode value"));
    plist_dict_set_item(dict, "SupportedProductTypes", plist_new_array());
    if (nest > 0) {
        plist_t outer = plist_new_array();
        plist_t inner = outer;
        // Starts at 1 because the outer array is the first level: nest = 5000 gives the outer one
        // and 4,999 inside it.
        for (int i = 1; i < nest; ++i) {
            plist_t next = plist_new_array();
            plist_array_append_item(inner, next);
            inner = next;
        }
        plist_dict_set_item(dict, "Deep", outer);
    }
    // A null version leaves the key out altogether, for the row that expects no answer.
    if (version)
        plist_dict_set_item(dict, "ProductVersion", plist_new_string(version));
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bytes, &length);
    // Copies the bytes, so the library's buffer can be given back on the next line.
    const QByteArray data(bytes, int(length));
    plist_to_bin_free(bytes);
    plist_free(dict);
    return data;
}

// One internal entity of 4,000 characters referred to `references` times: a few hundred KiB that
// a reader expanding entities would grow to gigabytes.
QByteArray entityFlood(int references)
{
    // With 250,000 references of three characters the string is 750,000 bytes long and stands for
    // 250,000 x 4,000 = 1,000,000,000 characters.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist [<!ENTITY e \""
        + QByteArray(4000, 'e') + "\">]>\n<plist version=\"1.0\"><dict><key>Other</key><string>"
        + QByteArray("&e;").repeated(references)
        + "</string><key>ProductVersion</key><string>17.0</string></dict></plist>\n";
}

// The top dictionary carries `count` attributes.
QByteArray dictAttributes(int count)
{
    // The names differ (a0, a1, ...) because a repeated attribute would make the XML malformed,
    // and the row would then be refused for another reason than the count.
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    // The line break in the pattern picks the top dictionary: the nested ones are followed
    // directly by a key, so they stay as they are.
    return xmlWithVersion("17.0").replace("<dict>\n", "<dict" + attributes + ">\n");
}

// The CRC-32 that zip headers carry, worked out bit by bit. For empty data the loop is skipped and
// ~0xFFFFFFFF gives 0, the right value for the empty entries.
quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= uchar(c);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the low bytes of value, lowest first, as zip fields are stored. Higher bytes are cut off
// without notice: 65,536 written in two bytes becomes 0.
void put(QByteArray *out, quint64 value, int bytes)
{
    // From the ninth byte on zeros are written, since shifting a 64-bit value by 64 or more is
    // undefined. The 12-byte zero run in the directory header depends on this.
    for (int i = 0; i < bytes; ++i)
        out->append(i < 8 ? char((value >> (8 * i)) & 0xFF) : '\0');
}

// How writeManyEntries lays out its end records.
struct EndRecords
{
    int declared = -1;          // the classic record's counts; -1: the real count, or zip64 records past 65,535
    int commentDeclares = -1;   // 0 or more: the record covers the first three headers only, and a second
                                // record in its comment covers them all and declares this count
};

// Writes the 22 bytes of a classic end record. The last argument is the length of the comment; its
// bytes are for the caller to append right after.
void putEndRecord(QByteArray *out, quint64 count, quint64 bytes, quint64 offset, quint64 comment)
{
    put(out, 0x06054b50, 4);
    put(out, 0, 4);   // disks
    put(out, count, 2);
    put(out, count, 2);
    put(out, bytes, 4);
    put(out, offset, 4);
    put(out, comment, 2);
}

// A stored zip of the manifest, then empty entries up to `count` in all. Written directly: libzip
// searches every name added through the ones before it.
bool writeManyEntries(const QString &path, int count, const EndRecords &records = EndRecords())
{
    // Both parts grow together, one local header and one directory header per entry, and are
    // joined only when the file is written.
    QByteArray local, central;
    qint64 firstThree = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = i == 0 ? QByteArray("BuildManifest.plist") : QByteArray::number(i);
        const QByteArray data = i == 0 ? xmlWithVersion("17.0") : QByteArray();
        const quint32 crc = crc32Of(data);
        // Taken before the local header is appended, so the directory header written below points
        // at that header's first byte.
        const quint64 offset = quint64(local.size());
        put(&local, 0x04034b50, 4);
        put(&local, 20, 2);
        put(&local, 0, 8);   // flags, method, time, date
        put(&local, crc, 4);
        // Compressed and uncompressed size are the same number because the entries are stored.
        put(&local, quint64(data.size()), 4);
        put(&local, quint64(data.size()), 4);
        put(&local, quint64(name.size()), 2);
        put(&local, 0, 2);
        local += name + data;
        put(&central, 0x02014b50, 4);
        put(&central, 20, 2);
        put(&central, 20, 2);
        put(&central, 0, 8);   // flags, method, time, date
        put(&central, crc, 4);
        put(&central, quint64(data.size()), 4);
        put(&central, quint64(data.size()), 4);
        put(&central, quint64(name.size()), 2);
        put(&central, 0, 12);   // extra, comment, disk, attributes
        put(&central, offset, 4);
        central += name;
        // Remembers where the directory's third header ends, for an end record that covers just
        // those three. With fewer than three entries it stays 0.
        if (i == 2)
            firstThree = central.size();
    }
    QByteArray end;
    const quint64 directory = quint64(local.size());
    // Checked first, so commentDeclares wins when both settings are given.
    if (records.commentDeclares >= 0) {
        QByteArray fake;
        // This record is complete in itself and covers the whole directory. It becomes the comment
        // of the outer record, whose comment length is therefore its 22 bytes.
        putEndRecord(&fake, quint64(records.commentDeclares), quint64(central.size()), directory, 0);
        putEndRecord(&end, 3, quint64(firstThree), directory, quint64(fake.size()));
        end += fake;
    } else if (records.declared >= 0) {
        putEndRecord(&end, quint64(records.declared), quint64(central.size()), directory, 0);
    } else {
        if (count > 0xFFFF) {
            put(&end, 0x06064b50, 4);
            // The size of what follows in this record: 56 bytes in all, less the 12 of the
            // signature and of this field.
            put(&end, 44, 8);
            put(&end, 45, 2);
            put(&end, 45, 2);
            put(&end, 0, 8);   // disks
            put(&end, quint64(count), 8);
            put(&end, quint64(count), 8);
            put(&end, quint64(central.size()), 8);
            put(&end, directory, 8);
            put(&end, 0x07064b50, 4);
            put(&end, 0, 4);
            // The locator holds the place of the zip64 end record, which begins right where the
            // directory ends.
            put(&end, directory + quint64(central.size()), 8);
            put(&end, 1, 4);
        }
        // 65,535 is the largest count that fits and also the sign to look into zip64 records. With
        // exactly 65,535 entries it is the real count, and no zip64 record was written above.
        putEndRecord(&end, quint64(qMin(count, 0xFFFF)), quint64(central.size()), directory, 0);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(local + central + end) == local.size() + central.size() + end.size();
}

// The uncompressed size of every entry, in the local headers and the central directory.
void declareSize(QByteArray *zip, quint32 size)
{
    // Overwrites four bytes in place, so the zip keeps its length and the offsets in it stay
    // right.
    auto put = [zip](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            (*zip)[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    // The uncompressed size lies 22 bytes into a local header and 24 bytes into a directory
    // header. The compressed size just before it is left alone, so the data can still be found.
    for (int at = zip->indexOf("PK\x03\x04"); at >= 0; at = zip->indexOf("PK\x03\x04", at + 4))
        put(at + 22, size);
    for (int at = zip->indexOf("PK\x01\x02"); at >= 0; at = zip->indexOf("PK\x01\x02", at + 4))
        put(at + 24, size);
}

} // namespace

// Qt Test runs a slot named with _data first and then calls its partner once per row;
// pipeDoesNotBlock has no rows and runs once.
class TestKelvanePackage : public QObject
{
    Q_OBJECT
private slots:
    void plistVersion_data();
    void plistVersion();
    void packageVersion_data();
    void packageVersion();
    void pipeDoesNotBlock();
    void entriesCapped_data();
    void entriesCapped();
    void layoutCheckedFirst_data();
    void layoutCheckedFirst();
    void producersRead_data();
    void producersRead();
};

void TestKelvanePackage::plistVersion_data()
{
    QTest::addColumn<QByteArray>("plist");
    QTest::addColumn<QString>("expected");

    QTest::newRow("XML") << xmlWithVersion("17.0") << "17.0";
    QTest::newRow("XML, three parts") << xmlWithVersion("16.4.1") << "16.4.1";
    QTest::newRow("XML, blanks around") << xmlWithVersion(" 15.7\n") << "15.7";
    // xmlPlist still carries the nested 9.9, which must not be taken for the package's own
    // version.
    QTest::newRow("XML, only a nested version") << xmlPlist("<key>Other</key><string>1</string>") << "";
    QTest::newRow("XML, value no text") << xmlPlist("<key>ProductVersion</key><integer>17</integer>") << "";
    QTest::newRow("XML, value no version") << xmlWithVersion("seventeen") << "";
    // Cutting 12 bytes ends the text inside the closing tag of the top dictionary. The version was
    // complete by then, yet a list that is not whole gives no answer.
    QTest::newRow("XML, broken after the version") << xmlWithVersion("17.0").left(xmlWithVersion("17.0").size() - 12)
                                                   << "";
    QTest::newRow("XML, top is an array")
        << QByteArray("<plist><array><string>ProductVersion</string><string>17.0</string></array></plist>") << "";
    // With the plist element and the dictionary around them, 61 arrays make 63 open elements at
    // the deepest point.
    QTest::newRow("XML, at the depth limit")
        << xmlPlist(QByteArray("<key>Deep</key>") + QByteArray("<array>").repeated(61)
                    + QByteArray("</array>").repeated(61) + "<key>ProductVersion</key><string>15.7</string>")
        << "15.7";
    QTest::newRow("XML, too deep")
        << xmlPlist(QByteArray("<key>Deep</key>") + QByteArray("<array>").repeated(10000)
                    + QByteArray("</array>").repeated(10000) + "<key>ProductVersion</key><string>15.7</string>")
        << "";
    // Entities b to e each name the one before 16 times, so one &e; stands for 65,536 copies of a,
    // and the eight in the string for 524,288.
    QTest::newRow("XML, entity flood")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                      "<plist><dict><key>Other</key><string>&e;&e;&e;&e;&e;&e;&e;&e;</string>"
                      "<key>ProductVersion</key><string>17.0</string></dict></plist>")
        << "";
    // Nothing is nested here, so a limit on the depth of entities alone would let it through.
    QTest::newRow("XML, one entity referred to 250,000 times") << entityFlood(250000) << "";
    // The brackets alone decide: declarations inside the document are refused even when there are
    // none between them.
    QTest::newRow("XML, empty internal declarations")
        << xmlWithVersion("17.0").replace("PropertyList-1.0.dtd\">", "PropertyList-1.0.dtd\" [ ]>") << "";
    // The counterpart of the row above: a bracket within quotes opens no declarations, so the
    // check has to follow the quotes.
    QTest::newRow("XML, '[' inside a quoted identifier")
        << xmlWithVersion("17.0").replace("PropertyList-1.0.dtd", "PropertyList[1].dtd") << "17.0";
    QTest::newRow("XML, an entity the external definition would declare")
        << xmlPlist("<key>ProductVersion</key><string>&version;</string>") << "";
    QTest::newRow("XML, predefined and character references")
        << xmlPlist("<key>Other</key><string>&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</string>"
                    "<key>ProductVersion</key><string>17.0</string>") << "17.0";
    QTest::newRow("XML, 256 attributes on the dictionary") << dictAttributes(256) << "17.0";
    // A parser that compares each attribute with the ones before it would need about 200 million
    // comparisons here.
    QTest::newRow("XML, 20,000 attributes on the dictionary") << dictAttributes(20000) << "";
    QTest::newRow("over the size limit")
        << xmlWithVersion("17.0").append("<!--").append(QByteArray(int(KelvanePackage::kMaxPlistBytes), ' '))
               .append("-->")
        << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("binary") << binaryPlist("15.7") << "15.7";
    // Depth is no reason to refuse a binary list: the version has to be found past 5,000 nested
    // arrays, unlike in the XML rows.
    QTest::newRow("binary, deep before the version") << binaryPlist("17.0", 5000) << "17.0";
    QTest::newRow("binary, no version") << binaryPlist(nullptr) << "";
    // A binary list ends with a trailer of fixed size that is found from the end, so one lost byte
    // shifts its fields.
    QTest::newRow("binary, cut short") << binaryPlist("17.0").left(binaryPlist("17.0").size() - 1) << "";
    QByteArray badTable = binaryPlist("17.0");
    // The trailer's numbers are big-endian, so byte 8 from the end is the highest byte of the
    // table's offset, and 0x7F there makes the offset enormous.
    badTable[badTable.size() - 8] = char(0x7F);   // the offset table's place, past the end
    QTest::newRow("binary, offset table outside") << badTable << "";
    QByteArray badRefs = binaryPlist("17.0");
    // In the same way, byte 24 from the end is the highest byte of the object count.
    badRefs[badRefs.size() - 24] = char(0x7F);   // more objects than the list can hold
    QTest::newRow("binary, object count too large") << badRefs << "";
    QTest::newRow("binary, header only") << QByteArray("bplist00") << "";
}

void TestKelvanePackage::plistVersion()
{
    QFETCH(QByteArray, plist);
    QFETCH(QString, expected);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(KelvanePackage::PlistProductVersion(plist), expected);
    // Measured after the call returns: a slow reader fails the row but is not interrupted.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TestKelvanePackage::packageVersion_data()
{
    QTest::addColumn<Entries>("entries");   // none: a file that is no zip
    // Rows write 0u rather than 0 because Qt Test requires the streamed type to match the
    // column's.
    QTest::addColumn<quint32>("declared");                            // > 0: the sizes the zip claims
    QTest::addColumn<QString>("expected");

    // A good list with a long comment after it. The version stands early, so an empty answer can
    // come only from the size limit.
    const QByteArray bigXml = xmlWithVersion("17.0") + "<!--" + QByteArray(int(KelvanePackage::kMaxPlistBytes), ' ')
                              + "-->";
    QTest::newRow("build manifest, XML")
        << Entries{{"Firmware/x.im4p", "x"}, {"BuildManifest.plist", xmlWithVersion("17.0")}} << 0u << "17.0";
    QTest::newRow("restore list, binary") << Entries{{"Restore.plist", binaryPlist("15.7")}} << 0u << "15.7";
    // A build manifest that gives no version does not end the search; the restore list is asked
    // next.
    QTest::newRow("broken build manifest, the restore list read")
        << Entries{{"BuildManifest.plist", "<plist><dict>"}, {"Restore.plist", xmlWithVersion("16.1")}} << 0u
        << "16.1";
    QTest::newRow("build manifest first")
        << Entries{{"Restore.plist", xmlWithVersion("16.1")}, {"BuildManifest.plist", xmlWithVersion("17.0")}} << 0u
        << "17.0";
    QTest::newRow("only in a folder") << Entries{{"Firmware/BuildManifest.plist", xmlWithVersion("17.0")}} << 0u
                                      << "";
    // Unpacked, "." parts are skipped: these lie at the top. ".." would leave the package.
    QTest::newRow("build manifest under \"././\"")
        << Entries{{"././BuildManifest.plist", xmlWithVersion("17.0")}} << 0u << "17.0";
    QTest::newRow("build manifest under \"../\"") << Entries{{"../BuildManifest.plist", xmlWithVersion("17.0")}} << 0u
                                                << "";
    QTest::newRow("no list") << Entries{{"kernelcache.release", "K"}} << 0u << "";
    QTest::newRow("entry over the limit") << Entries{{"BuildManifest.plist", bigXml}} << 0u << "";
    // 0xFFFFFFF0 lies just under 4 GiB and is not 0xFFFFFFFF, which would send the reader to zip64
    // fields.
    QTest::newRow("declared 4 GiB") << Entries{{"BuildManifest.plist", xmlWithVersion("17.0")}} << 0xFFFFFFF0u << "";
    // The opposite lie: the header promises 100 bytes while the entry holds more than the limit,
    // so the declared size cannot be the only check.
    QTest::newRow("declared small, holds more") << Entries{{"BuildManifest.plist", bigXml}} << 100u << "";
    QTest::newRow("not a zip") << Entries{} << 0u << "";
    QTest::newRow("build manifest with an entity flood")
        << Entries{{"BuildManifest.plist", entityFlood(250000)}, {"Restore.plist", xmlWithVersion("16.1")}} << 0u
        << "16.1";

}

void TestKelvanePackage::packageVersion()
{
    QFETCH(Entries, entries);
    QFETCH(quint32, declared);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("package.ipsw");
    // The file's text would give 17.0 if it were read as a list, so this also shows that a package
    // is not taken for a bare list.
    if (entries.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<plist><dict><key>ProductVersion</key><string>17.0</string></dict></plist>");
    } else {
        QVERIFY(DeviceTest::makeZip(path, entries));
    }
    if (declared > 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray zip = file.readAll();
        declareSize(&zip, declared);
        // readAll left the position at the end, hence the seek. The length is unchanged, so
        // nothing old remains behind, and leaving the block closes the file before it is read.
        QVERIFY(file.seek(0) && file.write(zip) == zip.size());
    }
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(KelvanePackage::ProductVersion(path), expected);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TestKelvanePackage::pipeDoesNotBlock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath("package.ipsw");
    // Opening a pipe for reading normally waits for a writer. None comes here, so a reader that
    // simply opened the path would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(KelvanePackage::ProductVersion(pipe), QString());
    QCOMPARE(KelvanePackage::ProductVersion(dir.path()), QString());
    QCOMPARE(KelvanePackage::ProductVersion(dir.filePath("missing.ipsw")), QString());
}

void TestKelvanePackage::entriesCapped_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("declared");          // the end record's count; -1: the real one
    QTest::addColumn<int>("commentDeclares");   // a second record in the comment; -1: none
    QTest::addColumn<QString>("expected");
    const int most = int(RvSystem::kZipMaxEntries);
    QTest::newRow("a few") << 3 << -1 << -1 << "17.0";
    QTest::newRow("65,535") << most << -1 << -1 << "17.0";
    QTest::newRow("65,536, zip64 records") << most + 1 << -1 << -1 << "";
    // The classic count is 16 bits: libzip takes a smaller one as the count modulo 65,536, or as
    // plainly wrong, and reads every header the directory holds.
    QTest::newRow("65,536, counted as 0") << most + 1 << 0 << -1 << "";
    QTest::newRow("65,537, counted as 1") << most + 2 << 1 << -1 << "";
    // 103,392 - 65,536 = 37,856: the count looks plausible on its own, and only the directory
    // shows the rest.
    QTest::newRow("103,392, counted as 37,856") << 103392 << 37856 << -1 << "";
    // Even far below the cap, the count has to agree with the headers present, in both directions.
    QTest::newRow("a few, one counted too few") << 3 << 2 << -1 << "";
    QTest::newRow("a few, one counted too many") << 3 << 4 << -1 << "";
    QTest::newRow("65,536, a record in the comment counting 0") << most + 1 << -1 << 0 << "";
}

void TestKelvanePackage::entriesCapped()
{
    QFETCH(int, entries);
    QFETCH(int, declared);
    QFETCH(int, commentDeclares);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("package.ipsw");
    EndRecords records;
    records.declared = declared;
    records.commentDeclares = commentDeclares;
    QVERIFY(writeManyEntries(path, entries, records));
    QCOMPARE(KelvanePackage::ProductVersion(path), expected);
}

// Packages libzip would read the version from, but whose layout could cost it without bound.
void TestKelvanePackage::layoutCheckedFirst_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("expected");
    // Three entries with the manifest in the middle. The change is applied before the zip is
    // built, so the offsets and sizes match the altered entries.
    const auto package = [](const std::function<void(QVector<RawZip::Entry> *)> &change) {
        QVector<RawZip::Entry> entries = RawZip::Entries(3);
        entries[1].name = "BuildManifest.plist";
        entries[1].data = xmlWithVersion("17.0");
        change(&entries);
        return RawZip::Build(entries).File();
    };
    QTest::newRow("plain") << package([](QVector<RawZip::Entry> *) {}) << "17.0";
    QTest::newRow("the manifest listed twice at one local header") << package([](QVector<RawZip::Entry> *entries) {
        RawZip::Entry again = entries->at(1);
        again.headerOf = 1;
        entries->append(again);
    }) << "";
    QTest::newRow("local extra fields over 4 KiB") << package([](QVector<RawZip::Entry> *entries) {
        (*entries)[2].localExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes);
    }) << "";
    QTest::newRow("two end records, both whole") << RawZip::WithSecondEndRecord(package([](QVector<RawZip::Entry> *) {}))
                                                 << "";
    // An empty field takes four bytes, so 16,383 of them (65,532 bytes) are the most a 16-bit
    // length can hold. The entries share one local header, and reading it for each would visit
    // about 23 million fields per end record.
    QByteArray flood = package([](QVector<RawZip::Entry> *entries) {
        (*entries)[0].localExtra = RawZip::Fields(16383);
        for (int i = 0; i < 1400; ++i) {
            RawZip::Entry shared = entries->at(0);
            shared.headerOf = 0;
            entries->append(shared);
        }
    });
    for (int i = 0; i < 3; ++i)
        flood = RawZip::WithSecondEndRecord(flood);
    QTest::newRow("four end records, 16,383 empty local fields under 1,400 entries") << flood << "";
    // libzip bounds a zip64 directory by the classic record, reads this one and the second.
    QVector<RawZip::Entry> swallowing = RawZip::Entries(3);
    swallowing[1].name = "BuildManifest.plist";
    swallowing[1].data = xmlWithVersion("17.0");
    QTest::newRow("a zip64 directory running into its own end record, and a second end record")
        << RawZip::WithZip64EndInDirectory(swallowing, true) << "";
    // The inner zip's end record lies within the outer entry's data. This is an ordinary package
    // and must not be mistaken for one with two end records.
    QTest::newRow("a stored zip as the last entry") << package([](QVector<RawZip::Entry> *entries) {
        entries->last().data = RawZip::Build(RawZip::Entries(2)).File();
    }) << "17.0";
}

void TestKelvanePackage::layoutCheckedFirst()
{
    QFETCH(QByteArray, zip);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("package.ipsw");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(zip) == zip.size());
    // Closed first, so the bytes are on disk when the package is opened by its path.
    file.close();
    QCOMPARE(KelvanePackage::ProductVersion(path), expected);
}

void TestKelvanePackage::producersRead_data()
{
    ToolZips::AddRows();
}

// The version is read from what the common archivers write.
void TestKelvanePackage::producersRead()
{
    QFETCH(ToolZips::Producer, producer);
    QFETCH(bool, nested);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name with a trailing slash is a folder entry, as archivers commonly write, and the large
    // file gives them something to compress beside the manifest.
    QMap<QString, QByteArray> files{{"BuildManifest.plist", xmlWithVersion("17.0")},
                                    {"Firmware/", {}},
                                    {"Firmware/x.im4p", QByteArray(100000, 'x')}};
    const QString path = dir.filePath("package.ipsw");
    TOOLZIPS_MAKE(producer, nested, &files, dir.path(), path);
    QCOMPARE(KelvanePackage::ProductVersion(path), QString("17.0"));
}

// These tests need no window, so a plain core application is enough. The moc output is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestKelvanePackage)
#include "tst_kelvanepackage.moc"
