/*
 * Turns texts into GA4 measurement-protocol requests and posts them from a background thread. Init
 * stores the settings and the lasting client id; Send copies them under the object's mutex, builds
 * one JSON body per chunk of texts and either records it or queues it to a worker in the sender's
 * own thread. A process-wide state with a mutex of its own holds the recording switch, the
 * recorded requests and the set of live senders, which a post routine of the application walks to
 * stop their threads. Where both mutexes are held, the object's is taken first.
 */
#include "DataCollectionGA4.h"
#include "config/AppConfig.h"
#include "platform/fetch/SmallDocumentFetch.h"
#include "DataCollectionGA4Control.h"

#include "logging/LogFront.h"
#include "platform/fetch/ProxyRoute.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QUrlQuery>

namespace ZVFoundation {

namespace {

// GA4 takes at most 25 events in one request.
constexpr int kMaxEventsPerRequest = 25;
// GA4's limit for an event name; EventNameFor cuts to it after adding any prefix.
constexpr int kMaxEventNameLength = 40;
// Qt ends a request on which no bytes move for this long, so a stalled one still reaches the
// finished handler.
constexpr int kTransferTimeoutMs = 15000;
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
// Dynamic property that carries a reply's running byte count from one readyRead to the next.
const char kAnswerBytesProperty[] = "rvAnswerBytes";

// State common to all senders; the code below holds mutex for each access to the other fields.
struct SharedState
{
    QMutex mutex;
    bool recording = false;
    QList<GA4RecordedRequest> recorded;
    QSet<CDataCollectionGA4 *> senders;
    // True while StopAllWorkers is registered. That routine clears it, so that a thread started
    // under a later application object registers again.
    bool postRoutineAdded = false;
};

SharedState &Shared()
{
    // Allocated and not freed, so a sender destroyed during static destruction can still lock it.
    static SharedState *const s = new SharedState;
    return *s;
}

void Log(const QString &line)
{
    LogPrintInfoLine(QStringLiteral("[GA4] ") + line);
}

// The address as it may appear in a log line: no query, so neither id nor secret.
QString LoggableUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// The upper bound is exclusive, so the random part runs from 1000000000 to 2147483646 and has ten
// digits in every case.
QString NewClientId()
{
    // The form GA's own tags use: a random number and the creation time in seconds.
    return QStringLiteral("%1.%2")
        .arg(QRandomGenerator::system()->bounded(1000000000u, 2147483647u))
        .arg(QDateTime::currentSecsSinceEpoch());
}

// A blank stored value counts as none. The new id is synced at once so that the next start finds
// it; if the settings cannot be written, the id is still returned, but a later start makes
// another.
QString LoadOrCreateClientId()
{
    QSettings settings(QStringLiteral("ZVFoundation"), QStringLiteral("DataCollectionGA4"));
    QString id = settings.value(CDataCollectionGA4::ClientIdKey()).toString().trimmed();
    if (id.isEmpty()) {
        id = NewClientId();
        settings.setValue(CDataCollectionGA4::ClientIdKey(), id);
        settings.sync();
    }
    return id;
}

} // namespace

// Lives in the sender thread; owns the network manager there.
class CDataCollectionGA4Worker : public QObject
{
public:
    // The counter belongs to the sender object and must outlive this worker. StopWorker ensures
    // that by joining the thread before the sender is gone.
    explicit CDataCollectionGA4Worker(QAtomicInt *pending) : m_pending(pending) {}

