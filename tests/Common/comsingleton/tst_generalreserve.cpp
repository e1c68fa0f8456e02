/*
 * Tests the store behind CGeneralReserve: its shared instance, its starting values and its
 * handling of SavePath.json in the program folder. Before each test a fresh temporary directory
 * becomes the program folder, so the file exists only if the test or the store writes it. Most
 * tests seed that file or leave it absent, call SetSavePath or GetSavePath, then parse the file
 * themselves, so that the result on disk is checked apart from the store's own reading.
 */
#include "Common/GeneralReserve.h"
#include "SystemControl.h"
#include "TestEnvScope.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file closes when the function returns, so the bytes are on disk before a store reads
    // them. A short or failed write gives false, since write() then returns a smaller count or -1.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened distinct from an empty one in comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QJsonObject readObject(const QString &path)
{
    // A missing file, invalid JSON or a top-level array all come back as an empty object.
    return QJsonDocument::fromJson(readFile(path)).object();
}
}

class TestGeneralReserve : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void instanceCreatesFirmwareFolder();
    void startingValues();
    void getWithoutFile();
    void setCreatesFileAndReadsBack();
    void setKeepsOtherKeysAndMembers();
    void savePathMemberNotAnObject();
    void brokenFileIsNeverOverwritten_data();
    void brokenFileIsNeverOverwritten();
    void emptyFileIsStartedAfresh();

private:
    // Dereferences m_app, so it may only be called between init() and cleanup().
    QString jsonPath() const { return m_app->path() + "/SavePath.json"; }

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_app;
};

void TestGeneralReserve::init()
{
    m_env.reset(new TestEnvScope);
    m_app.reset(new QTemporaryDir);
    QVERIFY(m_app->isValid());
    // Must come before any store is created in the test, because the expected file path lies under
    // this folder.
    RvSystemControl::SetProgramFolder(m_app->path());
}

void TestGeneralReserve::cleanup()
{
    // Teardown mirrors init() in reverse: the program folder setting is reset before the directory
    // it names is deleted.
    RvSystemControl::Reset();
    m_app.reset();
    m_env.reset();
}

void TestGeneralReserve::instanceCreatesFirmwareFolder()
{
    const QString folder = QDir::homePath() + "/Firmware files/";
    // The folder must be absent first, or the later isDir() check would not show that
    // GetInstance() created it.
    QVERIFY(!QFileInfo::exists(folder));
    CGeneralReserve *store = CGeneralReserve::GetInstance();
    QVERIFY(store);
    QCOMPARE(CGeneralReserve::GetInstance(), store);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(store->GetReserveText1(), folder);
    QCOMPARE(store->parent(), QCoreApplication::instance());

    // A store that goes away must not leave a dangling instance behind.
    delete store;
    // The address is not compared with the old one, since the allocator may reuse it; a working
    // path getter is the evidence instead.
    CGeneralReserve *again = CGeneralReserve::GetInstance();
    QVERIFY(again);
    QCOMPARE(again->GetSavePathFile(), jsonPath());
}

void TestGeneralReserve::startingValues()
{
    CGeneralReserve store(nullptr);
    const QString folder = QDir::homePath() + "/Firmware files/";
    QCOMPARE(store.GetReserveText1(), folder);
    QCOMPARE(store.GetReserveText2(), folder);
    QVERIFY(store.GetReserveText3().isEmpty());
    QCOMPARE(store.GetReserveText4(), QStringLiteral("D:/Mendrel/Quorvia Mendrel/Firmware files"));
    QVERIFY(store.GetReserveText9().isEmpty());
    QCOMPARE(store.GetSavePathFile(), jsonPath());
    QCOMPARE(store.GetReserveInt(), 0);
    QCOMPARE(store.GetReserveValue1(), Q_INT64_C(0));
    QCOMPARE(store.GetReserveFlag(), false);

    // 5000000000 exceeds the unsigned 32-bit maximum of 4294967295, so narrowing anywhere on the
    // way would change it.
    store.SetReserveValue3(Q_INT64_C(5000000000));
    QCOMPARE(store.GetReserveValue3(), Q_INT64_C(5000000000));
}

void TestGeneralReserve::getWithoutFile()
{
    CGeneralReserve store(nullptr);
    QVERIFY(store.GetSavePath(QStringLiteral("iPhone")).isEmpty());
}

