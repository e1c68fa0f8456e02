/*
 * The helpers here find widgets and click them, while Fixture prepares the surroundings those
 * widgets run in. Fixture::setUp() comes first and builds one small zip whose bytes, MD5 and size
 * are used twice: the HTTP server hands it out, and loadDevice() describes it in the scenario
 * given to the virtual device. init() and cleanup() then enclose each test case, and tearDown()
 * takes back the process-wide settings at the end. The page helpers go from a manager widget to
 * its own page stack and from there to the page on top, so nested managers are read one level at a
 * time.
 */
#pragma once
// Shared by the reset and upgrade module tests: a program folder with the skin, a log file, a
// firmware package served on 127.0.0.1, the virtual device in a chosen mode with that package
// listed, recorded analytics, and helpers to read the module's page stack.
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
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
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <zip.h>

namespace ModuleTest {

// Milliseconds; the upper limit for one awaited signal or page change, not a fixed pause.
const int kWait = 15000;
const char kCode[] = "iPhone15,2";
const char kModelName[] = "iPhone 14 Pro";
// Serves as the last part of the download address as well as a file name under root().
const char kPackage[] = "iPhone15,2_17.1_21B74_Restore.ipsw";

// Replaces a file already at the path. The entries' bytes must stay alive until zip_close(),
// because libzip keeps the pointers it is given and reads them when it writes the archive.
inline bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &entry : entries) {
        zip_source_t *source =
            zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        // The archive owns the source once zip_file_add() has succeeded. Up to then it belongs to
        // the caller, so the failure branch frees it and drops the unwritten archive.
        if (!source || zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The file is written by this call, so its result decides whether the zip exists.
    return zip_close(archive) == 0;
}

inline QByteArray readFile(const QString &path)
{
    // A file that cannot be opened reads as empty, which lets markLog() start at 0 when there is
    // no log yet.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches the whole tree below the page. A wrong name or type ends the program through qFatal(),
// so callers use the result without a null check.
template <typename T>
T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Looks at direct children alone: a manager's page may be a manager with its own "WidgetMgr", and
// a recursive search could return that inner stack.
inline QStackedWidget *stackOf(QWidget *manager)
{
    for (QStackedWidget *stack : manager->findChildren<QStackedWidget *>("WidgetMgr", Qt::FindDirectChildrenOnly))
        return stack;
    qFatal("no page stack");
    return nullptr;
}

inline QWidget *currentPage(QWidget *manager)
{
    return stackOf(manager)->currentWidget();
}

// Null when the stack is empty or another type of page is on top, so a test can use it both to
// check the page and to fetch it.
template <typename T>
T *current(QWidget *manager)
{
    return qobject_cast<T *>(currentPage(manager));
}

inline void click(QWidget *page, const char *button)
{
    QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
}

// Goes through the back bar first, so another "btn_back" elsewhere on the page cannot be hit.
inline void clickBackBar(QWidget *page)
{
    click(child<ULBottomBackWidget>(page, "widget_bottom"), "btn_back");
}

// The analytics events sent so far, without the firmware list's device descriptions.
inline QStringList recordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : ZVFoundation::DataCollectionGA4Control::Recorded()) {
        for (const QString &text : request.eventTexts) {
            if (!text.startsWith(QLatin1String("Device_Information")))
                texts += text;
        }
    }
    return texts;
}

// The program's style sheet as the framework applies it: picture addresses point into the skin.
inline QString skinStyleSheet()
{
    QFile file(TestPaths::sourceDir() + "/resources/skin/qss/Mendrel.qss");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // The image path is put directly before the rest of the address with no separator added, so it
    // has to end with one itself.
    sheet.replace("url(:/", "url(" + ZVApplicationInfo::GetSkinObject().GetImagePath());
    return sheet;
}

// Pixels of a grabbed label that are neither transparent nor near white.
inline int inkedPixels(QWidget *label)
{
    const QImage image = label->grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One channel below 230 is enough: (255, 255, 200) counts, (240, 240, 240) does not.
            if (c.alpha() > 0 && (c.red() < 230 || c.green() < 230 || c.blue() < 230))
                ++inked;
        }
    return inked;
}

