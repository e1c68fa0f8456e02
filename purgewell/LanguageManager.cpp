/*
 * Settles on one language name, loads that language's texts from an ini file and serves
 * translations, with separate forms for counts. The constructor reads the list of languages and
 * their locales, which ChooseLanguage searches only when the language file in the install folder
 * names nothing. LoadLanguage has to run before texts are asked for: until then both maps are
 * empty and a text comes back as its key. The name it settles on is kept beside the maps because
 * it also decides the plural category.
 */
#include "LanguageManager.h"
#include "ConfigMgr.h"
#include "ResourceDirs.h"
#include "ZVLineBreak.h"
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {
constexpr qint64 kMaxLanguageFileBytes = 256;

// "French" gives "<language dir>/French.ini". An empty name would give "/.ini", so LoadLanguage
// tests for one before it looks at the path.
QString resourcePath(const QString &name)
{
    return QStringLiteral("%1/%2.ini").arg(GetResLanguageDir(), name);
}
}

CLanguageManager *CLanguageManager::GetInstance()
{
    static CLanguageManager instance;
    return &instance;
}

QString CLanguageManager::LanguageFilePath(const QString &installDir)
{
    return installDir + QStringLiteral("/Language/language");
}

QStringList CLanguageManager::ShippedLanguages()
{
    return {"Arabic", "Chinese", "ChineseTW", "Dutch", "English", "French", "German",
            "Indonesian", "Italian", "Japanese", "Korean", "Malaysian", "Polish", "Portuguese",
            "Spanish", "Swedish", "Thai"};
}

