// The engine in a shared library of its own beside the test program, as Harpwell is beside
// Restovane: it keeps its own copy of the log front end.
#include "HarpwellController.h"
#include "HarpwellTrace.h"
#include "SystemControl.h"

#define HARPWELLMODULE_EXPORT extern "C" __attribute__((visibility("default")))

HARPWELLMODULE_EXPORT void HarpwellModuleStartCheck(const char *programFolder)
{
    RvSystemControl::SetProgramFolder(QString::fromUtf8(programFolder));
    Harpwell::InitTrace();
    static CHarpwellController *controller = new CHarpwellController();
    controller->StartCheckiTUnes();
}
