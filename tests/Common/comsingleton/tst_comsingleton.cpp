/*
 * Exercises the application's shared helper object: text rules for versions, links, paths and
 * device names, firmware lists from XML, languages and translators, folder removal, and the choice
 * of a download drive. init() points the program folder and the configuration at a new temporary
 * folder, and cleanup() undoes this, so files and static settings do not pass from one row to the
 * next. Apart from construction(), the tests use local objects or static methods instead of
 * GetInstance(), which keeps remembered state such as the download path inside one test. The file
 * tests first lay out a small program folder, then call the object and look at what is left on
 * disk.
 */
#include "config/AppConfig.h"
#include "Common/CComSingleton.h"
#include "Common/CommonTools.h"
#include "Common/StringCipher.h"
#include "SystemControl.h"
#include "TestEnvScope.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The `drives` column of chooseDownloadRoot_data() carries a list of this type, and addColumn()
// and QFETCH accept only types known to the Qt meta-type system.
Q_DECLARE_METATYPE(CComSingleton::DownloadDrive)
Q_DECLARE_METATYPE(QList<CComSingleton::DownloadDrive>)

namespace {
// findUrlEntryAndDecipher() writes the same key as text into the configuration; the two must agree
// or the links will not decipher.
const quint64 kKey = 0x7C4E;

// Creates the parent folders first, so callers can name a deep path directly. A failed mkpath()
// shows up as a failed open, and a short write also returns false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The marker keeps a missing file apart from an empty one, so comparing with expected content
// fails clearly when the file is gone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The defaults describe a drive that may be chosen, so a row spells out only the property that
// should rule its drive out.
CComSingleton::DownloadDrive drive(const QString &root, const QByteArray &type, quint64 freeBytes,
                                   bool readOnly = false, bool writable = true)
{
    CComSingleton::DownloadDrive d;
    d.rootPath = root;
    d.fileSystemType = type;
    d.freeBytes = freeBytes;
    d.readOnly = readOnly;
    d.writable = writable;
    return d;
}

// When no installed translator knows the text, Qt returns the source text itself. The translator
// test uses this to see that a translation is really gone.
QString translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The devices cover different ways to match: a hexadecimal code, a code of zero, a code that is
// not a number, and a product type compared as text. The first size is 2 to the power of 32, which
// would become 0 in 32 bits. The second, 3000000000, does not fit a signed 32-bit number, and the
// third is no number at all.
const char kFirmwareConf[] = R"(<conf>
 <devices>
  <device>
   <productCode>0x12a8</productCode>
   <name>iPhone 6+ (A1522)</name>
   <firmware>
    <item><version>12.5.7</version><url>http://127.0.0.1/a.ipsw</url><size>4294967296</size><sha1sum>aa11</sha1sum></item>
    <item><version>12.5.6</version><url>http://127.0.0.1/b.ipsw</url><size>3000000000</size><sha1sum>bb22</sha1sum></item>
    <item><version>12.0</version><url>http://127.0.0.1/c.ipsw</url><size>not a size</size><sha1sum>cc33</sha1sum></item>
   </firmware>
  </device>
  <device>
   <productCode>0x0000</productCode>
   <name>Zero device</name>
   <firmware><item><version>1.0</version></item></firmware>
  </device>
  <device>
   <productCode>unknown</productCode>
   <name>Unknown device</name>
   <firmware><item><version>2.0</version></item></firmware>
  </device>
  <device>
   <producttype>iPad7,5</producttype>
   <name>iPad (6th generation)</name>
   <firmware><item><version>17.1</version></item></firmware>
  </device>
  <device>
   <productCode>0x1294</productCode>
   <name>iPhone 6[S] (A1633)</name>
   <firmware><item><version>15.8</version></item><item><version>15.7</version></item></firmware>
  </device>
 </devices>
</conf>)";

// Stands in for the mounted volumes.
class FakeDrivesSingleton : public CComSingleton
{
public:
    // Can be replaced between calls, which lets a test show whether the object asks for the drives
    // again.
    QList<DownloadDrive> drives;
    // The qualified call skips the override below and returns the real volumes; it also opens a
    // protected method to the test.
    QList<DownloadDrive> RealDrives() const { return CComSingleton::MountedDrives(); }

protected:
    QList<DownloadDrive> MountedDrives() const override { return drives; }
};
}

