#pragma once
#include "ZVSingleton.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

class QThread;

namespace ZVFoundation {

class CDataCollectionGA4Worker;
namespace DataCollectionGA4Control { int PendingRequests(); }

// Usage analytics over the GA4 measurement protocol. Send() never waits for the network: the
// request is built in the caller's thread and posted to a sender thread of its own.
class CDataCollectionGA4 : public QObject
{
    Q_OBJECT
public:
    CDataCollectionGA4();
    ~CDataCollectionGA4() override;

    // collectUrl is the measurement-protocol address ("https://<host>/mp/collect?"); the id and
    // the secret are added to its query. An empty or refused address turns sending off.
    void Init(const QString &measurementId, const QString &apiSecret, const QString &appName,
              const QString &collectUrl);
    void SetDebugInfoEnabled(bool enabled);
    // One request per call, one GA4 event per text.
    void Send(const QList<QString> &events);

    // The GA4 event name a text is sent under: letters, digits and "_", starting with a letter,
    // at most 40 characters. The text itself travels unchanged in the parameter "event_text".
    static QString EventNameFor(const QString &text);
    static QString ClientIdKey();       // "ClientId" in QSettings("ZVFoundation", "DataCollectionGA4")

    QString ClientId() const;

private:
    void StopWorker();
    static void StopAllWorkers();

    mutable QMutex m_mutex;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_appName;
    QUrl m_collectUrl;                  // without the id and the secret
    QString m_clientId;
    bool m_enabled = false;
    bool m_debugInfo = false;
    QThread *m_thread = nullptr;
    CDataCollectionGA4Worker *m_worker = nullptr;
    QAtomicInt m_pending;               // posted and not yet answered

    friend int DataCollectionGA4Control::PendingRequests();
};

} // namespace ZVFoundation
