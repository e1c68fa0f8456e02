/*
 * Tracks one attached device at a time, in normal, recovery or DFU mode, and runs trust, recovery,
 * erase and restore requests against it. Listener callbacks only queue work to a worker thread,
 * where show() and hide() change the displayed state; the receiver learns of it through posted
 * events and reads details back through getters guarded by m_stateMutex. Other devices wait in a
 * queue while one is shown, or while one that left may still come back. Each show or hide raises
 * m_generation, which lets delayed work recognise that its device is gone. Restores run in a
 * separate program, while downloads and file checks are forwarded to m_local.
 */
#include "KelvaneUsb.h"
#include "Kelvane.h"
#include "KelvaneCatalogue.h"
#include "KelvaneDevice.h"
#include "KelvaneDeviceTable.h"
#include "KelvaneLog.h"
#include "KelvaneRecoveryPort.h"
#include "KelvaneRestore.h"
#include <QDir>
#include <QFileInfo>
#include "config/AppConfig.h"
#include "KelvaneScenario.h"
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <libimobiledevice/libimobiledevice.h>
#include <libimobiledevice/lockdown.h>
#include <libimobiledevice/mobilebackup2.h>
#include <plist/plist.h>
#include <usbmuxd.h>

namespace {

// The name this program gives itself when it opens lockdownd and backup service connections.
const char kLabel[] = "Restovane";
// Atomic because the worker thread reads these delays while a setter may be called from another
// thread.
std::atomic<int> g_trustRetryMs{2000};
std::atomic<int> g_returnGraceMs{KelvaneUsb::kReturnGraceMs};

// libimobiledevice keeps one event callback for the whole process.
QMutex g_subscriberMutex;
// Guarded by g_subscriberMutex; null while no back end wants events.
KelvaneUsb *g_subscriber = nullptr;

// Runs on the library's listener thread. The mutex stays locked during deviceEvent(), so the
// destructor, which clears g_subscriber under the same mutex, cannot get past that point while a
// callback is still using the object.
void onDeviceEvent(const idevice_event_t *event, void *)
{
    if (!event || !event->udid)
        return;
    QMutexLocker lock(&g_subscriberMutex);
    if (g_subscriber)
        g_subscriber->deviceEvent(int(event->event),
                                  QString::fromUtf8(event->udid).left(KelvaneUsb::kMaxValueLength),
                                  event->conn_type == CONNECTION_USBMUXD);
}

// One lockdownd value as text; absent, not a text or a number, or too long: empty.
QString readValue(lockdownd_client_t client, const char *key)
{
    // Stays null when the request fails, which is why both the status and the node are tested
    // before use.
    plist_t node = nullptr;
    if (lockdownd_get_value(client, nullptr, key, &node) != LOCKDOWN_E_SUCCESS || !node)
        return QString();
    QString text;
    if (plist_get_node_type(node) == PLIST_STRING) {
        char *value = nullptr;
        // The library hands out an allocated copy of the text, separate from the node, so it is
        // freed here and the node further down.
        plist_get_string_val(node, &value);
        if (value) {
            text = QString::fromUtf8(value);
            free(value);
        }
    } else if (plist_get_node_type(node) == PLIST_UINT) {
        // Numbers become decimal text, so a numeric value such as UniqueChipID can be parsed back
        // by attach().
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        text = QString::number(value);
    }
    plist_free(node);
    // An overlong value is dropped rather than cut, since half an identifier could be taken for a
    // whole one.
    return text.size() > KelvaneUsb::kMaxValueLength ? QString() : text;
}

// A disconnect event that tells the back end when the receiver has had it.
class DisconnectEvent : public KelvaneEvent
{
public:
    // Takes over a count that hide() has already added; constructing the event does not add one
    // itself.
    DisconnectEvent(QEvent::Type type, std::shared_ptr<std::atomic<int>> undelivered)
        : KelvaneEvent(type), m_undelivered(std::move(undelivered)) {}
    // Qt deletes a posted event after delivery and also when it discards it, so the count goes
    // down in either case.
    ~DisconnectEvent() override { --*m_undelivered; }

private:
    // Shared, so the counter still exists when an event outlives the back end that posted it.
    std::shared_ptr<std::atomic<int>> m_undelivered;
};

// Chooses the event for the mode the device was in before it left; anything but recovery or DFU
// counts as normal.
QEvent::Type disconnectEventOf(KelvaneMode mode)
{
    switch (mode) {
    case KelvaneMode::Recovery: return KelvaneEvent::m_recoveryDevDisconnectEvent;
    case KelvaneMode::DFU: return KelvaneEvent::m_dfuDevDisconnectEvent;
    default: break;
    }
    return KelvaneEvent::m_normalDevDisconnectEvent;
}

// "iPhone13,2" -> "iPhone", "AppleTV5,3" -> "AppleTV".
QString deviceClassOf(const QString &productType)
{
    // Counts the leading letters. Text made of letters alone, such as "iPhone", has no model
    // number after it and gives an empty class, as does empty text.
    int letters = 0;
    while (letters < productType.size() && productType.at(letters).isLetter())
        ++letters;
    return letters < productType.size() ? productType.left(letters) : QString();
}

// Wording for the log; the decisions in checkTrust() are made on the error code itself.
QString lockdownErrorName(lockdownd_error_t error)
{
    switch (error) {
    case LOCKDOWN_E_PAIRING_DIALOG_RESPONSE_PENDING: return QStringLiteral("trust pending");
    case LOCKDOWN_E_USER_DENIED_PAIRING: return QStringLiteral("trust denied");
    case LOCKDOWN_E_PASSWORD_PROTECTED: return QStringLiteral("device locked");
    case LOCKDOWN_E_INVALID_HOST_ID: return QStringLiteral("not trusted");
    default: break;
    }
    return QStringLiteral("not trusted (lockdown error %1)").arg(int(error));
}

} // namespace

