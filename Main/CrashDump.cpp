#include "CrashDump.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "ThreadSignalStack.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <atomic>
#include <cstring>
#include <cwctype>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kFatalSignals[] = { SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL };
const char kDumpFileName[] = "crashcore.dmp";
const int kMaxFrames = 64;
// The action resets to the default once the handler runs, so the signal raised again ends the
// process; the handler runs on the thread's alternate stack.
const int kHandlerFlags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;

std::atomic<bool> g_installed { false };
// Set by the handler: from then on nothing puts it back, so the raised signal ends the process.
std::atomic<bool> g_crashing { false };

// Fixed storage: the handler may not allocate.
char g_markerPath[4096];
alignas(16) char g_alternateStack[64 * 1024];

QString ProgramFolder()
{
    // Also asked before the application object exists.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

void StoreMarkerPath(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= int(sizeof(g_markerPath))) {
        g_markerPath[0] = '\0';
        return;
    }
    std::memcpy(g_markerPath, bytes.constData(), size_t(bytes.size()) + 1);
}

void WriteText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void WriteNumber(int fd, int value)
{
    char digits[16];
    int i = int(sizeof(digits)) - 1;
    digits[i] = '\0';
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[--i] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && i > 1);
    if (value < 0)
        digits[--i] = '-';
    WriteText(fd, digits + i);
}

void PutHandlerIn(int signalNumber)
{
    struct sigaction action {};
    action.sa_sigaction = CrashExceptionFilter;
    action.sa_flags = kHandlerFlags;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

bool IsOurHandler(const struct sigaction &action)
{
    return (action.sa_flags & kHandlerFlags) == kHandlerFlags
        && action.sa_sigaction == CrashExceptionFilter;
}

} // namespace

void WriteCrashDump(int signalNumber, const char *fileName)
{
    const int fd = ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteText(fd, "Restovane crashed: signal ");
        WriteNumber(fd, signalNumber);
        WriteText(fd, "\nBacktrace:\n");
        void *frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The crash is noted whether or not the dump could be written.
    CrashDumpCallback();
}

bool CrashDumpCallback()
{
    // Sending analytics needs the network and the heap: the next start sends it instead.
    if (!g_markerPath[0])
        return false;
    const int fd = ::open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void CrashExceptionFilter(int signalNumber, siginfo_t *info, void *context)
{
    Q_UNUSED(info);
    Q_UNUSED(context);
    g_crashing.store(true);
    WriteCrashDump(signalNumber, kDumpFileName);
    // The action is back to the default (SA_RESETHAND): the raised signal ends the process once
    // this handler returns and the signal is unblocked.
    raise(signalNumber);
}

int LockCrashFilter()
{
    // A signal action cannot be locked, and refusing every later sigaction in the process would
    // also break the libraries that set a handler for a moment to probe the processor (SIGILL):
    // so a handler that something replaced is put back instead, at the points main calls this.
    if (!g_installed.load() || g_crashing.load())
        return 0;
    int putBack = 0;
    for (const int signalNumber : kFatalSignals) {
        struct sigaction current {};
        if (sigaction(signalNumber, nullptr, &current) != 0 || IsOurHandler(current))
            continue;
        PutHandlerIn(signalNumber);
        ++putBack;
    }
    return putBack;
}

void InstallCrashFilter()
{
    if (!g_markerPath[0])
        StoreMarkerPath(ProgramFolder() + "/Log/crash.pending");
    // The first backtrace() loads its unwinder, which allocates: not inside the handler.
    void *warmUp[1];
    backtrace(warmUp, 1);

    // A stack overflow leaves no stack for the handler itself: this thread gets a fixed one,
    // every thread started from now on its own.
    stack_t alternate {};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof(g_alternateStack);
    sigaltstack(&alternate, nullptr);
    EnableThreadSignalStacks();

    for (const int signalNumber : kFatalSignals)
        PutHandlerIn(signalNumber);
    g_installed.store(true);
    LockCrashFilter();
}

QString CrashMarkerPath()
{
    if (!g_markerPath[0])
        StoreMarkerPath(ProgramFolder() + "/Log/crash.pending");
    return QFile::decodeName(g_markerPath);
}

void SetCrashMarkerPath(const QString &path)
{
    StoreMarkerPath(path);
}

bool SendPendingCrashEvent()
{
    QFile marker(CrashMarkerPath());
    if (!marker.exists())
        return false;
    CommonTools::PrintLogInfo(QStringLiteral("The last run ended with a crash; reporting it"));
    marker.remove();
    CGASupportManager::GetInstance()->SendEvent(4, 0, QString());
    return true;
}

bool IsNtdllModule(const wchar_t *fullPath)
{
    if (!fullPath)
        return false;
    std::wstring name(fullPath);
    const size_t folderEnd = name.find_last_of(L"/\\");
    if (folderEnd != std::wstring::npos)
        name.erase(0, folderEnd + 1);
    else if (name.size() >= 2 && name[1] == L':')
        name.erase(0, 2);
    const size_t extension = name.rfind(L'.');
    if (extension != std::wstring::npos)
        name.resize(extension);
    if (name.size() != 5)
        return false;
    const wchar_t expected[] = L"ntdll";
    for (size_t i = 0; i < name.size(); ++i)
        if (std::towlower(wint_t(name[i])) != wint_t(expected[i]))
            return false;
    return true;
}

std::wstring GetSystemUiLanguageName()
{
    // The messages locale decides the interface language, as the C library does.
    QString name;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        name = QString::fromLocal8Bit(qgetenv(variable));
        if (!name.isEmpty())
            break;
    }
    const QLocale locale = name.isEmpty() ? QLocale::system()
                                          : QLocale(name.section('.', 0, 0).section('@', 0, 0));
    // Only Taiwan's Chinese has its own name; the other languages count whatever the region.
    if (locale.language() == QLocale::Chinese)
        return locale.country() == QLocale::Taiwan ? L"ChineseTW" : L"English";
    switch (locale.language()) {
    case QLocale::German: return L"German";
    case QLocale::English: return L"English";
    case QLocale::French: return L"French";
    case QLocale::Italian: return L"Italian";
    case QLocale::Japanese: return L"Japanese";
    default: break;
    }
    return L"English";
}
