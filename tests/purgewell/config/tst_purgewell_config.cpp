/*
 * Checks the settings side of the uninstaller without a window: configuration values and
 * addresses, the user record, the channel marker files, the opening of links, and the choice and
 * form of translations. Many tests run over a table: a row's input goes in through a file, a set
 * value or a locale, a load or read follows, and the result is compared with the row's
 * expectation. The managers are shared instances, so what one row stores is still there for the
 * next. The configuration is put back after each row; language, channel and user record are
 * overwritten by the tests that use them.
 */
#include "config/AppConfig.h"
#include "ConfigMgr.h"
#include "LanguageManager.h"
#include "TestEnvScope.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// A translated text without the line-break marks the language manager adds.
static QString Shown(QString text)
{
    // Word joiners and zero-width spaces go, and no-break spaces become plain ones, so the tables
    // can hold expected texts as ordinary strings.
    return text.remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(0x00A0), QLatin1Char(' '));
}

class TestPurgewellConfig : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. initTestCase runs once before
    // them, cleanup after each row, and a slot ending in _data fills the table for the slot it is
    // named after.
    void initTestCase();
    void cleanup();
    void countdown_data();
    void countdown();
    void addressesFollowTheAddressRule_data();
    void addressesFollowTheAddressRule();
    void addressesFormedOnTheServiceHost();
    void shippedConfigurationLayout();
    void userRecord_data();
    void userRecord();
    void marker_data();
    void marker();
    void markerContent_data();
    void markerContent();
    void linkDecoration_data();
    void linkDecoration();
    void onlyWebLinksAreOpened();
    void languageChoice_data();
    void languageChoice();
    void everyLanguageFileTranslatesEveryKey();
    void everyLanguageReachableFromALocale();
    void everyLanguageFileHasCrLfLineEnds_data();
    void everyLanguageFileHasCrLfLineEnds();
    void countForms_data();
    void countForms();
    void languageFileSpellingIsRestovanes();

private:
    QString writeConfig(const QByteArray &body);
    static void writeFile(const QString &path, const QByteArray &data);
    static void setTime(const QString &path, qint64 secs);
    // Declared first, so it is built before the temporary folder and destroyed after it.
    TestEnvScope m_env;
    QTemporaryDir m_dir;
};

void TestPurgewellConfig::initTestCase()
{
    // Registers the compiled-in files under :/res by hand, which Qt needs when they come from a
    // static library. It has to happen before the _data slot that lists the language folder.
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_dir.isValid());
}

void TestPurgewellConfig::cleanup()
{
    // The order matters: values set by a test are dropped first, so the load that follows no
    // longer sees them. The other way round, a test's host would stay in the shared addresses.
    CAppConfig::Reset();
    CConfigMgr::GetInstance()->LoadConfig();
}

void TestPurgewellConfig::writeFile(const QString &path, const QByteArray &data)
{
    // Makes missing parent folders; the language file needs this, as it lies one folder below the
    // install folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed check leaves only this helper: the test is marked as failed, but the caller goes on
    // with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

void TestPurgewellConfig::setTime(const QString &path, qint64 secs)
{
    QFile file(path);
    // setFileTime needs an open file. ReadWrite keeps the content, while WriteOnly alone would
    // truncate it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(secs), QFileDevice::FileModificationTime));
}

QString TestPurgewellConfig::writeConfig(const QByteArray &body)
{
    // Every call overwrites the same file, so a path from an earlier call then leads to the new
    // content. Callers pass only the key lines; the section header is added here.
    const QString path = m_dir.filePath("config.ini");
    writeFile(path, "[App_Config]\r\n" + body);
    return path;
}

void TestPurgewellConfig::countdown_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("countDown");
    QTest::addColumn<int>("callUp");
    // The file holds just its section header here. 15 and 3 are also what the unusable values in
    // the rows below fall back to.
    QTest::newRow("absent gives the defaults") << QByteArray() << 15 << 3;
    QTest::newRow("configured values") << QByteArray("UninstallCountDown=20\r\nCallUpUninstallExe=5\r\n") << 20 << 5;
    QTest::newRow("zero would divide by zero") << QByteArray("UninstallCountDown=0\r\n") << 15 << 3;
    QTest::newRow("not a number") << QByteArray("UninstallCountDown=abc\r\n") << 15 << 3;
    QTest::newRow("negative") << QByteArray("UninstallCountDown=-4\r\n") << 15 << 3;
    // The call-up has to lie between 1 and the countdown. 11 is beyond 10, so it becomes the
    // default 3, which fits.
    QTest::newRow("call-up outside the countdown") << QByteArray("UninstallCountDown=10\r\nCallUpUninstallExe=11\r\n") << 10 << 3;
    QTest::newRow("call-up zero never runs") << QByteArray("CallUpUninstallExe=0\r\n") << 15 << 3;
    // 9 is beyond 2, but the default 3 would be too, so the call-up is lowered to the countdown
    // itself, 2.
    QTest::newRow("short countdown keeps call-up inside") << QByteArray("UninstallCountDown=2\r\nCallUpUninstallExe=9\r\n") << 2 << 2;
}

