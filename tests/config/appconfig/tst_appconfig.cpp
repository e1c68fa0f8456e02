/*
 * Checks the static settings store CAppConfig: values read from an ini file, fallbacks for absent
 * keys, values set at run time, and the rule for which service URLs are allowed. The settings are
 * shared by the whole process, so each test that reads them first names its file with
 * SetFilePath(), and cleanup() resets them afterwards.
 */
#include "config/AppConfig.h"
#include "TestPaths.h"
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test, even a failed one, so a path or value set there does not
    // reach the next.
    void cleanup() { CAppConfig::Reset(); }

    void readsTheFileAndKeepsSetValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("RestovaneConfig.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // TimeServer is present but empty, which differs from absent: Has() is true and the value
        // is empty, while the absent MailPassword gives the fallback.
        file.write("[Addresses]\nDownloadService=https://download.example\nTimeServer=\n");
        // Writes are buffered, so the file is closed before the settings read it.
        file.close();

        CAppConfig::SetFilePath(path);
        QCOMPARE(CAppConfig::FilePath(), path);
        QCOMPARE(CAppConfig::Value(ConfigKey::DownloadService), QString("https://download.example"));
        QVERIFY(CAppConfig::Has(ConfigKey::TimeServer));
        QVERIFY(CAppConfig::Value(ConfigKey::TimeServer).isEmpty());
        QVERIFY(!CAppConfig::Has(ConfigKey::MailPassword));
        QCOMPARE(CAppConfig::Value(ConfigKey::MailPassword, "fallback"), QString("fallback"));

        CAppConfig::SetValue(ConfigKey::DownloadService, "https://other.example");
        QCOMPARE(CAppConfig::Value(ConfigKey::DownloadService), QString("https://other.example"));
    }

    void missingFileGivesDefaults()
    {
        // A missing file behaves like a file without the key: no error, just the fallback.
        CAppConfig::SetFilePath("/nonexistent/RestovaneConfig.ini");
        QVERIFY(!CAppConfig::Has(ConfigKey::HomeUrl));
        QCOMPARE(CAppConfig::Value(ConfigKey::HomeUrl, "x"), QString("x"));
    }

    // The configuration the build stages as the program's names the public firmware catalogue,
    // over https, and no beta catalogue.
    void stagedConfigurationNamesTheCatalogue()
    {
        const QString staged = TestPaths::stageDir() + "/RestovaneConfig.ini";
        QVERIFY2(QFile::exists(staged), qPrintable(staged));
        CAppConfig::SetFilePath(staged);
        const QUrl catalogue(CAppConfig::Value(ConfigKey::FirmwareCatalogue));
        QCOMPARE(catalogue.scheme(), QString("https"));
        QVERIFY(CAppConfig::IsServiceUrlAllowed(catalogue));
        QCOMPARE(catalogue.toString(), QString("https://api.ipsw.me"));
        // The key has to be there with an empty value; leaving it out would fail this line.
        QVERIFY(CAppConfig::Has(ConfigKey::BetaFirmwareCatalogue));
        QCOMPARE(CAppConfig::Value(ConfigKey::BetaFirmwareCatalogue), QString());
    }

    void serviceUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https")                  << "https://download.example/a.xml" << true;
        QTest::newRow("HTTPS upper case")       << "HTTPS://download.example/"      << true;
        QTest::newRow("http to 127.0.0.1")      << "http://127.0.0.1:8080/x"        << true;
        QTest::newRow("http elsewhere")         << "http://download.example/x"      << false;
        QTest::newRow("http to localhost name") << "http://localhost/x"             << false;
        QTest::newRow("http to other loopback") << "http://127.0.0.2/x"             << false;
        QTest::newRow("file")                   << "file:///etc/passwd"             << false;
        QTest::newRow("ftp")                    << "ftp://download.example/x"       << false;
        QTest::newRow("no host")                << "https:///x"                     << false;
        QTest::newRow("empty")                  << ""                               << false;
    }

    void serviceUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(CAppConfig::IsServiceUrlAllowed(QUrl(url)), allowed);
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
