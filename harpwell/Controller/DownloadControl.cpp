#include "DownloadControl.h"
#include "DownloadControlPrivate.h"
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
QMutex g_mutex;
QString g_renovexFile;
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
}

namespace DownloadControlPrivate {
bool SendToSink(const QByteArray &line)
{
    QMutexLocker lock(&g_mutex);
    if (!g_sink)
        return false;
    g_sink(line);
    return true;
}
}
