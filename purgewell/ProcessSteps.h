#pragma once
// The uninstaller's steps that touch processes and files. None keeps state between calls.
#include <QString>
#include <QStringList>

// The private temporary folder the uninstaller runs its copy from:
// <temp>/_uninstall_temp_00-<user id>/<AppName>. The first level is made 0700 and must be a
// real folder owned by the user; otherwise the empty text (nothing is run from there).
QString UninstallTempRoot();
QString UninstallTempFolder();
// Creates the private root (0700) when missing; false when it is not a private folder of ours.
bool EnsurePrivateTempRoot();
// Creates the private root (0700) and the folder below it; false when the root is not ours.
bool MakeUninstallTempFolder(const QString &folder);

// True at the first process of the user whose executable name equals exeName exactly; false
// also when the process list cannot be read.
bool IsProcessRunning(const QString &exeName);

// Starts exe with an argument list (never through a shell). With wait, waits for it to end
// (at most the wait limit, then it is killed) and gives its exit status; a crash or a kill
// counts as status -1. False when it could not be started.
bool StartProcess(const QString &exe, const QStringList &args, bool show, bool wait,
                  int *exitStatus = nullptr);
// Longest wait for a started program; tests shorten it. 0 puts the default back.
void SetProcessWaitLimitMs(int ms);

// Copies a folder tree; links are not followed (left out). False stops at the first failure.
bool CopyFolder(const QString &from, const QString &to);
// Copies what the uninstaller needs to run from `to`: the installation's uninstaller and the
// configuration files the copy reads.
void CopyRunTime(const QString &from, const QString &to);

// Runs the installation's own uninstaller hidden and waits for it. True only when it ran and
// reported success (exit status 0).
bool RunInnoUninstaller(bool saveUserData);
QString InnoUninstallerPath();

// Removes the temporary copy once the uninstaller is done with it: leaves programFolder's
// parent as current folder, then removes tempFolder through the one safe removal. A running
// program may remove its own file here, so no script is left to do it after the process ends.
// Refused (false, nothing touched) unless tempFolder is the private temporary folder.
bool WriteCleanupBatch(const QString &programFolder, const QString &tempFolder);

// The file's "FileVersion" text; empty when it has none.
QString GetFileVersion(const QString &path);

// Whether the name can be looked up; false for an empty name. The lookup is bounded by the
// lookup limit and keeps the calling thread's events (not user input) running meanwhile.
bool IsHostResolvable(const QString &host);
// Tries the two configured well-known host names, the first first, up to two times each;
// true at the first lookup that succeeds.
bool IsNetworkAvailable();
// Longest wait for one lookup; tests shorten it. 0 puts the default back.
void SetHostLookupLimitMs(int ms);