void TestPurgewellConfig::countdown()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, countDown);
    QFETCH(int, callUp);
    CConfigMgr *config = CConfigMgr::GetInstance();
    config->LoadConfig(writeConfig(lines));
    QCOMPARE(config->GetUninstallCountDown(), countDown);
    QCOMPARE(config->GetCallUpUninstallExe(), callUp);
}

void TestPurgewellConfig::addressesFollowTheAddressRule_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("feedback");
    // Blanks around the host are dropped, and a bare name gets https in front.
    QTest::newRow("host name is https") << " svc.brannoch.example " << "https://svc.brannoch.example/submitFeedback";
    QTest::newRow("https with port") << "https://svc.brannoch.example:8443/" << "https://svc.brannoch.example:8443/submitFeedback";
    QTest::newRow("http to the tests' server") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/submitFeedback";
    // An empty expectation means the address is switched off. The rows below expect the same for
    // hosts that break the rule.
    QTest::newRow("empty turns it off") << "" << "";
    QTest::newRow("plain http elsewhere") << "http://svc.brannoch.example" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    // A lone trailing slash is accepted, as the row with the port shows, but a real path gets the
    // whole host refused instead of being cut off.
    QTest::newRow("a path would move the addresses") << "https://svc.brannoch.example/x" << "";
    QTest::newRow("a query would change them") << "https://svc.brannoch.example?a=b" << "";
    QTest::newRow("user info") << "https://u@svc.brannoch.example" << "";
}

void TestPurgewellConfig::addressesFollowTheAddressRule()
{
    QFETCH(QString, host);
    QFETCH(QString, feedback);
    // Set first, so that LoadConfig already sees this host.
    CAppConfig::SetValue(PurgewellKey::ServiceHost, host);
    CConfigMgr *config = CConfigMgr::GetInstance();
    config->LoadConfig();
    QCOMPARE(config->GetSubmitFeedbackUrl(), feedback);
    // One host for all: when one address is off, all are.
    QCOMPARE(config->GetConfigUrl().isEmpty(), feedback.isEmpty());
    QCOMPARE(config->GetUninstallUrlRegular().isEmpty(), feedback.isEmpty());
}