    // Runs in the sender thread, where Send queues it. The finished handler takes one off the
    // pending count on success and failure alike; logResult only decides whether a success is
    // logged too.
    void Post(const QUrl &url, const QByteArray &body, const QString &what, bool logResult)
    {
        // Made here, in the sender thread, so that the manager and its replies live where their
        // signals are handled; the constructor runs in the thread that called Send.
        if (!m_network) {
            m_network = new QNetworkAccessManager(this);
            RvFetch::UseProgramProxy(m_network);
            m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(kTransferTimeoutMs);
        // The secret rides in the query: never follow a redirect elsewhere with it.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // The answer is never used: asked for unencoded (Qt would inflate a compressed one whole)
        // and dropped as it comes; one longer than any real answer ends the request.
        RvFetch::AskPlainBody(request);
        QNetworkReply *reply = m_network->post(request, body);
        // skip() discards the bytes and returns how many there were. Chunks of 40000 and 30000
        // bytes add up to 70000, which is above the limit of 65536.
        connect(reply, &QNetworkReply::readyRead, this, [reply] {
            const qint64 seen = reply->property(kAnswerBytesProperty).toLongLong()
                + reply->skip(reply->bytesAvailable());
            reply->setProperty(kAnswerBytesProperty, seen);
            // The abort also leads to finished, with a network error, so an overlong answer is
            // logged as a failure and counted down like the rest.
            if (seen > kMaxAnswerBytes)
                reply->abort();
        });
        const QString where = LoggableUrl(url);
        QAtomicInt *pending = m_pending;
        connect(reply, &QNetworkReply::finished, this, [reply, where, what, logResult, pending]() {
            // Without an HTTP answer the attribute is empty and status becomes 0. That and an
            // unfollowed redirect both fall outside 200 to 299 and count as failures.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QNetworkReply::NetworkError error = reply->error();
            // errorString() may quote the whole address, query and secret included: log codes only.
            if (error != QNetworkReply::NoError || status < 200 || status >= 300) {
                Log(QStringLiteral("send failed: %1 to %2, HTTP %3, network error %4")
                        .arg(what, where).arg(status).arg(int(error)));
            } else if (logResult) {
                Log(QStringLiteral("sent %1 to %2, HTTP %3").arg(what, where).arg(status));
            }
            // Deferred, because the reply is still emitting the signal being handled.
            reply->deleteLater();
            pending->fetchAndSubOrdered(1);
        });
    }

private:
    QAtomicInt *m_pending;
    QNetworkAccessManager *m_network = nullptr;
};

// Registers the sender for StopAllWorkers and PendingRequests. The thread starts only with the
// first request bound for the network.
CDataCollectionGA4::CDataCollectionGA4()
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    s.senders.insert(this);
}

// Leaves the shared set first, so PendingRequests no longer reads this object, and releases the
// shared mutex before waiting for the thread.
CDataCollectionGA4::~CDataCollectionGA4()
{
    {
        SharedState &s = Shared();
        QMutexLocker lock(&s.mutex);
        s.senders.remove(this);
    }
    StopWorker();
}

QString CDataCollectionGA4::ClientIdKey()
{
    return QStringLiteral("ClientId");
}

// The first check that fails gives the logged reason and turns sending off. The other settings are
// stored even then, so recorded requests still carry them. A later call replaces everything
// without restarting the worker, since each queued request carries its own address.
void CDataCollectionGA4::Init(const QString &measurementId, const QString &apiSecret,
                              const QString &appName, const QString &collectUrl)
{
    const QUrl url(collectUrl.trimmed());
    QString refusal;
    if (collectUrl.trimmed().isEmpty())
        refusal = QStringLiteral("no analytics endpoint configured, events are not sent");
    else if (!CAppConfig::IsServiceUrlAllowed(url))
        refusal = QStringLiteral("analytics endpoint %1 refused (HTTPS only), events are not sent")
                      .arg(LoggableUrl(url));
    else if (measurementId.trimmed().isEmpty())
        refusal = QStringLiteral("no measurement id configured, events are not sent");
    else if (apiSecret.isEmpty())
        refusal = QStringLiteral("no API secret configured, events are not sent");

    // Done before locking, so that settings access does not hold up a Send in another thread.
    const QString clientId = LoadOrCreateClientId();
    {
        QMutexLocker lock(&m_mutex);
        m_measurementId = measurementId.trimmed();
        m_apiSecret = apiSecret;
        m_appName = appName;
        // After a refusal the address is empty, and a recorded URL then consists of just the
        // measurement id query.
        m_collectUrl = refusal.isEmpty() ? url : QUrl();
        m_clientId = clientId;
        m_enabled = refusal.isEmpty();
    }
    if (!refusal.isEmpty())
        Log(refusal);
}

// Affects later Sends: their events carry debug_mode and their successes are logged. Queued
// requests keep the setting they were built with.
void CDataCollectionGA4::SetDebugInfoEnabled(bool enabled)
{
    QMutexLocker lock(&m_mutex);
    m_debugInfo = enabled;
}

// Empty until Init has run.
QString CDataCollectionGA4::ClientId() const
{
    QMutexLocker lock(&m_mutex);
    return m_clientId;
}

// "Open file" becomes "Open_file", "3D view" becomes "ev_3D_view", "ga_x" becomes "ev_ga_x" and an
// empty text "ev_". Different texts can share a name: "a b" and "a-b" both give "a_b".
QString CDataCollectionGA4::EventNameFor(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        // Compared with ASCII ranges because isLetter() would also admit accented letters. The
        // loop sees UTF-16 units, so a character made of two surrogates turns into two
        // underscores.
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '_';
        name.append(ok ? c : QChar('_'));
    }
    // Lowered for the prefix test only, so "Google_x" is caught too while the name keeps its case.
    const QString lower = name.toLower();
    const bool reserved = lower.startsWith(QLatin1String("ga_"))
        || lower.startsWith(QLatin1String("google_")) || lower.startsWith(QLatin1String("firebase_"));
    if (name.isEmpty() || !name.at(0).isLetter() || reserved)
        name.prepend(QLatin1String("ev_"));
    // Cut last, so the prefix counts: a 40-character name starting with a digit keeps its first 37
    // characters after "ev_".
    return name.left(kMaxEventNameLength);
}

