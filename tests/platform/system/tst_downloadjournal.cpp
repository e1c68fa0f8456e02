#include "RvSystem.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

class TestDownloadJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftoverFoundWhereverNoted_data();
    void leftoverFoundWhereverNoted();
    void damagedUserJournalNamed();
    void leftoverWhereInodesDoNotLast_data();
    void leftoverWhereInodesDoNotLast();
    void onlyLeftoversInDownloadFolders_data();
    void onlyLeftoversInDownloadFolders();
    void journalOthersMayWriteIsIgnored_data();
    void journalOthersMayWriteIsIgnored();
    void forgottenOnlyWhenKnownGone_data();
    void forgottenOnlyWhenKnownGone();
    void keptWhileAnotherFolderIsAtItsPath_data();
    void keptWhileAnotherFolderIsAtItsPath();
    void keptWhileAnotherDriveIsAtItsPath_data();
    void keptWhileAnotherDriveIsAtItsPath();
    void entryWithoutFolderNumbers_data();
    void entryWithoutFolderNumbers();

private:
    RvSystem::NotedFile noteFile(const QString &path, qint64 maxBytes, const QByteArray &content = "part");
    // What the program folder's journal holds; empty when there is none.
    static QByteArray journalText();

    QScopedPointer<TestEnvScope> m_env;
    QScopedPointer<QTemporaryDir> m_root;
    QString m_unwritable;
};

void TestDownloadJournal::init()
{
    m_env.reset(new TestEnvScope);
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // A folder below a plain file cannot be written, whoever asks (permissions do not hold
    // for the superuser).
    QFile plain(m_root->filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    m_unwritable = m_root->filePath("plain/folder");
}

void TestDownloadJournal::cleanup()
{
    RvSystemControl::Reset();
    RvSystemControl::SetProgramFolder(m_env->workDir());
    m_root.reset();
    m_env.reset();
}

void TestDownloadJournal::leftoverFoundWhereverNoted_data()
{
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("userFolderWritable");
    QTest::addColumn<QString>("journal"); // "program", "user" or "" (none)
    QTest::addColumn<int>("umaskBits");    // the process's umask while the note is written
    QTest::newRow("program folder") << true << true << "program" << 022;
    QTest::newRow("program folder read-only: the user's") << false << true << "user" << 022;
    QTest::newRow("nowhere") << false << false << "" << 022;
    // A umask that leaves new files writable by the group: the journal is still the user's alone,
    // so the next start trusts it.
    QTest::newRow("program folder, umask 0002") << true << true << "program" << 02;
    QTest::newRow("the user's, umask 0002") << false << true << "user" << 02;
}

// A download killed with the program leaves its noted file; the next start removes it from
// whichever journal took the note.
void TestDownloadJournal::leftoverFoundWhereverNoted()
{
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, userFolderWritable);
    QFETCH(QString, journal);
    QFETCH(int, umaskBits);
    const mode_t umaskBefore = ::umask(mode_t(umaskBits));
    auto restoreUmask = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    if (!programFolderWritable)
        RvSystemControl::SetProgramFolder(m_unwritable);
    if (!userFolderWritable)
        qputenv("XDG_DATA_HOME", m_unwritable.toUtf8());
    const QString expected = journal == "program" ? RvSystem::DownloadJournalPath()
        : journal == "user"                        ? RvSystem::UserDownloadJournalPath()
                                                   : QString();

    const QString path = m_root->filePath("stick/pkg.ipsw.QwErTy");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    RvSystem::NotedFile noted;
    {
        QFile part(path);
        QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        noted = RvSystem::NoteDownloadFile(part.handle(), 100);
        QVERIFY(part.write("part") == 4);
    }
    QCOMPARE(noted.path, path);
    QCOMPARE(noted.journal, expected);
    if (!expected.isEmpty()) {
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QFile::encodeName(path)));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(expected).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
    }

    QStringList reported;
    const auto report = [&reported](const QString &entry, bool removed, bool) {
        QVERIFY(removed);
        reported << entry;
    };
    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles({QFileInfo(path).path()}, report, &findings);
    QCOMPARE(findings.damaged, QStringList());
    QCOMPARE(reported, expected.isEmpty() ? QStringList() : QStringList{path});
    QCOMPARE(QFileInfo::exists(path), expected.isEmpty());
}

