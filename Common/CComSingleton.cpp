/*
 * Keeps the program's current language with its URL table and translators, and holds helpers for
 * versions, folders, drives and the firmware list. InitLanguage sets up the language state: it
 * settles a name from the language file or the system locale, lets GetUrlFolder pick the table and
 * possibly change that name, then loads the translators for the result. FindUrlEntry reads the
 * table chosen there, so it finds nothing before InitLanguage has succeeded. For firmware,
 * ParseFirmwareConf looks for devices matching a product code and passes each one's nodes to
 * ParseFirmwareList, which fills the caller's DeviceInfo.
 */
#include "Common/CComSingleton.h"

#include "config/AppConfig.h"
#include "Common/StringCipher.h"
#include "RvSystem.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "logging/LogFront.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <RvXml.h>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QStorageInfo>
#include <QTranslator>

namespace {
const char kLogSource[] = "Common\\CComSingleton";

QString appFolder()
{
    return RvSystem::ProgramFolder();
}

QString languageIniPath()
{
    return appFolder() + QStringLiteral("/Language/main/language.ini");
}

QString languageFilePath()
{
    return appFolder() + QStringLiteral("/Language/language");
}

// A missing file or group gives an empty map. QMap sorts by key, so the listed languages and the
// last fallback in GetUrlFolder follow alphabetical order, not the order in the file.
QMap<QString, QString> readLanguageIniGroup(const QString &group)
{
    QMap<QString, QString> result;
    QSettings ini(languageIniPath(), QSettings::IniFormat);
    // The codec has to be set before the first read; Qt otherwise does not take INI text as UTF-8.
    ini.setIniCodec("UTF8");
    ini.beginGroup(group);
    const QStringList keys = ini.childKeys();
    for (const QString &key : keys)
        result.insert(key, ini.value(key).toString());
    ini.endGroup();
    return result;
}

// A missing file and an empty one both give an empty text, which InitLanguage takes as "no
// language chosen yet". The text is not trimmed, so "English" followed by a line break does not
// match the listed name.
QString readLanguageFile()
{
    QFile file(languageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool writeLanguageFile(const QString &language)
{
    QFile file(languageFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = language.toUtf8();
    // A partly written name counts as failure, just like a file that cannot be opened.
    return file.write(bytes) == bytes.size();
}

// The translator's file: the language's own, else the English one, else none.
QString translatorFile(const QString &preferred, const QString &fallback)
{
    if (QFileInfo::exists(preferred))
        return preferred;
    if (QFileInfo::exists(fallback))
        return fallback;
    return QString();
}

QTranslator *installTranslator(const QString &path, QObject *parent)
{
    // Chinese and Japanese texts come with their line breaks marked.
    QTranslator *translator = new ZVLineBreakTranslator(parent);
    // installTranslator is reached only when load succeeded. On either failure the object is
    // deleted and null returned, so a non-null result is a translator that is in use.
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
}

CComSingleton::CComSingleton(QObject *parent)
    : QObject(parent)
    , m_bOption1(true)
    , m_bOption2(true)
    , m_bOption3(false)
    , m_bOption4(true)
    , m_pMainTranslator(nullptr)
    , m_pHarpwellTranslator(nullptr)
{
}

CComSingleton::~CComSingleton()
{
    // The translators are children of this object, but they are taken out of the application here,
    // before QObject deletes its children.
    RemoveTranslators();
}

CComSingleton *CComSingleton::GetInstance()
{
    static CComSingleton instance;
    return &instance;
}

// ---------------------------------------------------------------- languages and URL table

QStringList CComSingleton::GetListedLanguages()
{
    return readLanguageIniGroup(QStringLiteral("Language")).keys();
}

QString CComSingleton::ChooseLanguageForLocale(const QLocale &locale)
{
    // Chinese is missing from the switch because the language alone does not tell simplified from
    // traditional; the locale name decides that below.
    switch (locale.language()) {
    case QLocale::Dutch:      return QStringLiteral("Dutch");
    case QLocale::English:    return QStringLiteral("English");
    case QLocale::French:     return QStringLiteral("French");
    case QLocale::German:     return QStringLiteral("German");
    case QLocale::Italian:    return QStringLiteral("Italian");
    case QLocale::Japanese:   return QStringLiteral("Japanese");
    case QLocale::Portuguese: return QStringLiteral("Portuguese");
    case QLocale::Spanish:    return QStringLiteral("Spanish");
    default:
        break;
    }
    const QString name = locale.name();
    // "zh_CN" gives Chinese, while "zh_TW" and "zh_HK" give ChineseTW. A locale not covered here,
    // such as "ko_KR", ends up as English.
    if (name.contains(QLatin1String("zh")))
        return name.contains(QLatin1String("zh_CN")) ? QStringLiteral("Chinese") : QStringLiteral("ChineseTW");
    return QStringLiteral("English");
}

void CComSingleton::InitLanguage()
{
    InitLanguage(QLocale::system());
}

void CComSingleton::InitLanguage(const QLocale &systemLocale)
{
    // Cleared first, so that an early return below leaves no language or table from a previous
    // call.
    m_strCurrentLanguage.clear();
    m_strUrlTablePath.clear();

    const QStringList listed = GetListedLanguages();
    QString language = readLanguageFile();

    // The name ends up in file names: one that language.ini does not offer is not used, and the
    // file is left as it is.
    const bool refused = !language.isEmpty() && !listed.contains(language);
    if (refused) {
        qDebug() << "The language file names a language that is not offered; it is ignored.";
        language.clear();
    }

    // Reached on a first start or after a refused name. With a German system and a list that has
    // English but no German, English is used and written to the file.
    if (language.isEmpty()) {
        const QString chosen = ChooseLanguageForLocale(systemLocale);
        const QString english = QStringLiteral("English");
        if (listed.contains(chosen))
            language = chosen;
        else if (listed.contains(english))
            language = english;
        // A refused name stays in the file, so the choice is made again at each start. If the
        // choice cannot be written, the method ends here with no current language and without
        // touching the translators.
        if (!refused && !writeLanguageFile(listed.contains(chosen) ? chosen : english))
            return;
    }

    m_strCurrentLanguage = language;
    // GetUrlFolder takes the member by reference and may change it to the language whose table it
    // found. The translators have to be loaded after this call to match that language; the
    // language file is not rewritten.
    m_strUrlTablePath = GetUrlFolder(m_strCurrentLanguage);
    LoadTranslators(m_strCurrentLanguage);
}

QString CComSingleton::GetLanguage() const
{
    return m_strCurrentLanguage;
}

QString CComSingleton::GetUrlTablePath() const
{
    return m_strUrlTablePath;
}

QString CComSingleton::GetDefaultUrlFolder()
{
    // The tables lie beside language.ini; names are case-sensitive here.
    return appFolder() + QDir::separator() + QStringLiteral("Language/main");
}

// Tries the given language, then English, then each remaining table in key order, and returns the
// path of the first file that exists. The language parameter is both input and output: it changes
// when a fallback is taken.
QString CComSingleton::GetUrlFolder(QString &language)
{
    QMap<QString, QString> tables = readLanguageIniGroup(QStringLiteral("AppDefaultURL"));
    // The INI values may use Windows separators: "urls\en.xml" becomes "urls/en.xml".
    for (auto it = tables.begin(); it != tables.end(); ++it)
        it.value().replace(QLatin1Char('\\'), QLatin1Char('/'));

    // Gives an empty path both for a name without an entry and for an entry whose file is missing,
    // so the steps below need a single test.
    const auto existing = [&tables](const QString &name) {
        if (!tables.contains(name))
            return QString();
        const QString path = JoinPath(GetDefaultUrlFolder(), tables.value(name));
        return QFileInfo::exists(path) ? path : QString();
    };

    if (!language.isEmpty()) {
        const QString path = existing(language);
        if (!path.isEmpty())
            return path;
    }
    const QString english = QStringLiteral("English");
    QString path = existing(english);
    if (!path.isEmpty()) {
        language = english;
        return path;
    }
    for (auto it = tables.constBegin(); it != tables.constEnd(); ++it) {
        path = existing(it.key());
        if (!path.isEmpty()) {
            language = it.key();
            return path;
        }
    }
    // No table at all: the caller's language stays, rather than whichever name sorted last.
    return QString();
}

void CComSingleton::RemoveTranslators()
{
    // Each call replaces what the previous one installed; stacked translators would keep
    // answering for texts the new language lacks.
    for (QTranslator **translator : {&m_pMainTranslator, &m_pHarpwellTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            // The pointer is set to null right after the delete, so a further call, such as the
            // one from the destructor, finds nothing left to remove.
            delete *translator;
            *translator = nullptr;
        }
    }
}

void CComSingleton::LoadTranslators(QString language)
{
    const QString english = QStringLiteral("English");
    // The name becomes part of a file name: only offered languages are used.
    if (language.isEmpty() || !GetListedLanguages().contains(language))
        language = english;

    // Done after the name is settled but before any file is looked for: if no file turns up, the
    // texts stay untranslated instead of remaining in the old language.
    RemoveTranslators();

    const QString folder = appFolder() + QStringLiteral("/Language/");
    const QString mainFile = translatorFile(folder + language + QStringLiteral(".qm"),
                                            folder + english + QStringLiteral(".qm"));
    // Without a main file the second translator is not tried either. If the main file exists but
    // fails to load, its pointer becomes null and the method goes on to the second one.
    if (mainFile.isEmpty())
        return;
    m_pMainTranslator = installTranslator(mainFile, this);

    const QString harpwellFile = translatorFile(
        folder + QStringLiteral("HarpwellQM/") + QStringLiteral("Harpwell_") + language + QStringLiteral(".qm"),
        folder + QStringLiteral("Harpwell_English.qm"));
    if (harpwellFile.isEmpty())
        return;
    m_pHarpwellTranslator = installTranslator(harpwellFile, this);
}

// Both outputs are left untouched when there is no table or no match, so callers should set
// defaults first. Either pointer may be null if that part is not wanted. The table is parsed anew
// on each call.
void CComSingleton::FindUrlEntry(const QString &key, int *flag, QString *value)
{
    if (m_strUrlTablePath.isEmpty() || !QFileInfo::exists(m_strUrlTablePath))
        return;
    QDomDocument doc;
    if (!RvSystem::ParseXmlFile(m_strUrlTablePath, &doc))
        return;

    // Within one menu the first match wins; a later menu overrides an earlier one.
    const QDomElement root = doc.documentElement();
    for (QDomElement menu = root.firstChildElement(); !menu.isNull(); menu = menu.nextSiblingElement()) {
        if (menu.tagName() != QLatin1String("menu"))
            continue;
        for (QDomElement entry = menu.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("childMenu"))
                continue;
            const QDomNodeList parts = entry.childNodes();
            // An entry needs exactly three child nodes: text, number and value. The key only has
            // to occur somewhere in the first, so "Buy" also matches "BuyNow".
            if (parts.count() != 3 || !parts.at(0).toElement().text().contains(key))
                continue;
            // A text that is no number gives 0, which cannot be told from a stored 0.
            if (flag)
                *flag = parts.at(1).toElement().text().toInt(nullptr, 10);
            if (value)
                *value = parts.at(2).toElement().text();
            // Leaves this menu only. If the first and third menus both match, the result is the
            // one from the third.
            break;
        }
    }
}

bool CComSingleton::IsUrl(const QString &text)
{
    // The search for ".com" starts at index 1, so something has to stand before it: "a.com" is
    // found at 1 and counts, while ".com" alone does not. "http:" by itself is not enough.
    return text.contains(QLatin1String("https:")) || text.contains(QLatin1String("www."))
           || text.indexOf(QLatin1String(".com"), 1) >= 1;
}

QString CComSingleton::DecipherUrl(QString stored)
{
    bool ok = false;
    // When the configured key cannot be parsed, ok is false and the cipher is built by its default
    // constructor instead.
    const quint64 key = ParseCipherKey(CAppConfig::Value(QLatin1String(ConfigKey::UrlCipherKey)), &ok);
    CStringCipher *cipher = ok ? new CStringCipher(key) : new CStringCipher();
    const QString text = cipher->DecipherText(stored);
    delete cipher;
    return text;
}

// ---------------------------------------------------------------- versions

int CComSingleton::CompareVersion(const QString &a, const QString &b)
{
    // Returns 1 when a is newer, -1 when it is older, 0 when they are equal, and -2 when a
    // compared part is no number. Callers have to test for -2 before going by the sign.
    if (a == b)
        return 0;
    const QStringList partsA = a.split(QLatin1Char('.'));
    const QStringList partsB = b.split(QLatin1Char('.'));
    const int common = qMin(partsA.size(), partsB.size());
    for (int i = 0; i < common; ++i) {
        bool okA = false;
        bool okB = false;
        // Parts compare as numbers, so "3.10" is above "3.9". The first difference decides: "1.x"
        // against "2.y" gives -1 without looking at the letters.
        const qlonglong numberA = partsA.at(i).toLongLong(&okA, 10);
        const qlonglong numberB = partsB.at(i).toLongLong(&okB, 10);
        if (!okA || !okB)
            return -2;
        if (numberA > numberB)
            return 1;
        if (numberA < numberB)
            return -1;
    }
    // Parts beyond the shorter version are not looked at, so "1.2" and "1.2.3" count as equal.
    return 0;
}

// ---------------------------------------------------------------- files and drives

bool CComSingleton::RemoveFolder(const QString &path)
{
    // No link followed, no parent removed, home, "/" and mount points refused. Hidden entries
    // are not the program's and stay, and then so does the folder.
    const auto keepHidden = [](const QFileInfo &entry) { return entry.fileName().startsWith(QLatin1Char('.')); };
    // Success needs both a removal reported as done and a path that no longer exists. The path is
    // cleaned first, which also drops a closing slash.
    return RvSystem::RemoveTree(path, RvSystem::RemoveScope::Folder, keepHidden)
        && !QFileInfo(QDir::cleanPath(path)).exists();
}

// "D" is turned into "D:/" and mapped, while "/media/x" is used unchanged. A result of 0 stands
// for a full volume as well as for a failed query; only the log tells them apart.
quint64 CComSingleton::GetFreeDiskSpace(QString driveLetter)
{
    // A volume's root path is taken as it is; a Windows drive letter maps into the system root.
    const QString root = driveLetter.startsWith(QLatin1Char('/'))
                             ? driveLetter
                             : RvSystem::MapDrivePath(driveLetter + QStringLiteral(":/"));
    quint64 bytes = 0;
    if (RvSystem::TotalFreeBytes(root, &bytes))
        return bytes;
    qDebug() << "ERROR: Call to GetDiskFreeSpaceEx() failed.";
    return 0;
}

bool CComSingleton::IsNetworkFileSystem(const QByteArray &fileSystemType)
{
    return RvSystem::IsNetworkFileSystem(fileSystemType);
}

QString CComSingleton::ChooseDownloadRoot(const QList<DownloadDrive> &drives)
{
    return RvSystem::ChooseDownloadRoot(drives);
}

QList<CComSingleton::DownloadDrive> CComSingleton::MountedDrives() const
{
    return RvSystem::MountedDrives();
}

QString CComSingleton::GetFirmwareDownloadPath()
{
    // Once found, the path is kept for the life of the object, and neither the drives nor the
    // folder are looked at again.
    if (!m_strFirmwareDownloadPath.isEmpty())
        return m_strFirmwareDownloadPath;

    const QString root = ChooseDownloadRoot(MountedDrives());
    // Nothing is cached in this case, so the next call looks at the drives again.
    if (root.isEmpty())
        return QString();
    // The text is appended without a separator, so the chosen root has to end with a slash.
    m_strFirmwareDownloadPath = root + QStringLiteral("Orlemby Selbury/firmwareDownload/");
    m_strFirmwareDownloadPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir(m_strFirmwareDownloadPath).exists())
        QDir().mkpath(m_strFirmwareDownloadPath);
    return m_strFirmwareDownloadPath;
}

// ---------------------------------------------------------------- firmware configuration

void CComSingleton::ParseFirmwareConf(QDomDocument doc, QString &deviceFamily, DeviceInfo &info, QString productCode)
{
    const QString zero = QStringLiteral("0x0000");
    bool codeIsNumber = false;
    // The code is read as hexadecimal, with or without a leading "0x": "12a8" gives 4776.
    const int codeValue = productCode.toInt(&codeIsNumber, 16);

    const QDomElement root = doc.documentElement();
    for (QDomElement devices = root.firstChildElement(); !devices.isNull(); devices = devices.nextSiblingElement()) {
        if (devices.tagName() != QLatin1String("devices") || !devices.hasChildNodes())
            continue;
        // The walk does not stop at a match. If several devices match, each one is parsed into the
        // same info, and a later one overwrites the model name and firmware list of an earlier
        // one.
        for (QDomElement device = devices.firstChildElement(); !device.isNull();
             device = device.nextSiblingElement()) {
            if (device.tagName() != QLatin1String("device"))
                continue;
            for (QDomElement item = device.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
                const QString tag = item.tagName();
                const QString text = item.text();
                bool matched = false;
                if (tag == QLatin1String("productCode")) {
                    // The text "0x0000" is never matched, whatever the product code.
                    if (text != zero) {
                        bool textIsNumber = false;
                        const int textValue = text.toInt(&textIsNumber, 16);
                        // Two texts that are no numbers would both read as 0: that is no match.
                        matched = text == QStringLiteral("0x") + productCode
                                  || (textIsNumber && codeIsNumber && textValue == codeValue);
                    }
                } else if (tag == QLatin1String("producttype")) {
                    // A product type has to equal the code exactly, including upper and lower
                    // case.
                    matched = text == productCode;
                }
                if (!matched)
                    continue;
                WriteLogA("CComSingleton::ParseFirmwareConf", kLogSource, __LINE__, 1,
                          "ParseFirmwareConf=========TagName========%s", tag.toUtf8().constData());
                WriteLogA("CComSingleton::ParseFirmwareConf", kLogSource, __LINE__, 1,
                          "ParseFirmwareConf=========CodeText========%s", text.toUtf8().constData());
                // The code is stored as the caller passed it, not in the spelling found in the
                // document.
                info.strOther = productCode;
                ParseFirmwareList(device.childNodes(), info, deviceFamily);
            }
        }
    }
}

void CComSingleton::ParseFirmwareList(const QDomNodeList &nodes, DeviceInfo &info, QString &deviceFamily)
{
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement node = nodes.at(i).toElement();
        // Comments and bare text among the child nodes turn into null elements and are passed
        // over.
        if (node.isNull())
            continue;
        if (node.tagName() == QLatin1String("name")) {
            info.strDeviceModel = node.text();
            NormalizeDeviceName(info.strDeviceModel, deviceFamily);
        } else if (node.tagName() == QLatin1String("firmware")) {
            // Emptied for each firmware element, so packages from an earlier device or an earlier
            // call do not mix with these.
            info.vecFirmwareInfo.clear();
            qDebug() << "firmwareList.count():" << node.childNodes().count();
            for (QDomElement package = node.firstChildElement(); !package.isNull();
                 package = package.nextSiblingElement()) {
                // A fresh record for each package, so a field missing in one does not carry over
                // from the one before. Tags not named below are ignored.
                FirmwareInfo firmware;
                for (QDomElement field = package.firstChildElement(); !field.isNull();
                     field = field.nextSiblingElement()) {
                    const QString tag = field.tagName();
                    if (tag == QLatin1String("version")) {
                        firmware.strVersion = field.text();
                    } else if (tag == QLatin1String("url")) {
                        firmware.strUrl = field.text();
                    } else if (tag == QLatin1String("size")) {
                        // Packages pass 4 GiB; a size that is no number stays 0.
                        bool ok = false;
                        const qint64 size = field.text().toLongLong(&ok, 10);
                        firmware.llSize = ok && size > 0 ? size : 0;
                    } else if (tag == QLatin1String("sha1sum")) {
                        firmware.strMd5 = field.text();
                    }
                }
                info.vecFirmwareInfo.append(firmware);
            }
        }
    }
}

void CComSingleton::NormalizeDeviceName(QString &name, QString &deviceFamily)
{
    // The family keeps its former value when the name contains none of the three words. It is read
    // from the raw name, before the replacements below.
    if (name.contains(QLatin1String("iPhone")))
        deviceFamily = QStringLiteral("iPhone");
    else if (name.contains(QLatin1String("iPod")))
        deviceFamily = QStringLiteral("iPod");
    else if (name.contains(QLatin1String("iPad")))
        deviceFamily = QStringLiteral("iPad");

    // "iPhone 6+" becomes "iPhone 6 Plus", and "iPhone 5[S]" becomes "iPhone 5S".
    name.replace(QLatin1String("+"), QLatin1String(" Plus"));
    name.replace(QLatin1String("[S]"), QLatin1String("S"));

    // Cuts from the last opening bracket on: "iPad 2(WiFi)" becomes "iPad 2", while "A(B)(C)"
    // keeps its first bracket and becomes "A(B)".
    const int bracket = name.lastIndexOf(QLatin1Char('('));
    if (bracket >= 0)
        name.truncate(bracket);
}

// ---------------------------------------------------------------- channel package

void CComSingleton::CheckChannelPackage()
{
    const QString channelFolder;
    if (QDir(channelFolder).exists())
        return;
    QSettings info(appFolder() + QStringLiteral("/../Info.plist"), QSettings::NativeFormat);
    const QString type = info.value(QStringLiteral("ProductCustomType")).toString();
    // compare() returns 0 for equal texts, here with upper and lower case ignored.
    if (type.compare(QLatin1String("AdvertisingPackage"), Qt::CaseInsensitive) == 0
        || type.compare(QLatin1String("AgentPackage"), Qt::CaseInsensitive) == 0)
        OnChannelPackage(GetDefaultUrlFolder(), channelFolder);
}

void CComSingleton::OnChannelPackage(const QString &urlFolder, const QString &channelFolder)
{
    // Channel builds bring no URL tables of their own here.
    Q_UNUSED(urlFolder)
    Q_UNUSED(channelFolder)
}

// ---------------------------------------------------------------- paths

QString CComSingleton::JoinPath(QString folder, QString name)
{
    // Joins with one separator between the parts: "a/" with "/b", "a" with "/b" and "a" with "b"
    // all give "a/b". Only a single leading separator is dropped from the name, so "a/" with "//b"
    // gives "a//b".
    const QChar separator = QDir::separator();
    if (folder.endsWith(separator)) {
        if (name.startsWith(separator))
            name.remove(0, 1);
        return folder + name;
    }
    if (name.startsWith(separator))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