// At least 1 ms: with a zero delay checkTrust() would ask the device again without any pause.
void KelvaneUsb::setTrustRetryMs(int ms) { g_trustRetryMs = qMax(1, ms); }
void KelvaneUsb::setReturnGraceMs(int ms) { g_returnGraceMs = qMax(1, ms); }

KelvaneUsb::KelvaneUsb(QObject *parent)
    : QObject(parent), m_local(new KelvaneDevice(KelvaneScenario(), this)),
      m_catalogue(new KelvaneCatalogue(this)), m_restore(new KelvaneRestore(this)),
      m_port(KelvaneRecoveryPort::create()), m_undelivered(std::make_shared<std::atomic<int>>(0))
{
    // Stores the value before posting, so a receiver that handles the event finds it in
    // fixProgress().
    connect(m_restore, &KelvaneRestore::progress, this, [this](int percent) {
        m_fixProgress = percent;
        post(KelvaneEvent::m_kelvaneProgressChangeEvent);
    });
    // Only the program's own status says success: a device that left fails the restore.
    connect(m_restore, &KelvaneRestore::finished, this, [this](bool ok) {
        // The result fields and m_restoring are settled before the event goes out: a receiver
        // reacting to it by calling exitRecovery() or askTrustAgain() would otherwise still be
        // turned away as if the restore were running.
        m_fixError = ok ? 0 : m_restore->exitCode();
        m_fixErrorText = ok ? QString() : m_restore->lastError();
        if (ok)
            m_fixProgress = 100;
        {
            QMutexLocker lock(&m_stateMutex);
            m_restoring = false;
        }
        post(ok ? KelvaneEvent::m_kelvaneSuccessEvent : KelvaneEvent::m_kelvaneFailedEvent);
        // Queued because restoreEnded() talks to the device and starts m_grace, which belongs to
        // the worker thread. It must come after m_restoring is cleared, or restoreEnded() would
        // return at once.
        QMetaObject::invokeMethod(m_worker, [this] { restoreEnded(); }, Qt::QueuedConnection);
    });
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("KelvaneUsb"));
    // Has no parent because Qt refuses to move an object with a parent to another thread.
    m_worker = new QObject;
    // A child of the worker, so it moves along with it; it may then be started and stopped on the
    // worker thread only.
    m_grace = new QTimer(m_worker);
    m_grace->setSingleShot(true);
    connect(m_grace, &QTimer::timeout, m_worker, [this] { graceOver(); });
    m_worker->moveToThread(m_thread);
    // The worker lives in the thread, so it is deleted as the thread finishes and not by the
    // destructor.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    m_restore->probeVersion();
}

// Shuts down from the source inwards: first no new callbacks, then no receiver, then the thread
// ends, and the port goes last because queued work on that thread may still use it.
KelvaneUsb::~KelvaneUsb()
{
    {
        QMutexLocker lock(&g_subscriberMutex);
        if (g_subscriber == this)
            g_subscriber = nullptr;
    }
    // Called without g_subscriberMutex, so a callback waiting for that mutex can still run to its
    // end and find g_subscriber null.
    if (m_subscribed)
        idevice_event_unsubscribe();
    m_port->unsubscribe();
    {
        QMutexLocker lock(&m_receiverMutex);
        m_receiver = nullptr;
    }
    // quit() ends the event loop after the call being worked on; wait() then blocks until that
    // call is done, which may include a device request.
    m_thread->quit();
    m_thread->wait();
    delete m_port;
}

// Sets the receiver and, with the first one given, subscribes to both event sources. The result is
// that of m_local alone: a failed subscription is logged and does not make init() fail.
bool KelvaneUsb::init(QObject *receiver)
{
    {
        QMutexLocker lock(&m_receiverMutex);
        m_receiver = receiver;
        if (receiver) {
            // Direct, so the pointer is cleared in the very moment the receiver is destroyed. A
            // queued call would leave a gap in which the worker could post to a deleted object.
            connect(receiver, &QObject::destroyed, this, [this] {
                QMutexLocker lock(&m_receiverMutex);
                m_receiver = nullptr;
            }, Qt::DirectConnection);
        }
    }
    const bool ok = m_local->init(receiver);
    // Once subscribed, a later call changes the receiver but does not subscribe a second time.
    if (!receiver || m_subscribed)
        return ok;
    {
        // Set before subscribing: devices already attached may be announced at once, and without a
        // subscriber those events would be lost.
        QMutexLocker lock(&g_subscriberMutex);
        g_subscriber = this;
    }
    // Devices already attached are announced by the listener as well.
    m_subscribed = idevice_event_subscribe(onDeviceEvent, nullptr) == IDEVICE_E_SUCCESS;
    if (!m_subscribed)
        KelvaneLogLine(QStringLiteral("usbmuxd events not available"));
    // The event is copied into the queued call, so nothing of the port's is used after its
    // callback returns.
    m_portSubscribed = m_port->subscribe([this](const KelvaneRecoveryEvent &event) {
        QMetaObject::invokeMethod(m_worker, [this, event] { recoveryEvent(event); }, Qt::QueuedConnection);
    });
    if (!m_portSubscribed)
        KelvaneLogLine(QStringLiteral("recovery and DFU mode events not available"));
    return ok;
}

