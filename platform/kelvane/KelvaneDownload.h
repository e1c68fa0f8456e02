#pragma once
// One firmware transfer: https (certificates checked), http to 127.0.0.1 only, or file://.
// Written under a temporary name beside the target and renamed when complete.
#include "KelvaneScenario.h"
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QThread;
class QUrl;

class KelvaneDownload : public QObject
{
    Q_OBJECT
public:
    KelvaneDownload(QNetworkAccessManager *nam, const KelvaneTimings &timings,
                    QObject *parent = nullptr);
    ~KelvaneDownload() override;

    // 0 when the transfer runs (finished() follows), else a KelvaneDownloadError code.
    int start(const QString &url, const QString &folder);
    void terminate();

    QString filePath() const { return m_finalPath; }
    qint64 receivedBytes() const { return m_received; }
    const DownloadingInfo &info() const { return m_info; }

    // The text after the URL's last "/" (the whole text without one); empty when it cannot
    // be a file name of its own.
    static QString fileNameFromUrl(const QString &url);
    static bool isAcceptedUrl(const QUrl &url);

signals:
    void progress();
    void finished(int code); // 0: complete

private:
    void onReadyRead();
    void onReplyFinished();
    void copyChunk();
    bool writeData(const QByteArray &data);
    void noteProgress(bool force);
    void complete();
    void onCommitted();
    void fail(int code);

    QNetworkAccessManager *m_nam;
    KelvaneTimings m_timings;
    QPointer<QNetworkReply> m_reply;
    QFile m_source;
    QSaveFile *m_file = nullptr;
    QTimer m_chunkTimer;
    QTimer m_stallTimer;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceProgress;
    DownloadingInfo m_info;
    QString m_finalPath;
    qint64 m_received = 0;
    qint64 m_total = 0;
    bool m_done = false;
    bool m_terminating = false;
    bool m_stalled = false;
    bool m_redirectRefused = false;
    bool m_writeFailed = false;
    QThread *m_commitThread = nullptr;
    bool m_commitOk = false;
};
