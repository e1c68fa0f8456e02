#pragma once
#include "ArdwickGlobal.h"
#include <cstdint>
#include <cstdio>
#include <string>

namespace VRX {

// Owns at most one C stdio stream and reads or writes it in whole items and lines; static
// helpers measure, remove and name files. Paths are wide texts; "\" in them counts as "/".
// An object cannot be copied: one stream has one owner, closed once.
class ARDWICK_EXPORT CFileOperator
{
public:
    enum SE_FILE_ATTRIBUTE { SE_FILE_ATTRIBUTE_FILE = 1, SE_FILE_ATTRIBUTE_DIRECTORY = 2 };
    // Told of every entry RemoveDir tried: the entry's path, whether it is gone, its kind.
    typedef void (*RemoveDirCallback)(std::wstring path, bool success, SE_FILE_ATTRIBUTE kind, void *user);

    // Longest line ReadLine returns is one byte less.
    static const size_t LineBufferSize = 10240;

    CFileOperator();
    CFileOperator(const CFileOperator &) = delete;
    CFileOperator &operator=(const CFileOperator &) = delete;
    virtual ~CFileOperator();

    // Closes any open stream first; `mode` as for fopen ("rb", "wb", ...). Only a regular file
    // (or a link to one) is opened: a named pipe, a device or a folder gives false at once,
    // without waiting and without a stream.
    virtual bool OpenFile(std::wstring path, const wchar_t *mode);
    // One item of `size` bytes; true only when all of it moved. False without a stream, with a
    // null buffer or a size of 0.
    virtual bool ReadByte(char *buffer, size_t size);
    virtual bool WriteByte(const char *data, size_t size);
    // The next line with its line feed (at most LineBufferSize - 1 bytes: a longer line comes
    // in pieces). False at the end of the input, on a read error or without a stream, with
    // `line` empty; a real empty line is the single line feed.
    virtual bool ReadLine(std::string &line);
    // The text and one line feed; true when both were written.
    virtual bool WriteLine(const std::string &line);
    virtual void CloseFile();

    // The size of an open stream, its position kept; 0 for none.
    static uint64_t GetFileSize(FILE *stream);
    // 0 when the file cannot be opened or is not a regular file (a named pipe, a device or a
    // folder gives 0 at once).
    static uint64_t GetFileSize(std::wstring path);
    // One file (or link); never a folder.
    static bool RemoveFile(std::wstring path);
    // Removes the folder and everything in it through the system's one safe removal: links are
    // removed as entries and never followed, other file systems inside are left alone, and the
    // home folder, its parents, mount points and "/" are refused. False, with no callback, for
    // an empty text, a missing folder, a link or a refused folder; otherwise true when the
    // folder is gone. `callback` (may be null) hears of each entry, depth first.
    static bool RemoveDir(std::wstring folder, RemoveDirCallback callback, void *user);
    // The file name without drive, folder and extension ("C:\a\b.txt" gives "b").
    static std::wstring FullPathGetName(std::wstring path);

private:
    FILE *m_pFile;
};

} // namespace VRX