void CDataCollectionGA4::Send(const QList<QString> &events)
{
    if (events.isEmpty())
        return;

    // Copied once, so all chunks of this call use the same settings even if Init runs meanwhile.
    QString measurementId, apiSecret, appName, clientId;
    QUrl collectUrl;
    bool enabled, debugInfo;
    {
        QMutexLocker lock(&m_mutex);
        measurementId = m_measurementId;
        apiSecret = m_apiSecret;
        appName = m_appName;
        collectUrl = m_collectUrl;
        clientId = m_clientId;
        enabled = m_enabled;
        debugInfo = m_debugInfo;
    }

    SharedState &s = Shared();
    bool recording;
    {
        QMutexLocker lock(&s.mutex);
        recording = s.recording;
    }
    // Recording works with sending off. The switch was read once, so changing it affects later
    // calls only.
    if (!enabled && !recording)
        return;

    // 60 texts make three requests, of 25, 25 and 10 events.
    for (int first = 0; first < events.size(); first += kMaxEventsPerRequest) {
        const QList<QString> chunk = events.mid(first, kMaxEventsPerRequest);
        QJsonArray jsonEvents;
        QStringList names;
        for (const QString &text : chunk) {
            const QString name = EventNameFor(text);
            names << name;
            QJsonObject params {
                {QStringLiteral("event_text"), text},
                {QStringLiteral("app_name"), appName},
                {QStringLiteral("engagement_time_msec"), 1},
            };
            if (debugInfo)
                params.insert(QStringLiteral("debug_mode"), true);
            jsonEvents.append(QJsonObject {{QStringLiteral("name"), name},
                                           {QStringLiteral("params"), params}});
        }
        const QJsonObject root {{QStringLiteral("client_id"), clientId},
                                {QStringLiteral("events"), jsonEvents}};
        const QByteArray body = QJsonDocument(root).toJson(QJsonDocument::Compact);

        QUrl publicUrl = collectUrl;
        // Starts from the query already in the address, so parameters configured there are kept.
        QUrlQuery query(collectUrl);
        query.addQueryItem(QStringLiteral("measurement_id"), measurementId);
        publicUrl.setQuery(query);

        // Leaves before the secret is added and before a thread is started or the pending count
        // raised.
        if (recording) {
            QMutexLocker lock(&s.mutex);
            s.recorded.append({publicUrl, body, names, chunk, clientId});
            continue;
        }

        QUrl url = publicUrl;
        query.addQueryItem(QStringLiteral("api_secret"), apiSecret);
        url.setQuery(query);

        // Started on demand, also after StopWorker has cleared the pointers. The lock makes
        // concurrent Sends share one thread.
        CDataCollectionGA4Worker *worker = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_thread) {
                m_thread = new QThread;
                m_thread->setObjectName(QStringLiteral("GA4Sender"));
                m_worker = new CDataCollectionGA4Worker(&m_pending);
                m_worker->moveToThread(m_thread);
                // The worker has no parent, since an object with one cannot change threads; the
                // thread's end deletes it instead.
                QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
                m_thread->start();
                QMutexLocker sharedLock(&s.mutex);
                // Without an application object nothing is registered, and the next thread start
                // tries again.
                if (!s.postRoutineAdded && QCoreApplication::instance()) {
                    s.postRoutineAdded = true;
                    qAddPostRoutine(&CDataCollectionGA4::StopAllWorkers);
                }
            }
            worker = m_worker;
        }
        const QString what = names.join(QLatin1Char(','));
        // Counted before queuing; otherwise the worker could finish and subtract first, and
        // PendingRequests would report too few.
        m_pending.fetchAndAddOrdered(1);
        QMetaObject::invokeMethod(worker, [worker, url, body, what, debugInfo]() {
            worker->Post(url, body, what, debugInfo);
        }, Qt::QueuedConnection);
    }
}

