/*
 * Tests the static CFixUiConfig functions: loading Harpwell.json from a folder, and the fonts,
 * colours, size texts and e-mail pattern they return. Loading tests write a file to a temporary
 * folder, pass that folder to LoadConfig and read the result through the getters. The loaded
 * configuration is shared static state that outlives a test, so it is reset before each data row.
 * The last test compares the style sheet that SetPushButtonStyleSheet puts on a button.
 */
#include "FixUiConfig.h"
#include "TestEnvScope.h"
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestFixUiConfig : public QObject
{
    Q_OBJECT
private slots:
    // A file that fails to load leaves the earlier configuration in place, so without this reset a
    // row with bad content would still see the title of the row before it.
    void init() { CFixUiConfig::Reset(); }

    void config_data();
    void config();
    void hostileFileChangesNothing_data();
    void hostileFileChangesNothing();
    void invalidFileKeepsEarlierConfig();
    void language_data();
    void language();
    void font_data();
    void font();
    void formatFileSize_data();
    void formatFileSize();
    void scaleSize();
    void colors_data();
    void colors();
    void missingColorMembers();
    void emailPattern_data();
    void emailPattern();
    void pushButtonStyleSheet();

private:
    TestEnvScope m_env;
};

// The file is closed when the function returns, so the data has been written out before a caller
// goes on to LoadConfig.
static void WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Every row but "a title" expects an empty title and round 0, whether the file is absent, broken,
// of the wrong shape or simply empty. A title given as the number 12 counts as missing and is not
// turned into text.
void TestFixUiConfig::config_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("round");
    QTest::newRow("no file") << false << QByteArray() << QString() << 0;
    QTest::newRow("invalid JSON") << true << QByteArray("{\"Title\": \"Half") << QString() << 0;
    QTest::newRow("a title") << true << QByteArray("{\"Title\": \"Fix It\", \"Round\": 6}") << "Fix It" << 6;
    QTest::newRow("title not a string") << true << QByteArray("{\"Title\": 12}") << QString() << 0;
    QTest::newRow("top level not an object") << true << QByteArray("[\"Title\"]") << QString() << 0;
    QTest::newRow("empty object") << true << QByteArray("{}") << QString() << 0;
}

void TestFixUiConfig::config()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(int, round);
    QTemporaryDir dir;
    if (present)
        WriteFile(dir.path() + "/Harpwell.json", content);
    // Takes the folder, not the file; the name Harpwell.json is added by the function.
    CFixUiConfig::LoadConfig(dir.path());
    QCOMPARE(CFixUiConfig::GetTitle(), title);
    QCOMPARE(CFixUiConfig::GetRound(), round);
    // No row sets a font, language or skin, so these are the defaults that must hold after a good
    // load as well as a failed one.
    QCOMPARE(CFixUiConfig::GetFontFamily(), QString("Segoe UI"));
    QCOMPARE(CFixUiConfig::GetLanguage(), QString("English"));
    QVERIFY(CFixUiConfig::GetSkinPath().isEmpty());
}

void TestFixUiConfig::hostileFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // Valid JSON just over the limit: refused whole, not parsed.
    QByteArray big = "{\"Title\": \"Big\", \"Pad\": \"";
    // The padding alone is as long as the limit, so the text around it takes the file just over.
    big += QByteArray(int(CFixUiConfig::kMaxConfigBytes), 'x');
    big += "\"}";
    QTest::newRow("oversized") << big;
    // Every bracket is closed, so the nesting depth is the only thing unusual about this text.
    QTest::newRow("deep nesting") << QByteArray(5000, '[') + QByteArray(5000, ']');
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end: 3 bytes and 13 characters of JSON make 16.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\"Title\":\"x\"}", 16);
}

void TestFixUiConfig::hostileFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    WriteFile(dir.path() + "/Harpwell.json", content);
    CFixUiConfig::LoadConfig(dir.path());
    QVERIFY(CFixUiConfig::GetConfigObject().isEmpty());
    QCOMPARE(CFixUiConfig::GetTitle(), QString());
}

// Both loads belong in one test, since init would clear the first title between two tests.
void TestFixUiConfig::invalidFileKeepsEarlierConfig()
{
    QTemporaryDir good;
    WriteFile(good.path() + "/Harpwell.json", "{\"Title\": \"First\"}");
    CFixUiConfig::LoadConfig(good.path());
    QTemporaryDir bad;
    WriteFile(bad.path() + "/Harpwell.json", "{oops");
    CFixUiConfig::LoadConfig(bad.path());
    QCOMPARE(CFixUiConfig::GetTitle(), QString("First"));
}

