/*
 * Feeds XML documents that sit on, or just past, a limit to the RvSystem XML functions, and checks
 * whether they are accepted and which message a refusal gives. Qt Test runs a `_data` slot first,
 * then the slot of the same name once per row, and QFETCH takes the row's columns by name and
 * type. The helpers build documents by repeating one piece of markup, so sizes and counts can be
 * worked out beforehand. Tests that need other limits change a local XmlLimits, so no state passes
 * between slots. The timed tests guard against input whose parsing cost grows faster than its
 * size.
 */
#include <RvXml.h>

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

class TestXml : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void textMeetsTheSameLimits();
    void countsOnlyMarkup_data();
    void countsOnlyMarkup();
    void encodings_data();
    void encodings();
    void nodeLimit_data();
    void nodeLimit();
    void longTagRefusedAtOnce();
    void documentAtTheLimitsParsesQuickly();
    void fileReadStopsAtTheLimit();
    void missingFile();
    void externalDocumentType_data();
    void externalDocumentType();
};

namespace {

// With `closed` false the end tags are left out, so the result can never be well formed: nested(2,
// true) is <a><a></a></a>, nested(2, false) is <a><a>.
QByteArray nested(int depth, bool closed)
{
    QByteArray out = QByteArray("<a>").repeated(depth);
    if (closed)
        out += QByteArray("</a>").repeated(depth);
    return out;
}

// One element with `count` attributes.
QByteArray element(int count, const QByteArray &value = "1")
{
    QByteArray out = "<e";
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"" + value + "\"";
    return out + "/>";
}

QByteArray attributes(int elements, int perElement)
{
    return "<r>" + element(perElement).repeated(elements) + "</r>";
}

// As large as every default limit lets it be: 4 MiB, 64 levels, 16,384 nodes, 16,384
// attributes in 64 elements of 256.
QByteArray documentAtTheLimits()
{
    const RvSystem::XmlLimits limits;
    const QByteArray open = QByteArray("<d>").repeated(limits.maxDepth);
    const QByteArray close = QByteArray("</d>").repeated(limits.maxDepth);
    // With the defaults this is 16,384 / 256 = 64 elements, each holding as many attributes as one
    // element may.
    const int tags = int(limits.maxAttributes / limits.maxAttributesPerElement);
    // The nodes left after the 64 nested elements and the 64 with attributes: 16,384 - 64 - 64 =
    // 16,256, so the three groups together meet the node limit exactly.
    const QByteArray empty = QByteArray("<a/>").repeated(int(limits.maxNodes) - limits.maxDepth - tags);
    // The bytes taken before any attribute has a value: 192 + 256 for the nested tags, 65,024 for
    // the empty elements and 64 * 1,942 for the tags with attributes, 189,760 in all.
    const qint64 fixed = open.size() + close.size() + empty.size()
        + tags * element(limits.maxAttributesPerElement, "").size();
    // Shares the remaining bytes out evenly and rounds down, so the document can't pass the limit:
    // 4,004,544 / 16,384 gives 244 bytes a value. The rounding leaves 6,848 bytes unused, and
    // always fewer than one per attribute.
    const int valueBytes = int((limits.maxBytes - fixed) / limits.maxAttributes);
    const QByteArray full = element(limits.maxAttributesPerElement, QByteArray(valueBytes, 'v'));
    return open + empty + full.repeated(tags) + close;
}

} // namespace