void TestPurgewellConfig::addressesFormedOnTheServiceHost()
{
    CAppConfig::SetValue(PurgewellKey::ServiceHost, "https://svc.brannoch.example");
    CConfigMgr *config = CConfigMgr::GetInstance();
    config->LoadConfig();
    const QString host = "https://svc.brannoch.example";
    // The addresses below carry this id: as it is in the product addresses, and with a p in front
    // in the popover address.
    QCOMPARE(config->GetAppPid(), QString("5021"));
    QCOMPARE(config->GetUninstallUrlRegular(), host + "/producturl?key=unin_regular&pid=5021");
    QCOMPARE(config->GetUninstallUrlVIP(), host + "/producturl?key=unin_vip&pid=5021");
    QCOMPARE(config->GetUpgradeUrl(), host + "/producturl?key=unin_download&pid=5021");
    QCOMPARE(config->GetContactSupportUrl(), host + "/producturl?key=support&pid=5021");
    QCOMPARE(config->GetMoreProductsUrl(), host + "/producturl?key=home&pid=5021");
    QCOMPARE(config->GetConfigUrl(), host + "/getPopoverConfig?pid=p5021");
    QCOMPARE(config->GetSubmitFeedbackUrl(), host + "/submitFeedback");

    // The product id goes into the query as one value, whatever it holds.
    config->LoadConfig(writeConfig("AppPid=1&key=x\r\nGetConfigUrl={ServiceHost}/getPopoverConfig?pid=p{AppPid}\r\n"));
    // The ampersand becomes %26 and the equals sign %3D, so 1&key=x stays one value. Unescaped, it
    // would add a second query item named key.
    QCOMPARE(config->GetConfigUrl(), host + "/getPopoverConfig?pid=p1%26key%3Dx");
}

void TestPurgewellConfig::shippedConfigurationLayout()
{
    QFile file(":/res/conf/config.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR at the end of each line, which the checks below rely on. A
    // closing line end gives an empty last piece, which is skipped.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("[App_Config]\r"));
    QStringList keys;
    QStringList uncommented;
    // Starting at 1 passes over the section header and keeps lines[i - 1] a valid index.
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QVERIFY2(lines[i].endsWith('\r'), "CR LF line ends");
        const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
        keys << key;
        // A key counts as commented when the line directly above it starts with #. Another key or
        // a blank line in between puts it in this list.
        if (!lines[i - 1].startsWith('#'))
            uncommented << key;
    }
    // The order is compared too, so moving a key in the shipped file means moving it here.
    QCOMPARE(keys, (QStringList{"AppPid", "BrandName", "AppName", "ExeName", "AppId", "UninstallCountDown",
                                "CallUpUninstallExe", "UninstallUrlRegular", "UninstallUrlVIP", "UpgradeUrl",
                                "ContactSupportUrl", "MoreProductsUrl", "GetConfigUrl", "SubmitFeedbackUrl"}));
    // Every key has its comment; the farewell pages share one.
    QCOMPARE(uncommented, QStringList{"UninstallUrlVIP"});
}

void TestPurgewellConfig::userRecord_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("vip");
    QTest::newRow("whole record") << QByteArray(R"({"pid":"77","email":"a@b.example","is_vip":true})") << "77" << "a@b.example" << true;
    // Types are taken strictly: the number 1 is not true, and in the next row the number 77 does
    // not become text. The other fields of such a record are still read.
    QTest::newRow("is_vip as number is false") << QByteArray(R"({"pid":"77","is_vip":1})") << "77" << "" << false;
    QTest::newRow("pid as number is empty") << QByteArray(R"({"pid":77,"email":"e"})") << "" << "e" << false;
    QTest::newRow("array is no record") << QByteArray(R"([{"pid":"77"}])") << "" << "" << false;
    // The closing brace is left out, so the parse fails and even the complete pid is not taken.
    QTest::newRow("broken json") << QByteArray(R"({"pid":"77")") << "" << "" << false;
    // This is valid JSON of a little over 70 KB, so the empty result comes from its size and not
    // from a parse error.
    QTest::newRow("oversized file") << QByteArray(R"({"pid":"77","pad":")") + QByteArray(70 * 1024, 'x') + "\"}" << "" << "" << false;
}

void TestPurgewellConfig::userRecord()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, pid);
    QFETCH(QString, email);
    QFETCH(bool, vip);
    QTemporaryDir install;
    writeFile(install.filePath("uninstall_data.json"), json);
    CConfigMgr *config = CConfigMgr::GetInstance();
    // The getter returns a reference, so this empties the shared record itself. Otherwise a pid
    // left by the row before could be taken for this row's result.
    config->GetUninstallData() = ST_UNINSTALL_DATA();
    config->SetInstallDir(install.path());
    config->LoadUninstallData();
    QCOMPARE(config->GetUninstallData().pid, pid);
    QCOMPARE(config->GetUninstallData().email, email);
    QCOMPARE(config->GetUninstallData().is_vip, vip);
}

