/*
 * Puts the program folder, log, firmware server and device library into a known state around a
 * test case, and lets tests press buttons and read back events, log text and pixels. A Fixture
 * runs setUp() first, then init(), or prepare() with loadDevice(), then cleanup() for a case, and
 * tearDown() last. setUp() builds one package; prepare() serves its bytes and loadDevice() lists
 * its size and MD5, so list and download agree. Much of this state sits in process-wide controls,
 * so tearDown() has to undo what setUp() switched on.
 */
#include "DeviceTestSupport.h"

#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "controls/ULBottomBackWidget.h"
#include "logging/LogFront.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/system/SystemControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <signal.h>

#include <zip.h>

namespace DeviceTest {

bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &entry : entries) {
        // The final 0 leaves the buffer with the caller: libzip reads it as late as zip_close(),
        // so entries must stay alive and unchanged until then.
        zip_source_t *source =
            zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        if (!source || zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source belongs to the archive only once zip_file_add() succeeds, so a refused one
            // is freed here. zip_discard() then drops the archive without writing the file.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

QByteArray makeTestPackage(const QString &zipPath)
{
    if (!makeZip(zipPath, {{"BuildManifest.plist", QByteArray("<plist><dict/></plist>")},
                           {"Firmware/all_flash/LLB.img4", QByteArray(4096, 'L')},
                           {"kernelcache.release", QByteArray(2000, 'K')}}))
        return QByteArray();
    return TestFiles::readFrom(zipPath);
}

QString md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QStringList recordedEvents()
{
    QStringList texts;
    // One recorded request can carry several event texts; they are flattened into a single list in
    // recording order.
    for (const ZVFoundation::GA4RecordedRequest &request : ZVFoundation::DataCollectionGA4Control::Recorded())
        texts += request.eventTexts;
    return texts;
}

QStringList pageEvents()
{
    QStringList texts;
    for (const QString &text : recordedEvents()) {
        if (!text.startsWith(QLatin1String("Device_Information")))
            texts += text;
    }
    return texts;
}

bool pointProgramFolder(const QString &folder)
{
    // Neither link() nor copy() replaces an existing file, so folder must not hold these names
    // yet. The settings file is copied rather than linked so that writes to it stay out of the
    // source tree.
    if (!QFile::link(TestPaths::sourceDir() + "/resources/skin", folder + "/skin"))
        return false;
    if (!QFile::copy(TestPaths::sourceDir() + "/resources/config/RenovexSetting", folder + "/RenovexSetting"))
        return false;
    VovodozezControl::SetProgramFolder(folder);
    RvSystemControl::SetProgramFolder(folder);
    // The device library records finished downloads under the same names the pages read.
    KelvaneControl::SetRenovexSettingFile(folder + "/RenovexSetting");
    return true;
}

void releaseProgramFolder()
{
    KelvaneControl::SetRenovexSettingFile(QString());
    RvSystemControl::SetProgramFolder(QString());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

bool startVirtualDevice()
{
    // The scenario is set before the first GetInstance() call, so that it is in place when the
    // event manager comes up.
    KelvaneControl::SetStartupScenario(QJsonObject{{"appleService", true}});
    CMobileEventMgr::GetInstance();
    if (!KelvaneControl().IsValid())
        return false;
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    // The answer is 1 << 30 = 1073741824 bytes whatever the real disk holds, so results don't
    // depend on the machine.
    CFirmwareDownloadView::SetFreeDiskSpaceQuery([] { return quint64(1) << 30; });
    return true;
}

void stopVirtualDevice()
{
    CFirmwareDownloadView::SetFreeDiskSpaceQuery({});
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    KelvaneControl::ClearStartupScenario();
}

void stopDownload()
{
    KelvaneControl control;
    if (control.IsDownloading()) {
        CMobileEventMgr::GetInstance()->TerminateDownload();
        // On a timeout QTRY_VERIFY records a failure and returns from this function only; the
        // caller carries on.
        QTRY_VERIFY(!control.IsDownloading());
    }
}

bool waitForList(const std::function<void()> &action)
{
    // The spy is connected before the action runs. An answer that arrives during action() is found
    // by count(), since wait() would only notice a later one.
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    action();
    return list.count() > 0 || list.wait(kWait);
}

QStackedWidget *stackOf(QWidget *manager)
{
    // Searching direct children only keeps a stack of the same name deeper inside a page from
    // being taken for the manager's own.
    for (QStackedWidget *stack : manager->findChildren<QStackedWidget *>("WidgetMgr", Qt::FindDirectChildrenOnly))
        return stack;
    qFatal("no page stack");
    return nullptr;
}

QWidget *currentPage(QWidget *manager)
{
    return stackOf(manager)->currentWidget();
}

void click(QWidget *page, const char *button)
{
    QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
}

void clickBackBar(QWidget *page)
{
    click(child<ULBottomBackWidget>(page, "widget_bottom"), "btn_back");
}

QString skinStyleSheet()
{
    QFile file(TestPaths::sourceDir() + "/resources/skin/qss/Mendrel.qss");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // The replaced text includes the slash, so "url(:/a.png)" becomes "url(" + image path +
    // "a.png)" and the image path has to bring its own trailing separator.
    sheet.replace("url(:/", "url(" + ZVApplicationInfo::GetSkinObject().GetImagePath());
    return sheet;
}

int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One channel below 230 is enough: pure yellow (255, 255, 0) counts through its blue,
            // while (230, 230, 230) does not.
            if (c.alpha() > 0 && (c.red() < 230 || c.green() < 230 || c.blue() < 230))
                ++inked;
        }
    return inked;
}

int inkedPixels(QWidget *label)
{
    return inkedPixels(label->grab().toImage());
}

Fixture::Fixture(const char *logName) : m_logName(logName) {}

// Defined here because the header only forward-declares TestEnvScope and TestHttpServer, and
// unique_ptr needs the complete types to delete them.
Fixture::~Fixture() = default;

// Runs once before the cases. A false return can leave earlier steps done, such as a redirected
// program folder, which tearDown() puts back.
bool Fixture::setUp()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    if (!m_programFolder->isValid() || !pointProgramFolder(m_programFolder->path()))
        return false;

    m_logDir = m_programFolder->filePath("Log");
    // Set before the log is opened, because logSinceMark() reads the file as plain UTF-8 text.
    SetLogScramble(0);
    InitLogA(m_logName.toUtf8().constData(), m_logDir.toUtf8().constData());

    m_package = makeTestPackage(m_programFolder->filePath("package.zip"));
    if (m_package.isEmpty())
        return false;
    m_packageMd5 = md5Hex(m_package);
    m_server.reset(new TestHttpServer);
    if (!m_server->isListening())
        return false;
    return startVirtualDevice();
}