// Callable from any thread. The lock covers postEvent() too, so the receiver cannot be cleared
// between the test and the post; Qt owns the event afterwards.
void KelvaneUsb::post(int type)
{
    QMutexLocker lock(&m_receiverMutex);
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, new KelvaneEvent(QEvent::Type(type)));
}

// Called on the listener thread, so it only queues. Attach and detach share one queue and keep the
// order in which the device came and went. Devices reached over the network are ignored.
void KelvaneUsb::deviceEvent(int event, const QString &udid, bool overUsb)
{
    if (!overUsb || udid.isEmpty())
        return;
    if (event == IDEVICE_DEVICE_ADD)
        QMetaObject::invokeMethod(m_worker, [this, udid] { attach(udid); }, Qt::QueuedConnection);
    else if (event == IDEVICE_DEVICE_REMOVE)
        QMetaObject::invokeMethod(m_worker, [this, udid] { detach(udid); }, Qt::QueuedConnection);
}

// ---- normal mode (worker thread) -------------------------------------------------------

bool KelvaneUsb::attach(const QString &udid)
{
    // First question, without an ECID: it settles whether this device may be contacted at all. The
    // second one below, with the ECID, settles whether it may be shown.
    if (waitTurn(Waiting{udid, {}}, std::nullopt))
        return false; // a second device never replaces the one shown
    idevice_t device = nullptr;
    if (idevice_new_with_options(&device, udid.toUtf8().constData(), IDEVICE_LOOKUP_USBMUX)
        != IDEVICE_E_SUCCESS) {
        KelvaneLogLine(QStringLiteral("device %1 not reachable").arg(udid));
        return false;
    }
    lockdownd_client_t client = nullptr;
    // Opened without the handshake, so reading these values does not start pairing; that is left
    // to checkTrust().
    const lockdownd_error_t error = lockdownd_client_new(device, &client, kLabel);
    if (error != LOCKDOWN_E_SUCCESS) {
        KelvaneLogLine(QStringLiteral("lockdownd not reachable on %1, error %2").arg(udid).arg(int(error)));
        idevice_free(device);
        return false;
    }
    QHash<int, QString> values;
    values[ProductType] = readValue(client, "ProductType");
    // The same key is filled in recovery mode, so readers can use ProductCode in any mode, while
    // ProductType is set in normal mode only.
    values[ProductCode] = values[ProductType];
    values[ProductVersion] = readValue(client, "ProductVersion");
    values[ProductName] = readValue(client, "DeviceName");
    values[BuildVersion] = readValue(client, "BuildVersion");
    values[SerialNumber] = readValue(client, "SerialNumber");
    values[DeviceClass] = readValue(client, "DeviceClass");
    values[DeviceProductCode] = readValue(client, "HardwareModel");
    const QString reportedUdid = readValue(client, "UniqueDeviceID");
    // This is the identifier standardReset() compares with; m_udid keeps the one usbmuxd
    // announced, which is used to open connections.
    values[UUID] = reportedUdid.isEmpty() ? udid : reportedUdid;
    bool ecidOk = false;
    // Empty or unparsable text leaves ecidOk false and the ECID is then 0, which stands for
    // unknown: startFix() refuses such a device.
    const qint64 ecid = readValue(client, "UniqueChipID").toLongLong(&ecidOk);
    lockdownd_client_free(client);
    idevice_free(device);
    const bool restorable = KelvaneDeviceTable::byProductType(values.value(ProductType)).known;

    quint64 generation = 0;
    // Asked again now that the ECID is known: while a place is held for a device that left, only a
    // matching ECID gets past, and others join the queue here.
    if (waitTurn(Waiting{udid, {}}, ecidOk ? ecid : 0)
        || !show(KelvaneMode::Normal, udid, values, ecidOk ? ecid : 0, restorable, &generation))
        return false;
    KelvaneLogLine(QStringLiteral("device connected over USB: %1%2")
                       .arg(values.value(ProductType),
                            restorable ? QString() : QStringLiteral(" (unknown to the restore tools)")));
    // Posted before checkTrust(), which may post the trust event itself; the receiver thus hears
    // of the device before its trust.
    post(KelvaneEvent::m_normalDevConnectEvent);
    checkTrust(udid, generation);
    return true;
}

