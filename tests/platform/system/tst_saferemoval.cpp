/*
 * Builds small folder trees in a temporary folder, has RvSystem::RemoveTree or RemoveMadeTree take
 * them away, and checks what is left on disk, mostly by comparing a sorted listing of relative
 * paths with the one a data row expects. Folders and links placed beside the target show whether a
 * removal reached too far. Two tests change the tree in the middle of a removal through a callback
 * that runs before a folder is opened, one does it from a second thread, and one makes a mount id
 * unreadable. The RvSystemControl settings used for this are taken back by scope guards, which
 * also run when a failed check returns early.
 */
#include "RvSystem.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
bool writeFile(const QString &path, const QByteArray &content = "x")
{
    // The parents are made here, so a test can name a deep file and get its folders with it. If
    // they cannot be made, the open below fails and the caller's QVERIFY sees false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

bool keepIpsw(const QFileInfo &entry)
{
    // suffix() is what follows the last dot, compared in any case: "b.IPSW" is kept, while
    // "trap.ipsw.lnk" has the suffix "lnk" and is not.
    return entry.suffix().compare(QLatin1String("ipsw"), Qt::CaseInsensitive) == 0;
}

bool keepHidden(const QFileInfo &entry)
{
    // This matches folders as well as files: ".cache" is kept, and its "d.tmp" must stay with it
    // although that name alone would not match.
    return entry.fileName().startsWith(QLatin1Char('.'));
}

// Every path below `root`, relative, sorted; links listed as links.
QStringList listTree(const QString &root)
{
    QStringList out;
    // Without FollowSymlinks a link is listed but not entered, so a link to "outside" shows as a
    // single path. Hidden and System bring in dot files and links whose target is gone; a leftover
    // of either kind would otherwise go unseen.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(root).relativeFilePath(it.filePath());
    }
    // The iterator gives entries in no fixed order. Expected lists must have this same order,
    // either as written in the row or by a sort in the test.
    out.sort();
    return out;
}

// The folder's device and inode, as a run notes the folders it makes.
QPair<quint64, quint64> idOf(const QString &path)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link would give its own numbers and not its target's.
    // A failure gives a pair of zeros and no error: call this only for a folder that exists.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}
}

// Qt Test runs a slot once per row of the slot with the same name plus "_data". The class has no
// fields: each run makes its own temporary folder, so rows do not depend on each other or on their
// order.
class TestSafeRemoval : public QObject
{
    Q_OBJECT
private slots:
    void removes_data();
    void removes();
    void refusesProtectedFolders_data();
    void refusesProtectedFolders();
    void folderSwappedForLinkDuringRemoval();
    void linkInPlaceOfFolderBeforeOpen_data();
    void linkInPlaceOfFolderBeforeOpen();
    void depthIsBounded_data();
    void depthIsBounded();
    void mountIdUnreadable_data();
    void mountIdUnreadable();
    void removesOnlyWhatWasMade_data();
    void removesOnlyWhatWasMade();
};

// Each row builds the same small tree inside "work/target", runs one removal, and lists what is
// left in the whole temporary folder. "outside/" stands beside the target and must never change.
void TestSafeRemoval::removes_data()
{
    QTest::addColumn<bool>("contentsOnly");
    QTest::addColumn<QString>("keepRule");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QStringList>("expectedLeft");

    const QStringList outside{"outside", "outside/keep.txt", "outside/linked", "outside/linked/inner.txt",
                              "work"};
    QTest::newRow("whole folder, links inside removed as links")
        << false << QString() << true << outside;
    QTest::newRow("contents only keeps the folder")
        << true << QString() << true << (QStringList(outside) << "work/target");
    // "sub" has to stay because it holds "b.IPSW", while "sub/deeper" goes. The expected result is
    // still true: what the keep rule leaves behind does not count as a failed removal.
    QTest::newRow("kept packages stay with their folders")
        << false << "ipsw" << true
        << (QStringList(outside) << "work/target" << "work/target/a.ipsw" << "work/target/sub"
                                 << "work/target/sub/b.IPSW");
    QTest::newRow("a kept folder stays whole")
        << false << "hidden" << true
        << (QStringList(outside) << "work/target" << "work/target/.cache" << "work/target/.cache/d.tmp"
                                 << "work/target/.hidden");
}

