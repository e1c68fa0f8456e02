#pragma once
// Test and tool controls of the block and segmented downloaders. Production code never
// includes this header; every value defaults to the real one.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace DownloadControl {
// Silence after which a block is stopped (15000 ms).
void SetReadTimeoutMs(int ms);
// Interval of the speed and progress tick (1000 ms).
void SetTickIntervalMs(int ms);
// Largest file a run accepts; -1 (the default) means the free space of the target folder.
void SetMaxFileSize(qint64 bytes);
// Where the settings names are read; empty means "<program folder>/RenovexSetting".
void SetRenovexSettingFile(const QString &path);
// Receives every debug trace line instead of the debug output; an empty function restores it.
void SetDebugTraceSink(const std::function<void(const QByteArray &line)> &sink);
// Waits between retries of a segmented part (10 s after a time-out, 20 s after another error).
void SetRetryDelaysMs(int afterTimeoutMs, int afterErrorMs);
// The block downloader's floor: below this average rate, counted after the grace, a run ends
// (32 KiB/s after 60000 ms, the firmware download's rule).
void SetMinimumRate(int bytesPerSec, int graceMs);
// Certificates (PEM) both downloaders trust in place of the system's store; empty restores it.
void SetTrustedCaPem(const QByteArray &pem);
}
