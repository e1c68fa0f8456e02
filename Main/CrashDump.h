#pragma once
#include <QString>
#include <csignal>
#include <string>

// Fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) stand in for the unhandled exception:
// the handler writes "crashcore.dmp" in the working folder (signal and backtrace), leaves a
// marker so the "Crash" analytics event goes out at the next start, and lets the default action
// end the process.
void InstallCrashFilter();
// Puts the handler back for each of those signals whose action something in the process
// replaced since InstallCrashFilter; returns how many it put back. Does nothing before
// InstallCrashFilter or once a crash is being handled.
int LockCrashFilter();
// The signal handler: WriteCrashDump(signal, "crashcore.dmp"), then the signal again.
void CrashExceptionFilter(int signalNumber, siginfo_t *info, void *context);
// Async-signal-safe: no allocation, only open/write/close and backtrace_symbols_fd. Runs
// CrashDumpCallback once the file is written (or could not be).
void WriteCrashDump(int signalNumber, const char *fileName);
// Leaves the marker that has the next start send the "Crash" event; async-signal-safe. False
// when no marker could be written.
bool CrashDumpCallback();

// The marker a crash leaves for the next start; the default lies in the program's "Log" folder.
QString CrashMarkerPath();
void SetCrashMarkerPath(const QString &path);
// Sends the "Crash" event for a crash of an earlier run, once. True when one was pending.
bool SendPendingCrashEvent();

bool IsNtdllModule(const wchar_t *fullPath);
// The interface language of the user's locale (LC_ALL, LC_MESSAGES, LANG), as a language name.
std::wstring GetSystemUiLanguageName();