void TestSafeRemoval::removes()
{
    QFETCH(bool, contentsOnly);
    QFETCH(QString, keepRule);
    QFETCH(bool, expectedResult);
    QFETCH(QStringList, expectedLeft);

    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QString target = root + "/work/target";
    QVERIFY(writeFile(root + "/outside/keep.txt"));
    QVERIFY(writeFile(root + "/outside/linked/inner.txt"));
    QVERIFY(writeFile(target + "/a.ipsw"));
    QVERIFY(writeFile(target + "/a.zip"));
    QVERIFY(writeFile(target + "/.hidden"));
    QVERIFY(writeFile(target + "/.cache/d.tmp"));
    QVERIFY(writeFile(target + "/sub/b.IPSW"));
    QVERIFY(writeFile(target + "/sub/deeper/c.bin"));
    // Links to a file and to a folder outside: removed as entries, their targets untouched.
    QVERIFY(QFile::link(root + "/outside/keep.txt", target + "/file-link"));
    QVERIFY(QFile::link(root + "/outside/linked", target + "/sub/folder-link"));
    // A link named like a package is not a package.
    QVERIFY(QFile::link(root + "/outside/keep.txt", target + "/trap.ipsw.lnk"));

    // This lists what is inside the target but not the target itself. As the reported paths are
    // compared with entries from this list, a report naming the top folder would fail the test,
    // even in the rows where that folder goes.
    const QStringList before = listTree(target);
    QStringList reported;
    QStringList reportedFolders;
    // No row here expects a refusal, so a report with removed == false fails at once and names the
    // path. An entry kept by the rule must not be reported in either way.
    const auto report = [&](const QString &path, bool removed, bool isFolder) {
        QVERIFY2(removed, qPrintable(path));
        reported << QDir(target).relativeFilePath(path);
        if (isFolder)
            reportedFolders << reported.last();
    };
    // An empty KeepRule keeps nothing, which is what the first two rows rely on.
    const RvSystem::KeepRule keep = keepRule == "ipsw"     ? RvSystem::KeepRule(keepIpsw)
                                    : keepRule == "hidden" ? RvSystem::KeepRule(keepHidden)
                                                           : RvSystem::KeepRule();
    const bool result = RvSystem::RemoveTree(
        target, contentsOnly ? RvSystem::RemoveScope::ContentsOnly : RvSystem::RemoveScope::Folder, keep, report);
    QCOMPARE(result, expectedResult);
    QCOMPARE(listTree(root), expectedLeft);

    // Every entry that went was reported once, each folder after what it held; kept ones were not.
    QStringList gone;
    // "before" is sorted and this loop keeps its order, so "gone" needs no sort of its own.
    // Reports come in the order of removal, and only a sorted copy of them can be compared; the
    // original order is needed for the check of "sub/deeper" below.
    for (const QString &entry : before)
        if (!expectedLeft.contains("work/target/" + entry))
            gone << entry;
    QStringList sortedReported = reported;
    sortedReported.sort();
    QCOMPARE(sortedReported, gone);
    QVERIFY(reported.indexOf("sub/deeper") > reported.indexOf("sub/deeper/c.bin"));
    // With the package rule "sub" stays and must not be reported; with the other rules it goes and
    // is reported as a folder.
    QCOMPARE(reportedFolders.contains("sub"), keepRule != "ipsw");
    // The link points to a folder but is removed as an entry, so its report must not carry the
    // folder flag.
    QVERIFY(!reportedFolders.contains("sub/folder-link"));
}

