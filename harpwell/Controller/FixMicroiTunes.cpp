/*
 * Detects and removes the Microsoft Store edition of iTunes through functions looked up in a
 * helper library at run time. The version check made at construction gates both operations: unless
 * the major version is 10, they return without loading the library. Each call loads the library,
 * resolves one function and unloads it again, so nothing of it is kept between calls.
 */
#include "FixMicroiTunes.h"
#include "HarpwellTrace.h"
#include "Strelmond.h"
#include "platform/system/RvSystem.h"
#include <QByteArray>
#include <QLibrary>

CFixMicroiTunes *CFixMicroiTunes::GetInstance()
{
    static CFixMicroiTunes instance;
    return &instance;
}

CFixMicroiTunes::CFixMicroiTunes()
{
    CheckIfWin10();
}

QString CFixMicroiTunes::LibraryPath()
{
    return RvSystem::ProgramFolder() + QStringLiteral("/libStrelmond.so");
}

void CFixMicroiTunes::CheckIfWin10()
{
    quint32 major = 0, minor = 0;
    // Set first, so an unreadable version counts as not 10 and turns both operations off.
    m_bWin10 = false;
    if (!RvSystem::OsVersionProvider().NtVersionNumbers(major, minor))
        return;
    m_bWin10 = major == 10;
    HARPWELL_TRACE("%s", QStringLiteral("Current System is :%1.%2").arg(major).arg(minor).toUtf8().constData());
}

bool CFixMicroiTunes::CheckInstallMicrosoftStoreItunes()
{
    if (!m_bWin10)
        return false;
    QLibrary library(LibraryPath());
    if (!library.load())
        return false;
    bool installed = false;
    if (auto check = reinterpret_cast<CheckInstallMicrosoftStoreItunesFn>(library.resolve("CheckInstallMicrosoftStoreItunes"))) {
        // Only the return value is used; the buffer just has to outlive the call.
        QByteArray buffer(2048, '\0');
        installed = check(buffer.data(), 0);
    }
    library.unload();
    return installed;
}

int CFixMicroiTunes::UninstallMicrosoftStoreItunes()
{
    if (!m_bWin10)
        return 0;
    QLibrary library(LibraryPath());
    if (!library.load())
        return 0;
    int result = 0;
    if (auto uninstall = reinterpret_cast<UninstallMicrosoftStoreItunesFn>(library.resolve("UninstallMicrosoftStoreItunes")))
        result = uninstall();
    // The resolved pointer is invalid after this, so the call has to come first. A result of 0
    // also stands for a library or function that was not found.
    library.unload();
    return result;
}