// Every SignalFixModelChange of a module as "<model> hide|show", in order; "select made"
// marks the moment the select page first exists.
template <typename Module, typename SelectPage>
class ModelChanges : public QObject
{
public:
    // Create it before the module's Start(), or the first change is missed. The select page is
    // looked for when a change arrives, so "select made" stands just before the first change sent
    // after the page was made, not at its creation.
    explicit ModelChanges(Module *module) : m_module(module)
    {
        connect(module, &Module::SignalFixModelChange, this, [this](FixModelIndex model, bool hide) {
            if (!m_bSelectSeen && m_module->template findChild<SelectPage *>()) {
                m_bSelectSeen = true;
                list << "select made";
            }
            list << QString("%1 %2").arg(int(model)).arg(hide ? "hide" : "show");
        });
    }
    QStringList list;

private:
    // Not owned; the module has to outlive this object, which holds when it is declared after the
    // module.
    Module *m_module;
    bool m_bSelectSeen = false;
};

// The program folder, the log, the package server and the virtual device of one test case.
class Fixture
{
public:
    explicit Fixture(const char *logName) : m_logName(logName) {}

    // Runs once per test program. It stops at the first step that fails and returns false, leaving
    // later members unset, so no case may run after that.
    bool setUp()
    {
        m_env.reset(new TestEnvScope);
        m_programFolder.reset(new QTemporaryDir);
        if (!m_programFolder->isValid())
            return false;
        if (!QFile::link(TestPaths::sourceDir() + "/resources/skin", m_programFolder->filePath("skin")))
            return false;
        if (!QFile::copy(TestPaths::sourceDir() + "/resources/config/RenovexSetting",
                         m_programFolder->filePath("RenovexSetting")))
            return false;
        VovodozezControl::SetProgramFolder(m_programFolder->path());
        RvSystemControl::SetProgramFolder(m_programFolder->path());
        KelvaneControl::SetRenovexSettingFile(m_programFolder->filePath("RenovexSetting"));

        m_logDir = m_programFolder->filePath("Log");
        // logSinceMark() searches the log as plain text, so the scramble value is set before the
        // log is opened.
        SetLogScramble(0);
        InitLogA(m_logName.toUtf8().constData(), m_logDir.toUtf8().constData());

        const QString zipPath = m_programFolder->filePath("package.zip");
        if (!makeZip(zipPath, {{"BuildManifest.plist", QByteArray("<plist><dict/></plist>")},
                               {"Firmware/all_flash/LLB.img4", QByteArray(4096, 'L')},
                               {"kernelcache.release", QByteArray(2000, 'K')}}))
            return false;
        // Read back from disk so that the served bytes, the MD5 and the size in the scenario all
        // come from the same finished file.
        m_package = readFile(zipPath);
        m_packageMd5 = QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Md5).toHex());
        m_server.reset(new TestHttpServer);
        if (!m_server->isListening())
            return false;

        // Set before the event manager is first fetched here, so the scenario is in place when the
        // manager meets the device library.
        KelvaneControl::SetStartupScenario(QJsonObject{{"appleService", true}});
        CMobileEventMgr::GetInstance();
        if (!KelvaneControl().IsValid())
            return false;
        ZVFoundation::DataCollectionGA4Control::SetRecording(true);
        // 1 << 30 is 1,073,741,824 bytes, so the reported free space does not depend on the
        // machine.
        CFirmwareDownloadView::SetFreeDiskSpaceQuery([] { return quint64(1) << 30; });
        return true;
    }

    // Per test case: English, a fresh download folder, no device.
    bool init()
    {
        if (!ZVApplicationInfo::SetCurrentLanguage("English"))
            return false;
        // Delivers the events posted by the language change now, before a page of the test case
        // exists.
        QCoreApplication::sendPostedEvents();
        // Replacing the pointer deletes the previous case's download folder with its files.
        m_root.reset(new QTemporaryDir);
        if (!m_root->isValid())
            return false;
        CommonTools::SetFirmwareDownloadPath(root());
        m_server->clearRoutes();
        // Request counts start at zero again, so a case can demand exactly one download.
        m_server->clearRequests();
        m_server->setBody(QStringLiteral("/fw/") + kPackage, m_package);
        if (!loadDevice(0))
            return false;
        // Cleared after loadDevice(), so events caused by removing the previous device are not
        // counted for this case.
        ZVFoundation::DataCollectionGA4Control::ClearRecorded();
        markLog();
        return true;
    }

    // A download left running would write into a folder that the next init() deletes, so it is
    // stopped and waited for. If the wait times out, QTRY_VERIFY returns and the steps below it
    // are skipped.
    void cleanup()
    {
        KelvaneControl control;
        if (control.IsDownloading()) {
            CMobileEventMgr::GetInstance()->TerminateDownload();
            QTRY_VERIFY(!control.IsDownloading());
        }
        CMobileEventMgr::GetInstance()->StopFixTimer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The temporary folders are still there at this point; they go with the Fixture object, after
    // the paths to them have been withdrawn.
    void tearDown()
    {
        CFirmwareDownloadView::SetFreeDiskSpaceQuery({});
        ZVFoundation::DataCollectionGA4Control::SetRecording(false);
        KelvaneControl::ClearStartupScenario();
        KelvaneControl::SetRenovexSettingFile(QString());
        RvSystemControl::SetProgramFolder(QString());
        VovodozezControl::Reset();
        VovodozezControl::SetProgramFolder(QString());
    }

    // mode 0: no device; 1 normal, 2 recovery, 3 DFU. A standard reset of the device erases it
    // and restarts it when resetReboots, else leaves it as it is (the reset failed).
    bool loadDevice(int mode, bool trusted = true, bool fixSucceeds = true, bool resetReboots = true)
    {
        // Indexed by mode, so mode must be 0 to 3. Mode 0 borrows the name "normal" below and
        // differs through "connected".
        static const char *const names[] = {"", "normal", "recovery", "dfu"};
        const QJsonObject entry{{"version", "17.1"}, {"md5", m_packageMd5},
                                {"url", m_server->urlString(QStringLiteral("/fw/") + kPackage)},
                                {"size", m_package.size()}};
        // The delays are 0 ms except two of 60000. As rebootMs lies far beyond kWait's 15000, a
        // device that restarts stays away while a test waits for the result.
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
        // The event manager is expected to report trust in normal mode alone; in modes 0, 2 and 3
        // the flag must read false whatever was passed.
        const bool wantTrust = mode == 1 && trusted;
        // The manager learns of the device through the event loop, so it is polled: 400 rounds
        // with 5 ms pauses, about 2 s before giving up with false.
        for (int i = 0; i < 400; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (events->GetConnectMode() == mode && events->IsDeviceTrusted() == wantTrust) {
                // Forgets the calls made while connecting, so Calls() later shows what the test
                // itself caused.
                control.ClearCalls();
                return true;
            }
            QTest::qWait(5);
        }
        return false;
    }

    // Runs the action and waits until the device library answered a firmware-list request.
    static bool waitForList(const std::function<void()> &action)
    {
        // The spy exists before the action runs, since the answer may come during it. wait()
        // notices later signals alone, hence the count is checked first.
        QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
        action();
        return list.count() > 0 || list.wait(kWait);
    }

    void markLog() { m_logMark = readFile(m_logDir + "/" + m_logName).size(); }
    QString logSinceMark() const { return QString::fromUtf8(readFile(m_logDir + "/" + m_logName)).mid(m_logMark); }
    // Ends with a slash, so a file name can be appended directly.
    QString root() const { return m_root->path() + "/"; }
    const QByteArray &package() const { return m_package; }
    TestHttpServer &server() { return *m_server; }

private:
    QString m_logName;
    // Members are destroyed in reverse order: the server goes before the folders, and the
    // environment scope goes after them.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
    QByteArray m_package;
    QString m_packageMd5;
    QString m_logDir;
    int m_logMark = 0;
};

} // namespace ModuleTest