void TestSafeRemoval::refusesProtectedFolders_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("link given") << "link";
    QTest::newRow("home folder") << "home";
    QTest::newRow("folder holding home") << "home-parent";
    QTest::newRow("root") << "/";
    QTest::newRow("a file") << "file";
    QTest::newRow("empty path") << "";
}

void TestSafeRemoval::refusesProtectedFolders()
{
    QFETCH(QString, what);
    // The scope's own HOME, so that the refusal protects something we can look at.
    TestEnvScope env;
    const QString home = env.home();
    // The parent of the scope's home: the "home-parent" row passes it, and its listing takes in
    // the home folder too.
    const QString holder = QFileInfo(home).absolutePath();
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QVERIFY(writeFile(home + "/notes.txt"));
    QVERIFY(writeFile(root + "/real/data.txt"));
    QVERIFY(QFile::link(root + "/real", root + "/link"));
    const QStringList before = listTree(root) + listTree(holder);

    QString path;
    if (what == "link")
        path = root + "/link";
    else if (what == "home")
        path = home;
    else if (what == "home-parent")
        path = holder;
    else if (what == "file")
        path = root + "/real/data.txt";
    else
        path = what;

    // Both scopes must refuse: emptying the home folder while keeping the folder itself would lose
    // just as much. For the "/" row the path is the machine's real root, so nothing but the
    // refusal protects it.
    QVERIFY(!RvSystem::RemoveTree(path));
    QVERIFY(!RvSystem::RemoveTree(path, RvSystem::RemoveScope::ContentsOnly));
    QCOMPARE(listTree(root) + listTree(holder), before);
}

// While the removal runs, another thread puts a link to an outside folder in place of a
// sub-folder the removal has listed but not reached yet: the link goes, the outside stays.
void TestSafeRemoval::folderSwappedForLinkDuringRemoval()
{
    QTemporaryDir tmp;
    const QString outside = tmp.path() + "/outside";
    const QStringList precious{"a.txt", "b.txt", "deep/c.txt"};
    for (const QString &name : precious)
        QVERIFY(writeFile(outside + "/" + name));

    bool swappedDuringWalk = false;
    // Whether the swap falls inside the walk depends on thread timing, so an attempt that proves
    // nothing is repeated, up to 8 times. Each attempt has its own target and moved names, since
    // leftovers of the last one would get in the way of the rename.
    for (int attempt = 0; attempt < 8 && !swappedDuringWalk; ++attempt) {
        const QString target = tmp.path() + QString("/target%1").arg(attempt);
        const QString victim = target + "/victim";
        const QString moved = tmp.path() + QString("/moved%1").arg(attempt);
        QVERIFY(writeFile(victim + "/inner.txt"));
        // Enough entries that the walk is still under way when the swap comes.
        for (int i = 0; i < 20000; ++i) {
            const QByteArray file = QFile::encodeName(target + QString("/f%1").arg(i));
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }

        std::atomic<bool> started{false}, finished{false}, victimReached{false}, swapped{false};
        // Starts as true, so an attempt where the swap never happens cannot count as a proof.
        std::atomic<bool> reachedBeforeSwap{true};
        std::thread swapper([&] {
            // The first report shows that the walk has begun. Waiting for "finished" as well ends
            // the loop if the removal returns without reporting anything; without it the join
            // below would hang.
            while (!started.load() && !finished.load())
                std::this_thread::yield();
            if (finished.load())
                return;
            const bool renamed = ::rename(QFile::encodeName(victim).constData(), QFile::encodeName(moved).constData()) == 0;
            if (renamed && ::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(victim).constData()) == 0) {
                // Read only after the link is in place. If the walk got to the victim at any time
                // before this read, even just after the swap, the attempt counts as too late and
                // is repeated: doubt leads to another try, not to a false pass.
                reachedBeforeSwap = victimReached.load() || finished.load();
                swapped = true;
            }
        });
        const auto report = [&](const QString &path, bool, bool) {
            started = true;
            if (path == victim || path.startsWith(victim + "/"))
                victimReached = true;
        };
        RvSystem::RemoveTree(target, RvSystem::RemoveScope::Folder, RvSystem::KeepRule(), report);
        finished = true;
        // Joined before the checks, because a failed QVERIFY returns from the function, and
        // destroying a thread that is still joinable ends the program.
        swapper.join();

        // Checked in each attempt, also in those where the swap came too early or too late to
        // prove anything.
        for (const QString &name : precious)
            QVERIFY2(QFileInfo::exists(outside + "/" + name), qPrintable(QString("attempt %1: %2").arg(attempt).arg(name)));
        swappedDuringWalk = swapped.load() && !reachedBeforeSwap.load();
        if (swappedDuringWalk)
            QVERIFY2(!QFileInfo(victim).isSymLink() && !QFileInfo::exists(target), qPrintable(target));
    }
    QVERIFY2(swappedDuringWalk, "the swap never came while the walk ran");
}

