/*
 * Checks how CommonTools picks a language, finds the folder and URL table that belong to it, and
 * turns table entries into addresses to open. Most tests write language.ini, a language file and
 * an XML table into a temporary program folder, call InitLanguage, and then query CommonTools,
 * whose state is static and shared by all tests. Addresses sent to QDesktopServices end up in a
 * UrlCatcher, so no browser starts. The last tests run against the staged tables and translations
 * instead of written ones.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "Common/StringCipher.h"
#include "TestEnvScope.h"
#include "TestPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {
// Has to be the same number as the UrlCipherKey text set in initTestCase(), because the tests
// encipher with this one and CommonTools deciphers with the configured one.
const quint64 kKey = 0x7C4E;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that is empty, which the
    // language tests treat as two cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// language.ini with the given offered names and "Name=value" URL folders.
QByteArray languageIni(const QStringList &offered, const QStringList &folders)
{
    QByteArray ini = "[Language]\n";
    // Each name serves as key and value alike, for example English=English.
    for (const QString &name : offered)
        ini += name.toUtf8() + "=" + name.toUtf8() + "\n";
    ini += "\n[AppDefaultURL]\n";
    // The lines go in unchanged, so a caller that wants a backslash in a value has to write it
    // with INI escaping.
    for (const QString &line : folders)
        ini += line.toUtf8() + "\n";
    return ini;
}

QString enciphered(const QString &address)
{
    CStringCipher cipher(kKey);
    return cipher.EncipherText(address);
}

QByteArray entry(const QString &key, const QString &flag, const QString &value)
{
    // The order key, flag, value matters, since entries are read by position. The value is escaped
    // so that an ampersand or angle bracket in an address cannot break the XML; key and flag go in
    // as they are. Passing the three to one arg() call keeps a percent sequence inside one of them
    // from being replaced by the next.
    return QStringLiteral("<childMenu><key>%1</key><flag>%2</flag><value>%3</value></childMenu>")
        .arg(key, flag, value.toHtmlEscaped()).toUtf8();
}
}

// Receives what QDesktopServices::openUrl would hand to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as text in initTestCase(), so renaming it or
    // moving it out of the slots would compile and then catch nothing.
    void open(const QUrl &url) { opened.append(url); }
};

class TestCommonToolsLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void joinPath_data();
    void joinPath();
    void chooseForLocale_data();
    void chooseForLocale();
    void languageChoice_data();
    void languageChoice();
    void unwritableLanguageFileKeepsState();
    void urlFolder_data();
    void urlFolder();
    void tableKeepsLanguageNameWhenFolderFallsBack();
    void findUrlEntry_data();
    void findUrlEntry();
    void unreadableTableFindsNothing_data();
    void unreadableTableFindsNothing();
    void isUrlEnabled_data();
    void isUrlEnabled();
    void getUrlByKey();
    void openUrlByKey_data();
    void openUrlByKey();
    void openers_data();
    void openers();
    void cipherComesFromConfiguration();
    void stagedTablesResolveEveryKey_data();
    void stagedTablesResolveEveryKey();
    void stagedTranslations_data();
    void stagedTranslations();

private:
    // A program folder with language.ini offering English and German, each with its folder, the
    // language file holding `language`, and a URL table for it made of the given menus.
    void makeInstallation(const QString &language, const QByteArray &menus);

    // Lives from initTestCase() to cleanupTestCase(), whereas m_dir is replaced before each test
    // or data row.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Registered as URL handler by address, so the handlers are unset in cleanupTestCase() while
    // this object still exists.
    UrlCatcher m_catcher;
};

void TestCommonToolsLanguage::initTestCase()
{
    m_env.reset(new TestEnvScope);
    CAppConfig::SetFilePath(m_env->workDir() + "/none.ini");
    // The cipher key and the addresses are configured before the first test, as the expected
    // fallback addresses further down are made from these values.
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, "0x7C4E");
    CAppConfig::SetValue(ConfigKey::HomeUrl, "https://www.brannoch.example/");
    CAppConfig::SetValue(ConfigKey::ProductSection, "quorvia-mendrel");
    CAppConfig::SetValue(ConfigKey::FacebookUrl, "https://www.facebook.example");
    CAppConfig::SetValue(ConfigKey::TwitterUrl, "https://www.twitter.example");
    // The schemes that must not be opened are caught as well. If a file: or javascript: address
    // got through, it would show up in the catcher and fail the test instead of reaching the
    // desktop.
    for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
}

void TestCommonToolsLanguage::init()
{
    // Replacing the object deletes the previous folder with its contents, so no language file or
    // table carries over between rows.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    CommonTools::SetLanguageAppFolder(m_dir->path());
    // The catcher lives as long as the whole test object, so its list has to be emptied for tests
    // that compare the complete list.
    m_catcher.opened.clear();
}

void TestCommonToolsLanguage::cleanup()
{
    CommonTools::SetLanguageAppFolder(QString());
}

void TestCommonToolsLanguage::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    CAppConfig::Reset();
    m_env.reset();
}

void TestCommonToolsLanguage::makeInstallation(const QString &language, const QByteArray &menus)
{
    const QString root = m_dir->path();
    // The files must be in place before InitLanguage below, which reads the offered names and the
    // language file.
    QVERIFY(writeFile(root + "/Language/language.ini",
                      languageIni({"English", "German"}, {"English=English/", "German=German/"})));
    QVERIFY(writeFile(root + "/Language/language", language.toUtf8()));
    // Gives English a folder on disk as well, so a fallback to it would have somewhere to go. The
    // folder of the chosen language comes into being when its table is written.
    QVERIFY(QDir().mkpath(root + "/Language/English/main"));
    QVERIFY(writeFile(QStringLiteral("%1/Language/%2/main/%2_URL.xml").arg(root, language),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>" + menus + "</table>\n"));
    // With an English locale, getting German can only come from the language file, so the check
    // below shows that the file was read and accepted.
    CommonTools::InitLanguage(QLocale(QLocale::English));
    QCOMPARE(CommonTools::GetUrlLanguage(), language);
}

void TestCommonToolsLanguage::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("neither has a separator") << "/opt/app" << "Language/x" << "/opt/app/Language/x";
    QTest::newRow("folder ends with one") << "/opt/app/" << "Language/x" << "/opt/app/Language/x";
    QTest::newRow("relative starts with one") << "/opt/app" << "/Language/x" << "/opt/app/Language/x";
    QTest::newRow("both: only one stays") << "/opt/app/" << "/Language/x" << "/opt/app/Language/x";
    // An empty relative part still gets the separator, so joining with nothing yields the folder
    // with a slash at its end.
    QTest::newRow("empty relative") << "/opt/app" << "" << "/opt/app/";
}

void TestCommonToolsLanguage::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(CommonTools::JoinPath(folder, relative), expected);
}

void TestCommonToolsLanguage::chooseForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // The country plays no part in the choice: China and Taiwan both give Chinese, and Austria
    // gives German.
    QTest::newRow("Chinese, China") << QLocale(QLocale::Chinese, QLocale::China) << "Chinese";
    QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "Chinese";
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch) << "Dutch";
    QTest::newRow("English, UK") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "English";
    QTest::newRow("French") << QLocale(QLocale::French) << "French";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << "German";
    QTest::newRow("Italian") << QLocale(QLocale::Italian) << "Italian";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << "Japanese";
    QTest::newRow("Portuguese, Brazil") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Portuguese";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish) << "Spanish";
    // A language can be offered and have its own folder and still not be picked from the locale.
    // Arabic, Korean and the C locale end up at English.
    QTest::newRow("Arabic is not chosen from the locale") << QLocale(QLocale::Arabic) << "English";
    QTest::newRow("Korean") << QLocale(QLocale::Korean) << "English";
    QTest::newRow("C locale") << QLocale::c() << "English";
}

void TestCommonToolsLanguage::chooseForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(CommonTools::ChooseLanguageForLocale(locale), expected);
}

void TestCommonToolsLanguage::languageChoice_data()
{
    QTest::addColumn<bool>("withIni");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QByteArray>("file"); // "<missing>": no language file
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("fileAfter");

    // The rows follow one chain. Text in the language file decides if it is an offered name, and
    // is left alone even when refused. An empty or missing file is filled with the name for the
    // locale. If the resulting name is not offered, English is used for this run, and if English
    // is not offered either, the language is empty.
    const QStringList both = {"English", "German"};
    const QLocale fr(QLocale::French), ja(QLocale::Japanese), en(QLocale::English);
    QTest::newRow("file names an offered language")
        << true << both << QByteArray("German") << fr << "German" << QByteArray("German");
    QTest::newRow("file rules over the locale")
        << true << QStringList{"English", "German", "French"} << QByteArray("English") << fr << "English" << QByteArray("English");
    QTest::newRow("file names a language not offered: refused, file kept")
        << true << QStringList{"English"} << QByteArray("German") << ja << "English" << QByteArray("German");
    // A name is compared with the offered ones before it becomes part of a path, so text with ../
    // in it never reaches the table path.
    QTest::newRow("file names a path: refused")
        << true << both << QByteArray("../../etc/passwd") << en << "English" << QByteArray("../../etc/passwd");
    QTest::newRow("file text is exact: a line end is not the name")
        << true << both << QByteArray("German\n") << en << "English" << QByteArray("German\n");
    QTest::newRow("empty file, locale offered")
        << true << QStringList{"English", "French"} << QByteArray("") << fr << "French" << QByteArray("French");
    QTest::newRow("missing file, locale offered")
        << true << QStringList{"English", "French"} << QByteArray("<missing>") << fr << "French" << QByteArray("French");
    // The name written to the file and the language in use differ here: French is stored although
    // only English is offered.
    QTest::newRow("empty file, locale not offered: English this run, locale in the file")
        << true << QStringList{"English"} << QByteArray("") << fr << "English" << QByteArray("French");
    QTest::newRow("empty file, neither offered")
        << true << QStringList{"German"} << QByteArray("") << fr << "" << QByteArray("French");
    // ChineseTW is offered too, but the locale gives Chinese, so only a language file could select
    // the other.
    QTest::newRow("Chinese in Taiwan is Chinese")
        << true << QStringList{"English", "Chinese", "ChineseTW"} << QByteArray("")
        << QLocale(QLocale::Chinese, QLocale::Taiwan) << "Chinese" << QByteArray("Chinese");
    // Without language.ini even English is refused, so the language stays empty and the file keeps
    // its text.
    QTest::newRow("no language.ini: nothing is offered")
        << false << QStringList() << QByteArray("English") << en << "" << QByteArray("English");
}

void TestCommonToolsLanguage::languageChoice()
{
    QFETCH(bool, withIni);
    QFETCH(QStringList, offered);
    QFETCH(QByteArray, file);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QFETCH(QByteArray, fileAfter);

    const QString root = m_dir->path();
    QDir().mkpath(root + "/Language");
    if (withIni)
        QVERIFY(writeFile(root + "/Language/language.ini", languageIni(offered, {})));
    if (file != "<missing>")
        QVERIFY(writeFile(root + "/Language/language", file));

    // The locale is handed in, so the outcome does not depend on the settings of the machine that
    // runs the test.
    CommonTools::InitLanguage(locale);
    QCOMPARE(CommonTools::GetUrlLanguage(), expected);
    QCOMPARE(readFile(CommonTools::LanguageFilePath()), fileAfter);
    // The language name goes into the file name even when it is empty, which gives main/_URL.xml.
    // The folder already ends with a slash when there is one, hence no separator after %1.
    QCOMPARE(CommonTools::GetUrlTablePath(),
             QStringLiteral("%1main/%2_URL.xml").arg(CommonTools::GetCurrentUrlFolder(), expected));
}

void TestCommonToolsLanguage::unwritableLanguageFileKeepsState()
{
    // German is set up first so that there is a known state to keep. The second folder offers just
    // English and French, so German afterwards cannot be a new choice.
    makeInstallation("German", QByteArray());
    const QString before = CommonTools::GetUrlTablePath();

    QTemporaryDir other;
    CommonTools::SetLanguageAppFolder(other.path());
    QVERIFY(writeFile(other.path() + "/Language/language.ini", languageIni({"English", "French"}, {})));
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(other.path() + "/Language/language"));
    CommonTools::InitLanguage(QLocale(QLocale::French));

    QCOMPARE(CommonTools::GetUrlLanguage(), QStringLiteral("German"));
    // The path still points into the first folder although the program folder has changed, so it
    // is state set by a successful InitLanguage and not worked out anew from the current folder.
    QCOMPARE(CommonTools::GetUrlTablePath(), before);
}

void TestCommonToolsLanguage::urlFolder_data()
{
    QTest::addColumn<QStringList>("folders");   // [AppDefaultURL] lines
    QTest::addColumn<QStringList>("existing");  // folders made under Language/
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");      // relative to the program folder; "" for none

    // Arabic and Chinese are listed so that the row without an English folder has candidates that
    // sort before German.
    const QStringList usual = {"English=English/", "German=German/", "Arabic=Arabic/", "Chinese=Chinese/"};
    QTest::newRow("own folder") << usual << QStringList{"English", "German"} << "German" << "/Language/German/";
    QTest::newRow("own folder missing: English's")
        << usual << QStringList{"English"} << "German" << "/Language/English/";
    QTest::newRow("language without a folder entry: English's")
        << usual << QStringList{"English", "Dutch"} << "Dutch" << "/Language/English/";
    QTest::newRow("empty language: English's") << usual << QStringList{"English", "German"} << "" << "/Language/English/";
    // Dutch has no entry and English has no folder. By name Arabic comes first but does not exist,
    // so Chinese is taken ahead of German.
    QTest::newRow("English missing too: first existing by name")
        << usual << QStringList{"German", "Chinese"} << "Dutch" << "/Language/Chinese/";
    // With no entry for English there is nothing to add to the Language folder, and that folder
    // exists because language.ini lies in it.
    QTest::newRow("English not listed: the Language folder itself")
        << QStringList{"German=German/"} << QStringList() << "German" << "/Language/";
    QTest::newRow("nothing exists") << usual << QStringList() << "German" << "";
    // Four backslashes in the source are two in the file, and INI escaping makes them one. The
    // value Deutsch followed by a backslash then has to come out with a forward slash.
    QTest::newRow("backslash in a folder value")
        << QStringList{"English=English/", "German=Deutsch\\\\"} << QStringList{"English", "Deutsch"} << "German"
        << "/Language/Deutsch/";
}

void TestCommonToolsLanguage::urlFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, existing);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    const QString root = m_dir->path();
    // InitLanguage is not called here: GetUrlFolder takes the language as an argument and needs
    // just the program folder and language.ini.
    QVERIFY(writeFile(root + "/Language/language.ini", languageIni({"English", "German"}, folders)));
    for (const QString &folder : existing)
        QVERIFY(QDir().mkpath(root + "/Language/" + folder));
    // An expected empty string means that no folder is returned at all, so the root must not be
    // put in front of it.
    QCOMPARE(CommonTools::GetUrlFolder(language), expected.isEmpty() ? QString() : root + expected);
}

void TestCommonToolsLanguage::tableKeepsLanguageNameWhenFolderFallsBack()
{
    const QString root = m_dir->path();
    QVERIFY(writeFile(root + "/Language/language.ini",
                      languageIni({"English", "German"}, {"English=English/", "German=German/"})));
    QVERIFY(writeFile(root + "/Language/language", "German"));
    QVERIFY(QDir().mkpath(root + "/Language/English/main"));
    CommonTools::InitLanguage(QLocale(QLocale::English));
    // Falling back changes the folder but not the file name: the table sought is German_URL.xml
    // inside the English folder.
    QCOMPARE(CommonTools::GetUrlTablePath(), root + "/Language/English/main/German_URL.xml");
}

void TestCommonToolsLanguage::findUrlEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expectedFlag");
    QTest::addColumn<QString>("expectedValue");

    // The key looked for only has to be contained in the entry's key. youtube_dfu is part of
    // youtube_dfu_new, which stands first, so flag 1 and value A come back and the exact entry
    // with B is not used.
    QTest::newRow("substring: first entry in the menu wins") << "youtube_dfu" << 1 << "A";
    QTest::newRow("exact key after a longer one") << "youtube_dfu_new" << 1 << "A";
    QTest::newRow("case-sensitive key: not found") << "YouTube_dfu" << 77 << "unchanged";
    QTest::newRow("flag read as a number") << "Disabled" << 0 << "D";
    // Within one menu the first match counts, but the search goes on through the following menus:
    // L1 with flag 1 is replaced by L2 with flag 3.
    QTest::newRow("a later menu replaces an earlier match") << "Later" << 3 << "L2";
    QTest::newRow("only childMenu entries count") << "Hidden" << 77 << "unchanged";
    QTest::newRow("only menu elements count (case-sensitive tag)") << "Upper" << 77 << "unchanged";
    // The first child is taken as key, the second as flag and the third as value, so the tags a, b
    // and c do the same job as key, flag and value.
    QTest::newRow("entries read by position whatever their tags") << "Positional" << 5 << "P";
    QTest::newRow("absent key") << "Nowhere" << 77 << "unchanged";
}

void TestCommonToolsLanguage::findUrlEntry()
{
    QFETCH(QString, key);
    QFETCH(int, expectedFlag);
    QFETCH(QString, expectedValue);

    // One table serves all rows. Besides the two real menus it holds an entry under another tag, a
    // menu with a capital M and an empty menu, none of which may disturb the search.
    makeInstallation("German",
                     "<menu>" + entry("youtube_dfu_new", "1", "A") + entry("youtube_dfu", "2", "B")
                         + entry("Disabled", "0", "D") + entry("Later", "1", "L1")
                         + "<other><key>Hidden</key><flag>1</flag><value>H</value></other></menu>"
                         + "<Menu>" + entry("Upper", "1", "U") + "</Menu>"
                         + "<menu/>"
                         + "<menu>" + entry("Later", "3", "L2")
                         + "<childMenu><a>Positional</a><b>5</b><c>P</c></childMenu></menu>");
    // These start values appear nowhere in the table. If they are still there after the call,
    // nothing was found, because a failed search leaves both arguments as they were.
    int flag = 77;
    QString value = QStringLiteral("unchanged");
    CommonTools::FindUrlEntry(key, flag, value);
    QCOMPARE(flag, expectedFlag);
    QCOMPARE(value, expectedValue);
}

void TestCommonToolsLanguage::unreadableTableFindsNothing_data()
{
    QTest::addColumn<QByteArray>("content"); // "<missing>": no table file
    QTest::newRow("missing") << QByteArray("<missing>");
    // The Guide entry itself is complete and stands before the error, so this row shows that
    // nothing is taken from a table that is broken further on.
    QTest::newRow("not well-formed") << QByteArray("<table><menu>" + entry("Guide", "1", "X") + "</table>");
    QTest::newRow("empty") << QByteArray();
    // The same with extreme nesting: each element sits inside the one before, and the end of the
    // text comes with all of them open.
    QTest::newRow("100,000 unclosed elements")
        << QByteArray("<table><menu>" + entry("Guide", "1", "X")) + QByteArray("<a>").repeated(100000);
}

void TestCommonToolsLanguage::unreadableTableFindsNothing()
{
    QFETCH(QByteArray, content);
    // The first table switches Guide off with flag 0. If its content were remembered after the
    // file is replaced, IsUrlEnabled below would answer false.
    makeInstallation("German", "<menu>" + entry("Guide", "0", "X") + "</menu>");
    const QString table = CommonTools::GetUrlTablePath();
    QVERIFY(QFile::remove(table));
    if (content != "<missing>")
        QVERIFY(writeFile(table, content));

    int flag = 77;
    QString value = QStringLiteral("unchanged");
    CommonTools::FindUrlEntry(QStringLiteral("Guide"), flag, value);
    QCOMPARE(flag, 77);
    QCOMPARE(value, QStringLiteral("unchanged"));
    // A key that cannot be found counts as enabled; an entry has to say 0 to switch something off.
    QVERIFY(CommonTools::IsUrlEnabled(QStringLiteral("Guide")));
    CommonTools::OpenUrlByKey(QStringLiteral("Guide"));
    QVERIFY(m_catcher.opened.isEmpty());
    // OpenUrlByKey has no fallback and opens nothing, while the page opener turns to the
    // configured address. The order matters, as the list must still be empty before this call.
    CommonTools::OpenGuidePage();
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl("https://www.brannoch.example/quorvia-mendrel/guide/")});
}

void TestCommonToolsLanguage::isUrlEnabled_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("flag 1") << "On" << true;
    QTest::newRow("flag 0") << "Off" << false;
    QTest::newRow("flag 2") << "Two" << true;
    // The text yes is not a number and converts to 0, which means off.
    QTest::newRow("not a number reads as 0") << "Word" << false;
    QTest::newRow("absent") << "Absent" << true;
}

void TestCommonToolsLanguage::isUrlEnabled()
{
    QFETCH(QString, key);
    QFETCH(bool, enabled);
    makeInstallation("German", "<menu>" + entry("On", "1", "x") + entry("Off", "0", "x") + entry("Two", "2", "x")
                                   + entry("Word", "yes", "x") + "</menu>");
    QCOMPARE(CommonTools::IsUrlEnabled(key), enabled);
}

void TestCommonToolsLanguage::getUrlByKey()
{
    // Plain has to stand before PlainHttp. Keys match by being contained, so with the two swapped,
    // a search for Plain would find the http entry first.
    makeInstallation("German", "<menu>" + entry("Ciphered", "1", enciphered("https://www.brannoch.example/de/guide/"))
                                   + entry("Plain", "1", "https://www.brannoch.example/plain/")
                                   + entry("PlainHttp", "1", "http://www.brannoch.example/old/") + "</menu>");
    QCOMPARE(CommonTools::GetUrlByKey("Ciphered"), QStringLiteral("https://www.brannoch.example/de/guide/"));
    QCOMPARE(CommonTools::GetUrlByKey("Plain"), QStringLiteral("https://www.brannoch.example/plain/"));
    // Only "https" marks a plain value; anything else is taken as enciphered and does not decipher.
    QCOMPARE(CommonTools::GetUrlByKey("PlainHttp"), QString());
    QCOMPARE(CommonTools::GetUrlByKey("Absent"), QString());
}

void TestCommonToolsLanguage::openUrlByKey_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected"); // "" when nothing may be opened

    // Opening lets http and https through and drops other schemes after deciphering. The flag is
    // not consulted, so a caller that cares about it has to ask IsUrlEnabled itself.
    QTest::newRow("https") << "1" << enciphered("https://www.brannoch.example/guide/?a=1")
                           << "https://www.brannoch.example/guide/?a=1";
    QTest::newRow("http") << "1" << enciphered("http://www.brannoch.example/x") << "http://www.brannoch.example/x";
    QTest::newRow("flag is not looked at") << "0" << enciphered("https://www.brannoch.example/off")
                                           << "https://www.brannoch.example/off";
    QTest::newRow("file: not opened") << "1" << enciphered("file:///etc/passwd") << "";
    QTest::newRow("ftp: not opened") << "1" << enciphered("ftp://www.brannoch.example/x") << "";
    QTest::newRow("javascript: not opened") << "1" << enciphered("javascript:alert(1)") << "";
    // A value that does not decipher, or an empty one, leads to no call at all, not to a call with
    // an empty address.
    QTest::newRow("damaged value") << "1" << QStringLiteral("AwIB") << "";
    QTest::newRow("empty value") << "1" << QString() << "";
}

void TestCommonToolsLanguage::openUrlByKey()
{
    QFETCH(QString, flag);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    makeInstallation("German", "<menu>" + entry("not_connected_guide", flag, value) + "</menu>");

    CommonTools::OpenUrlByKey(QStringLiteral("not_connected_guide"));
    if (expected.isEmpty())
        QCOMPARE(m_catcher.opened, QList<QUrl>());
    else
        QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(expected)});
}

void TestCommonToolsLanguage::openers_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QByteArray>("menus");
    QTest::addColumn<QString>("expected");

    const QByteArray none = "<menu/>";
    const QString site = QStringLiteral("https://www.brannoch.example");
    // The values are indexes into the openers array in openers(), so the two must keep the same
    // order. The enum is local, which is why rows store a plain int.
    enum { Guide, Faq, Review, Support, Facebook, Twitter, Home, SupportHome };

    QTest::newRow("guide from the table")
        << int(Guide) << QByteArray("<menu>" + entry("Guide", "1", enciphered(site + "/de/g/")) + "</menu>") << site + "/de/g/";
    QTest::newRow("guide fallback") << int(Guide) << none << site + "/quorvia-mendrel/guide/";
    QTest::newRow("guide flag 0: fallback")
        << int(Guide) << QByteArray("<menu>" + entry("Guide", "0", enciphered(site + "/de/g/")) + "</menu>")
        << site + "/quorvia-mendrel/guide/";
    // The page openers take the table address only with flag 1. Flag 2 sends them to the fallback,
    // although IsUrlEnabled calls such an entry enabled.
    QTest::newRow("review flag 2: fallback")
        << int(Review) << QByteArray("<menu>" + entry("Review", "2", enciphered(site + "/de/r/")) + "</menu>")
        << site + "/quorvia-mendrel/reviews/";
    // A flag of 1 is not enough either: an address that may not be opened, or cannot be
    // deciphered, also leads to the fallback, so the user still gets a page.
    QTest::newRow("support with a file: value: fallback")
        << int(Support) << QByteArray("<menu>" + entry("Support", "1", enciphered("file:///etc/passwd")) + "</menu>")
        << site + "/support/";
    QTest::newRow("support with a damaged value: fallback")
        << int(Support) << QByteArray("<menu>" + entry("Support", "1", "AwIB") + "</menu>") << site + "/support/";
    QTest::newRow("faq fallback") << int(Faq) << none << site + "/support/quorvia-mendrel/";
    QTest::newRow("support fallback") << int(Support) << none << site + "/support/";
    // The configured address is just the site; the account name is added to it, in lower case for
    // Facebook and with a capital for Twitter.
    QTest::newRow("facebook fallback") << int(Facebook) << none << "https://www.facebook.example/quorvia";
    QTest::newRow("twitter fallback") << int(Twitter) << none << "https://www.twitter.example/Quorvia";
    QTest::newRow("twitter from the table")
        << int(Twitter) << QByteArray("<menu>" + entry("Twitter", "1", enciphered("https://www.twitter.example/x")) + "</menu>")
        << "https://www.twitter.example/x";
    QTest::newRow("home ignores the table")
        << int(Home) << QByteArray("<menu>" + entry("Home", "1", enciphered(site + "/other/")) + "</menu>") << site + "/";
    // The configured home address ends with a slash and this one has none after support, unlike
    // the fallback of the support page.
    QTest::newRow("support home") << int(SupportHome) << none << site + "/support";
}

void TestCommonToolsLanguage::openers()
{
    QFETCH(int, opener);
    QFETCH(QByteArray, menus);
    QFETCH(QString, expected);
    using Opener = void (*)();
    const Opener openers[] = {&CommonTools::OpenGuidePage, &CommonTools::OpenFaqPage, &CommonTools::OpenReviewPage,
                              &CommonTools::OpenSupportPage, &CommonTools::OpenFacebookPage,
                              &CommonTools::OpenTwitterPage, &CommonTools::OpenHomePage,
                              &CommonTools::OpenSupportHomePage};
    makeInstallation("German", menus);
    openers[opener]();
    // Comparing the whole list also catches an opener that opens the table address and the
    // fallback one after the other.
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(expected)});
}

void TestCommonToolsLanguage::cipherComesFromConfiguration()
{
    CStringCipher *cipher = CommonTools::GetUrlCipher();
    QVERIFY(cipher);
    // Asking to create the cipher hands back the existing object, so callers share one and must
    // not delete it.
    QCOMPARE(CommonTools::CreateUrlCipher(), cipher);
    QVERIFY(cipher->HasKey());
    // A fixed enciphered text, not one made by this run. Changing the key in both places or the
    // cipher's format would leave the other tests passing, but not this one.
    QCOMPARE(cipher->DecipherText(QStringLiteral("AwKkJ82m06DRoeTK5JLkkr2n0LDcrcKm9ZX5l7fflYPghKo=")),
             QStringLiteral("https://www.example.com/guide/"));
}

void TestCommonToolsLanguage::stagedTablesResolveEveryKey_data()
{
    QTest::addColumn<QString>("language");
    const QString ini = TestPaths::stageDir() + "/Language/language.ini";
    // Skipping in the data function skips the whole test, so a build without a stage does not fail
    // here.
    if (!QFile::exists(ini))
        QSKIP("The stage has no language.ini");
    QSettings settings(ini, QSettings::IniFormat);
    settings.setIniCodec("UTF8");
    settings.beginGroup("Language");
    const QStringList offered = settings.childKeys();
    // The number is fixed on purpose of the check: adding or removing a staged language has to be
    // matched here.
    QCOMPARE(offered.size(), 13);
    for (const QString &language : offered)
        QTest::newRow(qPrintable(language)) << language;
}

void TestCommonToolsLanguage::stagedTablesResolveEveryKey()
{
    QFETCH(QString, language);
    // The staged tables, seen through a program folder of our own so the stage's language file stays.
    const QString stage = TestPaths::stageDir() + "/Language";
    const QString root = m_dir->path();
    QVERIFY(QDir().mkpath(root + "/Language"));
    QVERIFY(QFile::copy(stage + "/language.ini", root + "/Language/language.ini"));
    // The language folders are linked, not copied, so the tables read are the staged ones, while
    // the language file written next goes into the temporary folder.
    for (const QString &folder : QDir(stage).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QFile::link(stage + "/" + folder, root + "/Language/" + folder));
    QVERIFY(writeFile(root + "/Language/language", language.toUtf8()));

    CommonTools::InitLanguage(QLocale(QLocale::English));
    QCOMPARE(CommonTools::GetUrlLanguage(), language);
    // InitLanguage accepts a language without looking for its table, so the file is checked
    // separately, with its path as the message.
    QVERIFY2(QFile::exists(CommonTools::GetUrlTablePath()), qPrintable(CommonTools::GetUrlTablePath()));
    for (const char *key : {"not_connected_guide", "youtube_dfu", "youtube_recovery", "Insufficient_disk_guide",
                            "Guide", "FAQ", "Review", "Support", "Facebook", "Twitter"}) {
        const QUrl url(CommonTools::GetUrlByKey(QLatin1String(key)));
        // An entry that is missing or does not decipher gives an empty address, whose scheme is
        // empty too, so this one check covers those cases as well.
        QVERIFY2(url.scheme() == QLatin1String("https") && url.host().endsWith(QLatin1String(".example")), key);
        QVERIFY2(CommonTools::IsUrlEnabled(QLatin1String(key)), key);
    }
    m_catcher.opened.clear();
    // One key is also taken all the way to the opener, to show that the staged address passes the
    // scheme check.
    CommonTools::OpenUrlByKey(QStringLiteral("youtube_dfu"));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(CommonTools::GetUrlByKey(QStringLiteral("youtube_dfu")))});
}

void TestCommonToolsLanguage::stagedTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected"); // "" : no translation, the source text stays
    QTest::newRow("German title") << "German" << "CMainView" << "Standard Mode" << "Standardmodus";
    QTest::newRow("German product") << "German" << "QObject" << "Professional iOS/iPadOS/tvOS Repair Tool"
                                    << "Professionelles Reparaturwerkzeug für iOS/iPadOS/tvOS";
    QTest::newRow("Arabic home") << "Arabic" << "CMainViewWidget" << "Start Repair" << "بدء الإصلاح";
    // The English file must load as well, yet it holds no text for this source, so translate()
    // returns a null string, which compares equal to the empty one.
    QTest::newRow("English is the source") << "English" << "CMainView" << "Standard Mode" << "";
}

void TestCommonToolsLanguage::stagedTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    // The translator is asked directly and not installed on the application, so rows cannot
    // influence each other.
    QVERIFY(translator.load(TestPaths::stageDir() + "/Language/" + language + ".qm"));
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toUtf8().constData()), expected);
}

QTEST_MAIN(TestCommonToolsLanguage)
#include "tst_commontools_language.moc"