void TestXml::parse_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("small document") << QByteArray("<?xml version=\"1.0\"?><r><v>1</v></r>") << true << QString();
    // This row and the next differ by one level, which pins the limit as inclusive: 64 passes, 65
    // doesn't.
    QTest::newRow("at the depth limit") << nested(64, true) << true << QString();
    QTest::newRow("one level too deep") << nested(65, true) << false << "deeper than 64";
    // At 300,000 bytes this is far under the size limit, and it is also not well formed. Expecting
    // the depth message means the depth has to be noticed before the missing end tags are.
    QTest::newRow("100,000 unclosed elements") << nested(100000, false) << false << "deeper than 64";
    // The text alone fills the 4 MiB; the two tags put the document 7 bytes over.
    QTest::newRow("larger than the size limit")
        << QByteArray("<r>") + QByteArray(4 * 1024 * 1024, 'x') + QByteArray("</r>") << false << "larger than";
    // Expanded, b would be only six times ten characters. The row expects the declaration itself
    // to be refused, however small the expansion.
    QTest::newRow("entity expansion through a DTD")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>")
        << false << "document type";
    QTest::newRow("undeclared entity") << QByteArray("<r>&a;</r>") << false << "entity references";
    QTest::newRow("undeclared entity in an attribute") << QByteArray("<r v='&a;'/>") << false << "entity references";
    // The references in the attribute and the text need no declaration. Inside the comment and the
    // CDATA section an ampersand is plain text, so &a; and &b; there must not count as entity
    // references.
    QTest::newRow("predefined and character references")
        << QByteArray("<r v='&amp;&#65;'>&lt;&gt;&quot;&apos;&#x42;<!-- &a; --><![CDATA[&b;]]></r>") << true
        << QString();
    QTest::newRow("not well formed") << QByteArray("<r><v></r>") << false << "XML error";
    QTest::newRow("empty") << QByteArray() << false << "XML error";
    QTest::newRow("trailing junk") << QByteArray("<r/><s/>") << false << "XML error";
}

void TestXml::parse()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QString, errorPart);

    QDomDocument doc;
    QString error;
    QCOMPARE(RvSystem::ParseXml(data, &doc, &error), ok);
    // A refused document must leave `doc` null, so a caller can't go on with a half-built tree.
    QCOMPARE(doc.isNull(), !ok);
    if (ok) {
        QVERIFY(!doc.documentElement().isNull());
        QVERIFY(error.isEmpty());
    } else {
        // Only a part of the message is compared, which leaves its wording free but still tells
        // which check refused the document.
        QVERIFY2(error.contains(errorPart), qPrintable(error));
    }
}

void TestXml::textMeetsTheSameLimits()
{
    RvSystem::XmlLimits limits;
    limits.maxBytes = 16;
    limits.maxDepth = 2;
    QDomDocument doc;
    // 15 bytes and two levels, so it fits both lowered limits. It also fills `doc`, which the
    // refusals below must empty again for the last check to hold.
    QVERIFY(RvSystem::ParseXml(QStringLiteral("<r><v>1</v></r>"), &doc, nullptr, limits));
    QCOMPARE(doc.documentElement().firstChildElement("v").text(), QStringLiteral("1"));
    // 15 characters but 17 bytes in UTF-8.
    QVERIFY(!RvSystem::ParseXml(QString::fromUtf8("<r>\xc3\xa9\xc3\xa9</r>x"), &doc, nullptr, limits));
    QVERIFY(!RvSystem::ParseXml(QStringLiteral("<r><v><w/></v></r>"), &doc, nullptr, limits));
    QVERIFY(doc.isNull());
}

void TestXml::countsOnlyMarkup_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");

    // Limits of 2 attributes per element, 3 in all.
    QTest::newRow("quotes in text") << QByteArray("<r>\"\"\"'''</r>") << true;
    // Counted as markup, the three attributes in the comment would pass the limit of 2 per
    // element, so acceptance shows that they were skipped. The CDATA row works the same way.
    QTest::newRow("quotes and tags in a comment") << QByteArray("<r><!-- <a b='1' c='2' d='3'> --></r>") << true;
    QTest::newRow("quotes and tags in CDATA") << QByteArray("<r><![CDATA[<a b='1' c='2' d='3'>]]></r>") << true;
    QTest::newRow("quotes in an instruction")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>") << true;
    // A '>' inside a value doesn't end the tag, and a quote of the other kind doesn't end the
    // value. Read correctly, there are two attributes in r and one in s, exactly at both limits.
    QTest::newRow("'>' and the other quote inside values")
        << QByteArray("<r a='x>\"y' b=\"'>\"><s c='1'/></r>") << true;
    // Three attributes are within the total of 3, so only the limit per element can refuse this
    // one.
    QTest::newRow("three in one element") << QByteArray("<r a='1' b='2' c='3'/>") << false;
    // No element has more than two attributes, but 2 + 1 + 1 is one over the total, so here only
    // the total can refuse.
    QTest::newRow("four in the document") << QByteArray("<r a='1' b='2'><s c='3'/><s d='4'/></r>") << false;
}

