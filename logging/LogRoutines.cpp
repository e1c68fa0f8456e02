/*
 * Gives narrow and wide callers the same text, path and formatting routines. The templates hold
 * the shared logic, and the A and W functions instantiate them for std::string and std::wstring;
 * directory work is done in UTF-8 only, with the W forms converting first. The printf-style
 * functions all go through VFormatA or VFormatW, which return a new array that the callers here
 * keep in a unique_ptr. Module and program paths come from the dynamic linker and /proc/self/exe.
 */
#include "logging/LogRoutines.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

const char g_szPathSepA[] = "/";
const wchar_t g_szPathSepW[] = L"/";

namespace {

// A wide line longer than this is taken as a formatting failure; vswprintf cannot tell
// "buffer too small" from most errors, so the buffer grows only this far.
constexpr size_t kMaxWideFormat = size_t(1) << 22;

// Lets one template body use literals for both character types. Each char is widened by a cast, so
// only ASCII text is suitable.
template <class S> S Lit(const char *ascii)
{
    S s;
    for (; *ascii; ++ascii)
        s.push_back(static_cast<typename S::value_type>(*ascii));
    return s;
}

template <class S> void ReplaceAllT(S &text, const S &pattern, const S &replacement)
{
    // An empty pattern would match forever.
    if (pattern == replacement || pattern.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern ends
    // too: "a" to "aa" turns "aba" into "aabaa".
    for (size_t pos = text.find(pattern); pos != S::npos;
         pos = text.find(pattern, pos + replacement.size())) {
        text.replace(pos, pattern.size(), replacement);
    }
}

template <class S> void NormalizePathT(S &path)
{
    // Backslashes are turned first, so that a pair of them becomes "//" and is then reduced to a
    // single "/" as well.
    for (auto &c : path) {
        if (c == '\\')
            c = '/';
    }
    ReplaceAllT(path, Lit<S>("//"), Lit<S>("/"));
}

// Every character of delimiters separates on its own, and empty pieces are kept: "a..b" split at
// "." gives "a", "" and "b". The result has at least one piece, even for an empty text.
template <class S> void SplitStringT(const S &text, const S &delimiters, std::vector<S> &out)
{
    out.clear();
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (delimiters.find(text[i]) != S::npos) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.substr(start));
}

// A path without a separator gives an empty name. Without the extension the name ends at its first
// dot, so "/opt/libx.so.1" gives "libx".
template <class S> S GetFileNameFromPathT(S path, bool keepExtension)
{
    NormalizePathT(path);
    const size_t pos = path.rfind('/');
    if (pos == S::npos)
        return S();
    S name = path.substr(pos + 1);
    if (!keepExtension) {
        std::vector<S> parts;
        SplitStringT(name, Lit<S>("."), parts);
        if (parts.size() >= 2)
            name = parts.front();
    }
    return name;
}

// On false, dir is left as it was. A file directly under the root gives true and an empty dir.
template <class S> bool GetDirFromPathT(S path, S &dir)
{
    NormalizePathT(path);
    const size_t pos = path.rfind('/');
    if (pos == S::npos)
        return false;
    dir = path.substr(0, pos);
    return true;
}

template <class S> void TrimTrailingSlashT(S &path)
{
    if (path.empty())
        return;
    NormalizePathT(path);
    // The length check keeps the root "/" from becoming an empty path.
    if (path.size() >= 2 && path.back() == '/')
        path.pop_back();
}

std::string ExePath()
{
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// The file of the module holding this code; the main program's link map has no name.
std::string SelfModulePath()
{
    Dl_info info {};
    link_map *map = nullptr;
    // Looking up an address inside this code finds the module it was linked into, which may be a
    // shared library and not the program.
    if (!::dladdr1(reinterpret_cast<void *>(&GetSelfModuleHandle), &info,
                   reinterpret_cast<void **>(&map), RTLD_DL_LINKMAP))
        return ExePath();
    if (!map || !map->l_name || !map->l_name[0] || !info.dli_fname)
        return ExePath();
    return info.dli_fname;
}

} // namespace

void DebugPrintA(const char *format, ...)
{
    if (!format || !*format)
        return;
    va_list args;
    va_start(args, format);
    std::unique_ptr<char[]> text(VFormatA(format, args));
    va_end(args);
    if (text)
        std::fputs(text.get(), stderr);
}

void DebugPrintW(const wchar_t *format, ...)
{
    if (!format || !*format)
        return;
    va_list args;
    va_start(args, format);
    std::unique_ptr<wchar_t[]> text(VFormatW(format, args));
    va_end(args);
    if (text)
        std::fputs(StrWToA(text.get()).c_str(), stderr);
}

char *VFormatA(const char *format, va_list args)
{
    if (!format)
        return nullptr;
    va_list count;
    va_copy(count, args);
    // The first pass only counts. Each pass consumes a va_list, so both work on copies and the
    // caller's args stay as they were.
    const int n = std::vsnprintf(nullptr, 0, format, count);
    va_end(count);
    if (n < 0)
        return nullptr;
    char *buf = new (std::nothrow) char[size_t(n) + 1];
    if (!buf)
        return nullptr;
    va_list print;
    va_copy(print, args);
    const int written = std::vsnprintf(buf, size_t(n) + 1, format, print);
    va_end(print);
    // A different length means that an argument changed between the two passes, so the text is
    // discarded.
    if (written != n) {
        delete[] buf;
        return nullptr;
    }
    return buf;
}

wchar_t *VFormatW(const wchar_t *format, va_list args)
{
    if (!format)
        return nullptr;
    // No counting call exists for wide text: print into a growing buffer, then copy exactly.
    for (size_t size = 256; size <= kMaxWideFormat; size *= 2) {
        std::unique_ptr<wchar_t[]> buf(new (std::nothrow) wchar_t[size]);
        if (!buf)
            return nullptr;
        va_list print;
        va_copy(print, args);
        // Cleared so that an EILSEQ left by an earlier call is not taken for this one's. The size
        // doubles from 256: a line of 300 characters fails there, fits into 512 and is returned in
        // an array of 301.
        errno = 0;
        const int n = std::vswprintf(buf.get(), size, format, print);
        va_end(print);
        if (n >= 0) {
            wchar_t *exact = new (std::nothrow) wchar_t[size_t(n) + 1];
            if (exact)
                std::wmemcpy(exact, buf.get(), size_t(n) + 1);
            return exact;
        }
        // A character that cannot be converted fails at every size, so a larger buffer is not
        // tried.
        if (errno == EILSEQ)
            return nullptr;
    }
    return nullptr;
}

std::string FormatStringA(const char *format, ...)
{
    if (!format)
        return std::string();
    va_list args;
    va_start(args, format);
    std::unique_ptr<char[]> text(VFormatA(format, args));
    va_end(args);
    return text ? std::string(text.get()) : std::string();
}

std::wstring FormatStringW(const wchar_t *format, ...)
{
    if (!format)
        return std::wstring();
    va_list args;
    va_start(args, format);
    std::unique_ptr<wchar_t[]> text(VFormatW(format, args));
    va_end(args);
    return text ? std::wstring(text.get()) : std::wstring();
}

void *GetSelfModuleHandle()
{
    Dl_info info {};
    if (!::dladdr(reinterpret_cast<void *>(&GetSelfModuleHandle), &info))
        return nullptr;
    return info.dli_fbase;
}

std::string GetSelfModuleNameA(bool keepExtension)
{
    static const std::string cache = GetFileNameFromPathA(SelfModulePath(), keepExtension);
    return cache;
}

std::wstring GetSelfModuleNameW(bool keepExtension)
{
    static const std::wstring cache =
        GetFileNameFromPathW(StrAToW(SelfModulePath()), keepExtension);
    return cache;
}

// Empty when the program's path cannot be read, or when the program lies directly under the root.
std::string GetExeDirA()
{
    std::string dir;
    GetDirFromPathA(ExePath(), dir);
    NormalizePathA(dir);
    return dir;
}

std::wstring GetExeDirW()
{
    std::wstring dir;
    GetDirFromPathW(StrAToW(ExePath()), dir);
    NormalizePathW(dir);
    return dir;
}

std::string GetFileNameFromPathA(const std::string &path, bool keepExtension)
{
    return GetFileNameFromPathT(path, keepExtension);
}

std::wstring GetFileNameFromPathW(const std::wstring &path, bool keepExtension)
{
    return GetFileNameFromPathT(path, keepExtension);
}

bool GetDirFromPathA(const std::string &path, std::string &dir) { return GetDirFromPathT(path, dir); }
bool GetDirFromPathW(const std::wstring &path, std::wstring &dir) { return GetDirFromPathT(path, dir); }
void NormalizePathA(std::string &path) { NormalizePathT(path); }
void NormalizePathW(std::wstring &path) { NormalizePathT(path); }
void TrimTrailingSlashA(std::string &path) { TrimTrailingSlashT(path); }
void TrimTrailingSlashW(std::wstring &path) { TrimTrailingSlashT(path); }

bool PathExistsA(std::string path)
{
    NormalizePathA(path);
    // Tests existence alone; a file passes as well as a directory.
    return ::access(path.c_str(), F_OK) == 0;
}

bool PathExistsW(std::wstring path)
{
    return PathExistsA(StrWToA(path));
}

// For "/a/b" the path becomes "/a/b/", and the search from index 1 skips the root and yields "/a",
// then "/a/b". The result of each mkdir is not looked at: the final check decides, so a level that
// another process creates in the meantime does no harm.
bool MakeDirA(std::string dir)
{
    TrimTrailingSlashA(dir);
    if (dir.empty())
        return false;
    if (PathExistsA(dir))
        return true;
    std::string full = dir + g_szPathSepA;
    NormalizePathA(full);
    // Every level from the top down, the last one included through the appended "/".
    for (size_t pos = full.find('/', 1); pos != std::string::npos; pos = full.find('/', pos + 1)) {
        const std::string level = full.substr(0, pos);
        if (!PathExistsA(level))
            ::mkdir(level.c_str(), 0777);
    }
    return PathExistsA(dir);
}

bool MakeDirW(std::wstring dir)
{
    return MakeDirA(StrWToA(dir));
}

// The length is passed along, so zero characters inside the text survive the conversion. Bytes
// that are not valid UTF-8 become replacement characters.
std::wstring StrAToW(const std::string &text)
{
    if (text.empty())
        return std::wstring();
    return QString::fromUtf8(text.data(), int(text.size())).toStdWString();
}

std::string StrWToA(const std::wstring &text)
{
    if (text.empty())
        return std::string();
    return QString::fromWCharArray(text.data(), int(text.size())).toUtf8().toStdString();
}

void ReplaceAllA(std::string &text, const std::string &pattern, const std::string &replacement)
{
    ReplaceAllT(text, pattern, replacement);
}

void ReplaceAllW(std::wstring &text, const std::wstring &pattern, const std::wstring &replacement)
{
    ReplaceAllT(text, pattern, replacement);
}

void SplitStringA(const std::string &text, const std::string &delimiters, std::vector<std::string> &out)
{
    SplitStringT(text, delimiters, out);
}

void SplitStringW(const std::wstring &text, const std::wstring &delimiters, std::vector<std::wstring> &out)
{
    SplitStringT(text, delimiters, out);
}