void TestPurgewellConfig::marker_data()
{
    QTest::addColumn<qint64>("customTime");   // -1: no file
    QTest::addColumn<qint64>("domainTime");
    QTest::addColumn<QString>("channel");
    const qint64 ten = 1700000000;
    // The two times are 5 seconds apart, and the file with the older one gives the channel,
    // whichever of the two it is.
    QTest::newRow("earlier custom wins") << ten << ten + 5 << "fromCustom";
    QTest::newRow("earlier domain wins") << ten + 5 << ten << "fromDomain";
    // The cast is needed: Qt Test checks the type of each value against its column and stops on an
    // int in a qint64 column.
    QTest::newRow("only domain") << qint64(-1) << ten << "fromDomain";
    QTest::newRow("only custom") << ten << qint64(-1) << "fromCustom";
    // A tie is not settled by name: with equal times neither file counts.
    QTest::newRow("same second gives none") << ten << ten << "";
    QTest::newRow("no marker") << qint64(-1) << qint64(-1) << "";
}

void TestPurgewellConfig::marker()
{
    QFETCH(qint64, customTime);
    QFETCH(qint64, domainTime);
    QFETCH(QString, channel);
    QTemporaryDir install;
    if (customTime >= 0) {
        writeFile(install.filePath("custom"), "fromCustom");
        // The time is set after the content, because writing would move it to the present again.
        setTime(install.filePath("custom"), customTime);
    }
    if (domainTime >= 0) {
        writeFile(install.filePath("domain"), "fromDomain");
        setTime(install.filePath("domain"), domainTime);
    }
    QCOMPARE(ReadChannelMarker(install.path()), channel);
}

void TestPurgewellConfig::markerContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("channel");
    QTest::newRow("CR LF removed") << QByteArray("abc\r\n") << "abc";
    QTest::newRow("inner LF removed") << QByteArray("a\nb") << "ab";
    // Only line breaks are taken out; a trim would lose these blanks.
    QTest::newRow("spaces stay") << QByteArray(" ch1 ") << " ch1 ";
    // The explicit length 7 keeps the part after the NUL in the array. Without it the test data
    // itself would end at ch.
    QTest::newRow("up to NUL") << QByteArray("ch\0tail", 7) << "ch";
    // 1 MB is refused whole: the result is empty, not a shortened text.
    QTest::newRow("hostile size") << QByteArray(1024 * 1024, 'z') << "";
}

void TestPurgewellConfig::markerContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, channel);
    QTemporaryDir install;
    writeFile(install.filePath("custom"), content);
    QCOMPARE(ReadChannelMarker(install.path()), channel);
}

void TestPurgewellConfig::linkDecoration_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    const QString base = "https://svc.brannoch.example/producturl?key=home&pid=5021";
    // The channel is never cleared once stored, so the row without one comes first.
    QTest::newRow("no channel") << "" << base << base + "&lang=english";
    // The language goes in first and in lower case, then the channel: English and ch1 add
    // &lang=english&custom=ch1.
    QTest::newRow("language and channel") << "ch1" << base << base + "&lang=english&custom=ch1";
    QTest::newRow("no query") << "ch1" << "https://svc.brannoch.example/producturl" << "https://svc.brannoch.example/producturl";
    // A query alone is not enough: without an item called key the address is opened unchanged.
    QTest::newRow("no key item") << "ch1" << "https://www.brannoch.example/x?id=3" << "https://www.brannoch.example/x?id=3";
}

