#pragma once
// The repair core's report states as the dialogs include them: the core's own enumerations with
// their Qt meta-types (one definition, in the core's header).
#include "HarpwellCoreTypes.h"
