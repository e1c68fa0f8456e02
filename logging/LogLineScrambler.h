#pragma once
// Optional scrambling of log lines: each line is framed by two markers and its bytes are
// replaced, so the file is unreadable without DecryptFile, which writes "<path>.decrypt.log".
#include <atomic>
#include <cstddef>
#include <ostream>
#include <string>

class LogLineScrambler
{
public:
    static const char kStartMarker[];   // "* \t=>"
    static const char kEndMarker[];     // "$1.0 "
    static constexpr size_t kMarkerSize = 5;
    static constexpr size_t kRestoreBufferSize = 52428800;

    LogLineScrambler() = default;

    void SetEnabled(int enabled);
    int IsEnabled() const;

    // Writes the line framed and scrambled (the line is changed); false while disabled.
    bool WriteScrambled(int fd, std::string &line);

    // Tab, LF, CR and blank stay; every other byte is replaced by another such byte. '$' and
    // the escape byte are written as escape pairs, so no end marker can occur inside a stretch.
    static void TransformBytes(std::string &text, bool scramble);

    // Copies the chunk to out, restoring every complete stretch; true when one was complete.
    // With carry given, an unfinished stretch (or a start marker cut at the end) is moved
    // there instead, to be restored together with the next chunk.
    static bool RestoreChunk(const std::string &chunk, std::ostream &out,
                             std::string *carry = nullptr);

    // True when anything was restored; otherwise no output file is left behind.
    bool DecryptFile(const std::wstring &path) const;

    // Test seam: bytes read per chunk by DecryptFile.
    void SetRestoreChunkSize(size_t size);

private:
    std::atomic<int> m_enabled {0};
    size_t m_chunkSize = kRestoreBufferSize;
};