// init() and cleanup() run around every data row, not just once per test function, so each row
// starts with an empty program folder.
class TestComSingleton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();

    void compareVersion_data();
    void compareVersion();
    void isUrl_data();
    void isUrl();
    void joinPath_data();
    void joinPath();
    void normalizeDeviceName_data();
    void normalizeDeviceName();

    void parseFirmwareConf_data();
    void parseFirmwareConf();
    void parseFirmwareSizesAreSixtyFourBit();

    void chooseForLocale_data();
    void chooseForLocale();
    void initLanguage_data();
    void initLanguage();
    void findUrlEntryAndDecipher();
    void translatorsAreReplaced();

    void removeFolderRemovesTreeButNotParent();
    void removeFolderEdges();
    void removeFolderKeepsHiddenContent();
    void removeFolderNeverFollowsLinks();
    void removeFolderRefusesHomeAndMountPoints();

    void chooseDownloadRoot_data();
    void chooseDownloadRoot();
    void downloadPathChosenOnceAndCreated();
    void mountedDrivesMapHomeVolume();
    void freeDiskSpace();

private:
    QString app() const { return m_app->path(); }
    void writeLanguageSetup(const QStringList &offered, const QStringList &existingTables);

    // Declared before m_app so that on destruction the temporary folder goes first and the
    // environment last, the same order as in cleanup().
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_app;
};

// The folder is checked before its path is handed out, since an invalid QTemporaryDir has no
// usable path. If this check fails, Qt Test skips the row's test instead of running it against a
// wrong folder.
void TestComSingleton::init()
{
    m_env.reset(new TestEnvScope);
    m_app.reset(new QTemporaryDir);
    QVERIFY(m_app->isValid());
    RvSystemControl::SetProgramFolder(m_app->path());
    CAppConfig::Reset();
    CAppConfig::SetFilePath(m_app->path() + "/RestovaneConfig.ini");
}

// Runs after a failed test as well. The static settings that point into the temporary folder are
// reset before the folder is deleted.
void TestComSingleton::cleanup()
{
    RvSystemControl::Reset();
    CAppConfig::Reset();
    m_app.reset();
    m_env.reset();
}

// Offered languages each with a table "<Name>_URL.xml"; only the tables listed exist.
void TestComSingleton::writeLanguageSetup(const QStringList &offered, const QStringList &existingTables)
{
    QByteArray ini = "[Language]\n";
    for (const QString &name : offered)
        ini += name.toUtf8() + "=" + name.toUtf8() + "\n";
    // Every offered language gets a table name here, even if that table is not created below. A
    // missing table is therefore missing only on disk, not in the settings.
    ini += "\n[AppDefaultURL]\n";
    for (const QString &name : offered)
        ini += name.toUtf8() + "=" + name.toUtf8() + "_URL.xml\n";
    // A failing QVERIFY leaves only this helper. The test is marked as failed, but the calling
    // function carries on.
    QVERIFY(writeFile(app() + "/Language/main/language.ini", ini));
    for (const QString &name : existingTables)
        QVERIFY(writeFile(app() + "/Language/main/" + name + "_URL.xml", "<root/>"));
}

void TestComSingleton::construction()
{
    // A local object can exist beside the shared one, which the other tests rely on. The options
    // are compared with their starting values, of which only the third is false.
    CComSingleton singleton;
    QVERIFY(singleton.GetLanguage().isEmpty());
    QVERIFY(singleton.GetUrlTablePath().isEmpty());
    QCOMPARE(singleton.GetOption1(), true);
    QCOMPARE(singleton.GetOption2(), true);
    QCOMPARE(singleton.GetOption3(), false);
    QCOMPARE(singleton.GetOption4(), true);
    QVERIFY(CComSingleton::GetInstance() != nullptr);
    QCOMPARE(CComSingleton::GetInstance(), CComSingleton::GetInstance());
}

// The singleton's comparison and the common tools' one differ on purpose; both are kept.
void TestComSingleton::compareVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("singleton");
    QTest::addColumn<int>("commonTools");
    QTest::newRow("numeric not textual")      << "1.10"  << "1.9"   << 1  << 1;
    QTest::newRow("smaller part")             << "9"     << "10"    << -1 << -1;
    QTest::newRow("major wins")               << "10.1"  << "9.3"   << 1  << 1;
    QTest::newRow("equal")                    << "3"     << "3"     << 0  << 0;
    // The singleton compares only the parts both versions have, so 2.0 equals 2.0.1. The common
    // tools count the longer version as newer, even when the extra part is 0 as in 1.0.0.
    QTest::newRow("extra part ignored")       << "2.0"   << "2.0.1" << 0  << -1;
    QTest::newRow("extra part ignored, rev.") << "1.2.5" << "1.2"   << 0  << 1;
    QTest::newRow("trailing zero part")       << "1.0"   << "1.0.0" << 0  << -1;
    // The singleton returns -2 when it reaches a part that is no number before the order is
    // settled. A caller testing for "less than 0" would take that for "older". The common tools'
    // results fit reading such a part as 0: 0 against 2 gives -1.
    QTest::newRow("non-number reached")       << "1.a"   << "1.2"   << -2 << -1;
    QTest::newRow("non-number on the right")  << "1.2"   << "1.b"   << -2 << 1;
    // Parts are read from the left and 2 against 1 settles the order, so the letters behind are
    // never judged.
    QTest::newRow("decided before non-number")<< "2.a"   << "1.b"   << 1  << 1;
    // Equal texts give 0 although neither second part is a number, so equality is settled before
    // the -2 case.
    QTest::newRow("equal texts, non-number")  << "1.a"   << "1.a"   << 0  << 0;
    // An empty part is no number either. The singleton gives up with -2, while for the common
    // tools it equals 0 and the versions match.
    QTest::newRow("empty part")               << "1..2"  << "1.0.2" << -2 << 0;
}