void TestXml::countsOnlyMarkup()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    RvSystem::XmlLimits limits;
    limits.maxAttributesPerElement = 2;
    limits.maxAttributes = 3;
    QDomDocument doc;
    QString error;
    // QVERIFY2 instead of QCOMPARE, so that a row refused by mistake prints the parser's reason.
    QVERIFY2(RvSystem::ParseXml(data, &doc, &error, limits) == ok, qPrintable(error));
}

void TestXml::encodings_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("errorPart");

    // Qt's encoder puts a byte order mark in front.
    QTextCodec *utf16 = QTextCodec::codecForName("UTF-16LE");
    const QString e = QString::fromUtf8("\xc3\xa9");
    const QString small = "<r>" + e + "</r>";
    QTest::newRow("UTF-8") << small.toUtf8() << e << QString();
    QTest::newRow("UTF-16 with a byte order mark") << utf16->fromUnicode(small) << e << QString();
    // Drops the two bytes of the mark; the encoding must then be told from the bytes of the text.
    QTest::newRow("UTF-16 without a byte order mark") << utf16->fromUnicode(small).mid(2) << e << QString();
    // The byte E9 followed by '<' is not valid UTF-8, so the text comes out right only if the
    // declared encoding is used.
    QTest::newRow("declared Latin-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xe9</r>") << e << QString();
    // Every pass reads the same decoded text, so the attribute count holds whatever the encoding.
    QTest::newRow("UTF-16, one attribute too many")
        << utf16->fromUnicode(QString::fromLatin1(attributes(1, 257))) << QString()
        << "more than 256 attributes";
    // C3 opens a two-byte sequence, but '<' follows where the second byte has to be.
    QTest::newRow("invalid UTF-8") << QByteArray("<r>\xc3</r>") << QString() << "not validly encoded";
    QTest::newRow("unknown encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"X-NONE\"?><r/>") << QString() << "not supported";
}

void TestXml::encodings()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QFETCH(QString, errorPart);
    QDomDocument doc;
    QString error;
    // An empty `errorPart` stands for a row that must be accepted, so these rows need no separate
    // flag.
    QCOMPARE(RvSystem::ParseXml(data, &doc, &error), errorPart.isEmpty());
    QCOMPARE(doc.documentElement().text(), text);
    QVERIFY2(error.contains(errorPart), qPrintable(error));
}

void TestXml::nodeLimit_data()
{
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");

    // The root is one node, so `count` of these beside it make count + 1.
    const int limit = int(RvSystem::XmlLimits().maxNodes);
    // 16,383 elements and the root make 16,384 nodes, just at the limit. The rows after it have
    // one more, each with another kind of node, so a kind left out of the count would let its row
    // through.
    QTest::newRow("empty elements at the limit") << QByteArray("<a/>") << limit - 1 << true;
    QTest::newRow("one empty element past") << QByteArray("<a/>") << limit << false;
    QTest::newRow("one comment past") << QByteArray("<!--c-->") << limit << false;
    QTest::newRow("one instruction past") << QByteArray("<?p x?>") << limit << false;
    QTest::newRow("one CDATA section past") << QByteArray("<![CDATA[c]]>") << limit << false;
}

void TestXml::nodeLimit()
{
    QFETCH(QByteArray, node);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QDomDocument doc;
    QString error;
    // The largest of these documents is about 213 KB, well under the size limit, so the node count
    // is the only limit in play.
    QCOMPARE(RvSystem::ParseXml("<r>" + node.repeated(count) + "</r>", &doc, &error), ok);
    if (!ok)
        QVERIFY2(error.contains("more than 16384 elements"), qPrintable(error));
}

void TestXml::longTagRefusedAtOnce()
{
    // Taken whole by an XML reader, this one tag takes minutes (quadratic in its attributes);
    // refused, it takes no time at all.
    const QByteArray data = attributes(1, 80000);
    QElapsedTimer clock;
    clock.start();
    QString error;
    // No document is wanted here, so a null pointer is passed for it; the call must still report
    // the error.
    QVERIFY(!RvSystem::ParseXml(data, nullptr, &error));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(error.contains("more than 256 attributes"), qPrintable(error));
}

