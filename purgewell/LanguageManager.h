#pragma once
// Chooses Purgewell's language once at start-up and translates its texts. The keys are the
// English texts, so a missing translation shows English.
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <vector>

struct LanguageInfo
{
    QByteArray Name;
    QByteArray LocaleLanguage;
    QByteArray LocaleName;
};

class CLanguageManager : public QObject
{
    Q_OBJECT
public:
    static CLanguageManager *GetInstance();

    // The file in the install folder where Restovane keeps its language: the same spelling for
    // both programs.
    static QString LanguageFilePath(const QString &installDir);

    QString ChooseLanguage(const QString &installDir) const;
    void LoadLanguage(const QString &installDir);
    QString GetLanguage() const { return m_language; }
    QString Translate(const QString &key) const { return m_translations.value(key, key); }
    // The text for a count: the language file's form for the count's plural category (group
    // "plural", key "<key>|<category>") when it has one, else Translate(key); every capital X
    // then becomes the count.
    QString TranslateCount(const QString &key, int count) const;
    // The plural category of a count in a language, as the language file names its forms:
    // "zero", "one", "two", "few", "many" or "other".
    static QString PluralCategory(const QString &language, int count);
    bool IsArabic() const { return m_language == QLatin1String("Arabic"); }

    // Every language a translation file ships for (tests walk them).
    static QStringList ShippedLanguages();
    // The system locale the choice looks at; tests set another (an invalid one: the real).
    void SetSystemLocale(const QLocale &locale) { m_systemLocale = locale; m_localeSet = true; }

private:
    CLanguageManager() { LoadLanguageList(); }
    void LoadLanguageList();
    bool MatchLocaleName(const LanguageInfo &entry, const QLocale &locale) const;
    QString m_language;
    QMap<QString, QString> m_translations;
    QMap<QString, QString> m_plurals;
    std::vector<LanguageInfo> m_languageList;
    QLocale m_systemLocale;
    bool m_localeSet = false;
};

// Translate(key) with every capital X replaced by value.
QString TranslateWith(const QString &key, const QString &value);
