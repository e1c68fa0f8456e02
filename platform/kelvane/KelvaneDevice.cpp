/*
 * Simulates a phone attached to the computer: it plays a scenario on timers and tells one receiver
 * object about it through posted events. Requests store their result in a member and then post an
 * event, so the receiver reads the matching getter once the event arrives. Plugging, unplugging,
 * mode switches and resets go through connectNow and disconnectNow, and m_generation makes delayed
 * steps from an earlier situation lapse. A fix has its own counter, m_fixGeneration. Most work
 * runs on the device's own thread. The file check uses a worker thread, and m_stateMutex and
 * m_receiverMutex guard what other threads may touch.
 */
#include "KelvaneDevice.h"
#include "Kelvane.h"
#include "KelvaneControl.h"
#include "KelvaneDeviceWindow.h"
#include "KelvaneDownload.h"
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSettings>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcKelvane, "kelvane")

namespace {

// Guards g_renovexFile, which the setter may change while a transfer's thread reads it in
// readRenovexNames.
QMutex g_renovexMutex;
QString g_renovexFile;

// Callers may hand over paths written with "\" (even doubled); the file system wants "/".
QString localPath(QString path)
{
    // A path such as C:\fw\\a.ipsw first becomes C:/fw//a.ipsw, and cleanPath then folds the
    // doubled slash to give C:/fw/a.ipsw.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QEvent::Type connectEvent(KelvaneMode mode)
{
    switch (mode) {
    case KelvaneMode::Normal: return KelvaneEvent::m_normalDevConnectEvent;
    case KelvaneMode::Recovery: return KelvaneEvent::m_recoveryDevConnectEvent;
    case KelvaneMode::DFU: return KelvaneEvent::m_dfuDevConnectEvent;
    case KelvaneMode::None: break;
    }
    // None maps to QEvent::None, which post() drops, so callers need no check of their own.
    return QEvent::None;
}

QEvent::Type disconnectEvent(KelvaneMode mode)
{
    switch (mode) {
    case KelvaneMode::Normal: return KelvaneEvent::m_normalDevDisconnectEvent;
    case KelvaneMode::Recovery: return KelvaneEvent::m_recoveryDevDisconnectEvent;
    case KelvaneMode::DFU: return KelvaneEvent::m_dfuDevDisconnectEvent;
    case KelvaneMode::None: break;
    }
    return QEvent::None;
}

// The organisation and application names of the settings that hold the completeness values,
// read the way the firmware page reads them: line 4 of "RenovexSetting", after five
// characters, two names split at a blank (the second keeps the line's end).
void readRenovexNames(QString *organisation, QString *application)
{
    QString path;
    {
        // The lock covers only the copy, so no file is read while the mutex is held.
        QMutexLocker lock(&g_renovexMutex);
        path = g_renovexFile;
    }
    if (path.isEmpty())
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/RenovexSetting");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString kept;
    for (int index = 0; !file.atEnd(); ++index) {
        const QString line = QString::fromUtf8(file.readLine());
        // Index 3 is the fourth line. With fewer lines kept stays empty, the split yields one
        // part, and both names are left as the caller set them.
        if (index == 3)
            kept = line;
    }
    // A fourth line "Name=Foo Bar" gives "Foo" and "Bar" plus the newline that readLine keeps.
    // Trimming here would lead to a different settings store than the one the firmware page opens.
    const QStringList parts = kept.mid(5).split(QLatin1Char(' '));
    if (parts.size() < 2)
        return;
    *organisation = parts.at(0);
    *application = parts.at(1);
}

} // namespace

void KelvaneDevice::setRenovexSettingFile(const QString &path)
{
    QMutexLocker lock(&g_renovexMutex);
    g_renovexFile = path;
}

KelvaneDevice::KelvaneDevice(const KelvaneScenario &scenario, QObject *parent)
    : QObject(parent), m_scenario(scenario)
{
    // Registered by name so that these types can also be carried as arguments of queued signals
    // and calls.
    qRegisterMetaType<FirmwareInfo>("FirmwareInfo");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    qRegisterMetaType<DownloadingInfo>("DownloadingInfo");
}

KelvaneDevice::~KelvaneDevice()
{
    // The check thread uses this object's members, so it has to be joined before anything is torn
    // down.
    stopFileCheck();
    delete m_download;
    m_download = nullptr;
    delete m_window;
    QMutexLocker lock(&m_stateMutex);
    // Threads blocked in standardReset would otherwise wait forever, since the queued call or
    // timer meant to release them dies with this object.
    for (const auto &waiter : qAsConst(m_resetWaiters))
        waiter->release();
    m_resetWaiters.clear();
}

// Writes the call as name(arg, arg) and keeps it for calls(), whether or not debug logging is on.
// It takes m_stateMutex, which is not recursive, so it must not be called with that mutex held.
void KelvaneDevice::logCall(const QString &name, const QStringList &args)
{
    const QString call = name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    qCDebug(lcKelvane).noquote() << call;
    QMutexLocker lock(&m_stateMutex);
    m_calls.append(call);
}

void KelvaneDevice::post(QEvent::Type type)
{
    // Held across postEvent as well as the test: the receiver's destroyed handler needs the same
    // mutex, so the receiver cannot vanish between the two. postEvent only queues the event and
    // takes ownership of it.
    QMutexLocker lock(&m_receiverMutex);
    if (m_receiver && type != QEvent::None)
        QCoreApplication::postEvent(m_receiver, new KelvaneEvent(type));
}

// Runs the action after the delay unless m_generation has moved on by then. A caller that cancels
// older steps must therefore raise the counter before calling this, or its own step is dropped
// too.
void KelvaneDevice::later(int ms, const std::function<void()> &action)
{
    const quint64 generation = m_generation;
    QTimer::singleShot(ms, this, [this, generation, action] {
        if (generation == m_generation)
            action();
    });
}

bool KelvaneDevice::init(QObject *receiver)
{
    logCall(QStringLiteral("init"));
    {
        QMutexLocker lock(&m_receiverMutex);
        // The watch on the previous receiver goes first; its later destruction would otherwise
        // clear the pointer to the new one.
        disconnect(m_receiverWatch);
        m_receiver = receiver;
        if (receiver) {
            // Destroyed in its own thread; from then on nothing is posted to it.
            m_receiverWatch = connect(receiver, &QObject::destroyed, this, [this] {
                QMutexLocker lock(&m_receiverMutex);
                m_receiver = nullptr;
            }, Qt::DirectConnection);
        }
    }
    // A null receiver only detaches the old one. As m_initialised is still untouched, a later call
    // with a real receiver can do the first start.
    if (!receiver)
        return false;
    // Further calls just change the receiver; the scripted start and the window happen once.
    if (m_initialised)
        return true;
    m_initialised = true;

    const bool serviceOk = m_scenario.appleServiceOk;
    // A plain timer rather than later(): plugging or unplugging in the meantime must not cancel
    // the service report.
    QTimer::singleShot(m_scenario.timing.appleServiceMs, this,
                       [this, serviceOk] { reportAppleService(serviceOk); });
    if (m_scenario.connected) {
        const KelvaneMode mode = m_scenario.mode;
        // Goes through later(), so a plug or unplug made before connectMs has passed replaces the
        // scripted connection.
        later(m_scenario.timing.connectMs, [this, mode] { connectNow(mode); });
    }
    // Widgets need a QApplication; under a bare QCoreApplication the cast gives null and the
    // window is left out.
    if (m_scenario.showWindow && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_window = new KelvaneDeviceWindow(this);
        m_window->show();
    }
    return true;
}

// ---- device state ----------------------------------------------------------------------

QString KelvaneDevice::property(Property which) const
{
    QMutexLocker lock(&m_stateMutex);
    if (m_mode == KelvaneMode::None)
        return QString();
    const KelvaneDeviceProfile &p = m_scenario.device;
    const bool normal = m_mode == KelvaneMode::Normal;
    switch (which) {
    case ProductType: return normal ? p.productType : QString();
    case ProductCode: return p.productCode;
    case ProductVersion: return normal ? p.productVersion : QString();
    case ProductName: return normal ? p.productName : QString();
    case UUID: return normal ? p.uuid : QString();
    case BuildVersion: return normal ? p.buildVersion : QString();
    case SerialNumber: return p.serialNumber;
    case DeviceClass: return p.deviceClass;
    case DeviceProductCode: return p.deviceProductCode;
    }
    return QString();
}

qint64 KelvaneDevice::ecid() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_mode == KelvaneMode::None ? 0 : m_scenario.device.ecid;
}

