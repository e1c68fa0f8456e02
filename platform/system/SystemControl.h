#pragma once
// Test controls of the system layer. Production code never includes this header.
#include "RvSystem.h"
#include <functional>

namespace RvSystemControl {
// Makes ProgramFolder() answer `folder` and ProgramFilePath() the executable's name inside it;
// an empty text goes back to the real folder.
void SetProgramFolder(const QString &folder);
// Puts a provider in place of the Linux one (not owned); null goes back to the Linux one.
void SetOsVersionProvider(const RvSystem::IOsVersionProvider *provider);
// Makes every file system count as one without stable inode numbers (as exFAT and FAT are).
void SetInodesUnstable(bool unstable);
// Makes the process list unreadable, as when "/proc" cannot be opened: FindProcesses reports
// the failure.
void SetProcessListFails(bool fails);
// Called by the safe removal with a folder's path after it was seen to be a folder and before it is
// opened, so a test can change what the name is in between; an empty hook removes it.
void SetBeforeFolderOpen(const std::function<void(const QString &path)> &hook);
// Makes the mount id of this folder (the folder itself, by device and inode, whatever name reaches
// it) unreadable to the safe removal; an empty text makes every mount id readable again.
void SetMountIdUnreadable(const QString &folder);
// Makes every file system on the device that `path` lies on read with this identity (statfs's
// f_fsid, the volume's UUID), as another drive given the same device number would; an empty
// path makes every file system read its own again.
void SetFileSystemIdentity(const QString &path, quint64 fsid, const QString &uuid);
// Reads volume UUIDs from the links in `folder` in place of "/dev/disk/by-uuid"; an empty text
// goes back to that folder.
void SetVolumeUuidFolder(const QString &folder);
// All of the above back to their defaults.
void Reset();
}
