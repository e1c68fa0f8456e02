// A shared library that logs through its own copy of the front end.
#include "logging/LogFront.h"
#include "logging/LogRoutines.h"

#include <string>

#define LOGMODULE_EXPORT extern "C" __attribute__((visibility("default")))

LOGMODULE_EXPORT void LogModuleWrite(const char *folder, const char *text)
{
    InitLogW(nullptr, StrAToW(folder).c_str());
    WriteLogA(__FUNCTION__, __FILE__, __LINE__, 1, "%s", text);
}

LOGMODULE_EXPORT const char *LogModuleName()
{
    static const std::string name = GetSelfModuleNameA(false);
    return name.c_str();
}

LOGMODULE_EXPORT const char *LogModuleExeDir()
{
    static const std::string dir = GetExeDirA();
    return dir.c_str();
}
