#pragma once
#include <QtGlobal>

namespace CONSOLE {

// Gives the own process the right to stop other processes.
class CJurisdictionConsole
{
public:
    CJurisdictionConsole() = default;
    virtual ~CJurisdictionConsole();
    virtual bool EnableDebugPrivilege();
};

// Finds processes of the current user by executable name and stops them.
class CProcessConsole
{
public:
    CProcessConsole() = default;
    virtual ~CProcessConsole();
    // False when the process does not run, is not ours or could not be stopped.
    virtual bool TerminateById(quint32 processId);
    // Stops every process whose executable name equals exeName exactly (case-sensitive).
    virtual void TerminateByExeName(const wchar_t *exeName);
};

} // namespace CONSOLE