// Attempts the pairing handshake and schedules itself again until it succeeds, the user refuses,
// or the device is no longer the one shown. It runs on the worker thread without holding
// m_stateMutex during the handshake, so getters are not held up by a slow device.
void KelvaneUsb::checkTrust(const QString &udid, quint64 generation)
{
    {
        QMutexLocker lock(&m_stateMutex);
        // A retry set up for generation 5 ends here once hide() has made it 6, even if the same
        // device is back by then: attach() starts a new round for it.
        if (generation != m_generation || m_trusted)
            return;
        if (m_restoring) {
            // No pairing while the restore program owns the device: asked once it has ended.
            QTimer::singleShot(g_trustRetryMs.load(), m_worker,
                               [this, udid, generation] { checkTrust(udid, generation); });
            return;
        }
    }
    idevice_t device = nullptr;
    if (idevice_new_with_options(&device, udid.toUtf8().constData(), IDEVICE_LOOKUP_USBMUX)
        != IDEVICE_E_SUCCESS)
        return; // gone: the detach event follows
    lockdownd_client_t client = nullptr;
    // Pairs when no pair record exists: the device then asks its user to trust this computer.
    const lockdownd_error_t error = lockdownd_client_new_with_handshake(device, &client, kLabel);
    // The client is null after a failed handshake, while the device handle needs freeing either
    // way.
    if (client)
        lockdownd_client_free(client);
    idevice_free(device);
    {
        QMutexLocker lock(&m_stateMutex);
        if (generation != m_generation)
            return;
        if (error == LOCKDOWN_E_SUCCESS)
            m_trusted = true;
    }
    if (error == LOCKDOWN_E_SUCCESS) {
        KelvaneLogLine(QStringLiteral("trust: device trusts this computer"));
        post(KelvaneEvent::m_normalDevHasTrustEvent);
        return;
    }
    KelvaneLogLine(QStringLiteral("trust: ") + lockdownErrorName(error));
    // Ends the retries. m_trustDenied is what allows askTrustAgain() to start them anew.
    if (error == LOCKDOWN_E_USER_DENIED_PAIRING) {
        // Asking again at once would show the question again and again: the next question
        // comes when the device is plugged in again or the user asks for it.
        {
            QMutexLocker lock(&m_stateMutex);
            if (generation == m_generation)
                m_trustDenied = true;
        }
        KelvaneLogLine(QStringLiteral("trust: asked again when the device is plugged in again or the user asks"));
        return;
    }
    if (error == LOCKDOWN_E_INVALID_HOST_ID) {
        // The device no longer accepts this computer's pair record (it was reset, or trust was
        // withdrawn): without the record the next handshake pairs anew and the device asks.
        const int dropped = usbmuxd_delete_pair_record(udid.toUtf8().constData());
        KelvaneLogLine(QStringLiteral("stale pair record dropped: %1").arg(dropped == 0 ? "yes" : "failed"));
    }
    // Reached while the question is pending, the device is locked, a stale record was dropped, or
    // another error came up: all of these may have changed by the next try.
    QTimer::singleShot(g_trustRetryMs.load(), m_worker,
                       [this, udid, generation] { checkTrust(udid, generation); });
}

// A device that was merely waiting is taken off the queue. For the one shown, the lock is released
// first because hide() and left() take it themselves.
void KelvaneUsb::detach(const QString &udid)
{
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_mode != KelvaneMode::Normal || udid != m_udid) {
            forget(Waiting{udid, {}});
            return;
        }
    }
    left(hide());
}

// Returns true when the caller must not go on, either because the device was queued or because it
// is already shown. No ecid means a normal-mode device not yet asked; an ecid of 0 means it was
// asked and gave none. With m_returning at 30 and a place held, ECID 30 goes on at once, while 9
// or 0 is queued.
bool KelvaneUsb::waitTurn(const Waiting &device, std::optional<qint64> ecid)
{
    QMutexLocker lock(&m_stateMutex);
    if (m_mode == KelvaneMode::None) {
        // The device that left, back in any mode, is shown at once; a normal-mode device is
        // asked for its ECID first, though never while a restore runs: the restore program may
        // be talking to it, so it waits unasked.
        if (ecid ? !m_holding || (*ecid != 0 && *ecid == m_returning) : !m_restoring)
            return false;
    } else if (device.udid.isEmpty() ? m_mode != KelvaneMode::Normal && m_ecid == device.recovery.ecid
                                     : m_mode == KelvaneMode::Normal && m_udid == device.udid) {
        return true; // the device shown announced again: nothing to wait for
    }
    // A device already in the queue keeps its place but has its details replaced, so the latest
    // event is the one used when its turn comes.
    const auto known = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [&device](const Waiting &w) { return w.sameDevice(device); });
    if (known != m_waiting.end()) {
        *known = device;
    } else if (m_waiting.size() >= kMaxWaiting) {
        // The device is not remembered, so it needs a new attach event to be considered again; the
        // caller is still told to stop.
        KelvaneLogLine(QStringLiteral("too many devices attached: one more is not shown"));
    } else {
        m_waiting.append(device);
        KelvaneLogLine(QStringLiteral("device attached: waits until the one shown leaves"));
    }
    return true;
}

// The caller holds m_stateMutex. Does nothing when the device is not in the queue.
void KelvaneUsb::forget(const Waiting &device)
{
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [&device](const Waiting &w) { return w.sameDevice(device); }),
                    m_waiting.end());
}

// Holds the place for a device that just left, as happens when it restarts into another mode. An
// ecid of 0 matches no device, so the queue then simply waits out the grace period.
void KelvaneUsb::left(qint64 ecid)
{
    bool restoring = false;
    {
        QMutexLocker lock(&m_stateMutex);
        // With nobody waiting and no restore running there is nothing to hold back: the next
        // device to attach may be shown right away.
        if (m_waiting.isEmpty() && !m_restoring)
            return;
        m_holding = true;
        m_returning = ecid;
        restoring = m_restoring;
    }
    KelvaneLogLine(QStringLiteral("the devices waiting wait for the one that left to come back"));
    // During a restore the timer stays off, since the device may be gone for longer than the grace
    // period; restoreEnded() starts it.
    if (!restoring)
        m_grace->start(g_returnGraceMs.load());
}

// Gives up the held place and lets the queue move on.
void KelvaneUsb::graceOver()
{
    {
        QMutexLocker lock(&m_stateMutex);
        // show() clears the hold when a device appears, and a running restore keeps it, so neither
        // case may release the queue here.
        if (!m_holding || m_restoring)
            return;
        m_holding = false;
        m_returning = 0;
    }
    KelvaneLogLine(QStringLiteral("the device that left did not come back"));
    showNext();
}