void TestDownloadJournal::damagedUserJournalNamed()
{
    const QString user = RvSystem::UserDownloadJournalPath();
    QVERIFY(QDir().mkpath(QFileInfo(user).path()));
    QFile file(user);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"files\": [");
    file.close();
    RvSystem::JournalFindings findings;
    QCOMPARE(RvSystem::RemoveNotedDownloadFiles({}, RvSystem::RemoveReport(), &findings),
             RvSystem::JournalState::Damaged);
    QCOMPARE(findings.damaged, QStringList{user});
    // Replaced by an empty one: the next start reads it.
    QCOMPARE(RvSystem::RemoveNotedDownloadFiles({}), RvSystem::JournalState::Read);
}

RvSystem::NotedFile TestDownloadJournal::noteFile(const QString &path, qint64 maxBytes, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile part(path);
    if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return RvSystem::NotedFile();
    const RvSystem::NotedFile noted = RvSystem::NoteDownloadFile(part.handle(), maxBytes);
    part.write(content);
    return noted;
}

QByteArray TestDownloadJournal::journalText()
{
    QFile file(RvSystem::DownloadJournalPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDownloadJournal::leftoverWhereInodesDoNotLast_data()
{
    QTest::addColumn<bool>("unstable");   // a file system without stable inode numbers (exFAT)
    QTest::addColumn<QString>("change");  // what happened between the kill and the next start
    QTest::addColumn<bool>("removed");
    QTest::newRow("as noted") << false << "" << true;
    QTest::newRow("another file of that name") << false << "new inode" << false;
    QTest::newRow("exFAT: remounted, a new inode") << true << "new inode" << true;
    QTest::newRow("exFAT: larger than the download") << true << "larger" << false;
    QTest::newRow("exFAT: a link of that name") << true << "link" << false;
    QTest::newRow("drive away at one start, back at the next") << false << "away" << true;
    QTest::newRow("exFAT: away, then back with a new inode") << true << "away new inode" << true;
    // The download folder setting changed while the drive was away: its entry still waits for it.
    QTest::newRow("away while the download folder is another") << false << "away, folder elsewhere" << true;
}

// The entry names the folder, the download's own temporary name and the most it could hold:
// where inode numbers do not last, that name and size recognise the leftover; a drive that is
// away keeps its entry for a later start.
void TestDownloadJournal::leftoverWhereInodesDoNotLast()
{
    QFETCH(bool, unstable);
    QFETCH(QString, change);
    QFETCH(bool, removed);
    const QString folder = m_root->filePath("stick/Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    const RvSystem::NotedFile noted = noteFile(path, 100);
    QCOMPARE(noted.path, path);
    RvSystemControl::SetInodesUnstable(unstable);

    const auto replace = [&path](const QByteArray &content) {
        QFile other(path + ".new");
        const bool written = other.open(QIODevice::WriteOnly) && other.write(content) == content.size();
        other.close();
        return written && QFile::remove(path) && QFile::rename(path + ".new", path);
    };
    if (change.contains("new inode"))
        QVERIFY(replace(QByteArray(100, 'x')));
    else if (change == "larger")
        QVERIFY(replace(QByteArray(101, 'x')));
    else if (change == "link") {
        QVERIFY(QFile::rename(path, m_root->filePath("target")));
        QVERIFY(QFile::link(m_root->filePath("target"), path));
    }
    if (change.startsWith("away")) {
        const QString away = m_root->filePath("away");
        QVERIFY(QFile::rename(m_root->filePath("stick"), away));
        const QString downloads = change.contains("elsewhere") ? m_root->filePath("elsewhere") : folder;
        RvSystem::JournalFindings findings;
        QCOMPARE(RvSystem::RemoveNotedDownloadFiles({downloads}, RvSystem::RemoveReport(), &findings),
                 RvSystem::JournalState::Read);
        QCOMPARE(findings.refused, QStringList());
        QVERIFY(QFile::rename(away, m_root->filePath("stick")));
    }
    QStringList reported;
    RvSystem::RemoveNotedDownloadFiles({folder}, [&reported](const QString &entry, bool, bool) { reported << entry; });
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QCOMPARE(reported, removed ? QStringList{path} : QStringList());
    if (change == "link")
        QVERIFY(QFileInfo::exists(m_root->filePath("target")));
    // Done with either way: the journal no longer names it.
    QFile journal(RvSystem::DownloadJournalPath());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QVERIFY(!journal.readAll().contains(QFile::encodeName(path)));
}

void TestDownloadJournal::onlyLeftoversInDownloadFolders_data()
{
    QTest::addColumn<QString>("file");     // relative to the temporary root
    QTest::addColumn<bool>("removed");
    QTest::newRow("a download's leftover in the download folder") << "Firmware files/pkg.ipsw.AbCd12" << true;
    QTest::newRow("a name in any case") << "Firmware files/PKG.IPSW.xY9zQ0" << true;
    QTest::newRow("the user's file in the download folder") << "Firmware files/thesis.odt" << false;
    QTest::newRow("a package itself") << "Firmware files/pkg.ipsw" << false;
    QTest::newRow("a leftover's name in a sub-folder") << "Firmware files/sub/pkg.ipsw.AbCd12" << false;
    QTest::newRow("a leftover's name in the user's documents") << "Documents/pkg.ipsw.AbCd12" << false;
}

// Whatever a journal names, only a download's temporary file directly in a folder downloads go
// to is removed; anything else stays and is no longer noted.
void TestDownloadJournal::onlyLeftoversInDownloadFolders()
{
    QFETCH(QString, file);
    QFETCH(bool, removed);
    const QString path = m_root->filePath(file);
    QCOMPARE(noteFile(path, 100).path, path);
    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles({m_root->filePath("Firmware files/")}, RvSystem::RemoveReport(), &findings);
    QCOMPARE(QFileInfo::exists(path), !removed);
    QCOMPARE(findings.refused, removed ? QStringList() : QStringList{path});
    // Dropped: the next start does not even look.
    RvSystem::JournalFindings again;
    RvSystem::RemoveNotedDownloadFiles({m_root->filePath("Firmware files/")}, RvSystem::RemoveReport(), &again);
    QCOMPARE(again.refused, QStringList());
}

void TestDownloadJournal::journalOthersMayWriteIsIgnored_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("writable by everyone") << "0666";
    QTest::newRow("writable by the group") << "0620";
    QTest::newRow("another user's") << "owner";
}

// The journal beside the program may lie in a folder others can write: one that is not the
// user's alone is neither acted on nor written into.
void TestDownloadJournal::journalOthersMayWriteIsIgnored()
{
    QFETCH(QString, how);
    const QString folder = m_root->filePath("Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    QCOMPARE(noteFile(path, 100).journal, RvSystem::DownloadJournalPath());
    const QByteArray journal = QFile::encodeName(RvSystem::DownloadJournalPath());
    if (how == "owner") {
        if (::chown(journal.constData(), 65534, 65534) != 0)
            QSKIP("files cannot be given to another user here (not the superuser)");
    } else {
        QVERIFY(::chmod(journal.constData(), how.toUInt(nullptr, 8)) == 0);
    }
    QFile before(RvSystem::DownloadJournalPath());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();

    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles({folder}, RvSystem::RemoveReport(), &findings);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(findings.untrusted, QStringList{RvSystem::DownloadJournalPath()});

    // A new download is noted in the user's journal instead, and the other is left as it was.
    const QString next = folder + "/next.ipsw.Zz99Yy";
    QCOMPARE(noteFile(next, 100).journal, RvSystem::UserDownloadJournalPath());
    QFile after(RvSystem::DownloadJournalPath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), content);
    RvSystem::RemoveNotedDownloadFiles({folder});
    QVERIFY(!QFileInfo::exists(next));
}

void TestDownloadJournal::forgottenOnlyWhenKnownGone_data()
{
    QTest::addColumn<QString>("change");   // what became of the file before its download forgets it
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("committed under the package's name") << "commit" << true;
    QTest::newRow("removed") << "remove" << true;
    QTest::newRow("still there") << "none" << false;
    QTest::newRow("folder out of reach") << "move folder" << false;
    QTest::newRow("another folder at its path") << "replace folder" << false;
    QTest::newRow("another drive at its path, with the noted folder's numbers") << "swap drive" << false;
}

// A download forgets its file when it ends; a file it cannot reach is not a file gone, and only
// its entry lets the next start remove it.
void TestDownloadJournal::forgottenOnlyWhenKnownGone()
{
    QFETCH(QString, change);
    QFETCH(bool, forgotten);
    const QString folder = m_root->filePath("stick");
    const QString path = folder + "/pkg.ipsw.QwErTy";
    QVERIFY(QDir().mkpath(folder));
    RvSystemControl::SetFileSystemIdentity(folder, 1, QStringLiteral("1A2B-3C4D"));
    const RvSystem::NotedFile noted = noteFile(path, 100);
    QCOMPARE(noted.path, path);
    QVERIFY(journalText().contains(QFile::encodeName(path)));
    const QString away = m_root->filePath("away");
    if (change == "swap drive") {
        // The file is not on the drive now at the path, whose folder has the noted numbers.
        QVERIFY(QFile::rename(path, away));
        RvSystemControl::SetFileSystemIdentity(folder, 1, QStringLiteral("5E6F-7A8B"));
    } else if (change == "commit")
        QVERIFY(QFile::rename(path, folder + "/pkg.ipsw"));
    else if (change == "remove")
        QVERIFY(QFile::remove(path));
    else if (change != "none")
        QVERIFY(QFile::rename(folder, away));
    if (change == "replace folder")
        QVERIFY(QDir().mkpath(folder));

    RvSystem::ForgetDownloadFile(noted);
    QCOMPARE(!journalText().contains(QFile::encodeName(path)), forgotten);
    if (forgotten)
        return;
    // At the next start the folder is back where it was noted: the file goes, and its entry.
    if (change == "swap drive") {
        RvSystemControl::SetFileSystemIdentity(folder, 1, QStringLiteral("1A2B-3C4D"));
        QVERIFY(QFile::rename(away, path));
    } else if (change != "none") {
        QVERIFY(!QFileInfo::exists(folder) || QDir().rmdir(folder));
        QVERIFY(QFile::rename(away, folder));
    }
    RvSystem::RemoveNotedDownloadFiles({folder});
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!journalText().contains(QFile::encodeName(path)));
}

void TestDownloadJournal::keptWhileAnotherFolderIsAtItsPath_data()
{
    QTest::addColumn<QString>("inPlace");   // what is at the folder's path at the next start
    QTest::addColumn<bool>("kept");
    QTest::newRow("the noted folder, the file gone") << "noted" << false;
    QTest::newRow("another folder, empty") << "empty" << true;
    QTest::newRow("another folder, a file of that name in it") << "same name" << true;
    QTest::newRow("exFAT: the folder made anew, the file gone") << "anew, inodes unstable" << false;
}

// The folder renamed and another made in its place (as a drive's empty mount point or a mount
// over the folder shows): only the noted folder tells whether the file is gone, and once it is
// back its leftover goes.
void TestDownloadJournal::keptWhileAnotherFolderIsAtItsPath()
{
    QFETCH(QString, inPlace);
    QFETCH(bool, kept);
    const QString folder = m_root->filePath("stick/Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    QCOMPARE(noteFile(path, 100).path, path);
    const QString aside = m_root->filePath("aside");
    if (inPlace == "noted") {
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(QFile::rename(folder, aside));
        QVERIFY(QDir().mkpath(folder));
    }
    if (inPlace.startsWith("anew")) {
        // Made while the old one still existed, so surely with another inode number; where inode
        // numbers do not last (FAT, exFAT, FUSE) the device alone tells, and the file is gone.
        QVERIFY(QDir(aside).removeRecursively());
        RvSystemControl::SetInodesUnstable(true);
    }
    if (inPlace == "same name") {
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
    }
    QStringList reported;
    const auto report = [&reported](const QString &entry, bool, bool) { reported << entry; };
    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles({folder}, report, &findings);
    QCOMPARE(journalText().contains(QFile::encodeName(path)), kept);
    QCOMPARE(reported, QStringList());
    QCOMPARE(findings.refused, QStringList());
    QCOMPARE(QFileInfo::exists(path), inPlace == "same name");
    if (!kept)
        return;

    // The noted folder back at its path: the leftover goes, and its entry.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::rename(aside, folder));
    RvSystem::RemoveNotedDownloadFiles({folder}, report);
    QCOMPARE(reported, QStringList{path});
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!journalText().contains(QFile::encodeName(path)));
}

void TestDownloadJournal::entryWithoutFolderNumbers_data()
{
    QTest::addColumn<QStringList>("keysLeftOut");
    QTest::addColumn<bool>("removed");
    // As an earlier version wrote its journal.
    QTest::newRow("neither") << QStringList{"folderDevice", "folderInode"} << true;
    QTest::newRow("the inode alone") << QStringList{"folderDevice"} << false;
    QTest::newRow("without the file system's identity") << QStringList{"folderFsid", "folderUuid"} << true;
}

// An entry without its folder's numbers is still acted on; half of them is not a journal of ours.
void TestDownloadJournal::entryWithoutFolderNumbers()
{
    QFETCH(QStringList, keysLeftOut);
    QFETCH(bool, removed);
    const QString folder = m_root->filePath("Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    QCOMPARE(noteFile(path, 100).path, path);
    QFile file(RvSystem::DownloadJournalPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray files = root.value("files").toArray();
    QCOMPARE(files.size(), 1);
    QJsonObject entry = files.first().toObject();
    for (const QString &key : keysLeftOut) {
        QVERIFY(entry.contains(key));
        entry.remove(key);
    }
    files[0] = entry;
    root["files"] = files;
    const QByteArray bytes = QJsonDocument(root).toJson();
    QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    QCOMPARE(RvSystem::RemoveNotedDownloadFiles({folder}),
             removed ? RvSystem::JournalState::Read : RvSystem::JournalState::Damaged);
    QCOMPARE(QFileInfo::exists(path), !removed);
}

void TestDownloadJournal::keptWhileAnotherDriveIsAtItsPath_data()
{
    QTest::addColumn<QString>("other");       // what tells the drive at the path from the noted one
    QTest::addColumn<bool>("unstable");       // a file system without stable inode numbers (exFAT)
    QTest::addColumn<bool>("fileOnIt");       // the drive at the path shows a file of that name
    QTest::newRow("the noted drive, the file gone") << "" << false << false;
    QTest::newRow("another file system id, the file missing") << "fsid" << false << false;
    QTest::newRow("another volume UUID, the file missing") << "uuid" << false << false;
    QTest::newRow("another file system id, a file with the noted numbers") << "fsid" << false << true;
    QTest::newRow("exFAT: another volume UUID, the file missing") << "uuid" << true << false;
    QTest::newRow("exFAT: another volume UUID, a leftover's name and size") << "uuid" << true << true;
}

// A drive pulled and another given its device at the same mount point: the same device number,
// even the noted folder's inode, but another file system. Nothing on it is removed and the entry
// stays until the noted drive is back.
void TestDownloadJournal::keptWhileAnotherDriveIsAtItsPath()
{
    QFETCH(QString, other);
    QFETCH(bool, unstable);
    QFETCH(bool, fileOnIt);
    const QString folder = m_root->filePath("stick/Firmware files");
    const QString path = folder + "/pkg.ipsw.AbCd12";
    QVERIFY(QDir().mkpath(folder));
    const quint64 fsid = 0x1111222233334444;
    const QString uuid = QStringLiteral("1A2B-3C4D");
    RvSystemControl::SetFileSystemIdentity(folder, fsid, uuid);
    QCOMPARE(noteFile(path, 100).path, path);
    const QJsonObject noted = QJsonDocument::fromJson(journalText()).object().value("files").toArray().first().toObject();
    QCOMPARE(noted.value("folderFsid").toString(), QString::number(fsid));
    QCOMPARE(noted.value("folderUuid").toString(), uuid);

    RvSystemControl::SetInodesUnstable(unstable);
    const QString aside = m_root->filePath("aside");
    if (!fileOnIt)
        QVERIFY(QFile::rename(path, aside));
    RvSystemControl::SetFileSystemIdentity(folder, other == "fsid" ? fsid + 1 : fsid,
                                           other == "uuid" ? QStringLiteral("5E6F-7A8B") : uuid);
    QStringList reported;
    const auto report = [&reported](const QString &entry, bool, bool) { reported << entry; };
    RvSystem::JournalFindings findings;
    RvSystem::RemoveNotedDownloadFiles({folder}, report, &findings);
    const bool kept = !other.isEmpty();
    QCOMPARE(journalText().contains(QFile::encodeName(path)), kept);
    QCOMPARE(reported, QStringList());
    QCOMPARE(findings.refused, QStringList());
    QCOMPARE(QFileInfo::exists(path), fileOnIt);
    if (!kept)
        return;

    // The noted drive back: the leftover goes, and its entry.
    RvSystemControl::SetFileSystemIdentity(folder, fsid, uuid);
    if (!fileOnIt)
        QVERIFY(QFile::rename(aside, path));
    RvSystem::RemoveNotedDownloadFiles({folder}, report);
    QCOMPARE(reported, QStringList{path});
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!journalText().contains(QFile::encodeName(path)));
}

QTEST_GUILESS_MAIN(TestDownloadJournal)
#include "tst_downloadjournal.moc"
