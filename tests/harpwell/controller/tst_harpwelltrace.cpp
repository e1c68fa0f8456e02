/*
 * Starts the host's log in a temporary folder, runs Harpwell's start check and then reads both log
 * files: the check's lines must appear in order in the module's log, and each side's lines must
 * stay out of the other's log.
 */
#include "logging/LogFront.h"
#include "TestPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

extern "C" void HarpwellModuleStartCheck(const char *programFolder);

// Harpwell's traces land in "Log/HarpwellUI.log" beside the program and never in the host's log.
class TestHarpwellTrace : public QObject
{
    Q_OBJECT
private slots:
    void tracesInModuleLogOnly();
};

void TestHarpwellTrace::tracesInModuleLogOnly()
{
    QTemporaryDir hostDir;
    InitLogW(L"Restovane.log", hostDir.path().toStdWString().c_str());
    WriteLogA("Host", __FILE__, __LINE__, 1, "%s", "host line");

    // Other tests in this folder write the module log too: read only what this run adds.
    const QString moduleLog = QCoreApplication::applicationDirPath() + "/Log/HarpwellUI.log";
    // QFileInfo reports size 0 for a log that does not exist yet, so the later reads then start at
    // its beginning.
    const qint64 before = QFileInfo(moduleLog).size();
    HarpwellModuleStartCheck(TestPaths::stageDir().toUtf8().constData());
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readFrom(moduleLog, before).contains("CheckState_All_Check_Complete"), 5000);

    const QByteArray module = TestFiles::readFrom(moduleLog, before);
    int at = -1;
    for (const char *line : {"StartCheckiTunes", "CheckiTunes...", "CheckAllItunesComponent....",
                             "ExcutCheckAllItunesComponent....", "CheckiTunes end"}) {
        // Searching from at + 1 enforces the order as well as the presence. A missing line gives
        // -1, which can never be greater than at, not even for the first line, where at is still
        // -1.
        const int next = module.indexOf(line, at + 1);
        QVERIFY2(next > at, line);
        at = next;
    }
    QVERIFY(module.contains("CheckState_Item_Checking"));
    QVERIFY(module.contains("CheckState_Item_Success"));
    QVERIFY(!module.contains("host line"));

    const QByteArray host = TestFiles::readFrom(hostDir.filePath("Restovane.log"), 0);
    QVERIFY(host.contains("host line"));
    QVERIFY(!host.contains("CheckiTunes"));
    QVERIFY(!host.contains("CheckState_"));
}

QTEST_MAIN(TestHarpwellTrace)
#include "tst_harpwelltrace.moc"
