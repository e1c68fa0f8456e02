/*
 * Opens the module's log exactly once, whichever thread asks first.
 */
#include "HarpwellTrace.h"
#include <mutex>

namespace Harpwell {
void InitTrace()
{
    static std::once_flag once;
    std::call_once(once, [] { InitLogW(L"HarpwellUI.log", nullptr); });
}
}
