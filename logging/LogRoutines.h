#pragma once
// Small text, path and formatting routines the log front end and its appenders are built on.
// Narrow texts are UTF-8; wide texts are wchar_t (4 bytes here). The separator is "/".
#include <cstdarg>
#include <string>
#include <vector>

extern const char g_szPathSepA[];     // "/"
extern const wchar_t g_szPathSepW[];  // L"/"

void DebugPrintA(const char *format, ...) __attribute__((format(printf, 1, 2)));
void DebugPrintW(const wchar_t *format, ...);

// New array of exactly the needed size (delete[] by the caller); nullptr when formatting fails.
char *VFormatA(const char *format, va_list args) __attribute__((format(printf, 1, 0)));
wchar_t *VFormatW(const wchar_t *format, va_list args);

std::string FormatStringA(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::wstring FormatStringW(const wchar_t *format, ...);

void *GetSelfModuleHandle();
std::string GetSelfModuleNameA(bool keepExtension);
std::wstring GetSelfModuleNameW(bool keepExtension);
std::string GetExeDirA();
std::wstring GetExeDirW();

std::string GetFileNameFromPathA(const std::string &path, bool keepExtension);
std::wstring GetFileNameFromPathW(const std::wstring &path, bool keepExtension);
bool GetDirFromPathA(const std::string &path, std::string &dir);
bool GetDirFromPathW(const std::wstring &path, std::wstring &dir);
void NormalizePathA(std::string &path);
void NormalizePathW(std::wstring &path);
void TrimTrailingSlashA(std::string &path);
void TrimTrailingSlashW(std::wstring &path);
bool PathExistsA(std::string path);
bool PathExistsW(std::wstring path);
bool MakeDirA(std::string dir);
bool MakeDirW(std::wstring dir);

std::wstring StrAToW(const std::string &text);
std::string StrWToA(const std::wstring &text);

void ReplaceAllA(std::string &text, const std::string &pattern, const std::string &replacement);
void ReplaceAllW(std::wstring &text, const std::wstring &pattern, const std::wstring &replacement);
void SplitStringA(const std::string &text, const std::string &delimiters, std::vector<std::string> &out);
void SplitStringW(const std::wstring &text, const std::wstring &delimiters, std::vector<std::wstring> &out);
