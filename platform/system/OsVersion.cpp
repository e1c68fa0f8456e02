/*
 * Works out a Windows name from version values recorded in the registry under the system root, or
 * from a provider put in place of that source. WindowsName asks the provider in use for the kernel
 * numbers, which settle just two versions, and otherwise passes the extended record to
 * nameFromVersionEx. The Linux provider reads the registry anew on each call and keeps no state,
 * so one shared instance is enough. Its processor values come from the real machine, not from the
 * registry.
 */
#include "RvSystem.h"
#include "SystemState.h"
#include <QRegularExpression>
#include <QSysInfo>

namespace {
const char kMachine[] = "HKEY_LOCAL_MACHINE";
const char kCurrentVersionKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const char kProductOptionsKey[] = "SYSTEM\\CurrentControlSet\\Control\\ProductOptions";

// Registry numbers are written the way people copy them: "10", "0x0000000a" or "dword:0000000a".
bool readRegistryNumber(const char *key, const char *name, quint32 &out)
{
    QString text;
    if (!RvSystem::ReadRegistryValue(kMachine, key, name, &text))
        return false;
    text = text.trimmed();
    bool ok = false;
    quint32 v = 0;
    // The prefix picks the base and is cut off before parsing: "dword:0000000a" and "0x0a" both
    // give 10, while a bare "0a" fails as a decimal number.
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive))
        v = text.mid(6).toUInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = text.mid(2).toUInt(&ok, 16);
    else
        v = text.toUInt(&ok, 10);
    // Written on success only, so a caller may preset a default and ignore the result, as
    // VersionEx does for the build number.
    if (ok)
        out = v;
    return ok;
}

quint16 processorArchitecture()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == QLatin1String("x86_64"))
        return RvSystem::ProcessorArchitectureAmd64;
    if (arch == QLatin1String("i386"))
        return RvSystem::ProcessorArchitectureIntel;
    if (arch == QLatin1String("arm64"))
        return RvSystem::ProcessorArchitectureArm64;
    if (arch == QLatin1String("arm"))
        return RvSystem::ProcessorArchitectureArm;
    if (arch == QLatin1String("ia64"))
        return RvSystem::ProcessorArchitectureIa64;
    return RvSystem::ProcessorArchitectureUnknown;
}

// A Linux machine is no Windows version at all. It answers with the Windows version recorded in
// the system root's machine registry, when there is one, and "unknown" otherwise.
class LinuxOsVersionProvider : public RvSystem::IOsVersionProvider
{
public:
    bool NtVersionNumbers(quint32 &majorVersion, quint32 &minorVersion) const override
    {
        // Read into locals so that a registry with a major number but no minor one leaves the
        // caller's values unchanged.
        quint32 major = 0, minor = 0;
        if (!readRegistryNumber(kCurrentVersionKey, "CurrentMajorVersionNumber", major)
            || !readRegistryNumber(kCurrentVersionKey, "CurrentMinorVersionNumber", minor))
            return false;
        majorVersion = major;
        minorVersion = minor;
        return true;
    }

    bool VersionEx(RvSystem::OsVersionInfo &info) const override
    {
        QString text;
        if (!RvSystem::ReadRegistryValue(kMachine, kCurrentVersionKey, "CurrentVersion", &text))
            return false;
        // Exactly two numbers, with blanks allowed around them: "6.1" gives 6 and 1, while "6" and
        // "6.1.7601" make the whole query fail.
        static const QRegularExpression dotted(QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\s*$"));
        const QRegularExpressionMatch m = dotted.match(text);
        if (!m.hasMatch())
            return false;
        RvSystem::OsVersionInfo v;
        v.majorVersion = m.captured(1).toUInt();
        v.minorVersion = m.captured(2).toUInt();
        // A missing build number is no failure; the field keeps its 0.
        readRegistryNumber(kCurrentVersionKey, "CurrentBuildNumber", v.buildNumber);
        v.platformId = RvSystem::VerPlatformWin32NT;
        QString productType;
        // With no ProductType, or a text other than these two, the record keeps its default, a
        // workstation, and nameFromVersionEx then picks the desktop names.
        if (RvSystem::ReadRegistryValue(kMachine, kProductOptionsKey, "ProductType", &productType)) {
            if (productType.compare(QLatin1String("LanmanNT"), Qt::CaseInsensitive) == 0)
                v.productType = RvSystem::VerNtDomainController;
            else if (productType.compare(QLatin1String("ServerNT"), Qt::CaseInsensitive) == 0)
                v.productType = RvSystem::VerNtServer;
        }
        v.processorArchitecture = processorArchitecture();
        QString productName;
        if (RvSystem::ReadRegistryValue(kMachine, kCurrentVersionKey, "ProductName", &productName)) {
            // Matched as a whole word: "Windows Server 2008 R2 Standard" counts, a longer word
            // that merely contains R2 does not.
            static const QRegularExpression r2(QStringLiteral("\\bR2\\b"));
            v.serverR2 = r2.match(productName).hasMatch() ? 1 : 0;
        }
        info = v;
        return true;
    }

    bool IsWow64() const override
    {
        const QString arch = QSysInfo::currentCpuArchitecture();
        // Most 64-bit names carry "64" (x86_64, arm64, ia64); sparcv9 is a 64-bit one that does
        // not, hence its own test.
        return arch.contains(QLatin1String("64")) || arch == QLatin1String("sparcv9");
    }
};
}

