#pragma once
// Shared by the tests that drive the firmware, repair, reset and upgrade pages against the
// virtual device: a program folder with the skin and the settings file, a firmware package
// served on 127.0.0.1, recorded analytics, and helpers to read a manager's page stack.
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

class TestEnvScope;
class TestHttpServer;

namespace DeviceTest {

const int kWait = 15000;
const char kCode[] = "iPhone15,2";
const char kModelName[] = "iPhone 14 Pro";
const char kPackage[] = "iPhone15,2_17.1_21B74_Restore.ipsw";

bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries);
// Writes a small but real firmware zip to zipPath and returns its bytes (empty on failure).
QByteArray makeTestPackage(const QString &zipPath);
QString md5Hex(const QByteArray &data);

// The analytics events sent so far; pageEvents() without the firmware list's device descriptions.
QStringList recordedEvents();
QStringList pageEvents();

// Links the skin and copies the settings file into folder, and points the layers at it.
bool pointProgramFolder(const QString &folder);
void releaseProgramFolder();
// The device library with the Apple service, analytics recording and 1 GiB of free disk.
bool startVirtualDevice();
void stopVirtualDevice();
// Ends a download a test case left running.
void stopDownload();
// Runs the action and waits until the device library answered a firmware-list request.
bool waitForList(const std::function<void()> &action);

template <typename T>
T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QStackedWidget *stackOf(QWidget *manager);
QWidget *currentPage(QWidget *manager);

template <typename T>
T *current(QWidget *manager)
{
    return qobject_cast<T *>(currentPage(manager));
}

void click(QWidget *page, const char *button);
void clickBackBar(QWidget *page);

// The program's style sheet as the framework applies it: picture addresses point into the skin.
QString skinStyleSheet();
// Pixels that are neither transparent nor near white, of an image or of a grabbed label.
int inkedPixels(const QImage &image);
int inkedPixels(QWidget *label);

// Every SignalFixModelChange of a module as "<model> hide|show", in order; "select made"
// marks the moment the select page first exists.
template <typename Module, typename SelectPage>
class ModelChanges : public QObject
{
public:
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
    Module *m_module;
    bool m_bSelectSeen = false;
};

// The program folder, the log, the package server and the virtual device of one test case.
class Fixture
{
public:
    explicit Fixture(const char *logName);
    ~Fixture();

    bool setUp();
    // Per test case: English, a fresh download folder, the package served; then no device.
    bool prepare();
    bool init();
    void cleanup();
    void tearDown();

    // mode 0: no device; 1 normal, 2 recovery, 3 DFU. A standard reset of the device erases it
    // and restarts it when resetReboots, else leaves it as it is (the reset failed).
    bool loadDevice(int mode, bool trusted = true, bool fixSucceeds = true, bool resetReboots = true);
    static bool waitForList(const std::function<void()> &action) { return DeviceTest::waitForList(action); }

    void markLog();
    QString logSinceMark() const;
    QString root() const { return m_root->path() + "/"; }
    const QByteArray &package() const { return m_package; }
    const QString &packageMd5() const { return m_packageMd5; }
    TestHttpServer &server() { return *m_server; }

private:
    QString m_logName;
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
    QByteArray m_package;
    QString m_packageMd5;
    QString m_logDir;
    int m_logMark = 0;
};

// A process that still runs: there, and not a zombie waiting to be reaped.
bool processRunning(qint64 pid);

} // namespace DeviceTest
