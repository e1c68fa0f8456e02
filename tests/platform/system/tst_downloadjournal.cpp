#include "RvSystem.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestDownloadJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftoverFoundWhereverNoted_data();
    void leftoverFoundWhereverNoted();
    void damagedUserJournalNamed();

private:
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
    RvSystemControl::SetProgramFolder(m_env->workDir());
    m_root.reset();
    m_env.reset();
}

void TestDownloadJournal::leftoverFoundWhereverNoted_data()
{
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("userFolderWritable");
    QTest::addColumn<QString>("journal"); // "program", "user" or "" (none)
    QTest::newRow("program folder") << true << true << "program";
    QTest::newRow("program folder read-only: the user's") << false << true << "user";
    QTest::newRow("nowhere") << false << false << "";
}

// A download killed with the program leaves its noted file; the next start removes it from
// whichever journal took the note.
void TestDownloadJournal::leftoverFoundWhereverNoted()
{
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, userFolderWritable);
    QFETCH(QString, journal);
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
        noted = RvSystem::NoteDownloadFile(part.handle());
        QVERIFY(part.write("part") == 4);
    }
    QCOMPARE(noted.path, path);
    QCOMPARE(noted.journal, expected);
    if (!expected.isEmpty()) {
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QFile::encodeName(path)));
    }

    QStringList reported;
    const auto report = [&reported](const QString &entry, bool removed, bool) {
        QVERIFY(removed);
        reported << entry;
    };
    QStringList damaged;
    RvSystem::RemoveNotedDownloadFiles(report, &damaged);
    QCOMPARE(damaged, QStringList());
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
    QStringList damaged;
    QCOMPARE(RvSystem::RemoveNotedDownloadFiles(RvSystem::RemoveReport(), &damaged),
             RvSystem::JournalState::Damaged);
    QCOMPARE(damaged, QStringList{user});
    // Replaced by an empty one: the next start reads it.
    QCOMPARE(RvSystem::RemoveNotedDownloadFiles(), RvSystem::JournalState::Read);
}

QTEST_GUILESS_MAIN(TestDownloadJournal)
#include "tst_downloadjournal.moc"