// The name is swapped for a link to an outside folder after it was seen to be a folder and before
// it is opened: the open must not follow the link.
void TestSafeRemoval::linkInPlaceOfFolderBeforeOpen_data()
{
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QStringList>("expectedLeft");
    const QStringList outside{"outside", "outside/a.txt", "outside/deep", "outside/deep/c.txt"};
    QTest::newRow("a folder inside: the link goes as a link")
        << "target/victim" << true << (QStringList(outside) << "moved" << "moved/inner.txt");
    // The link now standing at "target" is neither followed nor removed, so the listing shows
    // "target" with nothing below it, and the old folder is whole under "moved".
    QTest::newRow("the folder to remove: nothing is removed")
        << "target" << false
        << (QStringList(outside) << "moved" << "moved/victim" << "moved/victim/inner.txt" << "target");
}

void TestSafeRemoval::linkInPlaceOfFolderBeforeOpen()
{
    QFETCH(QString, swapped);
    QFETCH(bool, expectedResult);
    QFETCH(QStringList, expectedLeft);
    QTemporaryDir tmp;
    const QString outside = tmp.path() + "/outside";
    QVERIFY(writeFile(outside + "/a.txt"));
    QVERIFY(writeFile(outside + "/deep/c.txt"));
    QVERIFY(writeFile(tmp.path() + "/target/victim/inner.txt"));

    const QString victim = tmp.path() + "/" + swapped;
    bool didSwap = false;
    // The callback refers to local variables. The guard is declared after them and so runs before
    // they are destroyed, leaving no callback that points to them.
    auto reset = qScopeGuard([] { RvSystemControl::SetBeforeFolderOpen({}); });
    RvSystemControl::SetBeforeFolderOpen([&](const QString &path) {
        // Swaps once, and only at the chosen folder; a second rename would move the new link and
        // spoil the expected listing.
        if (didSwap || path != victim)
            return;
        didSwap = QFile::rename(victim, tmp.path() + "/moved") && QFile::link(outside, victim);
    });
    QCOMPARE(RvSystem::RemoveTree(tmp.path() + "/target"), expectedResult);
    // Without this the test could pass although the callback was never called for the victim.
    QVERIFY(didSwap);
    expectedLeft.sort();
    QCOMPARE(listTree(tmp.path()), expectedLeft);
}

void TestSafeRemoval::depthIsBounded_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("removed");
    // The bound lies somewhere between the two rows, so it can be moved a little without touching
    // the test. One-letter names keep the path short: 140 levels add 280 characters, far below the
    // system's path limit, so depth alone decides.
    QTest::newRow("deep, within the bound") << 100 << true;
    QTest::newRow("deeper than the bound") << 140 << false;
}