KelvaneMode KelvaneDevice::mode() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_mode;
}

bool KelvaneDevice::trustReported() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_trustReported;
}

KelvaneDeviceProfile KelvaneDevice::profile() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_scenario.device;
}

// Does not raise m_generation itself; the callers that replace a pending step do so beforehand.
// The trust step scheduled at the end belongs to the generation current at this moment, so a later
// unplug cancels it.
void KelvaneDevice::connectNow(KelvaneMode mode)
{
    if (mode == KelvaneMode::None)
        return;
    // A device already present leaves first, so the receiver sees a disconnect event before the
    // new connect event. mode() locks m_stateMutex, hence the call outside the block below.
    if (this->mode() != KelvaneMode::None)
        disconnectNow();
    {
        QMutexLocker lock(&m_stateMutex);
        m_mode = mode;
        m_trustReported = false;
    }
    qCInfo(lcKelvane) << "device connected, mode" << int(mode);
    post(connectEvent(mode));
    emit stateChanged();
    // Trust is reported by itself only in normal mode and only when the scenario trusts this
    // computer; otherwise it waits for trust().
    if (mode == KelvaneMode::Normal && m_scenario.trusted)
        later(m_scenario.timing.trustMs, [this] { reportTrust(); });
}

// Safe to call with no device: it then returns without events or signals. The mode is cleared
// before the events go out, so a receiver handling them already reads the device as absent.
void KelvaneDevice::disconnectNow()
{
    KelvaneMode old;
    {
        QMutexLocker lock(&m_stateMutex);
        old = m_mode;
        m_mode = KelvaneMode::None;
        m_trustReported = false;
    }
    if (old == KelvaneMode::None)
        return;
    qCInfo(lcKelvane) << "device disconnected, mode" << int(old);
    // Losing the device ends a running fix. The error is stored before the failure event is
    // posted, and the raised counter makes the fix step still on its timer return without effect.
    if (m_fixRunning) {
        m_fixError = KelvaneFixError::DeviceLost;
        m_fixErrorText = QStringLiteral("The device was disconnected.");
        m_fixRunning = false;
        ++m_fixGeneration;
        post(disconnectEvent(old));
        post(KelvaneEvent::m_kelvaneFailedEvent);
    } else {
        post(disconnectEvent(old));
    }
    emit stateChanged();
}