// Tells whether a waiting device is the one expected back without contacting it. The caller holds
// m_stateMutex.
bool KelvaneUsb::returningUdid(const QString &udid) const
{
    if (m_returning == 0 || udid.isEmpty())
        return false;
    // Covers UDIDs that do not contain the ECID, using the pair show() remembered when the device
    // was last seen in normal mode.
    if (udid == m_knownUdid && m_knownUdidEcid == m_returning)
        return true;
    // Newer devices carry their ECID in their UDID: "<chip id>-<ECID>", both in hex.
    const QStringList parts = udid.split(QLatin1Char('-'));
    bool ok = false;
    // For "00008101-000000000000001E" the parts have 8 and 16 characters, and the second read as
    // hex is 30, which must equal m_returning. Any other shape leaves ok false and does not match.
    const qint64 ecid = parts.size() == 2 && parts.at(0).size() == 8 && parts.at(1).size() == 16
        ? qint64(parts.at(1).toULongLong(&ok, 16)) : 0;
    return ok && ecid == m_returning;
}

// Settles what was put off during the restore. Nothing is left to do if a device is already shown
// or no place is held.
void KelvaneUsb::restoreEnded()
{
    QString udid;
    {
        QMutexLocker lock(&m_stateMutex);
        if (!m_holding || m_restoring || m_mode != KelvaneMode::None)
            return;
        // Picks the UDID under the lock and attaches after releasing it, because attach() takes
        // the same lock and talks to the device.
        for (const Waiting &device : qAsConst(m_waiting)) {
            if (returningUdid(device.udid)) {
                udid = device.udid;
                break;
            }
        }
    }
    // The restored device came back while the restore ran and was left alone: it is asked now.
    if (!udid.isEmpty() && attach(udid)) {
        // attach() was called past the queue, so the device's old entry is still there and would
        // otherwise be tried again later.
        QMutexLocker lock(&m_stateMutex);
        forget(Waiting{udid, {}});
        return;
    }
    // The device the restore rebooted has its while to come back from now on.
    m_grace->start(g_returnGraceMs.load());
}

// Tries the waiting devices in order of arrival until one is shown or none is left.
void KelvaneUsb::showNext()
{
    for (;;) {
        Waiting next;
        {
            QMutexLocker lock(&m_stateMutex);
            if (m_mode != KelvaneMode::None || m_waiting.isEmpty())
                return;
            // Taken out before it is tried, so a device that fails is not tried again on the next
            // pass.
            next = m_waiting.takeFirst();
        }
        // One that cannot be reached any more is passed over; its detach event follows.
        if (next.udid.isEmpty() ? showRecovery(next.recovery) : attach(next.udid))
            return;
    }
}

// Makes a device the one shown, or returns false if there is one already. Test and change happen
// under one lock, so readers see either no device or a complete one. Must run on the worker thread
// because it stops m_grace.
bool KelvaneUsb::show(KelvaneMode mode, const QString &udid, const QHash<int, QString> &values, qint64 ecid,
                      bool restorable, quint64 *generation)
{
    QMutexLocker lock(&m_stateMutex);
    if (m_mode != KelvaneMode::None)
        return false;
    // Whichever device is shown now, the hold is over, and the timer must not fire for it later.
    m_holding = false;
    m_returning = 0;
    m_grace->stop();
    m_mode = mode;
    m_udid = udid;
    // Kept after hide(), unlike m_udid and m_ecid, so returningUdid() can still recognise the
    // device once it has left.
    if (mode == KelvaneMode::Normal && ecid != 0) {
        m_knownUdid = udid;
        m_knownUdidEcid = ecid;
    }
    m_trusted = false;
    m_trustDenied = false;
    m_restorable = restorable;
    // A refusal belongs to the device that gave it; the next one starts with the reset offered
    // again.
    m_resetRefused = false;
    m_resetRefusalReason.clear();
    m_values = values;
    m_ecid = ecid;
    // Raised here and in hide(), so a generation number stands for one stay of one device.
    ++m_generation;
    if (generation)
        *generation = m_generation;
    return true;
}

// Clears the shown device, posts the disconnect event for its mode and returns its ECID for
// left(), which could no longer read it from the state.
qint64 KelvaneUsb::hide()
{
    KelvaneMode mode;
    qint64 ecid = 0;
    {
        QMutexLocker lock(&m_stateMutex);
        mode = m_mode;
        ecid = m_ecid;
        m_mode = KelvaneMode::None;
        m_udid.clear();
        m_trusted = false;
        m_restorable = false;
        m_values.clear();
        m_ecid = 0;
        ++m_generation;
        // Counted before the state can change again, so startFix() never misses it.
        ++*m_undelivered;
    }
    KelvaneLogLine(QStringLiteral("device disconnected from USB"));
    // Chosen from the saved mode, as m_mode is already None by now.
    const QEvent::Type type = disconnectEventOf(mode);
    QMutexLocker lock(&m_receiverMutex);
    // The count added above is taken back by the event's destructor, or directly when nobody
    // receives it. A count left over would make startFix() refuse every later restore.
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, new DisconnectEvent(type, m_undelivered));
    else
        --*m_undelivered;
    return ecid;
}

// ---- recovery and DFU mode (worker thread) ---------------------------------------------

void KelvaneUsb::recoveryEvent(const KelvaneRecoveryEvent &event)
{
    if (event.ecid == 0)
        return; // a device that cannot be told apart from others is never shown
    if (event.attached) {
        showRecovery(event);
        return;
    }
    {
        QMutexLocker lock(&m_stateMutex);
        // Not the device shown, so at most a waiting one: it is dropped from the queue and the
        // display stays as it is.
        if ((m_mode != KelvaneMode::Recovery && m_mode != KelvaneMode::DFU) || m_ecid != event.ecid) {
            forget(Waiting{QString(), event});
            return;
        }
    }
    left(hide());
}