// Detaches the pointers under the lock but waits outside it, so a repeated call finds null and
// returns. Call it from a thread other than the sender thread, whose end it waits for.
void CDataCollectionGA4::StopWorker()
{
    QThread *thread = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        thread = m_thread;
        m_thread = nullptr;
        m_worker = nullptr;
    }
    if (!thread)
        return;
    // Unanswered requests are dropped; the worker and its network manager go with the thread.
    thread->quit();
    // Must come before the delete: destroying a QThread that is still running aborts the program.
    thread->wait();
    delete thread;
    // Whatever was queued or under way is gone with the thread.
    m_pending.storeRelease(0);
}

// Runs while the application object is destroyed, before the network layer goes away.
void CDataCollectionGA4::StopAllWorkers()
{
    // A copy, so that the shared mutex is not held while threads are being joined.
    QList<CDataCollectionGA4 *> senders;
    {
        SharedState &s = Shared();
        QMutexLocker lock(&s.mutex);
        senders = s.senders.values();
        s.postRoutineAdded = false;
    }
    for (CDataCollectionGA4 *sender : senders)
        sender->StopWorker();
}

namespace DataCollectionGA4Control {

// Requests already queued still go to the network, and switching off keeps what was recorded until
// ClearRecorded.
void SetRecording(bool on)
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    s.recording = on;
}

bool IsRecording()
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    return s.recording;
}

QList<GA4RecordedRequest> Recorded()
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    return s.recorded;
}

void ClearRecorded()
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    s.recorded.clear();
}

// Holding the shared mutex keeps the listed senders alive during the sum, because a destructor
// needs it to leave the set.
int PendingRequests()
{
    SharedState &s = Shared();
    QMutexLocker lock(&s.mutex);
    int total = 0;
    for (const CDataCollectionGA4 *sender : qAsConst(s.senders))
        total += sender->m_pending.loadAcquire();
    return total;
}

} // namespace DataCollectionGA4Control

} // namespace ZVFoundation
