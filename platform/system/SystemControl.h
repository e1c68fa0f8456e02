#pragma once
// Test controls of the system layer. Production code never includes this header.
#include "RvSystem.h"

namespace RvSystemControl {
// Makes ProgramFolder() answer `folder` and ProgramFilePath() the executable's name inside it;
// an empty text goes back to the real folder.
void SetProgramFolder(const QString &folder);
// Puts a provider in place of the Linux one (not owned); null goes back to the Linux one.
void SetOsVersionProvider(const RvSystem::IOsVersionProvider *provider);
// Makes every file system count as one without stable inode numbers (as exFAT and FAT are).
void SetInodesUnstable(bool unstable);
// All of the above back to their defaults.
void Reset();
}
