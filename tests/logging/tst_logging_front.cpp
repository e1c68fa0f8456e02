/*
 * Tests the logging front end by writing through it and parsing the files it produces. Most tests
 * share one log that initTestCase() opens for the whole process, and newMessages() returns what
 * was added since it was last called. Settings and start-up behaviour that last for a process are
 * tried in a child instead: runChild() starts this executable with --child, main() hands over to
 * RunChild(), and the parent checks the files and the error output. The functions from the library
 * show that two modules keep separate logs.
 */
#include "logging/LogFront.h"
#include "logging/LogRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <set>
#include <thread>

extern "C" {
// Declared by hand, so these must match the definitions in LogModule.cpp. C linkage carries no
// parameter types, and the linker would not notice a difference.
void LogModuleWrite(const char *folder, const char *text);
const char *LogModuleName();
const char *LogModuleExeDir();
}

namespace {

// Has no anchors or groups of its own, so it can be placed inside larger patterns. One arg() call
// fills each %1 of a pattern with it.
const char kDate[] = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3}";

// Splits log text into messages; false when any byte is not part of a whole line.
bool ParseLines(const QByteArray &text, QStringList *messages)
{
    // Without special options the dot does not match a newline, so a line break inside a message
    // makes the match fail.
    static const QRegularExpression line(QString("^(?:%1) (.*)$").arg(kDate));
    int pos = 0;
    while (pos < text.size()) {
        // A line ends with a newline and a blank, not with the newline alone. Text that stops
        // short of that pair counts as incomplete and gives false; messages found before it stay
        // in the list.
        const int end = text.indexOf("\n ", pos);
        if (end < 0)
            return false;
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(text.mid(pos, end - pos)));
        if (!m.hasMatch() || m.captured(1).contains('\n'))
            return false;
        *messages << m.captured(1);
        // Steps over both terminator bytes, so the next slice begins at the date as the pattern
        // demands.
        pos = end + 2;
    }
    return true;
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    // A missing file reads as empty, so Messages() gives an empty list for it. Tests that expect
    // lines still fail in that case.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Messages(const QString &path)
{
    QStringList messages;
    const QByteArray text = Read(path);
    // The trailing blank belongs to the next line's place, so every line begins with one.
    if (!text.isEmpty() && !ParseLines(text, &messages))
        messages << "<malformed>";
    return messages;
}

// Runs in a fresh process: settings and the first initialisation are once per process.
int RunChild(const QString &scenario, const QString &dir)
{
    const std::wstring folder = dir.toStdWString();
    if (scenario == "default") {
        // No InitLogW call comes first, so this write has to set up the default log by itself. The
        // InitLogW after it comes too late to change the name, and the second line must join the
        // first.
        WriteLogA("Child", __FILE__, __LINE__, 1, "%s", "first line");
        InitLogW(L"Other.log", nullptr);
        WriteLogA("Child", __FILE__, __LINE__, 1, "%s", "second line");
    } else if (scenario == "threshold") {
        // Level 1 is accepted, while 7 and -1 are out of range and must leave it in force. Of the
        // levels 0 to 3 written below, 0 is then dropped.
        SetLogLevel(1);
        SetLogLevel(7);
        SetLogLevel(-1);
        InitLogW(L"t.log", folder.c_str());
        for (int level = 0; level <= 3; ++level)
            WriteLogA("Child", __FILE__, __LINE__, level, "level %d", level);
    } else if (scenario == "roll") {
        // The limit of 200 must survive the next two calls, since zero and negative sizes are
        // ignored.
        SetLogMaxFileSize(200);
        SetLogMaxFileSize(0);
        SetLogMaxFileSize(-5);
        InitLogW(L"r.log", folder.c_str());
        for (int i = 1; i <= 10; ++i)
            WriteLogA("Child", __FILE__, __LINE__, 1, "line %02d %s", i, std::string(33, 'x').c_str());
    } else if (scenario == "debugoutput") {
        // Turns on the echo to standard error, which the parent compares as a whole. The second
        // write must therefore add nothing there or in the file.
        SetLogDebugOutput(true);
        InitLogW(L"d.log", folder.c_str());
        WriteLogA("Child", __FILE__, __LINE__, 1, "%s", "echoed");
        const char *empty = "";
        WriteLogA("Child", __FILE__, __LINE__, 1, empty);
    } else {
        // An unknown scenario ends with a nonzero code, which runChild() reports as a failed child
        // rather than as empty output.
        return 2;
    }
    return 0;
}

} // namespace

