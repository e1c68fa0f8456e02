#pragma once
// State shared by the layer's own files: the overrides a test may set.
#include "RvSystem.h"

namespace RvSystem {
namespace Internal {
QString ProgramFolderOverride();
const IOsVersionProvider *OsVersionProviderOverride();
const IOsVersionProvider &LinuxOsVersionProvider();
bool InodesUnstableOverride();
bool ProcessListFailsOverride();
void ResetSafeRemovalControls();
void ResetJournalControls();
}
}
