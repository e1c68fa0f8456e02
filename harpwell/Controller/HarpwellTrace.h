#pragma once
// Harpwell's own trace: every line of the module goes to "Log/HarpwellUI.log", never into the
// host's log.
#include "logging/LogFront.h"

namespace Harpwell {
// Points the module's log at "HarpwellUI.log" once; later calls do nothing.
void InitTrace();
}

#define HARPWELL_TRACE(...) WriteLogA(__FUNCTION__, __FILE__, __LINE__, 1, __VA_ARGS__)
