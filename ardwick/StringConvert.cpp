/*
 * Converts between the locale's narrow text, UTF-8 and wide text, with wide text as the middle
 * form: going from one narrow form to another decodes first and then encodes. UTF-8 has its own
 * loops here, while other codesets go through iconv; both routes put a replacement for bad input
 * and carry on. The public conversions cut their input at the first zero, and running out of
 * memory gives an empty result. The one shared state is the locale's codeset name, settled at
 * first use.
 */
#include "StringConvert.h"
#include "StringConvertInternal.h"

#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <new>

namespace VRX {
namespace Internal {

namespace {

const wchar_t kReplacement = 0xFFFD;

bool IsUtf8Like(const std::string &codeset)
{
    // Plain ASCII is a subset of UTF-8, so the UTF-8 loops serve it too; "ANSI_X3.4-1968" is
    // glibc's name for it in the "C" locale. The match is exact, so another spelling goes through
    // iconv.
    return codeset.empty() || codeset == "UTF-8" || codeset == "utf8" || codeset == "ANSI_X3.4-1968"
        || codeset == "ASCII";
}

// Length of the UTF-8 sequence a lead byte starts and the lowest code point it may carry; 0 for a
// byte that cannot start one.
int SequenceLength(unsigned char lead, char32_t *minimum)
{
    if (lead < 0x80) { *minimum = 0; return 1; }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
    // 0x10FFFF, so both fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) { *minimum = 0x80; return 2; }
    if (lead >= 0xE0 && lead <= 0xEF) { *minimum = 0x800; return 3; }
    if (lead >= 0xF0 && lead <= 0xF4) { *minimum = 0x10000; return 4; }
    return 0;
}

// Owns one conversion descriptor for the length of a call. Copying is deleted because two owners
// would close the same descriptor twice.
class Iconv
{
public:
    Iconv(const std::string &to, const std::string &from) : m_cd(iconv_open(to.c_str(), from.c_str())) {}
    ~Iconv()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // iconv_open reports failure as -1, not as null, so a null test would miss it.
    bool ok() const { return m_cd != iconv_t(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Converts `size` bytes; an input unit that cannot be converted becomes `replacement` (bytes in
// the target set) and is skipped `unit` bytes at a time.
bool Convert(Iconv &cd, const char *in, size_t size, size_t unit, const std::string &replacement,
             std::string *out)
{
    // Output is drained on each pass, so this size limits one step and not the length of the
    // result.
    char buffer[4096];
    char *inPtr = const_cast<char *>(in);
    size_t inLeft = size;
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        const size_t result = iconv(cd.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        out->append(buffer, size_t(outPtr - buffer));
        if (result != size_t(-1))
            continue;
        // The buffer was full: what it held is already appended, and iconv has moved inPtr past
        // the input it used, so the next pass resumes there.
        if (errno == E2BIG)
            continue;
        if (errno != EILSEQ && errno != EINVAL)
            return false;
        // EILSEQ is a bad sequence and EINVAL one cut off at the end of the input. Both leave
        // inPtr at the offending unit, so it must be stepped over or the loop would never end.
        out->append(replacement);
        const size_t skip = inLeft < unit ? inLeft : unit;
        inPtr += skip;
        inLeft -= skip;
        // Puts the descriptor back in its initial state, so that the rest is not read in a state
        // left by the bad unit.
        iconv(cd.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    // A stateful codeset may still owe a closing shift sequence; this last call writes it out.
    char *outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    iconv(cd.handle(), nullptr, nullptr, &outPtr, &outLeft);
    out->append(buffer, size_t(outPtr - buffer));
    return true;
}

} // namespace

const std::string &AnsiCodeset()
{
    // The lambda runs once, at the first call, so a later change of the environment's locale is
    // not seen. newlocale with "" reads the user's settings without switching the process's own
    // locale. If it fails, the name stays empty and the text counts as UTF-8.
    static const std::string codeset = [] {
        std::string name;
        const locale_t user = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
        if (user) {
            name = nl_langinfo_l(CODESET, user);
            freelocale(user);
        }
        return IsUtf8Like(name) ? std::string() : name;
    }();
    return codeset;
}

std::wstring DecodeUtf8(const std::string &text)
{
    std::wstring out;
    out.reserve(text.size());
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t minimum = 0;
        const int length = SequenceLength(lead, &minimum);
        if (length == 1) {
            out.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        // Keeps the lead's payload bits; each continuation byte then adds six. For E2 82 AC: 0x2,
        // then 0x82, then 0x20AC.
        char32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        int taken = 1;
        while (length > 0 && taken < length && i + size_t(taken) < size) {
            const unsigned char next = static_cast<unsigned char>(text[i + size_t(taken)]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
            ++taken;
        }
        // Refuses bad leads, cut-off sequences, overlong forms, surrogates and values above
        // 0x10FFFF. E0 80 80 decodes to 0, below its minimum of 0x800, and so gives one
        // replacement.
        if (length == 0 || taken < length || code < minimum || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF)) {
            // One replacement for the lead byte and the continuation bytes it took.
            out.push_back(kReplacement);
            // The byte that broke the sequence was not taken and is read afresh: E2 82 41 gives a
            // replacement, then "A".
            i += size_t(taken);
            continue;
        }
        out.push_back(wchar_t(code));
        i += size_t(length);
    }
    return out;
}

std::string EncodeUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t ch : text) {
        // As char32_t a negative wchar_t becomes a huge value, so the range test below catches it
        // as well.
        char32_t code = char32_t(ch);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = kReplacement;
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            // U+1F600 comes out as F0 9F 98 80.
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::wstring DecodeCodeset(const std::string &text, const std::string &codeset)
{
    if (IsUtf8Like(codeset))
        return DecodeUtf8(text);
    Iconv cd("WCHAR_T", codeset);
    std::string bytes;
    const wchar_t replacement = kReplacement;
    // The replacement is passed as the raw bytes of one wchar_t, because Convert appends bytes in
    // the target form. Bad input is skipped one byte at a time.
    if (!cd.ok()
        || !Convert(cd, text.data(), text.size(), 1,
                    std::string(reinterpret_cast<const char *>(&replacement), sizeof(replacement)), &bytes))
        return std::wstring();
    return std::wstring(reinterpret_cast<const wchar_t *>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

std::string EncodeCodeset(const std::wstring &text, const std::string &codeset)
{
    if (IsUtf8Like(codeset))
        return EncodeUtf8(text);
    Iconv cd(codeset, "WCHAR_T");
    std::string out;
    // Here a whole wchar_t is skipped for each "?", which keeps the input aligned on characters.
    if (!cd.ok()
        || !Convert(cd, reinterpret_cast<const char *>(text.data()), text.size() * sizeof(wchar_t),
                    sizeof(wchar_t), "?", &out))
        return std::string();
    return out;
}

} // namespace Internal

namespace {

// Read as a zero-terminated text, as the callers of the original interface pass them.
std::string UpToZero(const std::string &text)
{
    return std::string(text.c_str());
}

std::wstring UpToZero(const std::wstring &text)
{
    return std::wstring(text.c_str());
}

// Runs a conversion and turns std::bad_alloc into an empty value of the function's own return
// type.
template <typename Function>
auto Guarded(Function function) -> decltype(function())
{
    try {
        return function();
    } catch (const std::bad_alloc &) {
        return {};
    }
}

std::string UrlEncode(const std::string &text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that bytes of 0x80 and more compare as such and index kHex correctly: 0xE9
        // gives "%E9".
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte == ' ' || (byte >= '\t' && byte <= '\r')) {
            out += "%20";
        } else if (byte == '\\') {
            out.push_back('/');
        } else if (byte >= 0x80) {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        } else if (byte != 0) {
            out.push_back(char(byte));
        }
    }
    return out;
}

} // namespace

CStringConvert::CStringConvert() = default;

CStringConvert::CStringConvert(const CStringConvert &) = default;

CStringConvert &CStringConvert::operator=(const CStringConvert &) = default;

CStringConvert::~CStringConvert() = default;

std::wstring CStringConvert::AsciiToUnicode(std::string text)
{
    return Guarded([&] { return Internal::DecodeCodeset(UpToZero(text), Internal::AnsiCodeset()); });
}

std::string CStringConvert::UnicodeToAscii(std::wstring text)
{
    return Guarded([&] { return Internal::EncodeCodeset(UpToZero(text), Internal::AnsiCodeset()); });
}

std::wstring CStringConvert::Utf8ToUnicode(std::string text)
{
    return Guarded([&] { return Internal::DecodeUtf8(UpToZero(text)); });
}

std::string CStringConvert::UnicodeToUtf8(std::wstring text)
{
    return Guarded([&] { return Internal::EncodeUtf8(UpToZero(text)); });
}

std::string CStringConvert::AsciiToUtf8(std::string text)
{
    // An empty result from the first step passes through the second as empty, so a failure in
    // either shows the same way.
    return UnicodeToUtf8(AsciiToUnicode(std::move(text)));
}

std::string CStringConvert::Utf8ToAscii(std::string text)
{
    return UnicodeToAscii(Utf8ToUnicode(std::move(text)));
}

std::string CStringConvert::AsciiToUrlEncode2(std::string text)
{
    // No UpToZero here: text after a zero byte is still encoded, so "a", zero, "b" gives "ab".
    return Guarded([&] { return UrlEncode(text); });
}

std::string CStringConvert::Utf8ToUrlEncode3(std::string text)
{
    return AsciiToUrlEncode2(std::move(text));
}

} // namespace VRX