bool KelvaneUsb::showRecovery(const KelvaneRecoveryEvent &event)
{
    // One question is enough here, since the event already carries the ECID and the device need
    // not be contacted.
    if (waitTurn(Waiting{QString(), event}, event.ecid))
        return false;
    const KelvaneMode mode = event.dfu ? KelvaneMode::DFU : KelvaneMode::Recovery;
    // A model newer than libirecovery's table stays unknown: the code is then empty.
    const QString productType = event.productType.left(kMaxValueLength);
    // No UUID, name or version is known in these modes, so property() returns empty text for them,
    // and standardReset() cannot match such a device.
    QHash<int, QString> values;
    values[ProductCode] = productType;
    values[DeviceProductCode] = event.hardwareModel.left(kMaxValueLength);
    values[DeviceClass] = deviceClassOf(productType);
    values[SerialNumber] = event.serialNumber.left(kMaxValueLength);
    // The product type comes from the same table: without it the tools do not know the model.
    if (!show(mode, QString(), values, event.ecid, !productType.isEmpty()))
        return false;
    KelvaneLogLine(QStringLiteral("device connected over USB in %1 mode: %2")
                       .arg(event.dfu ? QStringLiteral("DFU") : QStringLiteral("recovery"),
                            productType.isEmpty() ? QStringLiteral("unknown model") : productType));
    post(event.dfu ? KelvaneEvent::m_dfuDevConnectEvent : KelvaneEvent::m_recoveryDevConnectEvent);
    return true;
}

// Returns empty text both when no device is shown and when the device did not give this value.
QString KelvaneUsb::property(Property which) const
{
    QMutexLocker lock(&m_stateMutex);
    return m_mode != KelvaneMode::None ? m_values.value(which) : QString();
}

// 0 means no device, or one whose ECID could not be read.
qint64 KelvaneUsb::ecid() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_mode != KelvaneMode::None ? m_ecid : 0;
}

void KelvaneUsb::askTrustAgain()
{
    QString udid;
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_mode != KelvaneMode::Normal || m_trusted || !m_trustDenied || m_restoring)
            return; // a question already shows, none is needed, or a restore owns the device
        // Cleared at once, so a second call before the worker gets to it does not queue another
        // question; checkTrust() sets it again if the user refuses again.
        m_trustDenied = false;
        udid = m_udid;
        generation = m_generation;
    }
    KelvaneLogLine(QStringLiteral("trust: asked again"));
    QMetaObject::invokeMethod(m_worker, [this, udid, generation] { checkTrust(udid, generation); },
                              Qt::QueuedConnection);
}

// ---- recovery mode ---------------------------------------------------------------------

// Asked on the worker thread so the caller's thread never waits for the device; the device
// then leaves normal mode and comes back in recovery mode.
bool KelvaneUsb::enterRecovery()
{
    QString udid;
    {
        QMutexLocker lock(&m_stateMutex);
        // An empty udid stands for "not possible now" below, covering no device, the wrong mode
        // and a running restore alike.
        if (m_mode == KelvaneMode::Normal && !m_restoring)
            udid = m_udid;
    }
    if (udid.isEmpty()) {
        // lockdownd is for normal mode only: nothing will change, so nobody waits for it.
        KelvaneLogLine(QStringLiteral("enter recovery mode: no device in normal mode, or a restore runs"));
        post(KelvaneEvent::m_enterRecoveryFailedEvent);
        return false;
    }
    // The true returned below says only that the request was queued. A failure arrives later as an
    // event; success shows as the device leaving and coming back in recovery mode.
    QMetaObject::invokeMethod(m_worker, [this, udid] {
        idevice_t device = nullptr;
        bool ok = false;
        if (idevice_new_with_options(&device, udid.toUtf8().constData(), IDEVICE_LOOKUP_USBMUX)
            == IDEVICE_E_SUCCESS) {
            lockdownd_client_t client = nullptr;
            // The second call is made only when the first has given a client, and the client is
            // freed whichever of the two failed.
            ok = lockdownd_client_new(device, &client, kLabel) == LOCKDOWN_E_SUCCESS
                && lockdownd_enter_recovery(client) == LOCKDOWN_E_SUCCESS;
            if (client)
                lockdownd_client_free(client);
            idevice_free(device);
        }
        KelvaneLogLine(QStringLiteral("enter recovery mode: %1").arg(ok ? "true" : "false"));
        // Nobody has to wait for a mode change that was never asked for.
        if (!ok)
            post(KelvaneEvent::m_enterRecoveryFailedEvent);
    }, Qt::QueuedConnection);
    return true;
}

// Asked on the worker thread: libirecovery blocks while it talks to the device, which then
// restarts and comes back in normal mode.
bool KelvaneUsb::exitRecovery()
{
    // 0 can serve as "none" because recoveryEvent() discards devices without an ECID. A device in
    // DFU mode is turned away too.
    qint64 ecid = 0;
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_mode == KelvaneMode::Recovery && !m_restoring)
            ecid = m_ecid;
    }
    if (ecid == 0) {
        KelvaneLogLine(QStringLiteral("leave recovery mode: no device in recovery mode, or a restore runs"));
        post(KelvaneEvent::m_exitRecoveryFailedEvent);
        return false;
    }
    QMetaObject::invokeMethod(m_worker, [this, ecid] {
        QString error;
        const bool ok = m_port->leaveRecovery(ecid, &error);
        KelvaneLogLine(QStringLiteral("leave recovery mode: ") + (ok ? QStringLiteral("true") : error));
        // Success posts nothing here: the device's own detach and attach events report the change.
        if (!ok)
            post(KelvaneEvent::m_exitRecoveryFailedEvent);
    }, Qt::QueuedConnection);
    return true;
}

bool KelvaneUsb::standardResetAvailable() const
{
    // Offered until the device shown refuses the erase request or its service fails.
    QMutexLocker lock(&m_stateMutex);
    return !m_resetRefused;
}

