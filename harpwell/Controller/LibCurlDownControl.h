#pragma once
// Test controls of the segmented libcurl downloader. Production code never includes this
// header; every value defaults to the real one.
#include <QtGlobal>

namespace LibCurlDownControl {
// Limits of every part: the longest wait for a byte (60000 ms) and the longest time a part may
// take in all, its retries and their waits included (7200000 ms). Values of 0 or less restore
// the defaults.
void SetPartLimitsMs(int silenceMs, qint64 totalMs);
}