// The slots run in declared order within one process and share the front end's state. A test that
// changes a setting has to restore it, and one that counts messages first calls newMessages() to
// discard earlier ones.
class TestLogFront : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levels_data();
    void levels();
    void linesStartWithBlankAfterTheFirst();
    void printLogInfoIsVerbatim();
    void emptyFormatWritesNothing();
    void fatalLine_data();
    void fatalLine();
    void locationPrefix_data();
    void locationPrefix();
    void concurrentWritersKeepLinesWhole();
    void twoModulesWriteTwoFiles();
    void firstWriteCreatesDefaultFile();
    void thresholdDropsLowerLevels();
    void rollsWithOneBackup();
    void debugOutputEcho();

private:
    QStringList newMessages();
    QByteArray runChild(const QString &program, const QString &scenario, const QString &dir);

    // Lives as long as the test object, because the shared log stays in this folder across the
    // tests.
    QTemporaryDir m_dir;
    QString m_log;
    // Byte offset in m_log up to which messages have been handed out.
    qint64 m_seen = 0;
};

// Reads the whole log and parses the part after m_seen. The offset moves to the end even if
// parsing fails, so one malformed stretch does not spoil later tests. This relies on the shared
// log only growing: a roll or truncation would leave the offset pointing past the new content.
QStringList TestLogFront::newMessages()
{
    const QByteArray all = Read(m_log);
    const QByteArray fresh = all.mid(int(m_seen));
    m_seen = all.size();
    QStringList messages;
    if (!ParseLines(fresh, &messages))
        messages << "<malformed>";
    return messages;
}

// Returns what the child wrote to standard error, so an empty result means it ran well and printed
// nothing there. A timeout after 30 seconds, a failed start or a nonzero exit code gives a marker
// text that matches no expected output.
QByteArray TestLogFront::runChild(const QString &program, const QString &scenario, const QString &dir)
{
    QProcess child;
    child.start(program, {"--child", scenario, dir});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return "<child failed>";
    return child.readAllStandardError();
}

// Qt Test calls this before the other slots. It must come first because the first initialisation
// fixes the log's name and folder for the process.
void TestLogFront::initTestCase()
{
    QVERIFY(m_dir.isValid());
    InitLogW(L"front.log", m_dir.path().toStdWString().c_str());
    // A second initialisation with other names changes nothing.
    InitLogW(L"ignored.log", nullptr);
    m_log = m_dir.filePath("front.log");
    QVERIFY(QFile::exists(m_log));
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/Log/ignored.log"));
}

void TestLogFront::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("written");
    QTest::newRow("debug")          << 0 << false << true;
    QTest::newRow("info")           << 1 << false << true;
    QTest::newRow("warning")        << 2 << false << true;
    QTest::newRow("error")          << 3 << false << true;
    QTest::newRow("info, wide")     << 1 << true  << true;
    // Levels outside 0 to 3 are dropped, not moved to the nearest valid one.
    QTest::newRow("level 4")        << 4 << false << false;
    QTest::newRow("level -1, wide") << -1 << true << false;
}

void TestLogFront::levels()
{
    QFETCH(int, level);
    QFETCH(bool, wide);
    QFETCH(bool, written);
    newMessages();
    // Both branches must give the same UTF-8 text in the file. The narrow literal is split before
    // its last letter because a hex escape takes as many hex digits as follow, and e is one.
    if (wide)
        WriteLogW(L"Test", L"test.cpp", 1, level, L"level %d %ls", level, L"Gr\u00fc\u00dfe");
    else
        WriteLogA("Test", "test.cpp", 1, level, "level %d %s", level, "Gr\xc3\xbc\xc3\x9f" "e");
    const QStringList expected = written
        ? QStringList {QString("level %1 Gr\u00fc\u00dfe").arg(level)} : QStringList();
    QCOMPARE(newMessages(), expected);
}

