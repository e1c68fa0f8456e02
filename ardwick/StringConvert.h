#pragma once
#include "ArdwickGlobal.h"
#include <string>

namespace VRX {

// Text conversions between the narrow code page of the user's locale ("ANSI"), UTF-8 and wide
// text. Wide text is std::wstring as the platform has it: one wchar_t per code point (UTF-32
// here), so a character outside the BMP is one element. A locale without a character set of its
// own (the "C" locale) counts as UTF-8. Inputs are read up to their first zero character; invalid
// sequences come out as replacement characters (U+FFFD wide, "?" in a narrow code page, U+FFFD
// in UTF-8); nothing throws, and any failure gives an empty result.
class ARDWICK_EXPORT CStringConvert
{
public:
    // Out of line, so the library exports them with the class; there is nothing to copy.
    CStringConvert();
    CStringConvert(const CStringConvert &);
    CStringConvert &operator=(const CStringConvert &);
    virtual ~CStringConvert();

    static std::wstring AsciiToUnicode(std::string text);
    static std::string UnicodeToAscii(std::wstring text);
    static std::wstring Utf8ToUnicode(std::string text);
    static std::string UnicodeToUtf8(std::wstring text);
    static std::string AsciiToUtf8(std::string text);
    static std::string Utf8ToAscii(std::string text);

    // The same encoder under two names, over every byte (zero bytes are dropped): white space
    // becomes "%20", "\" becomes "/", bytes of 0x80 and more become "%XX" (upper case), every
    // other byte stays. Reserved URL characters ("&", "=", "?", "%", "+", "#", "/") pass as
    // they are: this is not a general URL-component encoder.
    static std::string AsciiToUrlEncode2(std::string text);
    static std::string Utf8ToUrlEncode3(std::string text);
};

} // namespace VRX