void KelvaneDevice::reportTrust()
{
    {
        QMutexLocker lock(&m_stateMutex);
        // Lets trust be reported once per connection, whether the timer or trust() comes first;
        // connectNow and disconnectNow reset the flag.
        if (m_mode != KelvaneMode::Normal || m_trustReported)
            return;
        m_trustReported = true;
    }
    post(KelvaneEvent::m_normalDevHasTrustEvent);
    emit stateChanged();
}

void KelvaneDevice::plug(KelvaneMode mode)
{
    ++m_generation;
    connectNow(mode);
}

void KelvaneDevice::unplug()
{
    ++m_generation;
    disconnectNow();
}

void KelvaneDevice::switchMode(KelvaneMode mode)
{
    // Raised before later() is called, so older steps lapse while the reconnect below carries the
    // new number. Another plug or switch during modeSwitchMs cancels that reconnect in turn.
    ++m_generation;
    disconnectNow();
    later(m_scenario.timing.modeSwitchMs, [this, mode] { connectNow(mode); });
}

void KelvaneDevice::trust()
{
    // Kept in the scenario, so the next connections in normal mode report trust on their own, even
    // when no device is present now and reportTrust does nothing.
    m_scenario.trusted = true;
    reportTrust();
}

void KelvaneDevice::loadScenario(const KelvaneScenario &scenario)
{
    ++m_generation;
    // The old device leaves under the old scenario, before the data that the getters read is
    // replaced.
    disconnectNow();
    {
        QMutexLocker lock(&m_stateMutex);
        m_scenario = scenario;
    }
    m_listRequests.clear();
    // Connects at once, without the connectMs delay that init applies.
    if (m_scenario.connected)
        connectNow(m_scenario.mode);
    emit stateChanged();
}

void KelvaneDevice::reportAppleService(bool ok)
{
    post(ok ? KelvaneEvent::m_kDeviceMode_ListernSuccess : KelvaneEvent::m_kDeviceMode_ListernFail);
}

