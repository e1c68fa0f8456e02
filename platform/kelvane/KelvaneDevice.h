#pragma once
// The virtual device behind Kelvane: its state, its scripted behaviour and its transfers.
// Lives in the thread that created the Kelvane object; the getters and the reset are safe
// from any thread.
#include "KelvaneBackend.h"
#include "KelvaneScenario.h"
#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class KelvaneDownload;
class QSemaphore;
class QThread;
class QWidget;

class KelvaneDevice : public QObject, public KelvaneBackend
{
    Q_OBJECT
public:
    explicit KelvaneDevice(const KelvaneScenario &scenario, QObject *parent = nullptr);
    ~KelvaneDevice() override;

    bool init(QObject *receiver);
    void logCall(const QString &name, const QStringList &args = QStringList());

    void requestList(const QString &code, bool beta);
    DeviceInfo firmwareList() const;

    void download(const QString &url, const QString &folder);
    void terminateDownload();
    DownloadingInfo *downloadInfo() { return &m_downloadInfo; }
    QString downloadFilePath() const { return m_downloadPath; }
    int downloadError() const { return m_downloadError; }
    bool isDownloading() const { return m_download != nullptr; }

    void fileCheck(const QString &file, const QString &md5);
    int fileCheckProgress() const { return m_checkProgress; }

    void requestFixWay(const QString &version, int model);
    bool fixWayResult() const { return m_fixWay; }
    bool startFix(const QString &path, bool advanced, bool onPackageFile);
    bool fixNeedsUnpack() const { return true; }
    // The scripted fix runs to its end.
    bool stopFix(bool) { return false; }
    bool fixRunning() const { return m_fixRunning; }
    void setFixCacheFolder(const QString &) {}
    int fixProgress() const { return m_fixProgress; }
    int fixError() const { return m_fixError; }
    QString fixErrorText() const { return m_fixErrorText; }
    bool isFixRunning() const { return m_fixRunning; }

    int unzipProgress() const { return m_unzipProgress; }
    int unzipError() const { return m_unzipError; }
    void setUnzipState(int progress, int error);

    // Only noted: the scripted device's answer is given through the control.
    void askTrustAgain() { logCall(QStringLiteral("AskTrustAgain")); }
    bool enterRecovery();
    bool exitRecovery();
    bool standardResetAvailable() const;
    void standardReset(const QString &uuid);
    bool resetAccepted(const QString &uuid) const;
    // The virtual device leaves the moment it accepts.
    bool resetErasing(const QString &) const { return false; }
    // The virtual device refuses without a word.
    QString resetRefusalReason() const { return QString(); }
    int restoreRefusal(const QString &version) const;

    // Properties the device shows in its current mode; empty when it is not there.
    QString property(Property which) const;
    qint64 ecid() const;
    KelvaneMode mode() const;
    bool trustReported() const;
    KelvaneDeviceProfile profile() const;

    // Control.
    void loadScenario(const KelvaneScenario &scenario);
    KelvaneTimings &timings() { return m_scenario.timing; }
    void plug(KelvaneMode mode);
    void unplug();
    void switchMode(KelvaneMode mode);
    void trust();
    void reportAppleService(bool ok);
    void post(QEvent::Type type);
    QStringList calls() const;
    void clearCalls();
    int listRequestCount(const QString &code, bool beta) const;
    int pendingListRequests() const { return m_listPending; }

    static void setRenovexSettingFile(const QString &path);

signals:
    void stateChanged();

private:
    void later(int ms, const std::function<void()> &action);
    void connectNow(KelvaneMode mode);
    void disconnectNow();
    void reportTrust();
    void fixStep(int generation, int step);
    void finishFix(bool ok);
    void onDownloadFinished(int code);
    static void recordCompleteness(const QString &path, qint64 size);
    qint64 recordedSize(const QString &url) const;
    void stopFileCheck();
    void releaseResetWaiter(const std::shared_ptr<QSemaphore> &waiter);
    void beginReset(const QString &uuid, const std::shared_ptr<QSemaphore> &waiter);

    KelvaneScenario m_scenario;
    bool m_initialised = false;
    quint64 m_generation = 0;   // bumped by every change that cancels the device's pending steps
    QWidget *m_window = nullptr;

    mutable QMutex m_receiverMutex;
    QObject *m_receiver = nullptr;
    QMetaObject::Connection m_receiverWatch;

    mutable QMutex m_stateMutex; // everything below up to m_calls
    KelvaneMode m_mode = KelvaneMode::None;
    bool m_trustReported = false;
    DeviceInfo m_list;
    QStringList m_calls;
    QList<std::shared_ptr<QSemaphore>> m_resetWaiters;
    QString m_resetAcceptedUuid;   // device that accepted the latest erase request

    QHash<QString, int> m_listRequests; // "n:" / "b:" + code
    std::atomic<int> m_listPending{0};

    KelvaneDownload *m_download = nullptr;
    DownloadingInfo m_downloadInfo;
    QString m_downloadPath;
    int m_downloadError = 0;

    QThread *m_checkThread = nullptr;
    std::atomic<bool> m_checkCancel{false};
    std::atomic<int> m_checkProgress{0};

    bool m_fixWay = false;
    bool m_fixRunning = false;
    int m_fixGeneration = 0;
    std::atomic<int> m_fixProgress{0};
    std::atomic<int> m_fixError{0};
    QString m_fixErrorText;

    std::atomic<int> m_unzipProgress{0};
    std::atomic<int> m_unzipError{0};
};
