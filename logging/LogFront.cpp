/*
 * Front end of the module's log: formats printf-style calls, narrow or wide, and hands the
 * finished line to a log4cpp category named after the module. WriteLogA and WriteLogW meet in
 * WriteLogLine(), which sets up a default log file if none exists yet. Settings are kept in
 * atomics, while one mutex guards the set-up. Level and file size are read when the appender is
 * attached, so they must be set before the first init or log call to have an effect.
 */
#include "logging/LogFront.h"

#include "logging/LogFileAppender.h"
#include "logging/LogLineScrambler.h"
#include "logging/LogRoutines.h"

#include <log4cpp/Category.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>

namespace {

const char kFatalText[] = "***Fatal Error Check,Please Fix it!***";
const wchar_t kFatalTextW[] = L"***Fatal Error Check,Please Fix it!***";

// Plain settings, meant to be set before logging starts; atomics keep stray late calls benign.
std::atomic<int> g_threshold {log4cpp::Priority::DEBUG};
std::atomic<int> g_maxFileSize {10485760};
std::atomic<bool> g_location {false};
std::atomic<bool> g_debugOutput {false};
std::atomic<bool> g_initialised {false};

std::mutex &InitLock()
{
    // A local static is built on first use, so logging from another file's static initialisers
    // finds a working lock.
    static std::mutex lock;
    return lock;
}

std::string ModuleName()
{
    return GetSelfModuleNameA(false);
}

// Each module logs through its own category so two modules never share a file.
log4cpp::Category &ModuleCategory()
{
    return log4cpp::Category::getInstance(ModuleName());
}

bool HasModuleAppender()
{
    // The appender is created under the module's name, so finding that name means the log is
    // already set up.
    return ModuleCategory().getAppender(ModuleName()) != nullptr;
}

void AttachLogAppender(log4cpp::Appender *appender)
{
    auto *layout = new log4cpp::PatternLayout();
    layout->setConversionPattern("%d %m%n ");
    appender->setLayout(layout);
    log4cpp::Category &category = ModuleCategory();
    // Without this, lines would also travel up to the appenders of the root category.
    category.setAdditivity(false);
    // Passing a pointer gives the category ownership of the appender; the appender owns its layout
    // in the same way.
    category.addAppender(appender);
    category.setPriority(g_threshold);
    // Set last, so a thread that sees the flag and skips the lock finds the category fully
    // configured.
    g_initialised = true;
}

// Callers hold the init lock.
void InitLogLockedW(const wchar_t *fileName, const wchar_t *folder)
{
    const std::string name = ModuleName();
    if (HasModuleAppender())
        return;
    const std::wstring dir = (folder && *folder) ? std::wstring(folder)
                                                 : FormatStringW(L"%ls/Log", GetExeDirW().c_str());
    MakeDirW(dir);
    const std::wstring file = (fileName && *fileName)
        ? std::wstring(fileName)
        : FormatStringW(L"%ls.log", StrAToW(name).c_str());
    const std::wstring path = FormatStringW(L"%ls/%ls", dir.c_str(), file.c_str());
    AttachLogAppender(new LogRollingFileAppender(name, path, size_t(g_maxFileSize.load()), 1,
                                                 true, 00644));
}

const char *FileNamePart(const char *path)
{
    if (!path)
        return "";
    const char *name = path;
    // Both separators count, whatever the platform: "src/a\b.cpp" gives "b.cpp". A path that ends
    // in a separator gives an empty name.
    for (const char *p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return name;
}

const wchar_t *FileNamePartW(const wchar_t *path)
{
    if (!path)
        return L"";
    const wchar_t *name = path;
    for (const wchar_t *p = path; *p; ++p) {
        if (*p == L'/' || *p == L'\\')
            name = p + 1;
    }
    return name;
}

void WriteLogLine(int level, const std::string &line)
{
    if (g_debugOutput)
        DebugPrintA("[log] %s\n", line.c_str());
    if (!g_initialised) {
        std::lock_guard<std::mutex> guard(InitLock());
        // Asked again under the lock, because another thread may have finished the set-up in the
        // meantime.
        if (!HasModuleAppender())
            InitLogLockedW(nullptr, nullptr);
    }
    // An empty line has by now reached the debug output and may have caused the log file to be set
    // up, but it is not logged.
    if (line.empty())
        return;
    log4cpp::Category &category = ModuleCategory();
    // The line is passed as a std::string, so percent signs in it are not taken as format codes
    // again. A level outside 0 to 3 is not logged.
    switch (level) {
    case 0: category.debug(line); break;
    case 1: category.info(line); break;
    case 2: category.warn(line); break;
    case 3: category.error(line); break;
    default: break;
    }
}

void FormatLogLineA(bool force, const char *function, const char *path, int line, int level,
                    const char *text)
{
    // With the location on, a line reads "[b.cpp:12][f] text". The fatal text forces it, so the
    // call that failed can be found whatever the setting.
    if (force || g_location) {
        WriteLogLine(level, FormatStringA("[%s:%d][%s] %s", FileNamePart(path), line,
                                          function ? function : "", text));
    } else {
        WriteLogLine(level, text);
    }
}

void FormatLogLineW(bool force, const wchar_t *function, const wchar_t *path, int line, int level,
                    const wchar_t *text)
{
    std::wstring full = (force || g_location)
        ? FormatStringW(L"[%ls:%d][%ls] %ls", FileNamePartW(path), line,
                        function ? function : L"", text)
        : std::wstring(text);
    // Joined while still wide and converted once at the end, since WriteLogLine() takes narrow
    // text.
    WriteLogLine(level, StrWToA(full));
}

// Thrown when formatting yields no message, so that case takes the same path as other exceptions.
struct FormatFailed {};

} // namespace

void InitLogW(const wchar_t *fileName, const wchar_t *folder)
{
    std::lock_guard<std::mutex> guard(InitLock());
    InitLogLockedW(fileName, folder);
}

void InitLogA(const char *fileName, const char *folder)
{
    std::lock_guard<std::mutex> guard(InitLock());
    const std::string name = ModuleName();
    // The first set-up wins: a later call with another file or folder changes nothing.
    if (HasModuleAppender())
        return;
    const std::string dir = (folder && *folder) ? std::string(folder)
                                                : FormatStringA("%s/Log", GetExeDirA().c_str());
    MakeDirA(dir);
    const std::string file = (fileName && *fileName) ? std::string(fileName)
                                                     : FormatStringA("%s.log", name.c_str());
    const std::string path = FormatStringA("%s/%s", dir.c_str(), file.c_str());
    // The narrow name lets this appender be reopened; one made through InitLogW() has a wide name
    // and keeps its file.
    AttachLogAppender(new LogRollingFileAppender(name, path, size_t(g_maxFileSize.load()), 1,
                                                 true, 00644));
}

void WriteLogA(const char *function, const char *sourcePath, int line, int level,
               const char *format, ...)
{
    if (!format || !*format)
        return;
    try {
        va_list args;
        va_start(args, format);
        // The formatter's result is an array owned from here on, so it is freed on the exception
        // path as well.
        std::unique_ptr<char[]> message(VFormatA(format, args));
        va_end(args);
        if (!message)
            throw FormatFailed();
        FormatLogLineA(false, function, sourcePath, line, level, message.get());
    } catch (...) {
        // A second guard around the fallback: logging must not throw into the caller, so if even
        // the fixed text fails, the line is given up.
        try {
            FormatLogLineA(true, function, sourcePath, line, level, kFatalText);
        } catch (...) {
        }
    }
}

void WriteLogW(const wchar_t *function, const wchar_t *sourcePath, int line, int level,
               const wchar_t *format, ...)
{
    if (!format || !*format)
        return;
    try {
        va_list args;
        va_start(args, format);
        std::unique_ptr<wchar_t[]> message(VFormatW(format, args));
        va_end(args);
        if (!message)
            throw FormatFailed();
        FormatLogLineW(false, function, sourcePath, line, level, message.get());
    } catch (...) {
        try {
            FormatLogLineW(true, function, sourcePath, line, level, kFatalTextW);
        } catch (...) {
        }
    }
}

void SetLogLevel(int level)
{
    static const int priorities[] = {log4cpp::Priority::DEBUG, log4cpp::Priority::INFO,
                                     log4cpp::Priority::WARN, log4cpp::Priority::ERROR};
    // Values outside 0 to 3 are ignored. Level 2, for example, keeps warnings and errors and drops
    // debug and info lines.
    if (level >= 0 && level <= 3)
        g_threshold = priorities[level];
}

void SetLogMaxFileSize(int bytes)
{
    // Zero would roll the file after each line and a negative number would turn into a huge
    // size_t, so both are ignored.
    if (bytes > 0)
        g_maxFileSize = bytes;
}

void SetLogLocation(bool on)
{
    g_location = on;
}

void SetLogDebugOutput(bool on)
{
    g_debugOutput = on;
}

void SetLogScramble(int on)
{
    GetLogLineScrambler().SetEnabled(on);
}

LogLineScrambler &GetLogLineScrambler()
{
    // One shared object, so SetLogScramble(), the file appenders and DecryptLogFile() work on the
    // same settings.
    static LogLineScrambler scrambler;
    return scrambler;
}

bool DecryptLogFile(const wchar_t *path)
{
    // A null or empty path is reported as a failure without asking the scrambler.
    if (!path || !*path)
        return false;
    return GetLogLineScrambler().DecryptFile(path);
}

void UninitLog()
{
}