// A list that is missing, unreadable or not a JSON object leaves m_languageList empty.
// ChooseLanguage then finds no candidate for the system locale and LoadLanguage ends at English.
void CLanguageManager::LoadLanguageList()
{
    QFile file(GetResLanguageDir() + QStringLiteral("/localconfig.json"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    std::vector<LanguageInfo> list;
    // Absent fields become empty strings. An empty LocaleName has a meaning of its own: the entry
    // takes any locale of its language.
    for (const QJsonValue &v : doc.object().value("LanguageInfoArray").toArray()) {
        const QJsonObject o = v.toObject();
        list.push_back({o.value("Name").toString().toUtf8(),
                        o.value("LocaleLanguage").toString().toUtf8(),
                        o.value("LocaleName").toString().toUtf8()});
    }
    m_languageList = list;
}

bool CLanguageManager::MatchLocaleName(const LanguageInfo &entry, const QLocale &locale) const
{
    if (entry.LocaleName.isEmpty())
        return true;
    const QString name = locale.name();
    // Parts are matched as case-sensitive substrings of a name such as "zh_TW", so "TW,HK" takes
    // both zh_TW and zh_HK. Empty parts are skipped because contains() is true for an empty
    // string, and a trailing comma would otherwise match every locale.
    for (const QByteArray &part : entry.LocaleName.split(',')) {
        if (!part.isEmpty() && name.contains(QString::fromUtf8(part)))
            return true;
    }
    return false;
}

QString CLanguageManager::ChooseLanguage(const QString &installDir) const
{
    const QString path = LanguageFilePath(installDir);
    QByteArray data;
    // The file holds only a name: anything larger is not a language file.
    if (!ReadSmallFile(path, kMaxLanguageFileBytes, &data))
        qDebug() << "file open failed!";
    // The name ends at the first NUL, so padding after it does not become part of the ini file's
    // name.
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    const QString content = QString::fromUtf8(data);
    qDebug() << "lang path:" << path << content;
    // A name from the file wins over the system locale and is returned unchecked; LoadLanguage
    // tests whether a translation exists for it.
    if (!content.isEmpty())
        return content;

    const QLocale locale = m_localeSet ? m_systemLocale : QLocale::system();
    // This is Qt's English name of the language, such as "Chinese", not a code such as "zh";
    // LocaleLanguage in the list has to be spelled the same way.
    const QString localeLanguage = QLocale::languageToString(locale.language());
    // Entries that name locales go in before those that take any, so a general entry listed first
    // cannot hide a specific one. The pointers stay valid because the list does not change during
    // the search.
    std::vector<const LanguageInfo *> candidates;
    for (const LanguageInfo &entry : m_languageList) {
        if (QString::fromUtf8(entry.LocaleLanguage) == localeLanguage && !entry.LocaleName.isEmpty())
            candidates.push_back(&entry);
    }
    for (const LanguageInfo &entry : m_languageList) {
        if (QString::fromUtf8(entry.LocaleLanguage) == localeLanguage && entry.LocaleName.isEmpty())
            candidates.push_back(&entry);
    }
    for (const LanguageInfo *entry : candidates) {
        if (MatchLocaleName(*entry, locale))
            return QString::fromUtf8(entry->Name);
    }
    return QString();
}

void CLanguageManager::LoadLanguage(const QString &installDir)
{
    QString name = ChooseLanguage(installDir);
    QString path = resourcePath(name);
    // Falling back replaces the name as well as the path, so that m_language, and with it IsArabic
    // and the plural rules, agrees with the texts loaded.
    if (name.isEmpty() || !QFile::exists(path)) {
        qDebug() << "lang is not support";
        name = QStringLiteral("English");
        path = resourcePath(name);
    }
    m_language = name;
    QSettings ini(path, QSettings::IniFormat);
    // The codec has to be set before the first read; Qt 5 otherwise takes the bytes of an ini file
    // as Latin-1.
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("language"));
    m_translations.clear();
    // Chinese and Japanese texts come with their line breaks marked, as the program's do.
    for (const QString &key : ini.childKeys())
        m_translations.insert(key, ZVLineBreak::Apply(ini.value(key).toString()));
    // Groups nest, so without this the next one would be "language/plural".
    ini.endGroup();
    ini.beginGroup(QStringLiteral("plural"));
    m_plurals.clear();
    for (const QString &key : ini.childKeys())
        m_plurals.insert(key, ZVLineBreak::Apply(ini.value(key).toString()));
}

QString CLanguageManager::PluralCategory(const QString &language, int count)
{
    // The sign is dropped, so -1 takes the same form as 1.
    const int n = count < 0 ? -count : count;
    const int n100 = n % 100;
    const int n10 = n % 10;
    if (language == QLatin1String("Arabic")) {
        if (n == 0)
            return QStringLiteral("zero");
        if (n == 1)
            return QStringLiteral("one");
        if (n == 2)
            return QStringLiteral("two");
        // The last two digits decide from here on: 103 is "few", 111 is "many", and 100 or 102 is
        // "other".
        if (n100 >= 3 && n100 <= 10)
            return QStringLiteral("few");
        if (n100 >= 11)
            return QStringLiteral("many");
        return QStringLiteral("other");
    }
    if (language == QLatin1String("Polish")) {
        if (n == 1)
            return QStringLiteral("one");
        // 22 and 104 are "few", but 12 to 14 and 112 to 114 are "many" despite their last digit.
        if (n10 >= 2 && n10 <= 4 && (n100 < 12 || n100 > 14))
            return QStringLiteral("few");
        return QStringLiteral("many");
    }
    if (language == QLatin1String("French") || language == QLatin1String("Portuguese"))
        return n <= 1 ? QStringLiteral("one") : QStringLiteral("other");
    // No plural forms in these scripts' languages.
    static const QStringList countless = { "Chinese", "ChineseTW", "Japanese", "Korean", "Thai",
                                           "Indonesian", "Malaysian" };
    if (countless.contains(language))
        return QStringLiteral("other");
    return n == 1 ? QStringLiteral("one") : QStringLiteral("other");
}

QString CLanguageManager::TranslateCount(const QString &key, int count) const
{
    // The lookup uses the key with its X still in place, for example "<key>|few" for 3 in Polish;
    // the number goes in only afterwards.
    QString text = m_plurals.value(key + QLatin1Char('|') + PluralCategory(m_language, count), Translate(key));
    return text.replace(QChar('X'), QString::number(count));
}

QString TranslateWith(const QString &key, const QString &value)
{
    QString text = CLanguageManager::GetInstance()->Translate(key);
    // The value goes in after translation and in a single pass, so it is not translated and a
    // capital X inside it stays.
    return text.replace(QChar('X'), value);
}
