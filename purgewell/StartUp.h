#pragma once
// Purgewell's start: single instance, relaunch from a private temporary copy, the refusal
// while the main program runs, the uninstall window or the plain confirmation.
#include <QString>
#include <QStringList>

class QApplication;
class ProcessMutexGuard;

// The version and description the program carries, set by the build ("1.0.1.1", "Uninstaller").
QString PurgewellVersion();
QString PurgewellDescription();
// Gives the application its version; may run before the application object exists.
void ApplyPurgewellVersion();
// Whether the command line asks only for the version ("--version").
bool HasVersionSwitch(int argc, char *argv[]);
// What "--version" prints: "Purgewell 1.0.1.1 (Uninstaller)" and a line end.
QString VersionLine();

bool HasStartupCopySwitch(const QStringList &args);
QString GetDelDirArgument(const QStringList &args);
// The single-instance key: AppId + "_" + a fixed GUID.
QString SingleInstanceKey();
// The process-wide single-instance lock: taken at start, given up after the window or the
// relaunch, and in any case when the start-up returns (the process then ends).
ProcessMutexGuard &SingleInstanceHandle();
// Copies the running program into the temporary folder and starts the copy; false when no
// copy could be started (after one retry).
bool RelaunchFromTemp();
// Everything after the application object exists; returns the exit code.
int RunPurgewell(QApplication &app, const QStringList &args);
// How long the copy waits for the first instance to hand over the single-instance key.
void SetHandOverLimitMs(int ms);
