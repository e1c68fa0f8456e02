// The safe removal against real bind mounts, and the download journal against a drive swapped at
// its mount point, made in a mount namespace of the test's own: no one else sees them, and they go
// when the test ends.
#include "OwnNamespaces.h"
#include "RvSystem.h"
#include "SystemControl.h"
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
#include <sys/stat.h>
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
    void swappedDriveKeepsTheEntry();
    void volumeUuidNoted_data();
    void volumeUuidNoted();
};

void TestBindMount::init()
{
    if (!g_noNamespace.isEmpty())
        QSKIP(qPrintable("no mount namespace of the test's own here (" + g_noNamespace + ")"));
}

void TestBindMount::mountsAreNeverEntered_data()
{
    QTest::addColumn<QString>("mountAt");      // where "outside" is bound, below the root
    QTest::addColumn<bool>("made");            // the removal of what a run made, every folder made
    QTest::addColumn<bool>("removedAll");
    QTest::addColumn<QStringList>("left");     // what is left of "fw", besides "outside" whole
    QTest::newRow("a folder of the same file system bound inside") << "fw/inner" << false << false
                                                                   << QStringList{"fw", "fw/inner"};
    QTest::newRow("bound deeper down") << "fw/sub/inner" << false << false
                                       << QStringList{"fw", "fw/sub", "fw/sub/inner"};
    QTest::newRow("the folder itself a mount point: refused") << "fw" << false << false
                                                              << QStringList{"fw", "fw/a.tmp"};
    // Files stay in such a removal, so "fw" stays with its file.
    QTest::newRow("made: bound inside") << "fw/inner" << true << false
                                        << QStringList{"fw", "fw/a.tmp", "fw/inner"};
    QTest::newRow("made: bound deeper down") << "fw/sub/inner" << true << false
                                             << QStringList{"fw", "fw/a.tmp", "fw/sub", "fw/sub/inner"};
    QTest::newRow("made: the folder itself a mount point: refused") << "fw" << true << false
                                                                    << QStringList{"fw", "fw/a.tmp"};
}

// A bind mount of the same file system has the folder's device number; its own mount shows it.
void TestBindMount::mountsAreNeverEntered()
{
    QFETCH(QString, mountAt);
    QFETCH(bool, made);
    QFETCH(bool, removedAll);
    QFETCH(QStringList, left);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString outside = root.filePath("outside");
    QVERIFY(writeFile(outside + "/keep.txt"));
    QVERIFY(writeFile(outside + "/sub/deep.txt"));
    QVERIFY(QDir().mkpath(outside + "/empty"));   // what a removal of made folders would take
    QVERIFY(writeFile(root.filePath("fw/a.tmp")));
    QVERIFY(QDir().mkpath(root.filePath(mountAt)));
    const QByteArray target = QFile::encodeName(root.filePath(mountAt));
    QVERIFY2(::mount(QFile::encodeName(outside).constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0,
             std::strerror(errno));
    auto unmount = qScopeGuard([&target] { ::umount2(target.constData(), MNT_DETACH); });

    QVERIFY(RvSystem::IsMountPoint(root.filePath(mountAt)));
    QVERIFY(!RvSystem::IsMountPoint(outside));
    QStringList refused;
    const bool removed = made ? RvSystem::RemoveMadeTree(root.filePath("fw"), [](quint64, quint64) { return true; })
                              : RvSystem::RemoveTree(root.filePath("fw"), RvSystem::RemoveScope::Folder,
                                                     RvSystem::KeepRule(), [&refused](const QString &path, bool gone, bool) {
                                                         if (!gone)
                                                             refused << path;
                                                     });
    QCOMPARE(removed, removedAll);
    // The mount point is the first entry that stays; a folder that is one is refused whole.
    if (!made)
        QCOMPARE(refused.value(0), mountAt == "fw" ? QString() : root.filePath(mountAt));
    unmount.dismiss();
    QVERIFY(::umount2(target.constData(), MNT_DETACH) == 0);

    // Nothing below the mount was touched: "outside" is whole.
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"empty", "keep.txt", "sub"}));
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

