/*
 * Reads facts about Windows, the program folder and the device, compares versions, starts
 * companion programs and holds a few process-wide values. Where a source can't be read, the
 * lookups return a default or an empty text, or leave their outputs alone. Files in the program
 * folder are addressed through programFile. CheckUpdate starts the updater only if CompareVersion
 * ranks the program's own version below the offered one, while StartUpdater starts it without
 * comparing. The shared values live in plain globals and aren't saved here.
 */
#include "CommonTools.h"
#include "config/AppConfig.h"
#include "ProcessConsole.h"
#include "SystemInfo.h"
#include "RvSystem.h"
#include "ZVApplicationInfo.h"
#include "platform/programs/ProgramChannels.h"
#include <QDebug>
#include <QDomDocument>
#include <RvXml.h>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
QString g_strSharedText;
bool g_bSharedFlag1 = false;
bool g_bSharedFlag2 = false;
int g_nSharedNumber = 0;

const char kUpdaterName[] = "/Tamsford.exe";
const char kFeedbackName[] = "/Feedback.exe";

// Nothing is put between folder and name, so each name has to bring its own leading slash.
QString programFile(const char *name)
{
    return RvSystem::ProgramFolder() + QLatin1String(name);
}

QString nodeText(const QDomNode &node)
{
    // In the Qt DOM an element has no value of its own, as its text sits in child nodes; a text
    // node carries its text in nodeValue.
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

}

void CommonTools::KillProcessByName(const QString &strExeName)
{
    if (strExeName.isEmpty())
        return;
    // The privilege is requested before the search because Windows refuses access to many
    // processes of other accounts without it.
    CONSOLE::CJurisdictionConsole jurisdiction;
    jurisdiction.EnableDebugPrivilege();
    CONSOLE::CProcessConsole console;
    const std::wstring name = strExeName.toStdWString();
    console.TerminateByExeName(name.c_str());
}

QString CommonTools::GetSystemName()
{
    return RvSystem::WindowsName(QStringLiteral("WinOS UnKnown"));
}

// Returns 1, 0 or -1 for A newer than, equal to or older than B. Parts are compared as numbers
// from the left and the first difference decides: "1.10" against "1.9" gives 1, since 10 > 9.
int CommonTools::CompareVersion(const QString &strVersionA, const QString &strVersionB)
{
    const QStringList partsA = strVersionA.split('.');
    const QStringList partsB = strVersionB.split('.');
    const int common = qMin(partsA.size(), partsB.size());
    for (int i = 0; i < common; ++i) {
        // A part that is no number counts as 0.
        const int a = partsA.at(i).toInt(nullptr, 10);
        const int b = partsB.at(i).toInt(nullptr, 10);
        if (a > b)
            return 1;
        if (a < b)
            return -1;
    }
    // The common parts are all equal here, so the longer version ranks higher even if its extra
    // parts are zero: "1.2.0" against "1.2" gives 1.
    if (partsA.size() > partsB.size())
        return 1;
    if (partsA.size() < partsB.size())
        return -1;
    return 0;
}

bool CommonTools::IsTestUpgraded()
{
    return QFile::exists(programFile("/testUpgraded.txt"));
}

bool CommonTools::IsTestMalay()
{
    return QFile::exists(programFile("/testMalay.txt"));
}

std::string CommonTools::GetDeviceTypeName(const QString &strProductType)
{
    QString strResult = QStringLiteral("iPhone");
    QString strPath = programFile("/deviceType_config.xml");
    // The second name is tried only if the first file doesn't exist; a first file that fails to
    // parse leads straight to the default.
    if (!QFile::exists(strPath))
        strPath = programFile("/deviceTypeConfig.xml");

    QDomDocument doc;
    if (!RvSystem::ParseXmlFile(strPath, &doc))
        return strResult.toStdString();

    for (QDomElement devices = doc.documentElement().firstChildElement(QStringLiteral("devices"));
         !devices.isNull(); devices = devices.nextSiblingElement(QStringLiteral("devices"))) {
        if (!devices.hasChildNodes())
            continue;
        for (QDomElement entry = devices.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("devieType"))
                continue;
            const QDomNodeList children = entry.childNodes();
            // Nodes of every kind count, so an entry that also holds a comment is passed over. The
            // first node is the name to return, the second the product types it covers.
            if (children.count() != 2)
                continue;
            // The substring match lets one entry cover several types: "iPhone10,1 iPhone10,4"
            // matches "iPhone10,4". An empty product type matches any entry with two nodes.
            if (nodeText(children.at(1)).contains(strProductType, Qt::CaseSensitive)) {
                strResult = nodeText(children.at(0));
                // Ends the inner loop only, so a match in a later group replaces this one.
                break;
            }
        }
    }
    return strResult.toStdString();
}