void TestSafeRemoval::depthIsBounded()
{
    QFETCH(int, levels);
    QFETCH(bool, removed);
    QTemporaryDir tmp;
    const QString target = tmp.path() + "/target";
    QString path = target;
    for (int i = 0; i < levels; ++i)
        path += "/d";
    QVERIFY(writeFile(path + "/leaf.txt"));
    QCOMPARE(RvSystem::RemoveTree(target), removed);
    QCOMPARE(QFileInfo::exists(target), !removed);
    // Too deep a tree is not removed in part from the bottom: the file at the far end must still
    // be there.
    QCOMPARE(QFileInfo::exists(path + "/leaf.txt"), !removed);
}


void TestSafeRemoval::mountIdUnreadable_data()
{
    QTest::addColumn<QString>("unreadable");     // the folder whose mount id cannot be read
    QTest::addColumn<QStringList>("expectedLeft");
    // "a.zip" is missing from the expected list: the rest of the target is still removed, and only
    // "sub" with its content and the folders above it stay.
    QTest::newRow("mount id unreadable: the folder is treated as a mount point and kept")
        << "work/target/sub"
        << QStringList{"work", "work/target", "work/target/sub", "work/target/sub/b.bin",
                       "work/target/sub/deeper", "work/target/sub/deeper/c.bin"};
    QTest::newRow("mount id of the folder to remove unreadable: nothing is removed")
        << "work/target"
        << QStringList{"work", "work/target", "work/target/a.zip", "work/target/sub", "work/target/sub/b.bin",
                       "work/target/sub/deeper", "work/target/sub/deeper/c.bin"};
}

// Whether a folder is a mount point is read from its mount id; one that cannot be read counts
// as a mount point, so nothing is removed on a guess.
void TestSafeRemoval::mountIdUnreadable()
{
    QFETCH(QString, unreadable);
    QFETCH(QStringList, expectedLeft);
    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QString target = root + "/work/target";
    QVERIFY(writeFile(target + "/a.zip"));
    QVERIFY(writeFile(target + "/sub/b.bin"));
    QVERIFY(writeFile(target + "/sub/deeper/c.bin"));
    // Shows that the folder is no mount point while its id can be read, so the opposite answer
    // below comes from the unreadable id alone.
    QVERIFY(!RvSystem::IsMountPoint(root + "/" + unreadable));
    RvSystemControl::SetMountIdUnreadable(root + "/" + unreadable);
    auto readable = qScopeGuard([] { RvSystemControl::SetMountIdUnreadable(QString()); });

    QVERIFY(RvSystem::IsMountPoint(root + "/" + unreadable));
    QStringList refused;
    const bool result = RvSystem::RemoveTree(target, RvSystem::RemoveScope::Folder, RvSystem::KeepRule(),
                                             [&refused](const QString &path, bool removed, bool) {
                                                 if (!removed)
                                                     refused << path;
                                             });
    // Unlike an entry kept by a rule, a folder left for this reason makes the result false.
    QVERIFY(!result);
    QCOMPARE(listTree(root), expectedLeft);
    // A folder inside is reported as the one that stays; the folder itself is refused unopened.
    QCOMPARE(refused, unreadable == "work/target" ? QStringList() : QStringList{root + "/" + unreadable});
}