void TestComSingleton::compareVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, singleton);
    QFETCH(int, commonTools);
    CComSingleton instance;
    QCOMPARE(instance.CompareVersion(a, b), singleton);
    QCOMPARE(CommonTools::CompareVersion(a, b), commonTools);
}

void TestComSingleton::isUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // The rule looks for pieces of text and does not validate an address. A whole sentence passes
    // if it contains an https link, while a plain http address passes only through ".com" with
    // something before it.
    QTest::newRow("https anywhere")        << "see https://example.org" << true;
    QTest::newRow("www anywhere")          << "www.example.org" << true;
    QTest::newRow("one char before .com")  << "a.com" << true;
    QTest::newRow(".com alone")            << ".com" << false;
    QTest::newRow("plain http, no .com")   << "http://example.org" << false;
    QTest::newRow("case-sensitive https")  << "HTTPS://example.org" << false;
    QTest::newRow("case-sensitive .com")   << "example.COM" << false;
    QTest::newRow("plain words")           << "no address here" << false;
    QTest::newRow("empty")                 << "" << false;
}

void TestComSingleton::isUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    CComSingleton instance;
    QCOMPARE(instance.IsUrl(text), expected);
}

// Whichever side brings a separator, the result has exactly one between folder and name; "/a/"
// with "/b" loses one of its two.
void TestComSingleton::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("separator on folder")   << "/a/" << "b"  << "/a/b";
    QTest::newRow("separator on both")     << "/a/" << "/b" << "/a/b";
    QTest::newRow("separator on name")     << "/a"  << "/b" << "/a/b";
    QTest::newRow("separator on neither")  << "/a"  << "b"  << "/a/b";
}

void TestComSingleton::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(CComSingleton::JoinPath(folder, name), expected);
}

void TestComSingleton::normalizeDeviceName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("familyBefore");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedFamily");
    // The plus sign becomes " Plus" and the text is cut at the last opening bracket. The blank
    // before the bracket stays, so the result ends in a space and comparisons must allow for it.
    QTest::newRow("plus and model code")   << "iPhone 6+ (A1522)" << "" << "iPhone 6 Plus " << "iPhone";
    QTest::newRow("[S] marker")            << "iPhone 6[S]" << "" << "iPhone 6S" << "iPhone";
    QTest::newRow("cut at last bracket")   << "iPad Pro (12.9) (Wi-Fi)" << "" << "iPad Pro (12.9) " << "iPad";
    QTest::newRow("iPod")                  << "iPod touch" << "" << "iPod touch" << "iPod";
    // The order of the checks decides when several family names occur: iPhone is found first
    // although iPad stands earlier in the text.
    QTest::newRow("iPhone before iPad")    << "iPad iPhone" << "" << "iPad iPhone" << "iPhone";
    QTest::newRow("unknown keeps family")  << "Watch (A1)" << "kept" << "Watch " << "kept";
    QTest::newRow("case-sensitive family") << "IPHONE" << "kept" << "IPHONE" << "kept";
}

void TestComSingleton::normalizeDeviceName()
{
    QFETCH(QString, name);
    QFETCH(QString, familyBefore);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedFamily);
    CComSingleton instance;
    // Both arguments are changed in place. The family gets a starting value because it is written
    // only when a known family name is found, and "kept" must survive otherwise.
    QString family = familyBefore;
    instance.NormalizeDeviceName(name, family);
    QCOMPARE(name, expectedName);
    QCOMPARE(family, expectedFamily);
}

void TestComSingleton::parseFirmwareConf_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QString>("expectedModel");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("expectedOther");
    // Codes are passed without the 0x prefix and compared as numbers, so 12A8, 12a8 and 012a8 all
    // find 0x12a8. strOther receives the code as the caller wrote it, not as the XML has it.
    QTest::newRow("hex by value, other case") << "12A8" << "iPhone 6 Plus " << "iPhone" << 3 << "12A8";
    QTest::newRow("hex as written")           << "12a8" << "iPhone 6 Plus " << "iPhone" << 3 << "12a8";
    QTest::newRow("hex leading zero")         << "012a8" << "iPhone 6 Plus " << "iPhone" << 3 << "012a8";
    QTest::newRow("[S] device")               << "1294" << "iPhone 6S " << "iPhone" << 2 << "1294";
    // A product type is compared as exact text. "iPad7,5" matches, while "ipad7,5" in the last row
    // does not.
    QTest::newRow("product type by text")     << "iPad7,5" << "iPad " << "iPad" << 1 << "iPad7,5";
    QTest::newRow("0x0000 never matches")     << "0000" << "" << "none" << 0 << "";
    // The list holds a device with code 0x0000 and one with code "unknown", which turns into 0 if
    // its failed conversion is ignored. A request for 0 must match neither.
    QTest::newRow("zero never matches")       << "0" << "" << "none" << 0 << "";
    QTest::newRow("no code, no number match") << "" << "" << "none" << 0 << "";
    QTest::newRow("unknown code")             << "ABCD" << "" << "none" << 0 << "";
    QTest::newRow("type is not a code")       << "ipad7,5" << "" << "none" << 0 << "";
}