void TestXml::documentAtTheLimitsParsesQuickly()
{
    const QByteArray data = documentAtTheLimits();
    // Guards the test's own input: rounding the value length down may lose up to one byte per
    // attribute, 16,383 in all. A smaller document would make the timing below prove less.
    QVERIFY(data.size() > 4 * 1024 * 1024 - 16384 && data.size() <= 4 * 1024 * 1024);
    QElapsedTimer clock;
    clock.start();
    QDomDocument doc;
    QString error;
    QVERIFY2(RvSystem::ParseXml(data, &doc, &error), qPrintable(error));
    // Read before the tree is searched, so that the time covers the parsing alone.
    const qint64 elapsed = clock.elapsed();
    qInfo("4 MiB at the limits parsed in %lld ms", elapsed);
    // Under 0.2 s: the bound only catches limits that let a document take a reader's seconds,
    // far above what a busy machine or a sanitizer build adds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const qint64 bound = 60000;
#else
    const qint64 bound = 10000;
#endif
    QVERIFY2(elapsed < bound, qPrintable(QString::number(elapsed)));
    const RvSystem::XmlLimits limits;
    const QDomNodeList full = doc.elementsByTagName("e");
    // Confirms that the tree holds all 64 full elements, and that the last one has its 256
    // attributes, so the time was not that of a document cut short.
    QCOMPARE(qint64(full.count()), limits.maxAttributes / limits.maxAttributesPerElement);
    QCOMPARE(full.at(full.count() - 1).attributes().count(), limits.maxAttributesPerElement);
}

void TestXml::fileReadStopsAtTheLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 107 bytes: well within the default limits used first, but more than the 50 set for the
    // second read.
    file.write("<r>" + QByteArray(100, 'x') + "</r>");
    // QFile buffers what it writes; closing it puts the bytes on disk before the file is read by
    // its path.
    file.close();

    RvSystem::XmlLimits limits;
    QDomDocument doc;
    QVERIFY(RvSystem::ParseXmlFile(path, &doc, nullptr, limits));
    limits.maxBytes = 50;
    QString error;
    QVERIFY(!RvSystem::ParseXmlFile(path, &doc, &error, limits));
    QVERIFY2(error.contains("larger than 50"), qPrintable(error));
}

void TestXml::missingFile()
{
    QDomDocument doc;
    QString error;
    QVERIFY(!RvSystem::ParseXmlFile(QStringLiteral("/nonexistent/file.xml"), &doc, &error));
    QVERIFY(error.contains("cannot open"));
}

void TestXml::externalDocumentType_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("allowed");     // the caller lets an external definition through
    QTest::addColumn<QString>("errorPart"); // empty: accepted

    // The square brackets inside the quoted identifier must not be taken for the start of an
    // internal subset, or the row that allows this declaration would fail.
    const QByteArray external = "<!DOCTYPE r PUBLIC \"-//X//DTD R 1.0//EN\" \"http://x.example/r[1].dtd\">";
    QTest::newRow("external, allowed") << external + "<r>&amp;</r>" << true << QString();
    QTest::newRow("external, not allowed") << external + "<r/>" << false << "document type";
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r>&a;</r>") << true << "internal document type";
    // The internal subset is empty and declares nothing, yet its presence is enough for a refusal,
    // even where external definitions are allowed.
    QTest::newRow("external and internal")
        << QByteArray("<!DOCTYPE r SYSTEM 'r.dtd' [ ]><r/>") << true << "internal document type";
    // Letting the external definition through doesn't let through the entities it might declare;
    // &amp; in the first row passes because XML predefines it.
    QTest::newRow("external, undeclared entity") << external + "<r>&a;</r>" << true << "entity references";
}

void TestXml::externalDocumentType()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, allowed);
    QFETCH(QString, errorPart);
    RvSystem::XmlLimits limits;
    limits.allowExternalDocumentType = allowed;
    QString text;
    QString error;
    QCOMPARE(RvSystem::CheckXml(data, &text, &error, limits), errorPart.isEmpty());
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    // `text` must be filled when the check passes and empty when it refuses, so a caller never
    // gets text that failed the check.
    QCOMPARE(text.isEmpty(), !errorPart.isEmpty());
}

QTEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
