// The safe removal against real bind mounts, made in a mount namespace of the test's own: no one
// else sees them, and they go when the test ends.
#include "OwnNamespaces.h"
#include "RvSystem.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
QString g_noNamespace; // why no mount namespace could be made; empty when there is one

bool writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}
} // namespace

class TestBindMount : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void mountsAreNeverEntered_data();
    void mountsAreNeverEntered();
};

void TestBindMount::init()
{
    if (!g_noNamespace.isEmpty())
        QSKIP(qPrintable("no mount namespace of the test's own here (" + g_noNamespace + ")"));
}

void TestBindMount::mountsAreNeverEntered_data()
{
    QTest::addColumn<QString>("mountAt");      // where "outside" is bound, below the root
    QTest::addColumn<bool>("removedAll");
    QTest::addColumn<QStringList>("left");     // what is left of "fw", besides "outside" whole
    QTest::newRow("a folder of the same file system bound inside") << "fw/inner" << false
                                                                   << QStringList{"fw", "fw/inner"};
    QTest::newRow("bound deeper down") << "fw/sub/inner" << false
                                       << QStringList{"fw", "fw/sub", "fw/sub/inner"};
    QTest::newRow("the folder itself a mount point: refused") << "fw" << false
                                                              << QStringList{"fw", "fw/a.tmp"};
}

// A bind mount of the same file system has the folder's device number; its own mount shows it.
void TestBindMount::mountsAreNeverEntered()
{
    QFETCH(QString, mountAt);
    QFETCH(bool, removedAll);
    QFETCH(QStringList, left);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString outside = root.filePath("outside");
    QVERIFY(writeFile(outside + "/keep.txt"));
    QVERIFY(writeFile(outside + "/sub/deep.txt"));
    QVERIFY(writeFile(root.filePath("fw/a.tmp")));
    QVERIFY(QDir().mkpath(root.filePath(mountAt)));
    const QByteArray target = QFile::encodeName(root.filePath(mountAt));
    QVERIFY2(::mount(QFile::encodeName(outside).constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0,
             std::strerror(errno));
    auto unmount = qScopeGuard([&target] { ::umount2(target.constData(), MNT_DETACH); });

    QVERIFY(RvSystem::IsMountPoint(root.filePath(mountAt)));
    QVERIFY(!RvSystem::IsMountPoint(outside));
    QStringList refused;
    const bool removed = RvSystem::RemoveTree(root.filePath("fw"), RvSystem::RemoveScope::Folder, RvSystem::KeepRule(),
                                              [&refused](const QString &path, bool gone, bool) {
                                                  if (!gone)
                                                      refused << path;
                                              });
    QCOMPARE(removed, removedAll);
    // The mount point is the first entry that stays; a folder that is one is refused whole.
    QCOMPARE(refused.value(0), mountAt == "fw" ? QString() : root.filePath(mountAt));
    unmount.dismiss();
    QVERIFY(::umount2(target.constData(), MNT_DETACH) == 0);

    // Nothing below the mount was touched: "outside" is whole.
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"keep.txt", "sub"}));
    QVERIFY(QFileInfo::exists(outside + "/sub/deep.txt"));
    QStringList found;
    QDirIterator it(root.filePath("fw"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root.path()).relativeFilePath(it.next());
    found << "fw";
    found.sort();
    left.sort();
    QCOMPARE(found, left);
}

int main(int argc, char **argv)
{
    // Before any thread starts.
    g_noNamespace = EnterOwnNamespaces(CLONE_NEWNS);
    QCoreApplication app(argc, argv);
    TestBindMount test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bindmount.moc"