void TestComSingleton::parseFirmwareConf()
{
    QFETCH(QString, productCode);
    QFETCH(QString, expectedModel);
    QFETCH(QString, expectedFamily);
    QFETCH(int, expectedCount);
    QFETCH(QString, expectedOther);

    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray(kFirmwareConf)));
    CComSingleton instance;
    DeviceInfo info;
    // With this starting value, a row without a match shows that the family is left alone and not
    // cleared.
    QString family = QStringLiteral("none");
    instance.ParseFirmwareConf(doc, family, info, productCode);
    QCOMPARE(info.strDeviceModel, expectedModel);
    QCOMPARE(family, expectedFamily);
    QCOMPARE(info.vecFirmwareInfo.size(), expectedCount);
    QCOMPARE(info.strOther, expectedOther);
}

void TestComSingleton::parseFirmwareSizesAreSixtyFourBit()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray(kFirmwareConf)));
    CComSingleton instance;
    DeviceInfo info;
    QString family;
    instance.ParseFirmwareConf(doc, family, info, QStringLiteral("12A8"));
    // Guards the at() calls below, which must not go past the end. The entry with the unreadable
    // size is counted too, so a bad size does not drop the firmware.
    QCOMPARE(info.vecFirmwareInfo.size(), 3);

    const FirmwareInfo &first = info.vecFirmwareInfo.at(0);
    QCOMPARE(first.strVersion, QStringLiteral("12.5.7"));
    QCOMPARE(first.strUrl, QStringLiteral("http://127.0.0.1/a.ipsw"));
    QCOMPARE(first.llSize, Q_INT64_C(4294967296));
    // strMd5 is filled from the <sha1sum> element, whatever its name suggests.
    QCOMPARE(first.strMd5, QStringLiteral("aa11"));
    QCOMPARE(info.vecFirmwareInfo.at(1).llSize, Q_INT64_C(3000000000));
    // A size that cannot be read becomes 0 and the other fields of the entry are still filled in.
    QCOMPARE(info.vecFirmwareInfo.at(2).llSize, Q_INT64_C(0));
    QCOMPARE(info.vecFirmwareInfo.at(2).strMd5, QStringLiteral("cc33"));
}

void TestComSingleton::chooseForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German")       << "de_DE" << "German";
    QTest::newRow("Dutch")        << "nl_NL" << "Dutch";
    QTest::newRow("Portuguese")   << "pt_BR" << "Portuguese";
    QTest::newRow("zh_CN")        << "zh_CN" << "Chinese";
    // For Chinese the territory matters as well: Taiwan and Hong Kong lead to ChineseTW. A
    // language without a name of its own, such as Russian, ends at English.
    QTest::newRow("zh_TW")        << "zh_TW" << "ChineseTW";
    QTest::newRow("zh_HK")        << "zh_HK" << "ChineseTW";
    QTest::newRow("other")        << "ru_RU" << "English";
}

void TestComSingleton::chooseForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(CComSingleton::ChooseLanguageForLocale(QLocale(locale)), expected);
}

void TestComSingleton::initLanguage_data()
{
    // Null and empty differ here: initLanguage() creates the file only if the value is not null.
    QTest::addColumn<QByteArray>("fileContent");     // null: no language file
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expectedLanguage");
    QTest::addColumn<QString>("expectedTable");      // empty: no URL table
    QTest::addColumn<QByteArray>("expectedFile");

    const QStringList three = {"English", "German", "Spanish"};
    // The locale is French, which is not offered and would lead to English, so getting German
    // proves that the file wins over the locale.
    QTest::newRow("listed file used")
        << QByteArray("German") << three << three << "fr_FR" << "German" << "German" << QByteArray("German");
    // The language itself changes to English, not only the table, yet the file keeps German. The
    // saved choice can therefore take effect again once its table exists.
    QTest::newRow("missing table falls back to English")
        << QByteArray("German") << three << QStringList{"English"} << "fr_FR" << "English" << "English"
        << QByteArray("German");
    QTest::newRow("no table at all keeps the language")
        << QByteArray("German") << three << QStringList() << "fr_FR" << "German" << "" << QByteArray("German");
    // A name must be in the offered list to be used. Otherwise the locale decides, and the file is
    // not overwritten. The same check stops the path in the next row.
    QTest::newRow("unlisted name refused, file kept")
        << QByteArray("French") << three << three << "es_ES" << "Spanish" << "Spanish" << QByteArray("French");
    QTest::newRow("path as name refused")
        << QByteArray("../../German") << three << three << "de_DE" << "German" << "German"
        << QByteArray("../../German");
    QTest::newRow("no file: locale chosen and written")
        << QByteArray() << three << three << "de_DE" << "German" << "German" << QByteArray("German");
    QTest::newRow("locale not offered: English written")
        << QByteArray() << three << three << "it_IT" << "English" << "English" << QByteArray("English");
    // With nothing offered, even English is not accepted as the language, but it is still written
    // to the file.
    QTest::newRow("nothing offered")
        << QByteArray() << QStringList() << QStringList() << "de_DE" << "" << "" << QByteArray("English");
}