namespace {

// Asks the backup service of the device to erase itself; true when it accepted. Blocks.
// reason: the device's own words when it refused with any.
bool askErase(const QString &udid, const QString &identifier, QString *why, QString *reason)
{
    idevice_t device = nullptr;
    // Each way out that returns false leaves a text for the log in *why; *reason is filled only
    // when the device answered with a description.
    if (idevice_new_with_options(&device, udid.toUtf8().constData(), IDEVICE_LOOKUP_USBMUX) != IDEVICE_E_SUCCESS) {
        *why = QStringLiteral("device not reachable");
        return false;
    }
    mobilebackup2_client_t client = nullptr;
    mobilebackup2_error_t error = mobilebackup2_client_start_service(device, &client, kLabel);
    bool accepted = false;
    if (error != MOBILEBACKUP2_E_SUCCESS) {
        *why = QStringLiteral("backup service not started (%1)").arg(int(error));
    } else {
        // The protocol versions offered; the exchange has to succeed before the service is sent a
        // request.
        double versions[] = {2.0, 2.1};
        double remote = 0.0;
        const QByteArray id = identifier.toUtf8();
        error = mobilebackup2_version_exchange(client, versions, 2, &remote);
        if (error == MOBILEBACKUP2_E_SUCCESS)
            error = mobilebackup2_send_request(client, "EraseDevice", id.constData(), id.constData(), nullptr);
        // Both stay null if an earlier step fails, which the two frees at the end accept.
        plist_t message = nullptr;
        char *kind = nullptr;
        if (error == MOBILEBACKUP2_E_SUCCESS)
            error = mobilebackup2_receive_message(client, &message, &kind);
        if (error != MOBILEBACKUP2_E_SUCCESS) {
            *why = QStringLiteral("backup service error (%1)").arg(int(error));
        } else if (!kind || qstrcmp(kind, "DLMessageProcessMessage") != 0) {
            *why = QStringLiteral("no answer to the erase request (%1)").arg(QString::fromUtf8(kind).left(64));
        } else {
            // The message is an array whose item 1 holds the answer. The nodes taken from it still
            // belong to the message and are not freed separately.
            plist_t answer = plist_array_get_item(message, 1);
            plist_t code = answer && plist_get_node_type(answer) == PLIST_DICT
                ? plist_dict_get_item(answer, "ErrorCode") : nullptr;
            // Starts as a failure, so an answer without a numeric ErrorCode counts as refused;
            // only an explicit 0 is an acceptance.
            uint64_t value = 1;
            if (code && plist_get_node_type(code) == PLIST_UINT)
                plist_get_uint_val(code, &value);
            accepted = value == 0;
            if (!accepted) {
                // The device's own words, when it gives any, say what the user must change.
                plist_t text = answer && plist_get_node_type(answer) == PLIST_DICT
                    ? plist_dict_get_item(answer, "ErrorDescription") : nullptr;
                char *description = nullptr;
                // Without a description the pointer stays null, which gives an empty reason and
                // the shorter log text.
                if (text && plist_get_node_type(text) == PLIST_STRING)
                    plist_get_string_val(text, &description);
                *reason = QString::fromUtf8(description).left(KelvaneUsb::kMaxValueLength).simplified();
                free(description);
                *why = reason->isEmpty() ? QStringLiteral("erase refused by the device (%1)").arg(value)
                                         : QStringLiteral("erase refused by the device (%1): %2").arg(value).arg(*reason);
            }
        }
        free(kind);
        plist_free(message);
        mobilebackup2_client_free(client);
    }
    idevice_free(device);
    return accepted;
}

} // namespace

// Blocks the calling thread until the device has answered. The outcome is read afterwards through
// resetAccepted(), standardResetAvailable() and resetRefusalReason().
void KelvaneUsb::standardReset(const QString &uuid)
{
    QString udid;
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_stateMutex);
        // Forgets an earlier acceptance first, so a request that is turned away or fails does not
        // look accepted.
        m_resetAccepted.clear();
        // The caller names the device it means; if another one has been plugged in since, the
        // UUIDs differ and nothing is erased.
        if (m_mode == KelvaneMode::Normal && m_trusted && !m_restoring && !uuid.isEmpty()
            && uuid == m_values.value(UUID)) {
            udid = m_udid;
            generation = m_generation;
        }
    }
    if (udid.isEmpty()) {
        KelvaneLogLine(QStringLiteral("standard reset: not the trusted device shown"));
        return;
    }
    QString why;
    QString reason;
    // Called without the lock, so the worker and the getters can go on while the device takes its
    // time.
    const bool accepted = askErase(udid, uuid, &why, &reason);
    KelvaneLogLine(QStringLiteral("standard reset: ") + (accepted ? QStringLiteral("erase accepted") : why));
    QMutexLocker lock(&m_stateMutex);
    // An acceptance is kept even if the device has already left, as it may restart to erase
    // itself. A refusal counts only while the same device is shown, or it would be held against
    // the next one.
    if (accepted) {
        m_resetAccepted = uuid;
        m_resetGeneration = generation;
    } else if (generation == m_generation) {
        m_resetRefused = true;
        m_resetRefusalReason = reason;
    }
}

// Empty when the device gave no words of its own or the backup service failed before an answer.
QString KelvaneUsb::resetRefusalReason() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_resetRefusalReason;
}

// Stays true after the device has gone, until the next standardReset() call.
bool KelvaneUsb::resetAccepted(const QString &uuid) const
{
    QMutexLocker lock(&m_stateMutex);
    return !uuid.isEmpty() && uuid == m_resetAccepted;
}