// A run made "made" with "a", "a/b", "a/b/c" and "d" in it; each row puts something else in
// the way before the run takes them back. "outside" stands beside and never changes.
void TestSafeRemoval::removesOnlyWhatWasMade_data()
{
    QTest::addColumn<QString>("intruder");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QStringList>("expectedLeft");   // besides "outside"
    const QStringList all{"made", "made/a", "made/a/b", "made/a/b/c", "made/d"};
    QTest::newRow("only made folders: all go") << "" << true << QStringList();
    QTest::newRow("a file stays with the folders holding it")
        << "file" << true << QStringList{"made", "made/a", "made/a/b", "made/a/b/x.txt"};
    // "made/a/foreign/inner" is among the noted folders, yet it stays: its parent is not, and the
    // removal must not go through a folder it did not make to reach one it did.
    QTest::newRow("a folder not made stays unentered")
        << "foreign" << true << QStringList{"made", "made/a", "made/a/foreign", "made/a/foreign/inner"};
    QTest::newRow("a link to a folder outside stays, unfollowed")
        << "link" << true << QStringList{"made", "made/a", "made/a/link"};
    QTest::newRow("another folder where a made one was")
        << "replaced" << true << QStringList{"aside", "aside/c", "made", "made/a", "made/a/b"};
    // The folder still had the noted numbers when the walk came to it. The row passes only if they
    // are checked again on the folder that was really opened.
    QTest::newRow("another folder put in place just before the open")
        << "replaced before open" << true << QStringList{"aside", "aside/c", "made", "made/a", "made/a/b"};
    QTest::newRow("the folder itself not made: refused") << "top" << false << all;
    QTest::newRow("stopped: the rest stays") << "stop" << false << all;
}

void TestSafeRemoval::removesOnlyWhatWasMade()
{
    QFETCH(QString, intruder);
    QFETCH(bool, expectedResult);
    QFETCH(QStringList, expectedLeft);
    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QString made = root + "/made";
    QVERIFY(writeFile(root + "/outside/keep.txt"));
    QSet<QPair<quint64, quint64>> ids;
    for (const QString &folder : {"made", "made/a", "made/a/b", "made/a/b/c", "made/d"}) {
        QVERIFY(QDir().mkpath(root + "/" + folder));
        // In the "top" row the number of "made" is left out while those of the folders inside are
        // noted; they must stay all the same.
        if (intruder != "top" || folder != QLatin1String("made"))
            ids.insert(idOf(root + "/" + folder));
    }
    const auto putAside = [&] {
        // The old folder lives on as "aside", so the new one cannot be given its inode number and
        // is sure to be missing from "ids". "c" moves along with the old folder.
        return QFile::rename(made + "/a/b", root + "/aside") && QDir().mkpath(made + "/a/b");
    };
    if (intruder == "file") {
        QVERIFY(writeFile(made + "/a/b/x.txt"));
    } else if (intruder == "foreign") {
        QVERIFY(QDir().mkpath(made + "/a/foreign/inner"));
        ids.insert(idOf(made + "/a/foreign/inner"));
    } else if (intruder == "link") {
        QVERIFY(QFile::link(root + "/outside", made + "/a/link"));
    } else if (intruder == "replaced") {
        QVERIFY(putAside());
    }
    bool stop = false;
    bool putAsideBeforeOpen = false;
    auto reset = qScopeGuard([] { RvSystemControl::SetBeforeFolderOpen({}); });
    RvSystemControl::SetBeforeFolderOpen([&](const QString &path) {
        // Set at the first folder opened, before anything is removed, so the row expects the whole
        // tree to be left and the result to be false.
        if (intruder == "stop")
            stop = true;
        if (intruder == "replaced before open" && path == made + "/a/b" && !putAsideBeforeOpen)
            putAsideBeforeOpen = putAside();
    });

    const bool result = RvSystem::RemoveMadeTree(
        made, [&ids](quint64 device, quint64 inode) { return ids.contains(qMakePair(device, inode)); },
        [&stop] { return stop; });
    QCOMPARE(result, expectedResult);
    // Checks both ways: the swap took place in the row that needs it, and in no other.
    QCOMPARE(putAsideBeforeOpen, intruder == "replaced before open");
    // Added to each row here, so a change to "outside" fails whichever row caused it. The sort
    // then brings the list into the order listTree gives.
    expectedLeft << "outside" << "outside/keep.txt";
    expectedLeft.sort();
    QCOMPARE(listTree(root), expectedLeft);
}

QTEST_GUILESS_MAIN(TestSafeRemoval)
#include "tst_saferemoval.moc"
