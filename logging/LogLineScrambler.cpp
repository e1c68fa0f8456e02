/*
 * Frames each log line with two markers and replaces its bytes by a fixed byte permutation, and
 * turns such files back into readable ones. WriteScrambled and RestoreChunk share TransformBytes,
 * which works in either direction. DecryptFile reads the file in chunks and hands them to
 * RestoreChunk, carrying an unfinished stretch from one chunk into the next. The log can mix plain
 * and scrambled lines, since text outside the markers is copied as it is.
 */
#include "logging/LogLineScrambler.h"

#include "logging/LogRoutines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

const char LogLineScrambler::kStartMarker[] = "* \t=>";
const char LogLineScrambler::kEndMarker[] = "$1.0 ";

namespace {

// Files already written can be restored only with the same two values. 'A' (0x41) becomes 0x41 ^
// 0x5A = 0x1B, then 0x1B - 0x27 = 0xF4 modulo 256; Backward adds first and masks second to return
// to 0x41.
constexpr unsigned char kMask = 0x5A;
constexpr unsigned char kOffset = 0x27;
constexpr char kEscape = '~';
constexpr char kEscapedDollar = 'd';

bool IsKept(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

unsigned char Forward(unsigned char c)
{
    return static_cast<unsigned char>((c ^ kMask) - kOffset);
}

unsigned char Backward(unsigned char c)
{
    return static_cast<unsigned char>(static_cast<unsigned char>(c + kOffset) ^ kMask);
}

// Walking the permutation's cycle past the kept bytes keeps it a bijection on the others,
// so no scrambled byte can be mistaken for a kept one.
unsigned char Scramble(unsigned char c)
{
    // 'j' (0x6A) first maps to 0x09, a tab, which is kept, so it goes round again and ends as ','
    // (0x2C).
    do {
        c = Forward(c);
    } while (IsKept(c));
    return c;
}

unsigned char Restore(unsigned char c)
{
    // Takes the same cycle the other way: ',' gives the tab, which is skipped, then 'j'.
    do {
        c = Backward(c);
    } while (IsKept(c));
    return c;
}

bool WriteAll(int fd, const char *data, size_t size)
{
    // A write may take only part of the data, so the rest is sent again from where it stopped; an
    // interrupted call is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

void LogLineScrambler::SetEnabled(int enabled)
{
    m_enabled = enabled;
}

int LogLineScrambler::IsEnabled() const
{
    return m_enabled;
}

void LogLineScrambler::SetRestoreChunkSize(size_t size)
{
    m_chunkSize = size > 0 ? size : kRestoreBufferSize;
}

bool LogLineScrambler::WriteScrambled(int fd, std::string &line)
{
    if (!m_enabled)
        return false;
    TransformBytes(line, true);
    // One write keeps the framed line together.
    std::string framed;
    framed.reserve(line.size() + 2 * kMarkerSize);
    framed.append(kStartMarker, kMarkerSize).append(line).append(kEndMarker, kMarkerSize);
    WriteAll(fd, framed.data(), framed.size());
    return true;
}

void LogLineScrambler::TransformBytes(std::string &text, bool scramble)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsKept(c)) {
            out.push_back(char(c));
        } else if (scramble) {
            const char s = char(Scramble(c));
            // Byte 0x11 scrambles to '$' and is written as "~d"; 0xFF scrambles to '~' and is
            // written as "~~".
            if (s == '$' || s == kEscape)
                out.push_back(kEscape);
            out.push_back(s == '$' ? kEscapedDollar : s);
        } else {
            // The escape pair is undone before the permutation. An escape byte that ends the text
            // has no partner and is taken as itself.
            char s = char(c);
            if (s == kEscape && i + 1 < text.size())
                s = text[++i] == kEscapedDollar ? '$' : text[i];
            out.push_back(char(Restore(static_cast<unsigned char>(s))));
        }
    }
    text.swap(out);
}

bool LogLineScrambler::RestoreChunk(const std::string &chunk, std::ostream &out, std::string *carry)
{
    const std::string start(kStartMarker, kMarkerSize);
    const std::string end(kEndMarker, kMarkerSize);
    size_t pos = 0;
    bool found = false;
    if (carry)
        carry->clear();
    for (;;) {
        const size_t begin = chunk.find(start, pos);
        if (begin == std::string::npos)
            break;
        out.write(chunk.data() + pos, std::streamsize(begin - pos));
        const size_t body = begin + kMarkerSize;
        const size_t stop = chunk.find(end, body);
        if (stop == std::string::npos) {
            if (carry) {
                carry->assign(chunk, begin, std::string::npos);
                return found;
            }
            pos = body;     // the unmatched marker is dropped
            continue;
        }
        std::string stretch = chunk.substr(body, stop - body);
        TransformBytes(stretch, false);
        out.write(stretch.data(), std::streamsize(stretch.size()));
        pos = stop + kMarkerSize;
        found = true;
    }
    // The longest possible piece of the marker is tried first, at most four bytes and only from
    // what follows the last stretch. A chunk ending in "* \t" holds back those three bytes.
    size_t tail = chunk.size();
    if (carry) {
        // A start marker may be cut by the chunk boundary.
        for (size_t n = std::min(kMarkerSize - 1, chunk.size() - pos); n > 0; --n) {
            if (chunk.compare(chunk.size() - n, n, start, 0, n) == 0) {
                tail = chunk.size() - n;
                carry->assign(chunk, tail, std::string::npos);
                break;
            }
        }
    }
    out.write(chunk.data() + pos, std::streamsize(tail - pos));
    return found;
}

bool LogLineScrambler::DecryptFile(const std::wstring &path) const
{
    const std::string inPath = StrWToA(path);
    std::ifstream in(inPath, std::ios::binary);
    if (!in)
        return false;
    const std::string outPath = FormatStringA("%s.decrypt.log", inPath.c_str());
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;

    std::unique_ptr<char[]> buf(new char[m_chunkSize]);
    std::string pending;
    bool found = false;
    for (;;) {
        in.read(buf.get(), std::streamsize(m_chunkSize));
        const size_t n = size_t(in.gcount());
        if (in.bad()) {
            DebugPrintA("ERR:fread fail! ret = %d\n", -1);
            break;
        }
        if (n == 0)
            break;
        pending.append(buf.get(), n);
        // A short read marks the end of the file, so no carry is given and an open stretch is
        // written out. When the size is an exact multiple of the chunk, the next read returns
        // nothing and the remainder is handled after the loop.
        const bool last = n < m_chunkSize;
        std::string carry;
        found |= RestoreChunk(pending, out, last ? nullptr : &carry);
        pending.swap(carry);
        // A stretch that never ends must not hold the whole file in memory.
        if (pending.size() > kRestoreBufferSize) {
            found |= RestoreChunk(pending, out);
            pending.clear();
        }
        if (last)
            break;
    }
    if (!pending.empty())
        found |= RestoreChunk(pending, out);

    out.close();
    in.close();
    if (!found)
        std::remove(outPath.c_str());
    return found;
}