// True only while the device has not left since it accepted. If it accepted in generation 5, its
// disconnect makes the generation 6 and this turns false, while resetAccepted() stays true.
bool KelvaneUsb::resetErasing(const QString &uuid) const
{
    QMutexLocker lock(&m_stateMutex);
    return !uuid.isEmpty() && uuid == m_resetAccepted && m_generation == m_resetGeneration;
}

// Checks the device before the firmware, so an unknown model is reported as such whatever the
// version. With no device shown or an empty version, the check concerned is skipped.
int KelvaneUsb::restoreRefusal(const QString &version) const
{
    {
        QMutexLocker lock(&m_stateMutex);
        if (m_mode != KelvaneMode::None && !m_restorable)
            return RestoreRefusal_DeviceUnknown;
    }
    if (!version.isEmpty() && !KelvaneRestore::restores(m_restore->toolVersion(), version))
        return RestoreRefusal_FirmwareTooNew;
    return RestoreRefusal_None;
}

// ---- firmware lists --------------------------------------------------------------------

void KelvaneUsb::requestList(const QString &code, bool beta)
{
    const QString address = CAppConfig::Value(QLatin1String(
        beta ? ConfigKey::BetaFirmwareCatalogue : ConfigKey::FirmwareCatalogue));
    // Both kinds of list end up in m_list, so the later answer replaces the earlier one and the
    // event type tells which was requested. The list is stored before the event is posted, so its
    // handler can call firmwareList().
    m_catalogue->fetch(address, code, [this, beta](const DeviceInfo &list) {
        {
            QMutexLocker lock(&m_stateMutex);
            m_list = list;
        }
        post(beta ? KelvaneEvent::m_getBetaFirmWare_ListernSuccess
                  : KelvaneEvent::m_getFirmWare_ListernSuccess);
    }, beta ? 1 : 0);
}

DeviceInfo KelvaneUsb::firmwareList() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_list;
}

// ---- work that needs no device ---------------------------------------------------------

void KelvaneUsb::download(const QString &url, const QString &folder) { m_local->download(url, folder); }
// Download, file check and unzip state is kept by m_local; this class adds nothing to these calls.
void KelvaneUsb::terminateDownload() { m_local->terminateDownload(); }
DownloadingInfo *KelvaneUsb::downloadInfo() { return m_local->downloadInfo(); }
QString KelvaneUsb::downloadFilePath() const { return m_local->downloadFilePath(); }
int KelvaneUsb::downloadError() const { return m_local->downloadError(); }
void KelvaneUsb::fileCheck(const QString &file, const QString &md5) { m_local->fileCheck(file, md5); }
int KelvaneUsb::fileCheckProgress() const { return m_local->fileCheckProgress(); }
// Both arguments are ignored. The answer comes through the event loop, so the caller has returned
// before the event is posted.
void KelvaneUsb::requestFixWay(const QString &, int)
{
    // The restore program works on the package file itself.
    QTimer::singleShot(0, this, [this] { post(KelvaneEvent::m_getFirmWareFixMode); });
}

// There is no way to choose between, so the answer to requestFixWay() is always positive.
bool KelvaneUsb::fixWayResult() const { return true; }

// Starts a restore of the device shown and returns false, without an event, when it cannot. The
// advanced flag is passed on as the program's erase option.
bool KelvaneUsb::startFix(const QString &path, bool advanced, bool onPackageFile)
{
    qint64 ecid = 0;
    {
        QMutexLocker lock(&m_stateMutex);
        // A disconnect event not yet handled means the page may still show a device that has been
        // replaced. The ECID then stays 0 and the restore is refused, rather than run on a device
        // the user has not seen.
        if (*m_undelivered > 0)
            KelvaneLogLine(QStringLiteral("the device changed since the program last looked"));
        else if (m_mode != KelvaneMode::None)
            ecid = m_ecid;
    }
    // Backslashes become slashes first, so "C:\fw\a.ipsw" is cleaned and checked as
    // "C:/fw/a.ipsw".
    const QString package = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // The ECID of the device the page shows goes to the program, which then touches no other.
    if (!onPackageFile || ecid == 0 || !QFileInfo(package).isFile() || m_restore->isRunning()
        || !m_restore->start(package, ecid, advanced, m_fixCache)) {
        KelvaneLogLine(QStringLiteral("restore not started"));
        return false;
    }
    {
        QMutexLocker lock(&m_stateMutex);
        // From here on the worker leaves the device alone: no pairing, no mode change, no contact
        // with devices newly attached in normal mode while none is shown.
        m_restoring = true;
    }
    m_fixProgress = 0;
    m_fixError = 0;
    m_fixErrorText.clear();
    post(KelvaneEvent::m_kelvaneFixingEvent);
    return true;
}

// Returns false when no restore runs. The stopped restore is reported like a failed one, through
// the finished handler set up in the constructor.
bool KelvaneUsb::stopFix(bool wait)
{
    if (!m_restore->isRunning())
        return false;
    if (wait)
        m_restore->stopAndWait();
    else
        m_restore->stop();
    return true;
}

bool KelvaneUsb::fixRunning() const { return m_restore->isRunning(); }

// These three are kept here, not in m_restore, and hold the last result until startFix() resets
// them.
int KelvaneUsb::fixProgress() const { return m_fixProgress; }
int KelvaneUsb::fixError() const { return m_fixError; }
QString KelvaneUsb::fixErrorText() const { return m_fixErrorText; }
int KelvaneUsb::unzipProgress() const { return m_local->unzipProgress(); }
int KelvaneUsb::unzipError() const { return m_local->unzipError(); }