const RvSystem::IOsVersionProvider &RvSystem::Internal::LinuxOsVersionProvider()
{
    // The leading :: is needed: inside this function the plain name means the function itself, not
    // the class.
    static const ::LinuxOsVersionProvider provider;
    return provider;
}

const RvSystem::IOsVersionProvider &RvSystem::OsVersionProvider()
{
    // The replacement is handed on by reference and not owned here, so it must outlive every use
    // of the result.
    const IOsVersionProvider *replaced = Internal::OsVersionProviderOverride();
    return replaced ? *replaced : Internal::LinuxOsVersionProvider();
}

namespace {
QString nameFromVersionEx(const RvSystem::OsVersionInfo &vi, const QString &unknownName)
{
    const bool workstation = vi.productType == RvSystem::VerNtWorkstation;
    switch (vi.majorVersion) {
    case 4:
        if (vi.minorVersion == 0) {
            if (vi.platformId == RvSystem::VerPlatformWin32NT)
                return QStringLiteral("Windows NT 4.0");
            if (vi.platformId == RvSystem::VerPlatformWin32Windows)
                return QStringLiteral("Windows 95");
            return QString();
        }
        if (vi.minorVersion == 10)
            return QStringLiteral("Windows 98");
        if (vi.minorVersion == 90)
            return QStringLiteral("Windows Me");
        return QString();
    case 5:
        if (vi.minorVersion == 0)
            return QStringLiteral("Windows 2000");
        if (vi.minorVersion == 1)
            return QStringLiteral("Windows XP");
        // Version 5.2 is shared by the 64-bit Windows XP and the 2003 servers. Only a workstation
        // on Amd64 is named XP; any other 5.2 record gets a server name, with serverR2 choosing
        // between the two.
        if (vi.minorVersion == 2) {
            if (workstation && vi.processorArchitecture == RvSystem::ProcessorArchitectureAmd64)
                return QStringLiteral("Windows XP");
            return vi.serverR2 == 0 ? QStringLiteral("Windows Server 2003")
                                    : QStringLiteral("Windows Server 2003 R2");
        }
        return QString();
    case 6:
        if (vi.minorVersion == 0)
            return workstation ? QStringLiteral("Windows Vista") : QStringLiteral("Windows Server 2008");
        if (vi.minorVersion == 1)
            return workstation ? QStringLiteral("Windows 7") : QStringLiteral("Windows Server 2008 R2");
        if (vi.minorVersion == 2)
            return workstation ? QStringLiteral("Windows 8") : QStringLiteral("Windows Server 2012");
        return QString();
    default:
        return unknownName;
    }
}
}

QString RvSystem::WindowsName(const QString &unknownName)
{
    const IOsVersionProvider &provider = OsVersionProvider();
    // The kernel's numbers first: the compatibility layer hides 8.1 and later from the record.
    quint32 major = 0, minor = 0;
    // Other pairs fall through to the record. Kernel numbers 10 and 0 give "Windows 10" even when
    // CurrentVersion says "6.3"; without them, that same "6.3" ends as an empty text, because the
    // table has no minor version 3 under 6.
    if (provider.NtVersionNumbers(major, minor)) {
        if (major == 6 && minor == 3)
            return QStringLiteral("Windows 8.1");
        if (major == 10 && minor == 0)
            return QStringLiteral("Windows 10");
    }
    OsVersionInfo info;
    if (!provider.VersionEx(info))
        return unknownName;
    return nameFromVersionEx(info, unknownName);
}
