/*
 * Checks the file appenders by sending short messages through log4cpp and comparing the bytes that
 * end up on disk. Each test works in its own temporary folder, so the tests share no files. Append
 * and UsePattern drive an appender, while Read and Listing turn the outcome into comparable
 * values. With the bare pattern %m a message takes exactly its own length, which lets a test meet
 * a size limit to the byte. The scramble setting is not bound to one appender, so the test that
 * turns it on also turns it off.
 */
#include "logging/LogFileAppender.h"
#include "logging/LogFront.h"
#include "logging/LogLineScrambler.h"

#include <log4cpp/LoggingEvent.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

void Append(log4cpp::Appender &appender, const std::string &message)
{
    appender.doAppend(log4cpp::LoggingEvent("test", message, "", log4cpp::Priority::INFO));
}

void UsePattern(log4cpp::Appender &appender, const char *pattern)
{
    // The appender takes ownership of the layout and deletes it, so it must come from new and must
    // not be freed or shared here.
    auto *layout = new log4cpp::PatternLayout();
    layout->setConversionPattern(pattern);
    appender.setLayout(layout);
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that is merely empty, as a.log
    // is right after a roll.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file of the folder as "name=content", sorted.
QStringList Listing(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    // Hidden files are listed too, so a stray file left by an appender makes the comparison fail.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        out << name + "=" + QString::fromUtf8(Read(dir.filePath(name)));
    return out;
}

} // namespace

// Qt Test finds the private slots through the meta-object, runs them in declared order and calls
// backups() once for each row of backups_data().
class TestLogAppender : public QObject
{
    Q_OBJECT
private slots:
    void rollsAtLimit();
    void backups_data();
    void backups();
    void missingFolderWritesNothing();
    void reopen();
    void truncatesWhenNotAppending();
    void scrambledLinesRestore();
};

void TestLogAppender::rollsAtLimit()
{
    // Declared before the appender so that it is destroyed after it: the log is closed before its
    // folder is removed.
    QTemporaryDir tmp;
    const QString path = tmp.filePath("a.log");
    LogRollingFileAppender appender("a", path.toStdWString(), 10, 1, true, 0644);
    UsePattern(appender, "%m");
    Append(appender, "aaaa");
    Append(appender, "bbbb");
    QCOMPARE(Listing(tmp.path()), QStringList {"a.log=aaaabbbb"});
    // The write reaching the limit lands first, then the file becomes the backup.
    Append(appender, "cc");
    QCOMPARE(Listing(tmp.path()), (QStringList {"a.log=", "a.log.1=aaaabbbbcc"}));
    Append(appender, "d");
    QCOMPARE(Listing(tmp.path()), (QStringList {"a.log=d", "a.log.1=aaaabbbbcc"}));
    // The file holds 1 byte and the message adds 12. The 13 bytes pass the limit of 10 but still
    // land together, since a message is not split across files, and the roll replaces the earlier
    // backup.
    Append(appender, "eeeeeeeeeeee");
    QCOMPARE(Listing(tmp.path()), (QStringList {"a.log=", "a.log.1=deeeeeeeeeeee"}));

    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // umask can only be read by setting it, so it is set to 0 and put back at once. The mode given
    // to the appender is then expected less the masked bits, on the file created by the last roll.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(st.st_mode & 0777, mode_t(0644 & ~mask));
}

void TestLogAppender::backups_data()
{
    QTest::addColumn<unsigned>("maxBackups");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("expected");
    // With a limit of 1 byte every write rolls, so a.log ends empty and the newest text sits in
    // the backup with the lowest number. Here 1 and 2 have been replaced by 3.
    QTest::newRow("zero behaves as one") << 0u << 3 << QStringList {"a.log=", "a.log.1=3"};
    QTest::newRow("three backups") << 3u << 2 << QStringList {"a.log=", "a.log.1=2", "a.log.2=1"};
    QStringList ten {"a.log="};
    // Twelve writes into ten places push out 1 and 2: a.log.01 holds 12 and a.log.10 holds 3,
    // hence 13 - i. The numbers are padded to two digits, which also keeps the names in numeric
    // order when sorted.
    for (int i = 1; i <= 10; ++i)
        ten << QString("a.log.%1=%2").arg(i, 2, 10, QChar('0')).arg(13 - i);
    QTest::newRow("ten backups, two digits") << 10u << 12 << ten;
}

