/*
 * Holds the limits, delays and overrides of the downloaders as process-wide state, so a change
 * reaches each later read of the value. Plain numbers are atomics, while the settings path, the
 * certificates and the trace sink share g_mutex, because such objects must not be read while
 * another thread assigns them. Getters return copies, so a caller's value stays whole after the
 * lock is gone.
 */
#include "DownloadControl.h"
#include "DownloadControlPrivate.h"
#include "platform/system/RvRate.h"
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace {
std::atomic<int> g_readTimeoutMs {15000};
std::atomic<int> g_tickIntervalMs {1000};
std::atomic<qint64> g_maxFileSize {-1};
std::atomic<int> g_retryAfterTimeoutMs {10000};
std::atomic<int> g_retryAfterErrorMs {20000};
std::atomic<int> g_minRateBytesPerSec {RvSystem::kMinDownloadRateBytesPerSec};
std::atomic<int> g_minRateGraceMs {RvSystem::kMinDownloadRateGraceMs};
QMutex g_mutex;
QString g_renovexFile;
QByteArray g_trustedCaPem;
std::function<void(const QByteArray &)> g_sink;
}

namespace DownloadControl {
void SetReadTimeoutMs(int ms) { g_readTimeoutMs = ms; }
int ReadTimeoutMs() { return g_readTimeoutMs; }
void SetTickIntervalMs(int ms) { g_tickIntervalMs = ms; }
int TickIntervalMs() { return g_tickIntervalMs; }
void SetMaxFileSize(qint64 bytes) { g_maxFileSize = bytes; }
qint64 MaxFileSize() { return g_maxFileSize; }

void SetRenovexSettingFile(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_renovexFile = path;
}

QString RenovexSettingFile()
{
    // The empty path is resolved at each call and not stored, so setting an empty path later
    // brings the default back.
    QMutexLocker lock(&g_mutex);
    return g_renovexFile.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/RenovexSetting")
                                   : g_renovexFile;
}

void SetDebugTraceSink(const std::function<void(const QByteArray &)> &sink)
{
    QMutexLocker lock(&g_mutex);
    g_sink = sink;
}

void SetRetryDelaysMs(int afterTimeoutMs, int afterErrorMs)
{
    g_retryAfterTimeoutMs = afterTimeoutMs;
    g_retryAfterErrorMs = afterErrorMs;
}
int RetryDelayAfterTimeoutMs() { return g_retryAfterTimeoutMs; }
int RetryDelayAfterErrorMs() { return g_retryAfterErrorMs; }

void SetMinimumRate(int bytesPerSec, int graceMs)
{
    g_minRateBytesPerSec = bytesPerSec;
    g_minRateGraceMs = graceMs;
}
int MinimumRateBytesPerSec() { return g_minRateBytesPerSec; }
int MinimumRateGraceMs() { return g_minRateGraceMs; }

void SetTrustedCaPem(const QByteArray &pem)
{
    QMutexLocker lock(&g_mutex);
    g_trustedCaPem = pem;
}

QByteArray TrustedCaPem()
{
    QMutexLocker lock(&g_mutex);
    return g_trustedCaPem;
}
}

namespace DownloadControlPrivate {
bool SendToSink(const QByteArray &line)
{
    // The sink runs with g_mutex held, so SetDebugTraceSink cannot swap it during a call. For the
    // same reason a sink must not call a function here that takes the mutex, nor trace through
    // OutputDebugTrace: QMutex is not recursive and the thread would block itself.
    QMutexLocker lock(&g_mutex);
    if (!g_sink)
        return false;
    g_sink(line);
    return true;
}
}