void TestComSingleton::initLanguage()
{
    QFETCH(QByteArray, fileContent);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, tables);
    QFETCH(QString, locale);
    QFETCH(QString, expectedLanguage);
    QFETCH(QString, expectedTable);
    QFETCH(QByteArray, expectedFile);

    writeLanguageSetup(offered, tables);
    QDir().mkpath(app() + "/Language");
    if (!fileContent.isNull())
        QVERIFY(writeFile(app() + "/Language/language", fileContent));

    CComSingleton instance;
    instance.InitLanguage(QLocale(locale));
    QCOMPARE(instance.GetLanguage(), expectedLanguage);
    const QString table = expectedTable.isEmpty()
                              ? QString()
                              : app() + "/Language/main/" + expectedTable + "_URL.xml";
    QCOMPARE(instance.GetUrlTablePath(), table);
    // Read back at the end because InitLanguage() writes this file only when it was missing; a
    // refused name must still be there unchanged.
    QCOMPARE(readFile(app() + "/Language/language"), expectedFile);
}

// FindUrlEntry() gives back a flag and the enciphered link, and DecipherUrl() turns the link into
// text with the key from the configuration. The table is read through the path that InitLanguage()
// found, so the language files must be in place before that call.
void TestComSingleton::findUrlEntryAndDecipher()
{
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, QStringLiteral("0x7C4E"));
    CStringCipher cipher(kKey);
    const QString first = cipher.EncipherText(QStringLiteral("https://127.0.0.1/first"));
    const QString later = cipher.EncipherText(QStringLiteral("https://127.0.0.1/later"));
    const QByteArray table = QStringLiteral(
        "<root>"
        "<menu>"
        "<childMenu><key>Guide</key><flag>1</flag><value>%1</value></childMenu>"
        "<childMenu><key>Guide</key><flag>0</flag><value>second in the same menu</value></childMenu>"
        "<childMenu><key>FAQ</key><flag>1</flag><value>four parts</value><extra/></childMenu>"
        "<childMenu><key>Support</key><flag>1</flag><value>%1</value></childMenu>"
        "</menu>"
        "<menu>"
        "<childMenu><key>HomeGuide</key><flag>2</flag><value>%2</value></childMenu>"
        "</menu>"
        "</root>").arg(first, later).toUtf8();

    // The empty second list creates no table, because the test writes its own in the next step.
    writeLanguageSetup({"English"}, {});
    QVERIFY(writeFile(app() + "/Language/main/English_URL.xml", table));
    QVERIFY(writeFile(app() + "/Language/language", "English"));
    CComSingleton instance;
    instance.InitLanguage(QLocale(QLocale::English));

    // Neither starting value occurs in the table, so values that are still there afterwards mean
    // that no entry was accepted.
    int flag = -7;
    QString value = QStringLiteral("unchanged");
    instance.FindUrlEntry(QStringLiteral("Support"), &flag, &value);
    QCOMPARE(flag, 1);
    QCOMPARE(instance.DecipherUrl(value), QStringLiteral("https://127.0.0.1/first"));

    // The key is found by containment; the later menu overrides the earlier one.
    instance.FindUrlEntry(QStringLiteral("Guide"), &flag, &value);
    // "Guide" first finds flag 1 in the first menu, where the second entry with flag 0 is passed
    // over. "HomeGuide" in the second menu contains the word too, and its flag 2 and link replace
    // the earlier result.
    QCOMPARE(flag, 2);
    QCOMPARE(instance.DecipherUrl(value), QStringLiteral("https://127.0.0.1/later"));

    flag = -7;
    value = QStringLiteral("unchanged");
    // This entry has a fourth child element and is ignored; only entries with exactly key, flag
    // and value count here. The lower-case "guide" below fails because the search respects case.
    instance.FindUrlEntry(QStringLiteral("FAQ"), &flag, &value);
    QCOMPARE(flag, -7);
    QCOMPARE(value, QStringLiteral("unchanged"));
    instance.FindUrlEntry(QStringLiteral("guide"), &flag, &value);
    QCOMPARE(flag, -7);

    // A table nested beyond reason is a parse error, not a crash.
    QVERIFY(writeFile(app() + "/Language/main/English_URL.xml",
                      table.left(table.indexOf("</menu>")) + QByteArray("<a>").repeated(100000)));
    // The Support entry stands before the cut and is complete, so the untouched flag shows that a
    // parse error discards the whole table. It also shows that the file is read again on each
    // call.
    instance.FindUrlEntry(QStringLiteral("Support"), &flag, &value);
    QCOMPARE(flag, -7);

    // Another key deciphers nothing.
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, QStringLiteral("0x1234"));
    QVERIFY(instance.DecipherUrl(later) != QStringLiteral("https://127.0.0.1/later"));
}