QStringList KelvaneDevice::calls() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_calls;
}

void KelvaneDevice::clearCalls()
{
    QMutexLocker lock(&m_stateMutex);
    m_calls.clear();
}

// ---- firmware lists --------------------------------------------------------------------

void KelvaneDevice::requestList(const QString &code, bool beta)
{
    logCall(beta ? QStringLiteral("StartGetBetaFirmWareThread") : QStringLiteral("StartGetFirmWareThread"),
            {code});
    // Counted up here and down when the answer is due, so pendingListRequests() covers the whole
    // wait.
    ++m_listPending;
    QTimer::singleShot(m_scenario.timing.listMs, this, [this, code, beta] {
        --m_listPending;
        // Requests are counted per code and list kind when they are answered. With emptyFirst = 2
        // the first and second answers are empty and the third carries the list.
        const int count = ++m_listRequests[(beta ? QStringLiteral("b:") : QStringLiteral("n:")) + code];
        DeviceInfo answer;
        const auto it = m_scenario.firmware.constFind(code);
        // A code the scenario does not know gets a default DeviceInfo, and the success event is
        // posted all the same.
        if (it != m_scenario.firmware.constEnd()) {
            answer = beta ? it->beta : it->normal;
            if (count <= (beta ? it->betaEmptyFirst : it->emptyFirst))
                answer.vecFirmwareInfo.clear();
            else if (answer.vecFirmwareInfo.isEmpty())
                answer.nListProblem = it->problem;
        }
        {
            // Stored before the event below. There is one slot for both list kinds, so the latest
            // answer replaces the one before.
            QMutexLocker lock(&m_stateMutex);
            m_list = answer;
        }
        post(beta ? KelvaneEvent::m_getBetaFirmWare_ListernSuccess
                  : KelvaneEvent::m_getFirmWare_ListernSuccess);
    });
}

DeviceInfo KelvaneDevice::firmwareList() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_list;
}

int KelvaneDevice::listRequestCount(const QString &code, bool beta) const
{
    return m_listRequests.value((beta ? QStringLiteral("b:") : QStringLiteral("n:")) + code);
}

// ---- download --------------------------------------------------------------------------

void KelvaneDevice::download(const QString &url, const QString &folder)
{
    logCall(QStringLiteral("DownloadFirmWare"), {url, folder});
    // One transfer at a time: a second request fails with Busy, while the running transfer and its
    // path and progress are left alone.
    if (m_download) {
        m_downloadError = KelvaneDownloadError::Busy;
        post(KelvaneEvent::m_downloadFailedEvent);
        return;
    }
    m_downloadInfo = DownloadingInfo();
    m_downloadPath.clear();
    m_downloadError = 0;
    auto *transfer = new KelvaneDownload(m_scenario.timing, this);
    connect(transfer, &KelvaneDownload::progress, this, [this, transfer] {
        m_downloadInfo = transfer->info();
        post(KelvaneEvent::m_downloadProgressEvent);
    });
    connect(transfer, &KelvaneDownload::finished, this, &KelvaneDevice::onDownloadFinished);
    m_download = transfer;
    // The record is written on the transfer's thread: its flush must not hold this one up.
    const int refused = transfer->start(url, folder, recordedSize(url), &recordCompleteness);
    // A refusal by start() takes the same path as a failed transfer, so cleanup and the failure
    // event live in one place.
    if (refused != 0)
        onDownloadFinished(refused);
}

void KelvaneDevice::onDownloadFinished(int code)
{
    KelvaneDownload *transfer = m_download;
    // Cleared first, so a repeated call finds null and returns, and isDownloading() is already
    // false when the receiver handles the event.
    m_download = nullptr;
    if (!transfer)
        return;
    transfer->disconnect(this);
    // Deferred because this can run inside the transfer's own finished signal. The object stays
    // valid for the info() and filePath() calls below.
    transfer->deleteLater();
    if (code == 0) {
        m_downloadInfo = transfer->info();
        m_downloadPath = transfer->filePath();
        qCInfo(lcKelvane) << "download complete:" << m_downloadPath;
        post(KelvaneEvent::m_downloadSuccessEvent);
    } else {
        m_downloadError = code;
        qCInfo(lcKelvane) << "download failed:" << code;
        post(KelvaneEvent::m_downloadFailedEvent);
    }
}