// A drive pulled and another mounted at its mount point: a tmpfs mounted anew gets the freed
// device number again and its first folder the same inode, as an ext4 drive given the same sdX1
// does; only the file system's own identity (f_fsid, random per tmpfs) tells them apart.
void TestBindMount::swappedDriveKeepsTheEntry()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    RvSystemControl::SetProgramFolder(root.path());
    auto reset = qScopeGuard([] { RvSystemControl::Reset(); });
    const QByteArray point = QFile::encodeName(root.filePath("stick"));
    QVERIFY(QDir().mkpath(root.filePath("stick")));
    const auto mountDrive = [&point] { return ::mount("drive", point.constData(), "tmpfs", 0, nullptr) == 0; };
    QVERIFY2(mountDrive(), std::strerror(errno));
    auto unmount = qScopeGuard([&point] { ::umount2(point.constData(), MNT_DETACH); });
    const QString folder = root.filePath("stick/Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    QVERIFY(QDir().mkpath(folder));
    struct stat noted {};
    QVERIFY(::stat(QFile::encodeName(folder).constData(), &noted) == 0);
    {
        QFile part(path);
        QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        QCOMPARE(RvSystem::NoteDownloadFile(part.handle(), 100).journal, RvSystem::DownloadJournalPath());
        QVERIFY(part.write("part") == 4);
    }
    const auto journalNamesIt = [&path] {
        QFile journal(RvSystem::DownloadJournalPath());
        return journal.open(QIODevice::ReadOnly) && journal.readAll().contains(QFile::encodeName(path));
    };

    // Not lazily: the device number is free again only once the file system is gone.
    QVERIFY2(::umount2(point.constData(), 0) == 0, std::strerror(errno));
    QVERIFY2(mountDrive(), std::strerror(errno));
    QVERIFY(QDir().mkpath(folder));
    struct stat now {};
    QVERIFY(::stat(QFile::encodeName(folder).constData(), &now) == 0);
    QStringList reported;
    const auto report = [&reported](const QString &entry, bool, bool) { reported << entry; };
    RvSystem::RemoveNotedDownloadFiles({folder}, report);
    QVERIFY(journalNamesIt());
    QCOMPARE(reported, QStringList());
    // The kernel gives the lowest free number; another mount made meanwhile elsewhere can take it.
    if (now.st_dev != noted.st_dev || now.st_ino != noted.st_ino)
        qInfo("the second drive was given another device or inode: kept by those alone");
}

void TestBindMount::volumeUuidNoted_data()
{
    QTest::addColumn<QString>("source");   // what the volume is mounted from; "block": a block device
    QTest::addColumn<QString>("uuid");     // what its entry notes
    QTest::newRow("on an anonymous device, reading a block device (FUSE)") << "block" << "1A2B-3C4D";
    QTest::newRow("a source that is no block device") << "/dev/null" << "";
    QTest::newRow("a source that is no device") << "drive" << "";
}

// A volume whose own device number is an anonymous one (FUSE, as ntfs-3g or exfat-fuse mount a
// drive) is known by the UUID of the block device it reads, found through the table of mounts.
void TestBindMount::volumeUuidNoted()
{
    QFETCH(QString, source);
    QFETCH(QString, uuid);
    if (source == "block") {
        QDirIterator it(QStringLiteral("/dev"), QDir::System | QDir::NoDotAndDotDot);
        source.clear();
        while (source.isEmpty() && it.hasNext()) {
            struct stat st {};
            const QString device = it.next();
            if (::lstat(QFile::encodeName(device).constData(), &st) == 0 && S_ISBLK(st.st_mode))
                source = device;
        }
        if (source.isEmpty())
            QSKIP("no block device in /dev here");
    }
    QTemporaryDir root;
    QVERIFY(root.isValid());
    RvSystemControl::SetProgramFolder(root.path());
    auto reset = qScopeGuard([] { RvSystemControl::Reset(); });
    // udev's links, one of them to a device that is no block device.
    const QString links = root.filePath("by-uuid");
    QVERIFY(QDir().mkpath(links));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), links + "/0000-0000"));
    QVERIFY(QFile::link(source == "drive" || source == "/dev/null" ? QStringLiteral("/dev/zero") : source,
                        links + "/1A2B-3C4D"));
    RvSystemControl::SetVolumeUuidFolder(links);
    const QByteArray point = QFile::encodeName(root.filePath("stick"));
    QVERIFY(QDir().mkpath(root.filePath("stick")));
    QVERIFY2(::mount(QFile::encodeName(source).constData(), point.constData(), "tmpfs", 0, nullptr) == 0,
             std::strerror(errno));
    auto unmount = qScopeGuard([&point] { ::umount2(point.constData(), MNT_DETACH); });
    const QString path = root.filePath("stick/Firmware files/pkg.ipsw.AbCd12");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile part(path);
    QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    const RvSystem::NotedFile noted = RvSystem::NoteDownloadFile(part.handle(), 100);
    QCOMPARE(noted.journal, RvSystem::DownloadJournalPath());
    QCOMPARE(noted.folderUuid, uuid);
    // A tmpfs has an f_fsid of its own.
    QVERIFY(noted.folderFsid != 0);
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