void TestFixUiConfig::language_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty is English") << QString() << "English";
    QTest::newRow("German") << "German" << "German";
    QTest::newRow("Arabic") << "Arabic" << "Arabic";
}

void TestFixUiConfig::language()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    CFixUiConfig::SetLanguage(given);
    QCOMPARE(CFixUiConfig::GetLanguage(), stored);
}

// From 5 to 41 the ids come in pairs of one pixel size, odd with weight 50 and even with 75, and
// the rows fit 9 + (id - 5) / 2 in whole numbers: 6 gives 9, 11 gives 12, 40 gives 26 and 41 gives
// 27. Ids outside the known range, such as 42, 99 and -1, get 15 pixels and weight 50.
void TestFixUiConfig::font_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0 << 50 << 14;
    QTest::newRow("1") << 1 << 50 << 13;
    QTest::newRow("2 semibold") << 2 << 62 << 15;
    QTest::newRow("3 bold") << 3 << 75 << 14;
    QTest::newRow("4") << 4 << 50 << 8;
    QTest::newRow("5 first odd") << 5 << 50 << 9;
    QTest::newRow("6 first even") << 6 << 75 << 9;
    QTest::newRow("11 diagram rows") << 11 << 50 << 12;
    QTest::newRow("15 diagram header") << 15 << 50 << 14;
    QTest::newRow("40 last even") << 40 << 75 << 26;
    QTest::newRow("41 last odd") << 41 << 50 << 27;
    QTest::newRow("42 beyond") << 42 << 50 << 15;
    QTest::newRow("99 other") << 99 << 50 << 15;
    QTest::newRow("-1 other") << -1 << 50 << 15;
}

void TestFixUiConfig::font()
{
    QFETCH(int, id);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    const QFont f = CFixUiConfig::GetFont(id);
    QCOMPARE(f.weight(), weight);
    QCOMPARE(f.pixelSize(), pixels);
    // Qt returns -1 as the point size of a font whose size was set in pixels.
    QCOMPARE(f.pointSize(), -1);
    QVERIFY(!f.italic());
    QCOMPARE(f.family(), QString("Segoe UI"));
    QCOMPARE(CFixUiConfig::GetFont(id, "DejaVu Sans").family(), QString("DejaVu Sans"));
}

// Each unit rounds in its own way. Kilobytes are the whole quotient plus one, so 1024 bytes give 1
// + 1 = 2KB and 1048575 give 1023 + 1 = 1024KB. Megabytes are cut off, so one byte under a
// gigabyte is 1023MB, and gigabytes keep two decimals. Negative sizes are shown as 0B.
void TestFixUiConfig::formatFileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << qint64(-5) << "0B";
    QTest::newRow("zero") << qint64(0) << "0B";
    QTest::newRow("1023") << qint64(1023) << "1023B";
    QTest::newRow("1024 rounds up") << qint64(1024) << "2KB";
    QTest::newRow("just under a MB") << qint64(1048575) << "1024KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1MB";
    QTest::newRow("just under a GB") << qint64(1073741823) << "1023MB";
    QTest::newRow("1 GB") << qint64(1073741824) << "1.00GB";
    QTest::newRow("5.5 GB") << qint64(5905580032LL) << "5.50GB";
}

void TestFixUiConfig::formatFileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CFixUiConfig::FormatFileSize(bytes), text);
}

void TestFixUiConfig::scaleSize()
{
    // ScaleSize changes its first argument and returns how often it divided: 3145728 becomes 3072,
    // then 3, which is two steps. That count is the index for GetSizeUnitName, here MB; an index
    // past the last unit, such as 7, gives GB.
    double value = 3 * 1048576.0;
    QCOMPARE(CFixUiConfig::ScaleSize(value, 1024), 2);
    QCOMPARE(value, 3.0);
    QCOMPARE(CFixUiConfig::GetSizeUnitName(2), QString("MB"));
    QCOMPARE(CFixUiConfig::GetSizeUnitName(0), QString("Byte"));
    QCOMPARE(CFixUiConfig::GetSizeUnitName(7), QString("GB"));
    // A divisor that cannot shrink the value would loop for ever.
    double stuck = 5000;
    QCOMPARE(CFixUiConfig::ScaleSize(stuck, 1), 0);
    QCOMPARE(stuck, 5000.0);
}