void TestPurgewellConfig::linkDecoration()
{
    QFETCH(QString, channel);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    CDesktopServices *links = CDesktopServices::GetInstance();
    links->SetLanguage("English");
    links->SetChannel(channel);
    QList<QUrl> opened;
    links->SetOpener([&opened](const QUrl &u) { opened << u; });
    links->openUrl(QUrl(url));
    // The opener holds a reference to the local list, and a failing QCOMPARE returns at once. It
    // is therefore removed before the first comparison.
    links->SetOpener({});
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(), expected);
}

void TestPurgewellConfig::onlyWebLinksAreOpened()
{
    CDesktopServices *links = CDesktopServices::GetInstance();
    QList<QUrl> opened;
    links->SetOpener([&opened](const QUrl &u) { opened << u; });
    links->openUrl(QUrl("file:///etc/passwd"));
    links->openUrl(QUrl("javascript:alert(1)"));
    links->openUrl(QUrl("http://www.brannoch.example/"));
    links->SetOpener({});
    // Of the three links only the http one reaches the opener; file and javascript are dropped
    // before it.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().scheme(), QString("http"));
}

void TestPurgewellConfig::languageChoice_data()
{
    QTest::addColumn<QByteArray>("stored");   // "-": no file
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("continueText");
    // The stored name beats the locale, as en_US alone would give English.
    QTest::newRow("stored French") << QByteArray("French") << "en_US" << "French" << "Continuer";
    // The stored text must match a name exactly. The locale is fr_FR to show the rule: a text that
    // does not match gives English and does not fall back to the locale's French.
    QTest::newRow("French with CR LF") << QByteArray("French\r\n") << "fr_FR" << "English" << "Continue";
    QTest::newRow("lower case") << QByteArray("french") << "fr_FR" << "English" << "Continue";
    QTest::newRow("Arabic") << QByteArray("Arabic") << "en_US" << "Arabic" << QString::fromUtf8("متابعة");
    QTest::newRow("no file, zh_CN") << QByteArray("-") << "zh_CN" << "Chinese" << QString::fromUtf8("继续");
    // Chinese locales split by region: TW and HK take ChineseTW, CN and SG take Chinese.
    QTest::newRow("no file, zh_TW") << QByteArray("-") << "zh_TW" << "ChineseTW" << QString::fromUtf8("繼續");
    QTest::newRow("no file, zh_HK") << QByteArray("-") << "zh_HK" << "ChineseTW" << QString::fromUtf8("繼續");
    QTest::newRow("no file, zh_SG") << QByteArray("-") << "zh_SG" << "Chinese" << QString::fromUtf8("继续");
    QTest::newRow("no file, de_DE") << QByteArray("-") << "de_DE" << "German" << "Weiter";
    QTest::newRow("no file, ko_KR") << QByteArray("-") << "ko_KR" << "Korean" << QString::fromUtf8("계속");
    QTest::newRow("no file, pl_PL") << QByteArray("-") << "pl_PL" << "Polish" << "Dalej";
    QTest::newRow("no file, sv_SE") << QByteArray("-") << "sv_SE" << "Swedish" << QString::fromUtf8("Fortsätt");
    QTest::newRow("no file, th_TH") << QByteArray("-") << "th_TH" << "Thai" << QString::fromUtf8("ดำเนินการต่อ");
    QTest::newRow("no file, ms_MY") << QByteArray("-") << "ms_MY" << "Malaysian" << "Teruskan";
    // Russian is not among the shipped languages, so English is used.
    QTest::newRow("no file, ru_RU") << QByteArray("-") << "ru_RU" << "English" << "Continue";
    QTest::newRow("hostile size") << QByteArray(64 * 1024, 'A') << "en_US" << "English" << "Continue";
}

void TestPurgewellConfig::languageChoice()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, continueText);
    QTemporaryDir install;
    // Having no file at all is a case of its own: then the locale decides, while a file with an
    // unknown name gives English.
    if (stored != "-")
        writeFile(CLanguageManager::LanguageFilePath(install.path()), stored);
    CLanguageManager *lang = CLanguageManager::GetInstance();
    lang->SetSystemLocale(QLocale(locale));
    lang->LoadLanguage(install.path());
    QCOMPARE(lang->GetLanguage(), language);
    QCOMPARE(Shown(lang->Translate("Continue")), continueText);
    QCOMPARE(lang->IsArabic(), language == "Arabic");
    // An unknown key comes back as it is, so a missing entry shows the English key and not an
    // empty label.
    QCOMPARE(lang->Translate("no such key"), QString("no such key"));
}

