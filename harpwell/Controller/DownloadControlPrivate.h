#pragma once
// The values the downloaders read; tests change them through DownloadControl.h.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace DownloadControl {
int ReadTimeoutMs();
int TickIntervalMs();
qint64 MaxFileSize();
QString RenovexSettingFile();
int RetryDelayAfterTimeoutMs();
int RetryDelayAfterErrorMs();
int MinimumRateBytesPerSec();
int MinimumRateGraceMs();
QByteArray TrustedCaPem();
}

namespace DownloadControlPrivate {
// Hands a trace line to the sink a test set; false when none is set.
bool SendToSink(const QByteArray &line);
}
