#pragma once
// The logging front end: one log file per module ("Log/<module>.log" beside the executable),
// written through the module's own log4cpp category. Levels: 0 debug, 1 info, 2 warning,
// 3 error. Each module that links this library (program or shared library) has its own state.
#include <QString>

class LogLineScrambler;

void InitLogW(const wchar_t *fileName, const wchar_t *folder);
void InitLogA(const char *fileName, const char *folder);

void WriteLogA(const char *function, const char *sourcePath, int line, int level,
               const char *format, ...) __attribute__((format(printf, 5, 6)));
void WriteLogW(const wchar_t *function, const wchar_t *sourcePath, int line, int level,
               const wchar_t *format, ...);

void SetLogLevel(int level);
void SetLogMaxFileSize(int bytes);
void SetLogLocation(bool on);
void SetLogDebugOutput(bool on);
void SetLogScramble(int on);
LogLineScrambler &GetLogLineScrambler();
bool DecryptLogFile(const wchar_t *path);
void UninitLog();

// Writes the text verbatim as one info line (what CommonTools::PrintLogInfo does).
void LogPrintInfoLine(const QString &text);