void TestPurgewellConfig::everyLanguageFileTranslatesEveryKey()
{
    QSettings english(":/res/language/English.ini", QSettings::IniFormat);
    // The codec has to be set before the first read, or QSettings would not decode the values as
    // UTF-8.
    english.setIniCodec("UTF8");
    english.beginGroup("language");
    const QStringList keys = english.childKeys();
    QCOMPARE(keys.size(), 20);
    // The key has one space after the full stop and the English text has two, so English needs its
    // file like the other languages.
    QCOMPARE(english.value("You can try the new version of our product. Maybe it will satisfy you!").toString(),
             QString("You can try the new version of our product.  Maybe it will satisfy you!"));
    for (const QString &name : CLanguageManager::ShippedLanguages()) {
        QSettings file(QString(":/res/language/%1.ini").arg(name), QSettings::IniFormat);
        file.setIniCodec("UTF8");
        file.beginGroup("language");
        // Equal counts, together with a text for each English key below, mean that a file has
        // neither a missing nor an extra key.
        QCOMPARE(file.childKeys().size(), keys.size());
        for (const QString &key : keys) {
            const QString text = file.value(key).toString();
            QVERIFY2(!text.isEmpty(), qPrintable(name + ": " + key));
            // The caller's placeholder survives translation, and nothing else looks like one.
            QCOMPARE(text.count('X'), key.count('X'));
        }
        const QString contact = file.value("If you encounter any issues, please contact our support team.").toString();
        // The link target is no text to translate: it must stay as it is, with the blanks around
        // the equals sign.
        QVERIFY2(contact.contains("href = contactus"), qPrintable(name));
        QVERIFY2(file.value("More products...").toString().contains("href = more_product"), qPrintable(name));
    }
}

// Each shipped language is what some system locale chooses, and the list names no other.
void TestPurgewellConfig::everyLanguageReachableFromALocale()
{
    // A QMap sorts by key, so the names come out in alphabetical order, and the comparison below
    // holds ShippedLanguages to that order too.
    const QMap<QString, QString> locales = {
        { "Arabic", "ar_EG" }, { "Chinese", "zh_CN" }, { "ChineseTW", "zh_TW" }, { "Dutch", "nl_NL" },
        { "English", "en_GB" }, { "French", "fr_CA" }, { "German", "de_AT" }, { "Indonesian", "id_ID" },
        { "Italian", "it_IT" }, { "Japanese", "ja_JP" }, { "Korean", "ko_KR" }, { "Malaysian", "ms_MY" },
        { "Polish", "pl_PL" }, { "Portuguese", "pt_BR" }, { "Spanish", "es_MX" }, { "Swedish", "sv_SE" },
        { "Thai", "th_TH" } };
    QCOMPARE(QStringList(locales.keys()), CLanguageManager::ShippedLanguages());
    QTemporaryDir install;
    CLanguageManager *lang = CLanguageManager::GetInstance();
    for (auto it = locales.constBegin(); it != locales.constEnd(); ++it) {
        lang->SetSystemLocale(QLocale(it.value()));
        // The install folder is empty, so there is no stored language and the locale alone
        // decides.
        QCOMPARE(lang->ChooseLanguage(install.path()), it.key());
    }
}

void TestPurgewellConfig::everyLanguageFileHasCrLfLineEnds_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the resource folder and not from ShippedLanguages, so a file that the
    // list does not name is found as well.
    for (const QString &file : QDir(":/res/language").entryList({"*.ini"}, QDir::Files))
        QTest::newRow(qPrintable(file)) << QFileInfo(file).completeBaseName();
}

