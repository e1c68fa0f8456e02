#include "ProcessConsole.h"
#include "RvSystem.h"
#include <QString>

namespace CONSOLE {

CJurisdictionConsole::~CJurisdictionConsole() = default;

bool CJurisdictionConsole::EnableDebugPrivilege()
{
    // Linux has no privilege to switch on: a process may always signal its own user's
    // processes, and the system layer touches no others.
    return true;
}

CProcessConsole::~CProcessConsole() = default;

bool CProcessConsole::TerminateById(quint32 processId)
{
    return RvSystem::TerminateProcess(qint64(processId));
}

void CProcessConsole::TerminateByExeName(const wchar_t *exeName)
{
    if (!exeName)
        return;
    const QString name = QString::fromWCharArray(exeName);
    const QList<RvSystem::ProcessEntry> processes = RvSystem::ListProcesses();
    for (const RvSystem::ProcessEntry &process : processes) {
        if (process.exeName == name)
            TerminateById(quint32(process.pid));
    }
}

} // namespace CONSOLE