// Only passes the request on; m_download stays set until onDownloadFinished clears it.
void KelvaneDevice::terminateDownload()
{
    logCall(QStringLiteral("TerminateDownload"));
    if (m_download)
        m_download->terminate();
}

// The size the firmware record gives for this address; 0 when no record has it.
qint64 KelvaneDevice::recordedSize(const QString &url) const
{
    for (const KelvaneFirmwareSet &set : m_scenario.firmware) {
        for (const DeviceInfo *list : {&set.normal, &set.beta}) {
            for (const FirmwareInfo &info : list->vecFirmwareInfo) {
                // The first entry with this address and a positive size wins; entries without a
                // size are passed over.
                if (info.strUrl == url && info.llSize > 0)
                    return info.llSize;
            }
        }
    }
    return 0;
}

// Static because it runs on the transfer's thread and must not touch the device's members; the
// only shared state it reaches is the mutex-guarded settings path.
void KelvaneDevice::recordCompleteness(const QString &path, qint64 size)
{
    QString organisation, application;
    readRenovexNames(&organisation, &application);
    QString key = path;
    // QSettings treats "/" as a group separator. Thus /fw/a.ipsw becomes the single group
    // _fw_a.ipsw, with DownloadSize as a key inside it.
    key.replace(QLatin1Char('/'), QLatin1Char('_'));
    QSettings settings(organisation, application);
    settings.setValue(key + QStringLiteral("/DownloadSize"), size);
    // Forces the write now, so that the status tested below covers it.
    settings.sync();
    // The record is renamed into place like the package: a power cut must not undo it.
    if (settings.status() == QSettings::NoError)
        KelvaneDownload::syncFolderOf(settings.fileName());
}

// ---- file check ------------------------------------------------------------------------

void KelvaneDevice::stopFileCheck()
{
    if (!m_checkThread)
        return;
    m_checkCancel = true;
    // The worker looks at the flag between chunks, so the wait lasts about one chunk read. A
    // thread that has already finished is also kept until this deletes it.
    m_checkThread->wait();
    delete m_checkThread;
    m_checkThread = nullptr;
}

void KelvaneDevice::fileCheck(const QString &file, const QString &md5)
{
    logCall(QStringLiteral("fileCheck"), {file, md5});
    stopFileCheck();
    // May be reset only after the old worker is joined; clearing it earlier would let that worker
    // carry on.
    m_checkCancel = false;
    m_checkProgress = 0;
    const QString path = localPath(file);
    const QString expected = md5.trimmed();
    // Hashes the file on its own thread, with copies of the path and checksum. Progress events are
    // followed by one success or failure event, or by none if the check is cancelled.
    m_checkThread = QThread::create([this, path, expected] {
        QFile input(path);
        bool ok = QFileInfo(path).isFile() && input.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (ok) {
            const qint64 size = input.size();
            qint64 done = 0;
            int reported = -1;
            while (!m_checkCancel) {
                const QByteArray chunk = input.read(1 << 20);
                // An empty chunk means either the end of the file or a read error; atEnd tells
                // them apart, and an error makes the check fail.
                if (chunk.isEmpty()) {
                    ok = input.atEnd();
                    break;
                }
                hash.addData(chunk);
                done += chunk.size();
                // A file of 3 MiB read in 1 MiB chunks reports 33, 66 and 100. The cap at 100
                // matters when the file grows while it is being read.
                const int percent = size > 0 ? int(qMin<qint64>(100, done * 100 / size)) : 100;
                if (percent != reported) {
                    reported = percent;
                    m_checkProgress = percent;
                    post(KelvaneEvent::m_fileCheckProgressEvent);
                }
            }
            // An empty file never gets through the loop body, so its 100 percent is reported here.
            if (ok && !m_checkCancel && reported != 100) {
                m_checkProgress = 100;
                post(KelvaneEvent::m_fileCheckProgressEvent);
            }
        }
        if (m_checkCancel)
            return;
        const QString actual = QString::fromLatin1(hash.result().toHex());
        // An empty expected checksum counts as a failure, as does a file that could not be opened
        // or read to its end. Letter case is ignored.
        ok = ok && !expected.isEmpty() && actual.compare(expected, Qt::CaseInsensitive) == 0;
        post(ok ? KelvaneEvent::m_fileCheckSuccessEvent : KelvaneEvent::m_fileCheckFailedEvent);
    });
    m_checkThread->start();
}