void TestGeneralReserve::setCreatesFileAndReadsBack()
{
    CGeneralReserve store(nullptr);
    QVERIFY(store.SetSavePath(QStringLiteral("iPhone"), QStringLiteral("/data/ipsw")));
    QCOMPARE(store.GetSavePath(QStringLiteral("iPhone")), QStringLiteral("/data/ipsw"));
    QVERIFY(store.GetSavePath(QStringLiteral("iPad")).isEmpty());

    const QJsonObject top = readObject(jsonPath());
    QCOMPARE(top.keys(), QStringList{"SavePath"});
    QCOMPARE(top.value("SavePath").toObject().value("iPhone").toString(), QStringLiteral("/data/ipsw"));
}

void TestGeneralReserve::setKeepsOtherKeysAndMembers()
{
    QVERIFY(writeFile(jsonPath(),
                      R"({"Version": 3, "Recent": ["a", "b"], "SavePath": {"iPad": "/old/ipad", "iPhone": "/old/iphone"}})"));
    CGeneralReserve store(nullptr);
    // One existing key is replaced and one new key is added, so SavePath grows from two entries to
    // three while iPad stays as seeded.
    QVERIFY(store.SetSavePath(QStringLiteral("iPhone"), QStringLiteral("/new/iphone")));
    QVERIFY(store.SetSavePath(QStringLiteral("iPod"), QStringLiteral("/new/ipod")));

    const QJsonObject top = readObject(jsonPath());
    QCOMPARE(top.value("Version").toInt(), 3);
    QCOMPARE(top.value("Recent").toArray().size(), 2);
    const QJsonObject paths = top.value("SavePath").toObject();
    QCOMPARE(paths.value("iPad").toString(), QStringLiteral("/old/ipad"));
    QCOMPARE(paths.value("iPhone").toString(), QStringLiteral("/new/iphone"));
    QCOMPARE(paths.value("iPod").toString(), QStringLiteral("/new/ipod"));
    QCOMPARE(store.GetSavePath(QStringLiteral("iPad")), QStringLiteral("/old/ipad"));
}

void TestGeneralReserve::savePathMemberNotAnObject()
{
    QVERIFY(writeFile(jsonPath(), R"({"Other": true, "SavePath": "not an object"})"));
    CGeneralReserve store(nullptr);
    // The key matches the top-level member's own name, so a lookup in the wrong object would
    // return "not an object" rather than an empty string.
    QVERIFY(store.GetSavePath(QStringLiteral("SavePath")).isEmpty());
    QVERIFY(store.SetSavePath(QStringLiteral("iPhone"), QStringLiteral("/p")));
    const QJsonObject top = readObject(jsonPath());
    QCOMPARE(top.value("Other").toBool(), true);
    QCOMPARE(top.value("SavePath").toObject().keys(), QStringList{"iPhone"});
}

void TestGeneralReserve::brokenFileIsNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON")       << QByteArray("{\"SavePath\": {\"iPad\": \"/x\"");
    // This row is valid JSON, so a check for parse errors alone would not reject it.
    QTest::newRow("top is a list")  << QByteArray("[{\"SavePath\": {}}]");
    // The explicit length is needed because the data starts with a NUL, which would otherwise end
    // it at zero bytes. The 13 counts three control bytes, nine characters of text and the
    // literal's closing NUL.
    QTest::newRow("binary garbage") << QByteArray("\x00\x01\x02 not json", 13);
}

void TestGeneralReserve::brokenFileIsNeverOverwritten()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(jsonPath(), content));
    CGeneralReserve store(nullptr);
    QCOMPARE(store.SetSavePath(QStringLiteral("iPhone"), QStringLiteral("/p")), false);
    // Compares raw bytes, so even a rewrite with equivalent content would fail.
    QCOMPARE(readFile(jsonPath()), content);
    QVERIFY(store.GetSavePath(QStringLiteral("iPhone")).isEmpty());
    // Nothing written aside either.
    QCOMPARE(QDir(m_app->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SavePath.json"});
}

void TestGeneralReserve::emptyFileIsStartedAfresh()
{
    // Whitespace alone is not valid JSON either, yet here the set must succeed, unlike for the
    // broken files above.
    QVERIFY(writeFile(jsonPath(), "  \n"));
    CGeneralReserve store(nullptr);
    QVERIFY(store.SetSavePath(QStringLiteral("iPhone"), QStringLiteral("/p")));
    QCOMPARE(store.GetSavePath(QStringLiteral("iPhone")), QStringLiteral("/p"));
}

// Supplies the QCoreApplication that the instance test expects as the store's parent.
QTEST_GUILESS_MAIN(TestGeneralReserve)
#include "tst_generalreserve.moc"
