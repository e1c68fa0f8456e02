/*
 * Builds a small program folder on disk for each test and checks which style sheet CReadQssManager
 * puts on the application. Sheets go in as files below skin/qss, the list of names as
 * QssFileNameSetting.ini, and the result is read back from qApp->styleSheet(). A test writes the
 * list before it constructs the manager and the sheets before it calls LoadStyleSheet, because
 * that is when each is read.
 */
#include "Common/ReadQssManager.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "VovodozezControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure too, since the number of bytes written must equal the size.
    // The file is closed when the local QFile goes out of scope, so the content is on disk before
    // the caller goes on.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
}

class TestReadQssManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void withoutListOnlyTheBaseSheet();
    void orderFollowsSortedKeys();
    void resourceImagesPointIntoSkin_data();
    void resourceImagesPointIntoSkin();
    void listIsReadOnce();

private:
    QString app() const { return m_app->path(); }
    QString qss() const { return app() + "/skin/qss/"; }
    QString images() const { return app() + "/skin/images/"; }

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_app;
};

void TestReadQssManager::init()
{
    // A new folder per test, and per data row, keeps sheets and lists of one case from being found
    // by the next.
    m_env.reset(new TestEnvScope);
    m_app.reset(new QTemporaryDir);
    QVERIFY(m_app->isValid());
    RvSystemControl::SetProgramFolder(app());
    VovodozezControl::SetProgramFolder(app());
    // The application object outlives the single test, so a sheet left on it would hide a load
    // that sets nothing.
    qApp->setStyleSheet(QString());
}

void TestReadQssManager::cleanup()
{
    qApp->setStyleSheet(QString());
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::Reset();
    m_app.reset();
    m_env.reset();
}

void TestReadQssManager::withoutListOnlyTheBaseSheet()
{
    QVERIFY(writeFile(qss() + "ZVUIFramework.qss", "QWidget{color:red;}"));
    // This sheet lies in the same folder but no list names it, so its text must not turn up in the
    // result.
    QVERIFY(writeFile(qss() + "Mendrel.qss", "QLabel{color:blue;}"));
    CReadQssManager manager;
    QVERIFY(manager.GetQssFileNames().isEmpty());
    manager.LoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget{color:red;}"));

    // Nothing at all clears the sheet.
    QVERIFY(QFile::remove(qss() + "ZVUIFramework.qss"));
    manager.LoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestReadQssManager::orderFollowsSortedKeys()
{
    QVERIFY(writeFile(qss() + "ZVUIFramework.qss", "base;"));
    QVERIFY(writeFile(qss() + "a.qss", "a;"));
    QVERIFY(writeFile(qss() + "b.qss", "b;"));
    QVERIFY(writeFile(qss() + "c.qss", "c;"));
    QVERIFY(writeFile(qss() + "x.qss", "x;"));
    // File order z, a, Extra/first; sorted by full key: Extra/first, alpha, zeta.
    QVERIFY(writeFile(app() + "/QssFileNameSetting.ini",
                      "[General]\n"
                      "zeta=b.qss\n"
                      "alpha=a.qss\n"
                      "again=b.qss\n"
                      "comma=x.qss, c.qss\n"
                      "missing=nothere.qss\n"
                      "[Extra]\n"
                      "first=c.qss\n"));
    CReadQssManager manager;
    // An upper-case E sorts before lower-case letters, so the order is Extra/first, again, alpha,
    // comma, missing, zeta. An unquoted comma makes QSettings read a list, which gives an empty
    // string here, and the entry keeps its place.
    QCOMPARE(manager.GetQssFileNames(),
             (QStringList{"c.qss", "b.qss", "a.qss", "", "nothere.qss", "b.qss"}));
    manager.LoadStyleSheet();
    // The empty name and the file that does not exist add nothing, while b.qss, named by two keys,
    // is added twice.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("base;c;b;a;b;"));
}

void TestReadQssManager::resourceImagesPointIntoSkin_data()
{
    // Rows are built before init() makes the folder for a row, so the image path is not known yet
    // and %1 stands in its place.
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("resource path")
        << QByteArray("QPushButton{image:url(:/title/close.png);}")
        << "QPushButton{image:url(%1title/close.png);}";
    QTest::newRow("every occurrence")
        << QByteArray("A{image:url(:/a.png);}B{image:url(:/b/c.png);}")
        << "A{image:url(%1a.png);}B{image:url(%1b/c.png);}";
    QTest::newRow("plain path untouched")
        << QByteArray("A{image:url(/usr/share/x.png);}") << "A{image:url(/usr/share/x.png);}";
    QTest::newRow("quoted resource untouched")
        << QByteArray("A{image:url(\":/x.png\");}") << "A{image:url(\":/x.png\");}";
    QTest::newRow("case-sensitive")
        << QByteArray("A{image:URL(:/x.png);}") << "A{image:URL(:/x.png);}";
}

void TestReadQssManager::resourceImagesPointIntoSkin()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, expected);
    QVERIFY(writeFile(qss() + "ZVUIFramework.qss", "Base{}"));
    QVERIFY(writeFile(qss() + "Page.qss", sheet));
    QVERIFY(writeFile(app() + "/QssFileNameSetting.ini", "[Sheets]\npage=Page.qss\n"));
    CReadQssManager manager;
    manager.LoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("Base{}") + QString(expected).replace("%1", images()));
}

void TestReadQssManager::listIsReadOnce()
{
    QVERIFY(writeFile(qss() + "a.qss", "a;"));
    QVERIFY(writeFile(qss() + "b.qss", "b;"));
    QVERIFY(writeFile(app() + "/QssFileNameSetting.ini", "[S]\n1=a.qss\n"));
    // The manager has to be constructed between the two writes of the list: it keeps a.qss
    // although the file names b.qss by the time of loading. There is no base sheet here, so the
    // result starts with the listed one.
    CReadQssManager manager;
    QVERIFY(writeFile(app() + "/QssFileNameSetting.ini", "[S]\n1=b.qss\n"));
    manager.LoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("a;"));
    // The sheets themselves are read anew.
    QVERIFY(writeFile(qss() + "a.qss", "a2;"));
    manager.LoadStyleSheet();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("a2;"));
}

// The tests need a QApplication because they set its style sheet. The .moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestReadQssManager)
#include "tst_readqssmanager.moc"