// Each write ends with a newline and a blank, which puts the blank at the start of the next line
// and leaves the very first line without one. The pattern for "one" looks for a line end before
// it, so the log must already hold a line; levels() has written some by then.
void TestLogFront::linesStartWithBlankAfterTheFirst()
{
    WriteLogA("Test", "test.cpp", 1, 1, "one");
    WriteLogA("Test", "test.cpp", 1, 1, "two");
    const QByteArray all = Read(m_log);
    const QRegularExpression first(QString("^%1 \\S").arg(kDate));
    QVERIFY(first.match(QString::fromUtf8(all)).hasMatch());
    QVERIFY(!all.startsWith(' '));
    QVERIFY(QRegularExpression(QString("\n %1 one\n %1 two\n $").arg(kDate))
                .match(QString::fromUtf8(all)).hasMatch());
    QVERIFY(!all.contains('\r'));
}

void TestLogFront::printLogInfoIsVerbatim()
{
    newMessages();
    // The percent signs, including the one at the end, must come through as text. Used as a
    // format, %d and %s would read arguments that were not passed.
    LogPrintInfoLine("count %d of %s at 100%");
    QCOMPARE(newMessages(), QStringList {"count %d of %s at 100%"});
}

void TestLogFront::emptyFormatWritesNothing()
{
    newMessages();
    const char *empty = "";
    WriteLogA("Test", "test.cpp", 1, 1, empty);
    // A null format must be accepted and dropped like an empty one, without a line holding just
    // the date.
    WriteLogA("Test", "test.cpp", 1, 1, nullptr);
    WriteLogW(L"Test", L"test.cpp", 1, 1, L"");
    LogPrintInfoLine(QString());
    QCOMPARE(newMessages(), QStringList());
}

void TestLogFront::fatalLine_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("narrow writer") << false;
    QTest::newRow("wide writer")   << true;
}

void TestLogFront::fatalLine()
{
    QFETCH(bool, wide);
    newMessages();
    if (wide) {
        // The byte FF cannot occur in UTF-8, so converting this narrow argument for the wide text
        // fails.
        WriteLogW(L"CFatal::Run", L"/src/Windows/Fatal.cpp", 42, 1, L"bad %s", "\xff");
    } else {
        const wchar_t surrogate[] = {static_cast<wchar_t>(0xD800), 0};
        WriteLogA("CFatal::Run", "/src/Windows/Fatal.cpp", 42, 1, "bad %ls", surrogate);
    }
    // When formatting fails, a fixed text replaces the message. It names the file without its
    // folders, the line and the function, even though location output has not been switched on.
    QCOMPARE(newMessages(),
             QStringList {"[Fatal.cpp:42][CFatal::Run] ***Fatal Error Check,Please Fix it!***"});
}

void TestLogFront::locationPrefix_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("source");
    QTest::newRow("narrow")                << false << "/work/src/MobileEvent/CMobileEventMgr.cpp";
    QTest::newRow("wide")                  << true  << "/work/src/MobileEvent/CMobileEventMgr.cpp";
    QTest::newRow("backslash source path") << false << "D:\\src\\MobileEvent\\CMobileEventMgr.cpp";
}

void TestLogFront::locationPrefix()
{
    QFETCH(bool, wide);
    QFETCH(QString, source);
    newMessages();
    SetLogLocation(true);
    if (wide) {
        WriteLogW(L"CMobileEventMgr::StartGetFixWay", source.toStdWString().c_str(), 290, 1,
                  L"Start get fix way");
    } else {
        WriteLogA("CMobileEventMgr::StartGetFixWay", source.toStdString().c_str(), 290, 1,
                  "Start get fix way");
    }
    // Switched off before the comparison: a failed QCOMPARE returns at once and would leave the
    // prefix on for the tests that follow.
    SetLogLocation(false);
    WriteLogA("CMobileEventMgr::StartGetFixWay", "x.cpp", 1, 1, "no prefix");
    QCOMPARE(newMessages(),
             (QStringList {"[CMobileEventMgr.cpp:290][CMobileEventMgr::StartGetFixWay] Start get fix way",
                           "no prefix"}));
}