void TestLogAppender::backups()
{
    QFETCH(unsigned, maxBackups);
    QFETCH(int, writes);
    QFETCH(QStringList, expected);
    QTemporaryDir tmp;
    LogRollingFileAppender appender("a", tmp.filePath("a.log").toStdWString(), 1, maxBackups);
    UsePattern(appender, "%m");
    QCOMPARE(appender.getMaxBackupIndex(), maxBackups ? maxBackups : 1u);
    for (int i = 1; i <= writes; ++i)
        Append(appender, std::to_string(i));
    QCOMPARE(Listing(tmp.path()), expected);
}

void TestLogAppender::missingFolderWritesNothing()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("missing/sub/a.log");
    LogRollingFileAppender appender("a", path.toStdWString(), 1, 1);
    UsePattern(appender, "%m");
    // The constructor does not fail on a missing folder. The appender stays without a descriptor,
    // later messages are dropped, and neither missing nor sub is created.
    QCOMPARE(appender.fd(), -1);
    Append(appender, "lost");
    Append(appender, "lost again");
    QVERIFY(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestLogAppender::reopen()
{
    QTemporaryDir tmp;
    LogFileAppender wide("w", tmp.filePath("w.log").toStdWString());
    const int fd = wide.fd();
    QVERIFY(fd != -1);
    QVERIFY(wide.reopen());
    // For the wide name reopen reports success and the descriptor number stays as it was.
    QCOMPARE(wide.fd(), fd);

    // The narrow name can follow a file moved away by someone else.
    const QString narrowPath = tmp.filePath("n.log");
    LogFileAppender narrow("n", narrowPath.toStdString());
    UsePattern(narrow, "%m");
    Append(narrow, "old");
    QVERIFY(QFile::rename(narrowPath, narrowPath + ".moved"));
    // After the rename the open descriptor still refers to the moved file. Reopening by name
    // creates a new n.log, so "old" stays behind and "new" goes to the new file.
    QVERIFY(narrow.reopen());
    Append(narrow, "new");
    QCOMPARE(Read(narrowPath), QByteArray("new"));
    QCOMPARE(Read(narrowPath + ".moved"), QByteArray("old"));
}

void TestLogAppender::truncatesWhenNotAppending()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("t.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("previous run\n");
    file.close();
    {
        // The inner block destroys this appender before the file is read and before the next one
        // opens the same path.
        LogFileAppender keep("k", path.toStdWString(), true);
        UsePattern(keep, "%m");
        Append(keep, "kept");
    }
    QCOMPARE(Read(path), QByteArray("previous run\nkept"));
    // Passing false empties the existing file on opening. It is read below while the appender is
    // still open, so the message must have reached the file without a close.
    LogFileAppender fresh("f", path.toStdWString(), false);
    UsePattern(fresh, "%m");
    Append(fresh, "fresh");
    QCOMPARE(Read(path), QByteArray("fresh"));
}

void TestLogAppender::scrambledLinesRestore()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.log");
    {
        LogRollingFileAppender appender("s", path.toStdWString());
        // The pattern ends in a newline and a blank, so both belong to the formatted line and are
        // expected before the end marker.
        UsePattern(appender, "%m%n ");
        SetLogScramble(1);
        Append(appender, "Hello\tWorld $1.0 end");
        SetLogScramble(0);
        Append(appender, "plain");
    }
    const QByteArray stored = Read(path);
    QVERIFY(stored.startsWith(LogLineScrambler::kStartMarker));
    QVERIFY(!stored.contains("Hello"));
    const int end = stored.indexOf(LogLineScrambler::kEndMarker);
    QVERIFY(end > 0);
    // The end marker is taken to be 5 bytes long. What follows it must be the second message
    // unchanged, as scrambling was off by then.
    QCOMPARE(stored.mid(end + 5), QByteArray("plain\n "));
    // Kept bytes stay where the reader expects them.
    QVERIFY(stored.left(end).contains('\t'));
    QVERIFY(stored.left(end).endsWith("\n "));

    // The restored text goes to a second file beside the log, and the line stored plain is copied
    // through as it is.
    QVERIFY(DecryptLogFile(path.toStdWString().c_str()));
    QCOMPARE(Read(path + ".decrypt.log"), QByteArray("Hello\tWorld $1.0 end\n plain\n "));
}

QTEST_GUILESS_MAIN(TestLogAppender)
#include "tst_logging_appender.moc"
