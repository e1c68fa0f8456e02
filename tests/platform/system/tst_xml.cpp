#include <RvXml.h>

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestXml : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void textMeetsTheSameLimits();
    void fileReadStopsAtTheLimit();
    void missingFile();
};

namespace {

QByteArray nested(int depth, bool closed)
{
    QByteArray out = QByteArray("<a>").repeated(depth);
    if (closed)
        out += QByteArray("</a>").repeated(depth);
    return out;
}

} // namespace

void TestXml::parse_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("small document") << QByteArray("<?xml version=\"1.0\"?><r><v>1</v></r>") << true << QString();
    QTest::newRow("at the depth limit") << nested(64, true) << true << QString();
    QTest::newRow("one level too deep") << nested(65, true) << false << "deeper than 64";
    QTest::newRow("100,000 unclosed elements") << nested(100000, false) << false << "deeper than 64";
    QTest::newRow("larger than the size limit")
        << QByteArray("<r>") + QByteArray(4 * 1024 * 1024, 'x') + QByteArray("</r>") << false << "larger than";
    QTest::newRow("entity expansion through a DTD")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>")
        << false << "document type";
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
    QCOMPARE(doc.isNull(), !ok);
    if (ok) {
        QVERIFY(!doc.documentElement().isNull());
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY2(error.contains(errorPart), qPrintable(error));
    }
}

void TestXml::textMeetsTheSameLimits()
{
    RvSystem::XmlLimits limits;
    limits.maxBytes = 16;
    limits.maxDepth = 2;
    QDomDocument doc;
    QVERIFY(RvSystem::ParseXml(QStringLiteral("<r><v>1</v></r>"), &doc, nullptr, limits));
    QCOMPARE(doc.documentElement().firstChildElement("v").text(), QStringLiteral("1"));
    // 15 characters but 17 bytes in UTF-8.
    QVERIFY(!RvSystem::ParseXml(QString::fromUtf8("<r>\xc3\xa9\xc3\xa9</r>x"), &doc, nullptr, limits));
    QVERIFY(!RvSystem::ParseXml(QStringLiteral("<r><v><w/></v></r>"), &doc, nullptr, limits));
    QVERIFY(doc.isNull());
}

void TestXml::fileReadStopsAtTheLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<r>" + QByteArray(100, 'x') + "</r>");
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

QTEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