// Gives each thread its own letter and length, so a line mixed from two writers breaks the
// expected shape. Thread 2, for example, pads with 34 times c. The total count and the set of
// numbers seen per thread together rule out lost and repeated lines.
void TestLogFront::concurrentWritersKeepLinesWhole()
{
    const int threads = 8;
    const int perThread = 2000;
    newMessages();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        workers.emplace_back([t] {
            const std::string pad(20 + t * 7, char('a' + t));
            for (int i = 0; i < perThread; ++i)
                WriteLogA("Worker", "worker.cpp", 1, 1, "T%d L%d %s", t, i, pad.c_str());
        });
    }
    // Every writer must be finished before the log is read, or the last lines could be missing or
    // cut short.
    for (auto &w : workers)
        w.join();

    const QStringList messages = newMessages();
    QCOMPARE(messages.size(), threads * perThread);
    std::vector<std::set<int>> seen(threads);
    const QRegularExpression shape("^T(\\d) L(\\d+) ([a-z]+)$");
    for (const QString &message : messages) {
        const QRegularExpressionMatch m = shape.match(message);
        QVERIFY2(m.hasMatch(), qPrintable(message));
        const int t = m.captured(1).toInt();
        QCOMPARE(m.captured(3), QString(20 + t * 7, QChar('a' + t)));
        seen[size_t(t)].insert(m.captured(2).toInt());
    }
    for (const auto &s : seen)
        QCOMPARE(int(s.size()), perThread);
}

void TestLogFront::twoModulesWriteTwoFiles()
{
    newMessages();
    // The library initialises its own front end with no file name, so its log is named after the
    // library. The path is passed as UTF-8, which it converts to wide text.
    LogModuleWrite(m_dir.path().toUtf8().constData(), "from the library");
    WriteLogA("Test", "test.cpp", 1, 1, "from the program");
    // The library's line must not show up in the program's log, although both files lie in the
    // same folder.
    QCOMPARE(newMessages(), QStringList {"from the program"});
    QCOMPARE(Messages(m_dir.filePath("libtst_logmodule.log")), QStringList {"from the library"});
    QCOMPARE(QString(LogModuleName()), QString("libtst_logmodule"));
    QCOMPARE(QString::fromStdString(GetSelfModuleNameA(false)), QString("tst_logging_front"));
    // Both modules put their default files beside the executable.
    QCOMPARE(QString(LogModuleExeDir()), QCoreApplication::applicationDirPath());
}

void TestLogFront::firstWriteCreatesDefaultFile()
{
    // A copy under its own name, so its "Log" folder is a fresh one.
    QTemporaryDir exeDir(QCoreApplication::applicationDirPath() + "/probe-XXXXXX");
    QVERIFY(exeDir.isValid());
    // The log's name is the text before the first dot, so Probe.tool must give Probe.log.
    const QString probe = exeDir.filePath("Probe.tool");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
    QCOMPARE(runChild(probe, "default", QString()), QByteArray());
    QCOMPARE(Messages(exeDir.filePath("Log/Probe.log")), (QStringList {"first line", "second line"}));
    QVERIFY(!QFile::exists(exeDir.filePath("Log/Other.log")));
}

void TestLogFront::thresholdDropsLowerLevels()
{
    QTemporaryDir dir;
    QCOMPARE(runChild(QCoreApplication::applicationFilePath(), "threshold", dir.path()), QByteArray());
    QCOMPARE(Messages(dir.filePath("t.log")), (QStringList {"level 1", "level 2", "level 3"}));
}

void TestLogFront::rollsWithOneBackup()
{
    QTemporaryDir dir;
    QCOMPARE(runChild(QCoreApplication::applicationFilePath(), "roll", dir.path()), QByteArray());
    // Each line is 67 bytes: every third line reaches 200 and rolls; a roll replaces the backup.
    const QString x(33, 'x');
    QCOMPARE(Messages(dir.filePath("r.log.1")),
             (QStringList {"line 07 " + x, "line 08 " + x, "line 09 " + x}));
    QCOMPARE(Messages(dir.filePath("r.log")), QStringList {"line 10 " + x});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList {"r.log", "r.log.1"}));
}

void TestLogFront::debugOutputEcho()
{
    QTemporaryDir dir;
    // The echo carries a short tag and the message without the date.
    QCOMPARE(runChild(QCoreApplication::applicationFilePath(), "debugoutput", dir.path()),
             QByteArray("[log] echoed\n"));
    QCOMPARE(Messages(dir.filePath("d.log")), QStringList {"echoed"});
}

int main(int argc, char **argv)
{
    // Checked before the application object and the tests are created, so a child runs its one
    // scenario and exits instead of starting the suite again.
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(QString::fromLocal8Bit(argv[2]),
                        argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    QCoreApplication app(argc, argv);
    TestLogFront test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logging_front.moc"