// The style sheet text and the button colour of one id are looked up separately and may differ: 19
// has a blue text colour but a white button colour. The text is compared character by character,
// so the spacing inside rgb() counts too.
void TestFixUiConfig::colors_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("qss");
    QTest::addColumn<QColor>("color");
    QTest::newRow("1") << 1 << "color:rgb(97, 108, 114);" << QColor(97, 108, 114);
    QTest::newRow("10 is white") << 10 << "color:rgb(255, 255, 255);" << QColor(Qt::white);
    QTest::newRow("14") << 14 << "color:rgb(255, 255, 255);" << QColor(Qt::white);
    QTest::newRow("18") << 18 << "color:rgb(57, 172, 253);" << QColor(57, 172, 253);
    QTest::newRow("19 white as colour") << 19 << "color:rgb(70,168,254);" << QColor(Qt::white);
    QTest::newRow("21") << 21 << "color:rgb(215, 13, 22);" << QColor(Qt::white);
    QTest::newRow("22 from file") << 22 << "color : #112233;" << QColor("#445566");
    QTest::newRow("24 link") << 24 << "color : #0000ff;" << QColor(Qt::white);
}

// The file gives its three members different colours, so a getter that reads the wrong one is
// noticed: id 22 takes AccountNormal for the text and ColorNormal for the button.
void TestFixUiConfig::colors()
{
    QFETCH(int, id);
    QFETCH(QString, qss);
    QFETCH(QColor, color);
    QTemporaryDir dir;
    WriteFile(dir.path() + "/Harpwell.json",
              "{\"Color\": {\"Link\": \"#0000ff\", \"AccountNormal\": \"#112233\","
              " \"ColorNormal\": \"#445566\"}}");
    CFixUiConfig::LoadConfig(dir.path());
    QCOMPARE(CFixUiConfig::GetQssColor(id), qss);
    QCOMPARE(CFixUiConfig::GetButtonColor(id), color);
}

// Nothing is loaded after the reset, so the text keeps its frame with an empty value and the
// button colour is an invalid QColor, not black or white.
void TestFixUiConfig::missingColorMembers()
{
    QCOMPARE(CFixUiConfig::GetQssColor(23), QString("color : ;"));
    QVERIFY(!CFixUiConfig::GetButtonColor(23).isValid());
}

void TestFixUiConfig::emailPattern_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "a.b+c@example.com" << true;
    QTest::newRow("no at") << "example.com" << false;
    QTest::newRow("label starts with hyphen") << "a@-example.com" << false;
    // A DNS label may have at most 63 characters, so this one is a single letter too long.
    QTest::newRow("64-letter label") << "a@" + QString(64, 'x') + ".com" << false;
}

void TestFixUiConfig::emailPattern()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    // match() looks for a hit anywhere in the text and adds no anchors of its own.
    QCOMPARE(QRegularExpression(CFixUiConfig::GetEmailPattern()).match(address).hasMatch(), valid);
}

// The four images and the four colours are both passed in the order normal, hover, pressed,
// disabled, while the rules come out as hover, pressed, disabled, normal. The folder is put
// straight before the image name, so it needs its closing slash: "/skin/" and "h.png" give
// /skin/h.png.
void TestFixUiConfig::pushButtonStyleSheet()
{
    QPushButton button;
    SetPushButtonStyleSheet(&button, "n.png", "h.png", "p.png", "d.png", "#1", "#2", "#3", "#4", "/skin/");
    QCOMPARE(button.styleSheet(),
             QString("QPushButton::hover{ color: #2; margin: 1px 1px 1px 1px; border:0px 0px 0px 0px; border-image: url(/skin/h.png);}"
                     "QPushButton::pressed{ color: #3; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(/skin/p.png);}"
                     "QPushButton::!enabled{ color: #4; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(/skin/d.png);}"
                     "QPushButton{ color: #1; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(/skin/n.png);}"));
}

// The button test needs a QApplication, which this macro creates when the widgets module is in
// use.
QTEST_MAIN(TestFixUiConfig)
#include "tst_fixuiconfig.moc"