// The outputs are written only after two names were found; every early return leaves the caller's
// values as they were.
void CommonTools::ReadRenovexSetting(QString &strFirstName, QString &strSecondName)
{
    QFile file(programFile("/RenovexSetting"));
    if (!file.exists()) {
        qDebug() << "Can't find the file!";
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Can't open the file!";
        return;
    }
    QString strKeptLine;
    int nIndex = 0;
    while (!file.atEnd()) {
        // Read with its line feed: the names are taken from the line exactly as it stands.
        const QString strLine = QString::fromUtf8(file.readLine());
        qDebug().noquote() << strLine;
        // Index 3 is the fourth line. A shorter file leaves the kept line empty, which splits into
        // a single part and ends at the size check.
        if (nIndex == 3)
            strKeptLine = strLine;
        ++nIndex;
    }
    // The first five characters are dropped unchecked and the rest is cut at each space: "12345ab
    // cd\n" gives "ab" and "cd\n".
    const QStringList parts = strKeptLine.mid(5).split(' ');
    if (parts.size() < 2) {
        qDebug() << "the split result count is less than 2 , text is not connect";
        return;
    }
    strFirstName = parts.at(0);
    strSecondName = parts.at(1);
}

QString CommonTools::GetOSProductName()
{
    QString strProductName = QStringLiteral("Computer OS: UnKnown");
    QString strValue;
    if (RvSystem::ReadRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE"),
                                    QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                                    QStringLiteral("ProductName"), &strValue))
        strProductName = strValue;
    // WOW64 runs 32-bit programs on 64-bit Windows, so a true answer means a 64-bit system.
    const QString strBits = RvSystem::OsVersionProvider().IsWow64() ? QStringLiteral("64") : QStringLiteral("32");
    return strProductName.trimmed() + QLatin1Char(' ') + strBits;
}

QString CommonTools::GetFileProductVersion(const QString &strFilePath)
{
    quint16 parts[4] = {0, 0, 0, 0};
    if (!RvSystem::FileProductVersion(strFilePath, parts))
        return QString();
    return QString::asprintf("%d.%d.%d.%d", int(parts[0]), int(parts[1]), int(parts[2]), int(parts[3]));
}

void CommonTools::CheckUpdate(const QString &strOfferedVersion)
{
    CSystemInfo info;
    const QString strOwnVersion = info.GetFileVersion(RvSystem::ProgramFilePath());
    // Compared as versions: as text "1.10.0" would sort before "1.9.0".
    if (strOwnVersion != strOfferedVersion && CompareVersion(strOwnVersion, strOfferedVersion) < 0)
        QProcess::startDetached(programFile(kUpdaterName), QStringList());
}

void CommonTools::StartUpdater()
{
    QProcess::startDetached(programFile(kUpdaterName), QStringList() << QStringLiteral("--silent=false"));
}

void CommonTools::StartFeedback()
{
    // The arguments carry no names, so their order is the contract with the started program.
    const QStringList arguments = QStringList()
        << CAppConfig::Value(ConfigKey::ProductMailAddress)
        << RvSystem::ProgramFilePath()
        << ZVApplicationInfo::GetUserEmailInfo()
        << CAppConfig::Value(ConfigKey::MailAddress)
        << QStringLiteral("1");

    // The password goes through the child's own environment, which only this user can read,
    // never on its command line, which every local user can.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString strPassword = CAppConfig::Value(ConfigKey::MailPassword);
    if (!strPassword.isEmpty())
        environment.insert(QLatin1String(ProgramChannels::kFeedbackPasswordVariable), strPassword);

    // No parent: the program keeps running whatever happens to the caller; the object goes
    // once the program has ended.
    QProcess *pProcess = new QProcess();
    // This replaces the child's whole environment, so the set has to begin as a copy of the system
    // one; otherwise entries such as PATH would be lost.
    pProcess->setProcessEnvironment(environment);
    QObject::connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     pProcess, &QObject::deleteLater);
    // A program that never started emits no finished signal, so the object is freed here instead.
    // Both connections are made before start so that an immediate failure isn't missed.
    QObject::connect(pProcess, &QProcess::errorOccurred, pProcess, [pProcess](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            pProcess->deleteLater();
    });
    pProcess->start(programFile(kFeedbackName), arguments, QIODevice::ReadWrite);
}

// The label must hold its full text on each call. Run again on text already shortened, the method
// would take that for the full text and lose the original from the tooltip.
void CommonTools::ElideLabelText(QLabel *pLabel, int nWidth)
{
    if (!pLabel)
        return;
    const QString strFullText = pLabel->text();
    const QString strElided = QFontMetrics(pLabel->font()).elidedText(strFullText, Qt::ElideRight, nWidth);
    pLabel->setText(strElided);
    pLabel->setToolTip(strElided != strFullText ? strFullText : QString());
}

QString CommonTools::GetSharedText() { return g_strSharedText; }
void CommonTools::SetSharedText(const QString &strText) { g_strSharedText = strText; }
bool CommonTools::GetSharedFlag1() { return g_bSharedFlag1; }
void CommonTools::SetSharedFlag1(bool bValue) { g_bSharedFlag1 = bValue; }
bool CommonTools::GetSharedFlag2() { return g_bSharedFlag2; }
void CommonTools::SetSharedFlag2(bool bValue) { g_bSharedFlag2 = bValue; }
int CommonTools::GetSharedNumber() { return g_nSharedNumber; }
void CommonTools::SetSharedNumber(int nValue) { g_nSharedNumber = nValue; }