// Two sets of translations are loaded side by side, each with its own fallback to English. In the
// second set the German file lies in a subfolder and the English one directly in Language, so both
// places must be searched.
void TestComSingleton::translatorsAreReplaced()
{
    const QString qm = QStringLiteral(RV_TEST_QM_DIR);
    QVERIFY(QDir().mkpath(app() + "/Language"));
    for (const char *name : {"English", "German", "French"})
        QVERIFY(QFile::copy(qm + "/" + name + ".qm", app() + "/Language/" + QLatin1String(name) + ".qm"));
    QVERIFY(QDir().mkpath(app() + "/Language/HarpwellQM"));
    QVERIFY(QFile::copy(qm + "/Harpwell_German.qm", app() + "/Language/HarpwellQM/Harpwell_German.qm"));
    QVERIFY(QFile::copy(qm + "/Harpwell_English.qm", app() + "/Language/Harpwell_English.qm"));
    // Italian is offered but gets no translation file, which makes it the case of a listed
    // language that cannot be loaded.
    writeLanguageSetup({"English", "French", "German", "Italian"}, {});

    {
        // The inner scope ends the object's life before the last check, which needs its
        // translators to be gone.
        CComSingleton instance;
        instance.LoadTranslators(QStringLiteral("German"));
        QCOMPARE(translate("Main", "Hello"), QStringLiteral("Hallo"));
        QCOMPARE(translate("Main", "OnlyGerman"), QStringLiteral("NurDeutsch"));
        QCOMPARE(translate("Harpwell", "Repair"), QStringLiteral("Reparieren"));

        // German must be gone, not merely covered by French.
        instance.LoadTranslators(QStringLiteral("French"));
        QCOMPARE(translate("Main", "Hello"), QStringLiteral("Bonjour"));
        // French has no entry for this text. If the German translator were still installed, Qt
        // would fall through to it and return "NurDeutsch".
        QCOMPARE(translate("Main", "OnlyGerman"), QStringLiteral("OnlyGerman"));
        // There is no French file in the second set, so this set falls back to English while the
        // main texts stay French.
        QCOMPARE(translate("Harpwell", "Repair"), QStringLiteral("Repair (English)"));

        // Offered but without a file, not offered, empty: English.
        for (const QString &language : {QStringLiteral("Italian"), QStringLiteral("../Language/German"),
                                        QStringLiteral("Klingon"), QString()}) {
            // The name with "../" would lead to an existing German file, so a German text here
            // would mean that the name was used as a path without checking the offered list.
            instance.LoadTranslators(language);
            // The English file marks its texts with "(English)", which tells a loaded English
            // translator from having none, where plain "Hello" would come back.
            QCOMPARE(translate("Main", "Hello"), QStringLiteral("Hello (English)"));
            QCOMPARE(translate("Harpwell", "Repair"), QStringLiteral("Repair (English)"));
        }
    }
    // Destroying the owner takes its translators away.
    QCOMPARE(translate("Main", "Hello"), QStringLiteral("Hello"));
}

void TestComSingleton::removeFolderRemovesTreeButNotParent()
{
    const QString parent = app() + "/owned";
    const QString target = parent + "/firmware";
    QVERIFY(writeFile(target + "/a.ipsw", "a"));
    QVERIFY(writeFile(target + "/sub/deeper/b.bin", "b"));
    QVERIFY(QDir().mkpath(target + "/empty"));

    CComSingleton instance;
    // Files, nested folders and an empty folder must all go, so the contents of each level have to
    // be removed before the folder itself.
    QVERIFY(instance.RemoveFolder(target));
    QVERIFY(!QFileInfo::exists(target));
    // The parent became empty and stays.
    QVERIFY(QFileInfo(parent).isDir());
}