// As shipped, every line of a language file ends in CR LF, a line break inside a quoted value
// too; no line ends in a bare LF and no CR stands alone.
void TestPurgewellConfig::everyLanguageFileHasCrLfLineEnds()
{
    QFETCH(QString, name);
    QVERIFY(CLanguageManager::ShippedLanguages().contains(name));
    QFile file(QString(":/res/language/%1.ini").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Catches a last line without a line end, which the loop would not notice. An empty file fails
    // here too.
    QVERIFY(bytes.endsWith("\r\n"));
    int line = 1;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            QVERIFY2(i > 0 && bytes.at(i - 1) == '\r', qPrintable(QString("bare LF ending line %1").arg(line)));
            ++line;
        } else if (bytes.at(i) == '\r') {
            QVERIFY2(i + 1 < bytes.size() && bytes.at(i + 1) == '\n', qPrintable(QString("lone CR in line %1").arg(line)));
        }
    }
}

void TestPurgewellConfig::countForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Arabic has its own wording for one and for two seconds, without a digit.
    QTest::newRow("Arabic 1") << "Arabic" << 1 << QString::fromUtf8("متبقية ثانية واحدة");
    QTest::newRow("Arabic 2") << "Arabic" << 2 << QString::fromUtf8("متبقية ثانيتان");
    QTest::newRow("Arabic 3") << "Arabic" << 3 << QString::fromUtf8("متبقية 3 ثوانٍ");
    QTest::newRow("Arabic 10") << "Arabic" << 10 << QString::fromUtf8("متبقية 10 ثوانٍ");
    QTest::newRow("Arabic 11") << "Arabic" << 11 << QString::fromUtf8("متبقية 11 ثانية");
    QTest::newRow("Arabic 15") << "Arabic" << 15 << QString::fromUtf8("متبقية 15 ثانية");
    // The last two digits decide: 103 leaves 3 and takes the form of 3 to 10, while 11 and 15 take
    // another.
    QTest::newRow("Arabic 103") << "Arabic" << 103 << QString::fromUtf8("متبقية 103 ثوانٍ");
    QTest::newRow("Polish 1") << "Polish" << 1 << QString::fromUtf8("Pozostała 1 sekunda");
    QTest::newRow("Polish 3") << "Polish" << 3 << QString::fromUtf8("Pozostały 3 sekundy");
    // 12 ends in 2 but takes the general plural, while 22 takes the form of 3. The last digit
    // alone is therefore not enough for Polish.
    QTest::newRow("Polish 12") << "Polish" << 12 << QString::fromUtf8("Pozostało 12 sekund");
    QTest::newRow("Polish 22") << "Polish" << 22 << QString::fromUtf8("Pozostały 22 sekundy");
    QTest::newRow("English 1") << "English" << 1 << "1 second remaining";
    QTest::newRow("English 15") << "English" << 15 << "15 seconds remaining";
    QTest::newRow("French 1") << "French" << 1 << "1 seconde restante";
    QTest::newRow("Chinese 1") << "Chinese" << 1 << QString::fromUtf8("剩余1秒");
}

// The countdown line takes the form its count needs, not one form for every count.
void TestPurgewellConfig::countForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    QTemporaryDir install;
    writeFile(CLanguageManager::LanguageFilePath(install.path()), language.toUtf8());
    CLanguageManager *lang = CLanguageManager::GetInstance();
    lang->LoadLanguage(install.path());
    // Checked first, because an unknown stored name gives English and the text comparison would
    // then fail for a misleading reason.
    QCOMPARE(lang->GetLanguage(), language);
    QCOMPARE(Shown(lang->TranslateCount("X seconds remaining", count)), text);
}

void TestPurgewellConfig::languageFileSpellingIsRestovanes()
{
    // Restovane keeps its language in "<install>/Language/language"; both programs read that.
    QCOMPARE(CLanguageManager::LanguageFilePath("/opt/app"), QString("/opt/app/Language/language"));
}

// Runs on a QCoreApplication, as no window is needed. The moc include after it is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPurgewellConfig)
#include "tst_purgewell_config.moc"
