/*
 * Picks the program's language, locates the matching URL table and opens web pages from it.
 * InitLanguage settles one shared state: the language, its folder and the path of its XML table.
 * FindUrlEntry later reads that table, so lookups made before InitLanguage find nothing and leave
 * the caller's defaults. Table values are deciphered with one shared cipher and must be web
 * addresses before they reach the browser. The pages with a fixed key fall back to an address
 * built from the configuration. SetLanguageAppFolder has to come before InitLanguage, because the
 * stored paths are not worked out again.
 */
#include "Common/CommonTools.h"

#include "config/AppConfig.h"
#include "Common/StringCipher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDomDocument>
#include <RvXml.h>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QUrl>

#include <functional>

namespace {
// The last three fields are set together by InitLanguage; the override is independent and survives
// a new language choice.
struct LanguageState {
    QString appFolderOverride;
    QString language;
    QString urlFolder;
    QString urlTablePath;
};

// A function-local static is built on first use, so the order in which source files are
// initialised does not matter.
LanguageState &state()
{
    static LanguageState s;
    return s;
}

QString languageIniPath()
{
    return CommonTools::JoinPath(CommonTools::GetLanguageAppFolder(), QStringLiteral("Language/language.ini"));
}

// Reads one group of language.ini without caching it here. A missing file or group gives an empty
// map, which callers take as "nothing offered". The map sorts by key, so the order in the file is
// lost.
QMap<QString, QString> readLanguageIniGroup(const QString &group)
{
    QMap<QString, QString> result;
    QSettings ini(languageIniPath(), QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    ini.beginGroup(group);
    const QStringList keys = ini.childKeys();
    for (const QString &key : keys)
        result.insert(key, ini.value(key).toString());
    ini.endGroup();
    return result;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

// Only web pages go to the browser: a table entry or a setting must not make us open a local file
// or hand an arbitrary scheme to the desktop.
void openWebAddress(const QUrl &url, const QString &what)
{
    // An empty address is dropped without a message, since addressFromSetting has already logged
    // the missing setting.
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        // Only the scheme is logged, cut to 32 characters, so a garbled entry cannot flood the
        // log.
        CommonTools::PrintLogInfo(QStringLiteral("%1 is not an http or https address (scheme \"%2\"); not opened.")
                                      .arg(what, url.scheme().left(32)));
        return;
    }
    QDesktopServices::openUrl(url);
}

// Takes scheme and host from the setting and everything after them from the caller. A setting that
// ends in "/old?x=1", asked for "/support/", keeps its host and ends in "/support/". A setting
// without a scheme has no host after parsing, so openWebAddress refuses the result.
QUrl addressFromSetting(const char *key, const QString &path)
{
    const QString base = CAppConfig::Value(QLatin1String(key)).trimmed();
    if (base.isEmpty()) {
        CommonTools::PrintLogInfo(QStringLiteral("No address is configured for %1; the page is not opened.")
                                      .arg(QLatin1String(key)));
        return QUrl();
    }
    QUrl url(base, QUrl::TolerantMode);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl makerSite(const QString &path)
{
    return addressFromSetting(ConfigKey::HomeUrl, path);
}

// Outer slashes are stripped so that the setting may be written with or without them: "/a/b/"
// becomes "a/b", and the leaf "guide" gives "/a/b/guide/". A section that is empty or only slashes
// gives "/guide/".
QUrl productPage(const QString &leaf)
{
    QString section = CAppConfig::Value(QLatin1String(ConfigKey::ProductSection)).trimmed();
    while (section.startsWith(QLatin1Char('/')))
        section.remove(0, 1);
    while (section.endsWith(QLatin1Char('/')))
        section.chop(1);
    const QString path = section.isEmpty() ? QStringLiteral("/%1/").arg(leaf)
                                            : QStringLiteral("/%1/%2/").arg(section, leaf);
    return makerSite(path);
}

// The fallback is a function, not a finished URL, so the configuration is read, and a missing
// setting logged, only when the table gives no usable address. Any flag other than 1 also leads to
// the fallback.
void openPageByKey(const QString &key, const std::function<QUrl()> &fallback)
{
    int flag = 1;
    QString value;
    CommonTools::FindUrlEntry(key, flag, value);
    if (flag == 1 && !value.isEmpty()) {
        const QUrl url(CommonTools::GetUrlCipher()->DecipherText(value), QUrl::TolerantMode);
        if (isWebAddress(url)) {
            QDesktopServices::openUrl(url);
            return;
        }
        CommonTools::PrintLogInfo(QStringLiteral("The URL table entry \"%1\" is not a usable web address; "
                                                 "the default page is opened instead.").arg(key));
    }
    openWebAddress(fallback(), QStringLiteral("The default page for \"%1\"").arg(key));
}

// Returns an object even without a valid key, so callers can use the pointer without a null check.
CStringCipher *makeUrlCipher()
{
    bool ok = false;
    const quint64 key = ParseCipherKey(CAppConfig::Value(QLatin1String(ConfigKey::UrlCipherKey)), &ok);
    if (!ok) {
        CommonTools::PrintLogInfo(QStringLiteral("The URL cipher key is missing or not a number; "
                                                 "URL table values cannot be read."));
        return new CStringCipher();
    }
    return new CStringCipher(key);
}
}

void CommonTools::SetLanguageAppFolder(const QString &folder)
{
    state().appFolderOverride = folder;
}

// Without an override this needs the application object to exist, because applicationDirPath
// depends on it.
QString CommonTools::GetLanguageAppFolder()
{
    const QString &over = state().appFolderOverride;
    return over.isEmpty() ? QCoreApplication::applicationDirPath() : over;
}

QString CommonTools::LanguageFilePath()
{
    return GetLanguageAppFolder() + QStringLiteral("/Language/language");
}

QString CommonTools::ReadLanguageFile()
{
    QFile file(LanguageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The text is not trimmed. A trailing line break would become part of the name, and
    // InitLanguage would then refuse it as not offered.
    return QString::fromUtf8(file.readAll());
}

// Replaces the whole file and counts a short write as failure. The "Language" folder must already
// exist, as opening a file does not create it.
bool CommonTools::WriteLanguageFile(const QString &language)
{
    QFile file(LanguageFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = language.toUtf8();
    return file.write(bytes) == bytes.size();
}

QStringList CommonTools::GetListedLanguages()
{
    return readLanguageIniGroup(QStringLiteral("Language")).keys();
}

bool CommonTools::IsListedLanguage(const QString &language)
{
    return !language.isEmpty() && readLanguageIniGroup(QStringLiteral("Language")).contains(language);
}

// Looks at the language and not the territory, so pt_BR and pt_PT both give "Portuguese". The name
// returned need not be offered by language.ini; InitLanguage checks that afterwards.
QString CommonTools::ChooseLanguageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:    return QStringLiteral("Chinese");
    case QLocale::Dutch:      return QStringLiteral("Dutch");
    case QLocale::English:    return QStringLiteral("English");
    case QLocale::French:     return QStringLiteral("French");
    case QLocale::German:     return QStringLiteral("German");
    case QLocale::Italian:    return QStringLiteral("Italian");
    case QLocale::Japanese:   return QStringLiteral("Japanese");
    case QLocale::Portuguese: return QStringLiteral("Portuguese");
    case QLocale::Spanish:    return QStringLiteral("Spanish");
    default:
        return locale.name().contains(QLatin1String("zh")) ? QStringLiteral("ChineseTW")
                                                           : QStringLiteral("English");
    }
}

void CommonTools::InitLanguage()
{
    InitLanguage(QLocale::system());
}

// Order of choice: the language file, then the system locale, then English, each only if
// language.ini offers it. With "Dutch" and "English" offered, an empty language file and a French
// locale, "French" is written to the file but "English" is used. If nothing fits, the language
// stays empty.
void CommonTools::InitLanguage(const QLocale &systemLocale)
{
    const QMap<QString, QString> offered = readLanguageIniGroup(QStringLiteral("Language"));
    const QString fromFile = ReadLanguageFile();

    QString language;
    if (!fromFile.isEmpty() && offered.contains(fromFile)) {
        language = fromFile;
    } else {
        // The name ends up in file and folder names: anything not offered is refused, and the
        // file is left as it is (it is only ever written when empty).
        const bool refused = !fromFile.isEmpty();
        if (refused)
            PrintLogInfo(QStringLiteral("The language file names a language that language.ini does not offer; "
                                        "it is ignored."));
        const QString chosen = ChooseLanguageForLocale(systemLocale);
        // Returning here keeps the shared state as it was before the call.
        if (!refused && !WriteLanguageFile(chosen))
            return;
        if (offered.contains(chosen))
            language = chosen;
        else if (offered.contains(QStringLiteral("English")))
            language = QStringLiteral("English");
    }

    LanguageState &s = state();
    s.language = language;
    s.urlFolder = GetUrlFolder(language);
    // No separator is added before "main", so each folder value in language.ini must end with a
    // slash. The file name carries the chosen language even when GetUrlFolder fell back to another
    // folder. The two-argument arg() fills both places in one pass, so a "%2" inside the folder
    // name is not replaced.
    s.urlTablePath = QStringLiteral("%1main/%2_URL.xml").arg(s.urlFolder, s.language);
}

// Returns the first folder that exists on disk: the language's own, then the English one, then the
// others in key order. Empty means that none exists.
QString CommonTools::GetUrlFolder(QString language)
{
    QMap<QString, QString> folders = readLanguageIniGroup(QStringLiteral("AppDefaultURL"));
    // The values may use Windows separators, which are not path separators on Linux; "en\main"
    // becomes "en/main".
    for (auto it = folders.begin(); it != folders.end(); ++it)
        it.value().replace(QLatin1Char('\\'), QLatin1Char('/'));

    const QString root = GetLanguageAppFolder();
    const auto candidate = [&root](const QString &value) {
        return JoinPath(root, QStringLiteral("Language/") + value);
    };

    if (!language.isEmpty() && folders.contains(language)) {
        const QString path = candidate(folders.value(language));
        if (QFileInfo::exists(path))
            return path;
    }
    const QString english = candidate(folders.value(QStringLiteral("English")));
    if (QFileInfo::exists(english))
        return english;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        const QString path = candidate(it.value());
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Puts one slash at the joint: "a" with "b", "a/" with "b" and "a/" with "/b" all give "a/b". An
// empty folder gives an absolute path, "/b".
QString CommonTools::JoinPath(QString folder, QString relativePath)
{
    const QChar separator = QLatin1Char('/');
    if (folder.endsWith(separator)) {
        if (relativePath.startsWith(separator))
            relativePath.remove(0, 1);
        return folder + relativePath;
    }
    if (relativePath.startsWith(separator))
        return folder + relativePath;
    return folder + separator + relativePath;
}

// Leaves flag and value untouched when there is no table or no match, so callers must preset both;
// here they use 1 and an empty string.
void CommonTools::FindUrlEntry(QString key, int &flag, QString &value)
{
    const QString path = state().urlTablePath;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QDomDocument doc;
    if (!RvSystem::ParseXmlFile(path, &doc))
        return;

    // Within one menu the first match wins; a later menu overrides an earlier one.
    const QDomElement root = doc.documentElement();
    for (QDomElement menu = root.firstChildElement(); !menu.isNull(); menu = menu.nextSiblingElement()) {
        if (menu.tagName() != QLatin1String("menu") || !menu.hasChildNodes())
            continue;
        for (QDomElement entry = menu.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("childMenu"))
                continue;
            const QDomNodeList parts = entry.childNodes();
            // The key matches as a case-sensitive part of the text, not as a whole: "Support" also
            // matches an entry named "SupportHome" if that one comes first in its menu.
            if (!parts.at(0).toElement().text().contains(key))
                continue;
            // The parts are read by position (name, flag, value) and their tag names are not
            // checked, so their order in the table matters. A flag that is not a number becomes 0.
            flag = parts.at(1).toElement().text().toInt();
            value = parts.at(2).toElement().text();
            // Ends the search in this menu only; the outer loop goes on to the next.
            break;
        }
    }
}

// Unlike openPageByKey, this has no default page and ignores the flag; a caller that cares about
// it asks IsUrlEnabled first.
void CommonTools::OpenUrlByKey(QString key)
{
    int flag = 1;
    QString value;
    FindUrlEntry(key, flag, value);
    if (value.isEmpty())
        return;
    const QUrl url(GetUrlCipher()->DecipherText(value), QUrl::TolerantMode);
    if (url.isEmpty()) {
        PrintLogInfo(QStringLiteral("The URL table entry \"%1\" cannot be read; nothing is opened.").arg(key));
        return;
    }
    openWebAddress(url, QStringLiteral("The URL table entry \"%1\"").arg(key));
}

QString CommonTools::GetUrlByKey(QString key)
{
    int flag = 1;
    QString value;
    FindUrlEntry(key, flag, value);
    // A value containing "https" counts as plain text and is returned as stored; everything else
    // goes through the cipher.
    if (value.contains(QLatin1String("https")))
        return value;
    return GetUrlCipher()->DecipherText(value);
}

// A key missing from the table counts as enabled, because the preset flag of 1 survives the
// search.
bool CommonTools::IsUrlEnabled(QString key)
{
    int flag = 1;
    QString value;
    FindUrlEntry(key, flag, value);
    return flag != 0;
}

void CommonTools::OpenGuidePage()
{
    openPageByKey(QStringLiteral("Guide"), [] { return productPage(QStringLiteral("guide")); });
}

void CommonTools::OpenFaqPage()
{
    openPageByKey(QStringLiteral("FAQ"), [] { return makerSite(QStringLiteral("/support/quorvia-mendrel/")); });
}

void CommonTools::OpenReviewPage()
{
    openPageByKey(QStringLiteral("Review"), [] { return productPage(QStringLiteral("reviews")); });
}

void CommonTools::OpenSupportPage()
{
    openPageByKey(QStringLiteral("Support"), [] { return makerSite(QStringLiteral("/support/")); });
}

void CommonTools::OpenFacebookPage()
{
    openPageByKey(QStringLiteral("Facebook"),
                  [] { return addressFromSetting(ConfigKey::FacebookUrl, QStringLiteral("/quorvia")); });
}

void CommonTools::OpenTwitterPage()
{
    openPageByKey(QStringLiteral("Twitter"),
                  [] { return addressFromSetting(ConfigKey::TwitterUrl, QStringLiteral("/Quorvia")); });
}

void CommonTools::OpenHomePage()
{
    openWebAddress(makerSite(QStringLiteral("/")), QStringLiteral("The home page address"));
}

void CommonTools::OpenSupportHomePage()
{
    openWebAddress(makerSite(QStringLiteral("/support")), QStringLiteral("The support page address"));
}

// The key is read once, so a later change to the setting has no effect in this run. Every caller
// shares this object and must not delete it.
CStringCipher *CommonTools::CreateUrlCipher()
{
    // Made on first use rather than before main: the key comes from the configuration file,
    // which can only be found once the application object knows the program folder.
    static CStringCipher *const cipher = makeUrlCipher();
    return cipher;
}

CStringCipher *CommonTools::GetUrlCipher()
{
    return CreateUrlCipher();
}

// Independent of the chosen language, and not checked for existence.
QString CommonTools::BuildDefaultUrlFolder()
{
    return GetLanguageAppFolder() + QStringLiteral("/language/main");
}

QString CommonTools::GetDefaultUrlFolder()
{
    return BuildDefaultUrlFolder();
}

// These three give the result of the last InitLanguage that ran to its end.
QString CommonTools::GetUrlLanguage() { return state().language; }
QString CommonTools::GetCurrentUrlFolder() { return state().urlFolder; }
QString CommonTools::GetUrlTablePath() { return state().urlTablePath; }