void TestComSingleton::removeFolderEdges()
{
    CComSingleton instance;
    QCOMPARE(instance.RemoveFolder(QString()), false);
    // A folder that is already gone counts as success, so a repeated call does no harm. An empty
    // path and a plain file are refused, and the file stays.
    QCOMPARE(instance.RemoveFolder(app() + "/does-not-exist"), true);
    QVERIFY(writeFile(app() + "/plain.txt", "x"));
    QCOMPARE(instance.RemoveFolder(app() + "/plain.txt"), false);
    QVERIFY(QFileInfo::exists(app() + "/plain.txt"));
}

void TestComSingleton::removeFolderKeepsHiddenContent()
{
    const QString target = app() + "/withHidden";
    QVERIFY(writeFile(target + "/.hidden", "h"));
    QVERIFY(writeFile(target + "/visible", "v"));
    CComSingleton instance;
    // The hidden file is not deleted, so the folder cannot be removed and the result is false. The
    // visible file is gone all the same: false does not mean that nothing was deleted.
    QCOMPARE(instance.RemoveFolder(target), false);
    QVERIFY(QFileInfo::exists(target + "/.hidden"));
    QVERIFY(!QFileInfo::exists(target + "/visible"));
}

void TestComSingleton::removeFolderNeverFollowsLinks()
{
    const QString outside = app() + "/outside";
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    QVERIFY(writeFile(outside + "/sub/keep2.txt", "keep"));
    const QString target = app() + "/target";
    QVERIFY(writeFile(target + "/own.txt", "own"));
    // One link leads to a folder with a subfolder and one to a file. Removal must delete the links
    // themselves, as a recursion into dirLink would empty the outside folder.
    QVERIFY(QFile::link(outside, target + "/dirLink"));
    QVERIFY(QFile::link(outside + "/keep.txt", target + "/fileLink"));

    CComSingleton instance;
    QVERIFY(instance.RemoveFolder(target));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(readFile(outside + "/keep.txt"), QByteArray("keep"));
    QCOMPARE(readFile(outside + "/sub/keep2.txt"), QByteArray("keep"));

    // A link handed in as the folder is refused, and its target left whole.
    const QString link = app() + "/linkToOutside";
    QVERIFY(QFile::link(outside, link));
    QCOMPARE(instance.RemoveFolder(link), false);
    // isSymLink() looks at the link itself, whereas exists() would follow it and only say that the
    // target is there.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(outside + "/keep.txt"), QByteArray("keep"));
}

void TestComSingleton::removeFolderRefusesHomeAndMountPoints()
{
    const QString home = m_env->home();
    QVERIFY(writeFile(home + "/document.txt", "mine"));
    CComSingleton instance;
    QCOMPARE(instance.RemoveFolder(home), false);
    // The trailing slash must not hide that this is the home folder, so paths cannot be compared
    // as raw text.
    QCOMPARE(instance.RemoveFolder(home + "/"), false);
    // Whatever holds the home folder would take it along.
    QCOMPARE(instance.RemoveFolder(QFileInfo(home).absolutePath()), false);
    // Shows that the refusal comes before the first deletion, unlike the hidden file case, where
    // part of the content is lost.
    QCOMPARE(readFile(home + "/document.txt"), QByteArray("mine"));

    // A mount point (the process table: nothing there can be deleted anyway).
    if (QStorageInfo(QStringLiteral("/proc")).rootPath() == QLatin1String("/proc"))
        QCOMPARE(instance.RemoveFolder(QStringLiteral("/proc")), false);
}

void TestComSingleton::chooseDownloadRoot_data()
{
    QTest::addColumn<QList<CComSingleton::DownloadDrive>>("drives");
    QTest::addColumn<QString>("expected");
    QTest::newRow("most free space")
        << QList<CComSingleton::DownloadDrive>{drive("/a/", "ext4", 100), drive("/b/", "xfs", 300),
                                               drive("/c/", "btrfs", 200)}
        << "/b/";
    // A later drive must have strictly more free space to win, so the order of the list decides
    // between equals.
    QTest::newRow("tie keeps the earlier")
        << QList<CComSingleton::DownloadDrive>{drive("/a/", "ext4", 300), drive("/b/", "ext4", 300)} << "/a/";
    // The skipped drives report far more space than the local one, so accepting any of them would
    // change the result. The upper-case "NFS" shows that the type is compared without regard to
    // case.
    QTest::newRow("network file systems skipped")
        << QList<CComSingleton::DownloadDrive>{drive("/n1/", "nfs4", 9000), drive("/n2/", "cifs", 8000),
                                               drive("/n3/", "fuse.sshfs", 7000), drive("/n4/", "smb3", 6000),
                                               drive("/n5/", "NFS", 5000), drive("/local/", "ext4", 10)}
        << "/local/";
    QTest::newRow("memory and image volumes skipped")
        << QList<CComSingleton::DownloadDrive>{drive("/tmp/", "tmpfs", 9000), drive("/run/user/1000/", "TMPFS", 8000),
                                               drive("/ram/", "ramfs", 7000), drive("/snap/x/1/", "squashfs", 6000),
                                               drive("/disk/", "ext4", 10)}
        << "/disk/";
    QTest::newRow("read-only skipped")
        << QList<CComSingleton::DownloadDrive>{drive("/ro/", "ext4", 9000, true), drive("/rw/", "ext4", 5)}
        << "/rw/";
    QTest::newRow("not writable skipped")
        << QList<CComSingleton::DownloadDrive>{drive("/locked/", "ext4", 9000, false, false),
                                               drive("/open/", "ext4", 5)}
        << "/open/";
    // GetFreeDiskSpace() also reports a failed query as 0. Such a drive gives an empty root even
    // when it is the only one.
    QTest::newRow("failed query never chosen")
        << QList<CComSingleton::DownloadDrive>{drive("/a/", "ext4", 0)} << "";
    QTest::newRow("no drives") << QList<CComSingleton::DownloadDrive>() << "";
}

