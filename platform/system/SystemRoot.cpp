/*
 * Answers Windows-style questions about drives and the registry from plain folders and ini files
 * below one root folder. A drive path such as "C:\Foo" becomes a path in the folder "C" below that
 * root, with names matched regardless of case, and a registry hive is one ini file in its
 * "registry" folder. The drive checks go through the path mapping, and the registry queries share
 * one file scan. The root and the files are looked up again on each call, so a changed setting or
 * file shows at the next one.
 */
#include "RvSystem.h"
#include "config/AppConfig.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {
const char kRootVariable[] = "RV_SYSTEM_ROOT";

// Finds `name` inside `folder`: as written first, then without regard to case.
QString resolveComponent(const QString &folder, const QString &name)
{
    const QString exact = folder + "/" + name;
    if (QFileInfo::exists(exact))
        return exact;
    QDir dir(folder);
    // Sorted by name, so the pick is repeatable when several entries differ from `name` only in
    // case.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + "/" + entry;
    // With no match the path is returned as written, so a caller still gets a usable path for
    // something that does not exist yet.
    return exact;
}

// Brings key paths to one form for comparing: "/SOFTWARE//Foo\" becomes "SOFTWARE\Foo". Case is
// kept, so the comparison itself must ignore it.
QString normalizedKeyPath(const QString &keyPath)
{
    QString path = keyPath;
    path.replace('/', '\\');
    const QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    return parts.join('\\');
}

// Short and long hive names lead to the same file. An unknown name passes through in upper case,
// so the caller has to check it before using it in a path.
QString hiveFileName(const QString &hive)
{
    const QString h = hive.trimmed().toUpper();
    if (h == "HKLM")
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    if (h == "HKCR")
        return QStringLiteral("HKEY_CLASSES_ROOT");
    if (h == "HKU")
        return QStringLiteral("HKEY_USERS");
    if (h == "HKCC")
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    if (h == "HKCU")
        return QStringLiteral("HKEY_CURRENT_USER");
    return h;
}

// Reads one hive file. With a value name, stops at that value of that key; without, only
// tells whether the key has a group.
bool scanHive(const QString &hive, const QString &keyPath, const QString *valueName, QString *value)
{
    const QString name = hiveFileName(hive);
    // The name becomes part of a file path, so a separator or ".." in it would lead out of the
    // registry folder.
    if (name.isEmpty() || name.contains('/') || name.contains(".."))
        return false;
    QFile file(RvSystem::SystemRoot() + "/registry/" + name + ".ini");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString wantedKey = normalizedKeyPath(keyPath);
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inKey = false;
    bool keyFound = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // Each header decides anew whether the following values count. A key split over
            // several groups is searched in all of them, and the first matching value wins.
            inKey = normalizedKeyPath(line.mid(1, line.size() - 2))
                        .compare(wantedKey, Qt::CaseInsensitive) == 0;
            keyFound = keyFound || inKey;
            if (inKey && !valueName)
                return true;
            continue;
        }
        if (!inKey || !valueName)
            continue;
        // Only the first '=' separates, so "Path=a=b" holds the value "a=b".
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(*valueName, Qt::CaseInsensitive) != 0)
            continue;
        QString v = line.mid(eq + 1).trimmed();
        // One outer pair of quotes is dropped after trimming, so quoted text keeps its outer
        // spaces. The size test keeps a single quote character from counting as a pair.
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        if (value)
            *value = v;
        return true;
    }
    return valueName ? false : keyFound;
}
}

// The environment variable wins over the configuration, which wins over the default. A relative
// configured path such as "data\root" lies below the program folder.
QString RvSystem::SystemRoot()
{
    const QString fromEnv = qEnvironmentVariable(kRootVariable);
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    const QString configured = CAppConfig::Value(ConfigKey::SystemRoot).trimmed();
    if (!configured.isEmpty()) {
        QString path = configured;
        path.replace('\\', '/');
        return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : ProgramFolder() + "/" + path);
    }
    return ProgramFolder() + "/sysroot";
}

// Returns an empty text for anything but an absolute drive path: "C:foo" fails, "c:\Foo" gives the
// folder "C" and then "Foo". The drive letter is put in upper case because its folder is not
// searched for regardless of case.
QString RvSystem::MapDrivePath(const QString &windowsPath)
{
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(?:[\\\\/]|$)"));
    const QRegularExpressionMatch m = drive.match(windowsPath);
    if (!m.hasMatch())
        return QString();
    QString rest = windowsPath.mid(2);
    rest.replace('\\', '/');
    const QStringList parts = rest.split('/', Qt::SkipEmptyParts);
    QString path = SystemRoot() + "/" + m.captured(1).toUpper();
    for (const QString &part : parts) {
        // Refused rather than resolved, so the parts cannot climb above the drive's folder.
        if (part == "..")
            return QString();
        if (part == ".")
            continue;
        path = resolveComponent(path, part);
    }
    return path;
}

bool RvSystem::DriveFileExists(const QString &windowsPath)
{
    const QString path = MapDrivePath(windowsPath);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool RvSystem::DriveDirExists(const QString &windowsPath)
{
    const QString path = MapDrivePath(windowsPath);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The result is a Windows path and needs MapDrivePath before it can be used on disk. A registry
// value of "D:\Win\" gives "D:\Win\system32".
QString RvSystem::SystemDirectory()
{
    QString windowsFolder;
    if (!ReadRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE"),
                           QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                           QStringLiteral("SystemRoot"), &windowsFolder)
        || windowsFolder.isEmpty())
        windowsFolder = QStringLiteral("C:\\Windows");
    while (windowsFolder.endsWith('\\') || windowsFolder.endsWith('/'))
        windowsFolder.chop(1);
    return windowsFolder + QStringLiteral("\\system32");
}

// A key's unnamed value stands under "@" in the file. When nothing is found, `*value` stays as it
// was.
bool RvSystem::ReadRegistryValue(const QString &hive, const QString &keyPath, const QString &valueName,
                                 QString *value)
{
    const QString name = valueName.isEmpty() ? QStringLiteral("@") : valueName;
    return scanHive(hive, keyPath, &name, value);
}

bool RvSystem::RegistryKeyExists(const QString &hive, const QString &keyPath)
{
    return scanHive(hive, keyPath, nullptr, nullptr);
}
