/*
 * Drives the shared CZipManager instance and watches its success, failure and progress signals
 * with spies. One test feeds status codes straight into the result slot, while others run Extract
 * on real files and wait in the event loop for the outcome. The instance lives across tests, so
 * each extraction has to be over before the next test attaches its own spies. The last test reads
 * the log that the run has written.
 */
#include "ZipManager.h"
#include "HarpwellTrace.h"

#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "VelloranControl.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <zip.h>

namespace {

// A zip with one entry under the given name.
bool writeZip(const QString &path, const char *entryName)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // libzip is told not to free this buffer and reads it only at zip_close, so it must outlive
    // the call that adds it. The size leaves out the closing NUL.
    static const char data[] = "escaped";
    zip_source_t *source = zip_source_buffer(archive, data, sizeof data - 1, 0);
    // Once zip_file_add succeeds the archive owns the source, so it is freed here only on failure.
    if (!source || zip_file_add(archive, entryName, source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

} // namespace

class TestZipManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void status_data();
    void status();
    void stagedPackageUnpacks();
    void refusedOrBrokenGivesOneFailure_data();
    void refusedOrBrokenGivesOneFailure();
    void startTraceWritten();

private:
    TestEnvScope m_env;
    QTemporaryDir m_dir;
};

void TestZipManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Harpwell::InitTrace();
    CZipManager::GetInstance();
}

void TestZipManager::status_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    QTest::newRow("13 success") << 13 << true;
    QTest::newRow("0 success") << 0 << true;
    QTest::newRow("10 no disk space") << 10 << false;
    QTest::newRow("14 unsafe entry") << 14 << false;
}

void TestZipManager::status()
{
    QFETCH(int, status);
    QFETCH(bool, success);
    CZipManager *zip = CZipManager::GetInstance();
    QSignalSpy ok(zip, &CZipManager::signalExtractSucess);
    QSignalSpy failed(zip, &CZipManager::signalExtractFailed);
    // The slot is called directly and the counts are compared at once, so the signal has to be
    // emitted before it returns.
    zip->slotUnzipFirmwareResult(ENServerZip_Status(status));
    QCOMPARE(ok.count(), success ? 1 : 0);
    QCOMPARE(failed.count(), success ? 0 : 1);
}

void TestZipManager::stagedPackageUnpacks()
{
    CZipManager *zip = CZipManager::GetInstance();
    QSignalSpy ok(zip, &CZipManager::signalExtractSucess);
    QSignalSpy failed(zip, &CZipManager::signalExtractFailed);
    QSignalSpy progress(zip, &CZipManager::signalExtractProcess);
    const QString folder = m_dir.filePath("UnZipDir");
    QVERIFY(QDir().mkpath(folder));
    const QString package = TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/'
        + VelloranControl::StagedInstallerName;
    QCOMPARE(zip->Extract(package, folder, QString()), 0);
    // Waiting for the sum lets a failure end the wait at once instead of after ten seconds; the
    // next line then tells which signal came.
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 10000);
    QCOMPARE(ok.count(), 1);
    for (const char *name : VelloranControl::PackageNames)
        QVERIFY2(QFile::exists(folder + '/' + name), name);
    QVERIFY(!progress.isEmpty());
    for (const QList<QVariant> &report : progress) {
        const float percent = report.at(0).toFloat();
        QVERIFY(percent >= 0.0f && percent <= 100.0f);
    }
}

void TestZipManager::refusedOrBrokenGivesOneFailure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing package") << "missing";
    QTest::newRow("refused at once: no folder named") << "nofolder";
    QTest::newRow("not a zip") << "garbage";
    QTest::newRow("entry escaping the folder") << "escape";
}

void TestZipManager::refusedOrBrokenGivesOneFailure()
{
    QFETCH(QString, kind);
    CZipManager *zip = CZipManager::GetInstance();
    QSignalSpy ok(zip, &CZipManager::signalExtractSucess);
    QSignalSpy failed(zip, &CZipManager::signalExtractFailed);
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    QVERIFY(QDir().mkpath(folder));
    QString package = dir.filePath("package.zip");
    if (kind == "garbage") {
        QFile f(package);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes start like a zip entry header, so a look at the signature alone would not turn
        // the file away.
        f.write("PK\x03\x04 not really a zip");
    } else if (kind == "escape") {
        // From the folder "out" this name leads to escaped.txt in the temporary directory itself,
        // where the test looks for it afterwards.
        QVERIFY(writeZip(package, "../escaped.txt"));
    }
    zip->Extract(package, kind == "nofolder" ? QString() : folder, QString());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    // A second failure signal could still be on its way when the first is counted, so the loop
    // runs a little longer.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(ok.count(), 0);
    QVERIFY(!QFile::exists(dir.filePath("escaped.txt")));
    QVERIFY(QDir(folder).isEmpty());
}

void TestZipManager::startTraceWritten()
{
    // Qt Test runs the slots in the order they are declared, so the trace has been started by now.
    QFile log(QCoreApplication::applicationDirPath() + "/Log/HarpwellUI.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("InitServerZipLibray :"));
}

QTEST_MAIN(TestZipManager)
#include "tst_zipmanager.moc"
