#pragma once
// The lock lives in the system layer so that Purgewell can use it too.
#include "platform/system/ProcessMutexGuard.h"
