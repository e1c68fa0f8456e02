#pragma once
// Zip extractor: unpacks an archive into a folder on a worker thread. Every Extract call,
// also a refused one, ends with exactly one signalExtractFinish, emitted in the thread the
// extractor lives in. Each entry must unpack to exactly its declared size and CRC; the files
// go in place only when all of them did, and a failed unpack leaves the folder as it was (the
// new folders, where a stop ends that undo, excepted).
#include "ZipExtractStatus.h"
#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace ZVFoundation {

class CZV_UnZipMgr : public QObject
{
    Q_OBJECT
public:
    explicit CZV_UnZipMgr(QObject *parent = nullptr);
    ~CZV_UnZipMgr() override;

    virtual int InitServerZipLibray();
    // Returns at once: 0 when started, -1 when refused (the finish signal still follows).
    // password: for encrypted entries; empty for none.
    virtual int Extract(const QString &package, const QString &folder,
                        const QString &password = QString());
    // Stops the unpack, which then takes back what it wrote. Asked while a failed or stopped unpack
    // is being taken back (or the manager destroyed then), it ends that too and leaves the rest.
    virtual int Abort();

    // The name an entry is written under until the whole archive is in place: "." followed by
    // "rvunzip-" and six letters or digits. A killed unpack leaves such files behind.
    static bool IsTemporaryName(const QString &fileName);

signals:
    void signalExtractProgress(float percent);
    void signalExtractFinish(ENServerZip_Status status);

private:
    void finishLater(ENServerZip_Status status);
    void joinWorker();

    QThread *m_worker = nullptr;
    std::atomic<int> m_stopRequests{0};   // since the last Extract
    bool m_running = false;
};

} // namespace ZVFoundation

using ZVFoundation::CZV_UnZipMgr;
