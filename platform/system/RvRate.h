#pragma once
// The floor under which a download is given up, shared by the firmware download and the
// installer's block downloader.
#include <QtGlobal>

namespace RvSystem {

const int kMinDownloadRateBytesPerSec = 32 * 1024;
const int kMinDownloadRateGraceMs = 60000;

// Whether `llReceived` bytes after `llElapsedMs` are too few: the time past the grace must have
// brought at least `nMinBytesPerSec` on average. Never during the grace.
inline bool BelowMinimumRate(qint64 llReceived, qint64 llElapsedMs, int nMinBytesPerSec, int nGraceMs)
{
    const qint64 counted = llElapsedMs - nGraceMs;
    return counted > 0 && llReceived < qint64(nMinBytesPerSec) * counted / 1000;
}

} // namespace RvSystem