void TestComSingleton::chooseDownloadRoot()
{
    QFETCH(QList<CComSingleton::DownloadDrive>, drives);
    QFETCH(QString, expected);
    // The choice works on the list alone and does not touch the disk, so the rows can use invented
    // paths.
    QCOMPARE(CComSingleton::ChooseDownloadRoot(drives), expected);
}

void TestComSingleton::downloadPathChosenOnceAndCreated()
{
    FakeDrivesSingleton instance;
    // The large drive wins with 500; the remote one has 5000 but is a network file system. None of
    // the folders exists yet, so the call must create the whole path.
    instance.drives = {drive(app() + "/small/", "ext4", 100), drive(app() + "/large/", "ext4", 500),
                       drive(app() + "/remote/", "nfs", 5000)};
    const QString expected = app() + "/large/Orlemby Selbury/firmwareDownload/";
    QCOMPARE(instance.GetFirmwareDownloadPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());

    // The small drive now has the most space, but the first answer is remembered by the object and
    // must not change while it lives.
    instance.drives = {drive(app() + "/small/", "ext4", 100000)};
    QCOMPARE(instance.GetFirmwareDownloadPath(), expected);

    // A new object remembers nothing, and without drives it returns an empty path, which callers
    // must be ready for.
    FakeDrivesSingleton none;
    QCOMPARE(none.GetFirmwareDownloadPath(), QString());
}

void TestComSingleton::mountedDrivesMapHomeVolume()
{
    FakeDrivesSingleton instance;
    // Uses the volumes of the machine running the test, so only rules that hold anywhere can be
    // checked.
    const QList<CComSingleton::DownloadDrive> drives = instance.RealDrives();
    QVERIFY(!drives.isEmpty());
    bool homeSeen = false;
    for (const CComSingleton::DownloadDrive &d : drives) {
        // The download folder is appended directly to this path, so without the slash two names
        // would run together.
        QVERIFY2(d.rootPath.endsWith('/'), qPrintable(d.rootPath));
        // One entry must be the home folder itself and not merely the root of the volume that
        // holds it.
        homeSeen = homeSeen || d.rootPath == QDir::homePath() + "/";
        // Skipped drives are not even asked.
        if (CComSingleton::IsNetworkFileSystem(d.fileSystemType) || d.readOnly
            || RvSystem::IsMemoryOrImageFileSystem(d.fileSystemType))
            QCOMPARE(d.freeBytes, quint64(0));
    }
    QVERIFY(homeSeen);
}

void TestComSingleton::freeDiskSpace()
{
    CComSingleton instance;
    // An existing folder must report some space, while a path that does not exist gives 0 and no
    // separate error.
    QVERIFY(instance.GetFreeDiskSpace(app()) > 0);
    QCOMPARE(instance.GetFreeDiskSpace(app() + "/missing"), quint64(0));

    // Drive letters map into the system root.
    const QByteArray oldRoot = qgetenv("RV_SYSTEM_ROOT");
    // Checked before the variable is changed, so a failure here returns with the environment
    // untouched. Only C gets a folder, which is why Q must report 0.
    QVERIFY(QDir().mkpath(app() + "/sysroot/C"));
    qputenv("RV_SYSTEM_ROOT", (app() + "/sysroot").toUtf8());
    const quint64 onC = instance.GetFreeDiskSpace(QStringLiteral("C"));
    const quint64 onQ = instance.GetFreeDiskSpace(QStringLiteral("Q"));
    // The old value is restored before the checks below, because a failing QVERIFY returns at once
    // and would leave the variable set for later tests. A null value means it was not set, which
    // differs from set but empty.
    if (oldRoot.isNull())
        qunsetenv("RV_SYSTEM_ROOT");
    else
        qputenv("RV_SYSTEM_ROOT", oldRoot);
    QVERIFY(onC > 0);
    QCOMPARE(onQ, quint64(0));
}

QTEST_GUILESS_MAIN(TestComSingleton)
#include "tst_comsingleton.moc"