bool Fixture::prepare()
{
    if (!ZVApplicationInfo::SetCurrentLanguage("English"))
        return false;
    QCoreApplication::sendPostedEvents();
    // The new folder is made before the old one is deleted, so files of the previous case are gone
    // once this line is done.
    m_root.reset(new QTemporaryDir);
    if (!m_root->isValid())
        return false;
    CommonTools::SetFirmwareDownloadPath(root());
    m_server->clearRoutes();
    m_server->clearRequests();
    m_server->setBody(QStringLiteral("/fw/") + kPackage, m_package);
    return true;
}

bool Fixture::init()
{
    if (!prepare() || !loadDevice(0))
        return false;
    // Clearing and marking come last, so events and log lines caused by loading the scenario don't
    // count towards the test case.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    markLog();
    return true;
}

void Fixture::cleanup()
{
    // The download is ended first, while the event loop can still deliver its end; the last two
    // calls then drain what stopping left queued.
    stopDownload();
    CMobileEventMgr::GetInstance()->StopFixTimer();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Fixture::tearDown()
{
    stopVirtualDevice();
    releaseProgramFolder();
}

// Returns true once the event manager reports the wanted state, false if it doesn't within the
// polling limit. The mode must be 0 to 3, as it indexes names.
bool Fixture::loadDevice(int mode, bool trusted, bool fixSucceeds, bool resetReboots)
{
    // Slot 0 is a filler: mode 0 is mapped to index 1, which describes an unplugged device in
    // normal mode.
    static const char *const names[] = {"", "normal", "recovery", "dfu"};
    // Version 17.1 is above the 17.0 the device reports below, so the entry is an upgrade for it.
    const QJsonObject entry{{"version", "17.1"}, {"md5", m_packageMd5},
                            {"url", m_server->urlString(QStringLiteral("/fw/") + kPackage)},
                            {"size", m_package.size()}};
    // Steps take 0 ms to keep tests quick, except the stall and the reboot: their 60000 ms outlast
    // kWait (15000 ms), so neither runs out during one such wait.
    QJsonObject scenario{
        {"appleService", true},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}, {"listMs", 0},
                               {"progressIntervalMs", 0}, {"downloadStallMs", 60000}, {"fileChunkMs", 0},
                               {"fixWayMs", 0}, {"fixStartMs", 0}, {"fixStepMs", 0}, {"resetBlockMs", 0},
                               {"rebootMs", 60000}}},
        {"firmware", QJsonObject{{kCode, QJsonObject{{"model", kModelName}, {"normal", QJsonArray{entry}}}}}},
        {"fix", QJsonObject{{"result", fixSucceeds ? "success" : "failure"}, {"steps", 4}, {"failAtPercent", 50},
                            {"rebootToNormal", false}}},
        {"reset", QJsonObject{{"reboot", resetReboots}}}};
    // Without a device in a mode, the same device waits unplugged for KelvaneControl::Plug.
    scenario.insert("device", QJsonObject{{"connected", mode != 0}, {"mode", names[mode == 0 ? 1 : mode]},
                                          {"trusted", trusted}, {"productType", kCode},
                                          {"productName", kModelName}, {"productVersion", "17.0"},
                                          {"uuid", "00008120-0011223344556677"}});
    KelvaneControl control;
    control.LoadScenario(scenario);
    CMobileEventMgr *events = CMobileEventMgr::GetInstance();
    // Trust is expected in normal mode only; in the other modes the loop waits for an untrusted
    // state even when trusted is true.
    const bool wantTrust = mode == 1 && trusted;
    // 400 rounds with a 5 ms pause give the device about two seconds at the least to show up.
    for (int i = 0; i < 400; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (events->GetConnectMode() == mode && events->IsDeviceTrusted() == wantTrust) {
            // Calls made while the scenario settled are dropped, so a test counts its own.
            control.ClearCalls();
            return true;
        }
        QTest::qWait(5);
    }
    return false;
}

void Fixture::markLog()
{
    m_logMark = TestFiles::readFrom(m_logDir + "/" + m_logName).size();
}

QString Fixture::logSinceMark() const
{
    return QString::fromUtf8(TestFiles::readFrom(m_logDir + "/" + m_logName)).mid(m_logMark);
}

bool processRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // Signal 0 checks for existence without sending anything. Zero and negative ids are refused
    // first, because kill() would take them as process groups.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The state letter follows the command name, which may itself contain parentheses: in "7 (a)
    // b) Z 1" the last ')' is the right one, and two characters on stands Z.
    const int end = text.lastIndexOf(')');
    return end < 0 || text.mid(end + 2, 1) != "Z";
}

} // namespace DeviceTest
