#pragma once
#include <QString>

namespace ZVFoundation {

// The operating system, in words for log lines.
class CZV_Base_Sys
{
public:
    // The system's product name and processor, e.g. "Debian GNU/Linux 12 (bookworm) x86_64".
    static QString GetOSType();
    // The kernel and its version in brackets, e.g. "[linux 6.1.0-18-amd64]".
    static QString GetOSVersion();
};

} // namespace ZVFoundation

using ZVFoundation::CZV_Base_Sys;