// ---- fix -------------------------------------------------------------------------------

void KelvaneDevice::requestFixWay(const QString &version, int model)
{
    logCall(QStringLiteral("StartGetFixWay"), {version, QString::number(model)});
    QTimer::singleShot(m_scenario.timing.fixWayMs, this, [this, model] {
        // Only the model picks the answer; the version is merely logged. The result is stored
        // before the event that announces it.
        m_fixWay = model == eAdvanceModel ? m_scenario.fixWayAdvanced : m_scenario.fixWayStandard;
        post(KelvaneEvent::m_getFirmWareFixMode);
    });
}

bool KelvaneDevice::startFix(const QString &path, bool advanced, bool onPackageFile)
{
    logCall(onPackageFile ? QStringLiteral("startFix_OpenSource") : QStringLiteral("startFix"),
            {path, QString::number(advanced ? 1 : 0)});
    if (m_fixRunning || mode() == KelvaneMode::None)
        return false;
    const QFileInfo target(localPath(path));
    // A package run needs an existing file, the other kind an existing folder. A refusal returns
    // false and posts no event.
    if (onPackageFile ? !target.isFile() : !target.isDir())
        return false;
    // Set before the start delay begins, so a second request made during it is refused.
    m_fixRunning = true;
    m_fixProgress = 0;
    m_fixError = 0;
    m_fixErrorText.clear();
    const int generation = ++m_fixGeneration;
    QTimer::singleShot(m_scenario.timing.fixStartMs, this,
                       [this, generation] { fixStep(generation, 0); });
    return true;
}

void KelvaneDevice::fixStep(int generation, int step)
{
    if (generation != m_fixGeneration || !m_fixRunning)
        return;
    const KelvaneFixScript &fix = m_scenario.fix;
    if (step == 0) {
        post(KelvaneEvent::m_kelvaneFixingEvent);
    } else {
        // With 20 steps each one adds 5 percent. If the script fails at 50, step 10 still reports
        // 50 and step 11, at 55, ends the fix with the scripted error.
        const int percent = step * 100 / fix.steps;
        if (!fix.succeed && percent > fix.failAtPercent) {
            finishFix(false);
            return;
        }
        m_fixProgress = percent;
        post(KelvaneEvent::m_kelvaneProgressChangeEvent);
        if (step >= fix.steps) {
            finishFix(true);
            return;
        }
    }
    QTimer::singleShot(m_scenario.timing.fixStepMs, this,
                       [this, generation, step] { fixStep(generation, step + 1); });
}

void KelvaneDevice::finishFix(bool ok)
{
    // Cleared before switchMode below: disconnectNow would otherwise take the reboot for a lost
    // device and post a failure after the success.
    m_fixRunning = false;
    ++m_fixGeneration;
    if (!ok) {
        m_fixError = m_scenario.fix.errorCode;
        m_fixErrorText = m_scenario.fix.errorText;
        post(KelvaneEvent::m_kelvaneFailedEvent);
        return;
    }
    post(KelvaneEvent::m_kelvaneSuccessEvent);
    if (m_scenario.fix.rebootToNormal)
        switchMode(KelvaneMode::Normal);
}

void KelvaneDevice::setUnzipState(int progress, int error)
{
    m_unzipProgress = progress;
    m_unzipError = error;
}

// ---- recovery mode and reset -----------------------------------------------------------

// A request that cannot be made posts its failure at once: the device will not change mode,
// so nobody has to wait for it. One made to a device that ignores it posts nothing.
bool KelvaneDevice::enterRecovery()
{
    logCall(QStringLiteral("enterRecoveryMode"));
    const KelvaneMode now = mode();
    // Recovery can be entered from normal or DFU mode. Being in recovery already, or having no
    // device, counts as a request that cannot be made.
    if (now != KelvaneMode::Normal && now != KelvaneMode::DFU) {
        post(KelvaneEvent::m_enterRecoveryFailedEvent);
        return false;
    }
    if (m_scenario.recoveryEnterWorks)
        switchMode(KelvaneMode::Recovery);
    return true;
}

