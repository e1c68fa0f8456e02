#pragma once
// Inside the library (and its tests): the conversions with the character set named.
#include <string>

namespace VRX {
namespace Internal {

// The character set of the user's locale, or an empty text when that is UTF-8 or plain ASCII
// (which both count as UTF-8). Read once per process.
const std::string &AnsiCodeset();

std::wstring DecodeUtf8(const std::string &text);
std::string EncodeUtf8(const std::wstring &text);
// Through iconv; an empty codeset means UTF-8.
std::wstring DecodeCodeset(const std::string &text, const std::string &codeset);
std::string EncodeCodeset(const std::wstring &text, const std::string &codeset);

} // namespace Internal
} // namespace VRX
