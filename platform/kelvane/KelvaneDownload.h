#pragma once
// One firmware transfer: https (certificates checked), http to 127.0.0.1 only, or file://.
// The transfer (network, timers, writes and the final flush) runs on a thread of its own, so
// the thread that asked never waits on the network or the disk. Written under a temporary name
// beside the target and renamed when complete and on disk.
#include "KelvaneScenario.h"
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>

class QTimer;
class QUrl;
class KelvaneTransfer;
struct KelvaneDownloadLink;

class KelvaneDownload : public QObject
{
    Q_OBJECT
public:
    // Runs on the transfer's thread once the file is complete and on disk, before finished(0).
    using CompleteHook = std::function<void(const QString &path, qint64 size)>;

    // A package with no known size stops here.
    static constexpr qint64 kMaxPackageBytes = kMaxFirmwarePackageBytes;
    // An answer whose header lines hold more than this is refused.
    static constexpr int kMaxHeaderBytes = 64 * 1024;
    // How long an ended transfer may take to confirm before it is reported without it.
    static constexpr int kConfirmMs = 1000;

    explicit KelvaneDownload(const KelvaneTimings &timings, QObject *parent = nullptr);
    ~KelvaneDownload() override;

    // 0 when the transfer runs (finished() follows), else a KelvaneDownloadError code.
    // expectedSize: the package's size from its firmware record, 0 when unknown; a body of
    // another size is not the package.
    int start(const QString &url, const QString &folder, qint64 expectedSize = 0,
              const CompleteHook &onComplete = CompleteHook());
    void terminate();

    QString filePath() const { return m_finalPath; }
    qint64 receivedBytes() const { return m_info.llDownloadedSize; }
    const DownloadingInfo &info() const { return m_info; }

    // The text after the URL's last "/" (the whole text without one); empty when it cannot
    // be a file name of its own.
    static QString fileNameFromUrl(const QString &url);
    // Makes a rename into the file's folder durable (the folder's entries reach the disk).
    static void syncFolderOf(const QString &filePath);
    static bool isAcceptedUrl(const QUrl &url);
    // A redirect leads to an accepted web address and never from https down to plain http.
    static bool isAcceptedRedirect(const QUrl &from, const QUrl &to);
    // Ends every running download at once, waits for its thread and removes its temporary file;
    // the program's exit runs it (when the event loop ends, else when the application goes).
    static void endAllForExit();

signals:
    void progress();
    void finished(int code); // 0: complete

private:
    friend class KelvaneTransfer;
    void takeProgress(const DownloadingInfo &info);
    void takeResult(int code, const DownloadingInfo &info);
    void checkLimits();
    void abandon(int code);
    void endForExit();

    KelvaneTimings m_timings;
    std::shared_ptr<KelvaneDownloadLink> m_link;
    QPointer<QThread> m_thread;           // deletes itself when it ends
    KelvaneTransfer *m_transfer = nullptr;
    QTimer *m_limitTimer = nullptr;
    DownloadingInfo m_info;
    QString m_finalPath;
    bool m_done = false;
};