bool KelvaneDevice::exitRecovery()
{
    logCall(QStringLiteral("exitRecoveryMode"));
    const KelvaneMode now = mode();
    if (now != KelvaneMode::Recovery && now != KelvaneMode::DFU) {
        post(KelvaneEvent::m_exitRecoveryFailedEvent);
        return false;
    }
    if (m_scenario.recoveryExitWorks)
        switchMode(KelvaneMode::Normal);
    return true;
}

bool KelvaneDevice::standardResetAvailable() const { return m_scenario.resetAvailable; }

int KelvaneDevice::restoreRefusal(const QString &version) const
{
    if (!m_scenario.restoreKnowsDevice)
        return RestoreRefusal_DeviceUnknown;
    // "17.4.1" gives 17, refused when restoreNewestMajor is 16. A limit of 0 turns this test off,
    // and a version that does not begin with a number reads as 0 and passes it.
    const int major = version.section(QLatin1Char('.'), 0, 0).trimmed().toInt();
    if (m_scenario.restoreNewestMajor > 0 && major > m_scenario.restoreNewestMajor)
        return RestoreRefusal_FirmwareTooNew;
    return RestoreRefusal_None;
}

// Called from another thread, this blocks until the device has refused or has come to the end of
// resetBlockMs; the caller then asks resetAccepted(). On the device's own thread it returns at
// once.
void KelvaneDevice::standardReset(const QString &uuid)
{
    logCall(QStringLiteral("StartStandardHard"), {uuid});
    {
        QMutexLocker lock(&m_stateMutex);
        // Forgets the previous acceptance, so that a refusal now cannot be mistaken for it.
        m_resetAcceptedUuid.clear();
    }
    if (QThread::currentThread() == thread()) {
        beginReset(uuid, nullptr); // blocking here would stop the device itself
        return;
    }
    auto waiter = std::make_shared<QSemaphore>(0);
    {
        QMutexLocker lock(&m_stateMutex);
        // Listed before the call is queued, so the destructor can release this waiter even if
        // beginReset never runs. The shared pointer keeps the semaphore alive for both sides.
        m_resetWaiters.append(waiter);
    }
    QMetaObject::invokeMethod(this, [this, uuid, waiter] { beginReset(uuid, waiter); },
                              Qt::QueuedConnection);
    waiter->acquire();
}

bool KelvaneDevice::resetAccepted(const QString &uuid) const
{
    QMutexLocker lock(&m_stateMutex);
    return !uuid.isEmpty() && uuid == m_resetAcceptedUuid;
}

void KelvaneDevice::releaseResetWaiter(const std::shared_ptr<QSemaphore> &waiter)
{
    if (!waiter)
        return;
    QMutexLocker lock(&m_stateMutex);
    // Whoever removes the waiter from the list releases it, so it is released once.
    if (m_resetWaiters.removeOne(waiter))
        waiter->release();
}

void KelvaneDevice::beginReset(const QString &uuid, const std::shared_ptr<QSemaphore> &waiter)
{
    // The UUID must match the device present. property(UUID) is empty outside normal mode, so an
    // empty request is ruled out separately.
    const bool accepted = m_scenario.resetReboots && mode() == KelvaneMode::Normal
        && !uuid.isEmpty() && uuid == property(UUID);
    if (!accepted) {
        releaseResetWaiter(waiter);
        return;
    }
    // Cancels pending steps such as a trust report. The new number is captured so that a plug,
    // unplug or switch during the block time can be noticed.
    ++m_generation;
    const quint64 generation = m_generation;
    QTimer::singleShot(m_scenario.timing.resetBlockMs, this, [this, uuid, waiter, generation] {
        // Unplugged or switched while the request was on its way: the device erased nothing.
        if (generation == m_generation) {
            // Written before the waiter is released, so the woken caller sees it in
            // resetAccepted(). The lock ends with this block, since releaseResetWaiter takes the
            // same mutex.
            QMutexLocker lock(&m_stateMutex);
            m_resetAcceptedUuid = uuid;
        }
        // The caller is released whatever happened meanwhile.
        releaseResetWaiter(waiter);
        if (generation != m_generation)
            return;
        disconnectNow();
        m_scenario.trusted = false; // an erased device has forgotten this computer
        later(m_scenario.timing.rebootMs, [this] { connectNow(KelvaneMode::Normal); });
    });
}
