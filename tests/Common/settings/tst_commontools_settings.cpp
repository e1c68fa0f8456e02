/*
 * Checks what CommonTools does with the settings file, the firmware folders and their clean-up,
 * free disk space and the backup path, using real files in temporary folders. init() gives each
 * test and each data row a new environment, system root and program folder; cleanup() resets the
 * shared program state before it drops them. The tests prepare files or settings, call
 * CommonTools, then compare the result with what is left on disk. The log is opened once for the
 * process, so tests that read it look only at lines added since a noted offset or search for a
 * path in their own temporary folder.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "RvSystem.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "iTunesMgr/iTunesMgr.h"
#include "logging/LogFront.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The program's log, in a folder of the test; opened once per process, before any line is
// written. Answers the log file.
QString openTestLog()
{
    // Static, so the folder outlives the single tests; m_root and m_program are deleted after each
    // one while the log stays in use.
    static QTemporaryDir logFolder;
    // The comma expression calls InitLogA() and yields true. As the initialiser of a static it
    // runs on the first call only; later calls just return the path.
    static const bool logOpened = (InitLogA("Restovane.log", QFile::encodeName(logFolder.path()).constData()), true);
    Q_UNUSED(logOpened);
    return logFolder.path() + "/Restovane.log";
}

// Creates missing parent folders and replaces earlier content. A folder that could not be made
// shows up as a failed open, and empty content counts as success because 0 bytes were asked for
// and written.
bool writeFile(const QString &path, const QByteArray &content = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QVariant storedValue(const QString &key)
{
    // A new QSettings object reads the file itself, so the tests see what was stored and not what
    // CommonTools answers. A missing key gives an invalid QVariant, which converts to 0 or empty
    // text.
    QSettings ini(CommonTools::SettingsFileName(), QSettings::IniFormat);
    return ini.value(key);
}

// Free bytes may move a little between two reads on a busy machine.
bool closeTo(quint64 a, quint64 b)
{
    // The values are unsigned, so the smaller is taken from the larger; the other way round the
    // difference would wrap to a huge number.
    const quint64 diff = a > b ? a - b : b - a;
    return diff <= 64ull * 1024 * 1024;
}
}

class TestCommonToolsSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noSettingsFile();
    void firstStart_data();
    void firstStart();
    void downloadPath_data();
    void downloadPath();
    void runDownloadPathKeepsTheChoice();
    void firmwareFoldersAgree_data();
    void firmwareFoldersAgree();
    void leftoverOnlyAsNoted_data();
    void leftoverOnlyAsNoted();
    void unpackLeftoversGoAtStart();
    void settingsLiveInTheProgramFolder();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();

    void freeSpaceOfDownloadFolder_data();
    void freeSpaceOfDownloadFolder();
    void freeSpaceOfDriveRoot();
    void freeSpaceWithoutPath();

    void clearFolder_data();
    void clearFolder();
    void clearFolderEmptyTextAndMissingFolder();
    void clearFolderOnlyWhenMadeByTheProgram_data();
    void clearFolderOnlyWhenMadeByTheProgram();
    void clearFolderKeepsChosenPackage_data();
    void clearFolderKeepsChosenPackage();
    void clearFolderRemovesLinksNotTheirTargets();
    void clearFolderThatIsALinkIsRefused();
    void clearFolderRefusesHomeAndItsParents_data();
    void clearFolderRefusesHomeAndItsParents();

    void fileHelpers();
    void backupPath_data();
    void backupPath();
    void backupPathWithoutManager();

private:
    // Held by pointer so that init() can build a new one for each test and cleanup() can choose
    // the order in which they go.
    QScopedPointer<TestEnvScope> m_env;
    QScopedPointer<QTemporaryDir> m_root;
    QScopedPointer<QTemporaryDir> m_program;
};

void TestCommonToolsSettings::init()
{
    m_env.reset(new TestEnvScope);
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    m_program.reset(new QTemporaryDir);
    QVERIFY(m_program->isValid());
    // The settings file and the download journal are looked for in this folder, so it has to be
    // set before a test calls CommonTools.
    RvSystemControl::SetProgramFolder(m_program->path());
    // Windows drive paths are looked up below this folder: drive E: becomes the sub-folder E.
    qputenv("RV_SYSTEM_ROOT", m_root->path().toUtf8());
    // The media-manager object reads its version document at creation; not here.
    CAppConfig::SetValue(ConfigKey::DownloadService, QString());
}

void TestCommonToolsSettings::cleanup()
{
    // The variable and the static state go first, so nothing still names the temporary folders
    // when they are deleted.
    qunsetenv("RV_SYSTEM_ROOT");
    CAppConfig::Reset();
    RvSystemControl::Reset();
    m_program.reset();
    m_root.reset();
    m_env.reset();
}

void TestCommonToolsSettings::noSettingsFile()
{
    QVERIFY(CommonTools::IsFirstStart());
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), QString());
    // Asking must not create the file; only a setter does.
    QVERIFY(!QFile::exists(m_program->path() + "/MendrelSetting.ini"));
}

void TestCommonToolsSettings::firstStart_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("stored");
    // The stored number is the reverse of the argument: 1 means the first start has happened, so
    // IsFirstStart() then answers false.
    QTest::newRow("false records the first start") << false << 1;
    QTest::newRow("true stores zero") << true << 0;
}

void TestCommonToolsSettings::firstStart()
{
    QFETCH(bool, first);
    QFETCH(int, stored);
    CommonTools::SetFirstStart(first);
    QCOMPARE(storedValue("global/IsFirstStart").toInt(), stored);
    QCOMPARE(CommonTools::IsFirstStart(), first);
    // A missing key also reads as 0, so the row that stores zero needs this proof that a file was
    // written.
    QVERIFY(QFile::exists(m_program->path() + "/MendrelSetting.ini"));
    QVERIFY(!QFile::exists(m_env->workDir() + "/MendrelSetting.ini"));
}

void TestCommonToolsSettings::downloadPath_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("createdFolder"); // relative to the working folder
    // A relative path is stored as given, and its folder is made below the working folder.
    QTest::newRow("slash appended") << "fw" << "fw/" << "fw";
    QTest::newRow("trailing slash kept") << "fw/" << "fw/" << "fw";
    QTest::newRow("backslash does not count") << "D:\\fw\\" << "D:\\fw\\/" << "D:\\fw\\";
    QTest::newRow("missing parents created") << "a/b/Firmware files" << "a/b/Firmware files/" << "a/b/Firmware files";
    // The data function runs before init() has made m_root, so the folder is written as <abs> and
    // filled in by the test. An empty last column means the stored path itself is the folder.
    QTest::newRow("absolute") << "<abs>/Firmware files" << "<abs>/Firmware files/" << "";
}

void TestCommonToolsSettings::downloadPath()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QFETCH(QString, createdFolder);
    const QString abs = m_root->path() + "/abs";
    given.replace("<abs>", abs);
    stored.replace("<abs>", abs);

    CommonTools::SetFirmwareDownloadPath(given);
    QCOMPARE(storedValue("global/FirmwareDownloadPath").toString(), stored);
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), stored);
    const QString folder = createdFolder.isEmpty() ? stored : m_env->workDir() + "/" + createdFolder;
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

void TestCommonToolsSettings::firmwareFoldersAgree_data()
{
    QTest::addColumn<QString>("stored");     // "global/FirmwareDownloadPath"; <root> is a temporary folder
    QTest::addColumn<QString>("runFolder");  // the folder used for this run only
    QTest::addColumn<QString>("download");   // where the package and its temporary file go
    QTest::newRow("stored with its slash") << "<root>/fw/" << "" << "<root>/fw/";
    // A path stored by other means may lack its slash; GetFirmwareDownloadFolder() must add it,
    // since callers append file names directly.
    QTest::newRow("stored without it") << "<root>/fw" << "" << "<root>/fw/";
    QTest::newRow("nothing stored: beside the program") << "" << "" << "<program>/Firmware files/";
    // The run's own folder wins over the stored one, which does not exist here, and also gets its
    // slash.
    QTest::newRow("the run's own folder") << "<root>/absent/" << "<root>/default/Firmware files"
                                          << "<root>/default/Firmware files/";
}

// The download, the unpack step and both clean-ups name the same folders.
void TestCommonToolsSettings::firmwareFoldersAgree()
{
    QFETCH(QString, stored);
    QFETCH(QString, runFolder);
    QFETCH(QString, download);
    // Takes the text by value, so the replacement works on a copy and leaves the fetched column as
    // it was.
    const auto resolve = [this](QString text) {
        return text.replace("<root>", m_root->path()).replace("<program>", m_program->path());
    };
    {
        // The block ends the QSettings object, which writes the value to disk before CommonTools
        // reads the file.
        QSettings settings(CommonTools::SettingsFileName(), QSettings::IniFormat);
        settings.setValue("global/FirmwareDownloadPath", resolve(stored));
    }
    // Empty in the first three rows, which means no folder for this run, and the stored or default
    // one applies.
    CommonTools::SetRunFirmwareDownloadPath(resolve(runFolder));
    download = resolve(download);

    QCOMPARE(CommonTools::GetFirmwareDownloadFolder(), download);
    // The unpack folder lies inside the download folder, <root>/fw/firmware/ in the first row,
    // while the local firmware folder depends only on the home folder.
    QCOMPARE(CommonTools::GetFirmwareUnpackFolder(), download + "firmware/");
    QCOMPARE(CommonTools::GetLocalFirmwareFolder(), QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware/");
    QCOMPARE(CommonTools::GetDefaultFirmwareDownloadPath(), m_program->path() + "/Firmware files/");

    // What a killed download and an unpack leave there, in folders the program made.
    QVERIFY(CommonTools::MakeFirmwareDir(download));
    // MakeFirmwareDir() leaves a mark in a folder it creates, and ClearFirmwareFolder() clears
    // none without it. Made with mkpath(), the folder would count as the user's.
    QVERIFY(CommonTools::MakeFirmwareDir(CommonTools::GetFirmwareUnpackFolder()));
    {
        QFile part(download + "pkg.ipsw.AbCdEf");
        QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        // The file is noted through its open handle, and the path that comes back must be the one
        // it was opened by. This entry lets the next start recognise the file.
        QCOMPARE(RvSystem::NoteDownloadFile(part.handle(), 100).path, part.fileName());
        QVERIFY(part.write("part") == 4);
    }
    QVERIFY(writeFile(download + "pkg.ipsw", "package"));
    QVERIFY(writeFile(download + "firmware/kernel.bin", "unpacked"));
    const QString logPath = openTestLog();
    // One file only: pkg.ipsw and kernel.bin lie in the same folders but were never noted in the
    // journal.
    QCOMPARE(CommonTools::RemoveDownloadLeftovers(), 1);
    QVERIFY(!QFileInfo::exists(download + "pkg.ipsw.AbCdEf"));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("[CommonTools::RemoveDownloadLeftovers] Removed the leftover of a stopped "
                                   "download: " + QFile::encodeName(download + "pkg.ipsw.AbCdEf")));
    // At exit the unpack folder goes as a whole, while the finished package in the download folder
    // stays.
    CommonTools::ClearFirmwareFoldersAtExit();
    QVERIFY(!QFileInfo::exists(download + "firmware"));
    QVERIFY(QFileInfo::exists(download + "pkg.ipsw"));
    // The run's folder is not part of the settings file and would outlast this row, so it is
    // cleared by hand.
    CommonTools::SetRunFirmwareDownloadPath(QString());
}

void TestCommonToolsSettings::leftoverOnlyAsNoted_data()
{
    QTest::addColumn<QString>("change");       // what happens after the file was noted
    QTest::addColumn<QByteArray>("journal");   // written in place of the journal; <path>, <dev>, <ino>
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("damaged");
    const QByteArray entry = R"({"path": "<path>", "device": "<dev>", "inode": "<ino>"})";
    // An empty journal column leaves the journal that NoteDownloadFile() wrote in place.
    QTest::newRow("as noted") << "" << QByteArray() << true << false;
    QTest::newRow("a link to it put at the path") << "link" << QByteArray() << false << false;
    QTest::newRow("another file put at the path") << "swap" << QByteArray() << false << false;
    // The file is as noted, but the settings name /other/ as the download folder while the file
    // lies in /stick/.
    QTest::newRow("outside the download folders") << "outside" << QByteArray() << false << false;
    QTest::newRow("not JSON") << "" << QByteArray("{\"files\": [") << false << true;
    // The form asks for texts. A JSON number read as a double is exact only up to 2^53, less than
    // a 64-bit inode may need.
    QTest::newRow("numbers, not texts") << "" << QByteArray(R"({"files": [{"path": "<path>", "device": <dev>, "inode": <ino>}]})")
                                      << false << true;
    // The path leads to the very file that was noted, yet one containing ".." makes the whole
    // journal count as damaged.
    QTest::newRow("a path not clean") << "dotdot" << "{\"files\": [" + entry + "]}" << false << true;
    // Sixteen copies and one more make 17 entries. Each is valid by itself, so the number alone is
    // the fault.
    QTest::newRow("too many entries") << "" << "{\"files\": [" + (entry + ",").repeated(16) + entry + "]}"
                                      << false << true;
    // The padding is blanks, which JSON ignores, so only the size of over 600 KiB speaks against
    // it.
    QTest::newRow("too large") << "" << "{\"files\": [" + entry + "]}" + QByteArray(600 * 1024, ' ') << false << true;
    QTest::newRow("the journal a link") << "journalLink" << QByteArray() << false << true;
}

// The start removes a leftover only when the journal names it and it is still the very file
// noted; a journal not in its form removes nothing and is replaced.
void TestCommonToolsSettings::leftoverOnlyAsNoted()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, journal);
    QFETCH(bool, removed);
    QFETCH(bool, damaged);

    // A folder the user made and chose for downloads: no mark.
    const QString path = m_root->path() + "/stick/pkg.ipsw.QwErTy";
    {
        QSettings settings(CommonTools::SettingsFileName(), QSettings::IniFormat);
        settings.setValue("global/FirmwareDownloadPath",
                          m_root->path() + (change == "outside" ? "/other/" : "/stick/"));
    }
    // Stands for a file of the user's that the link row points to; it has to survive in all rows.
    QVERIFY(writeFile(m_root->path() + "/elsewhere.txt", "the user's"));
    RvSystem::NotedFile noted;
    {
        QVERIFY(writeFile(path, QByteArray()));
        QFile part(path);
        QVERIFY(part.open(QIODevice::ReadWrite));
        // Noted while still empty: path, device and inode identify the file, and none of them
        // changes when it grows.
        noted = RvSystem::NoteDownloadFile(part.handle(), 100);
        QCOMPARE(noted.path, path);
        QVERIFY(part.write("part") == 4);
    }
    const QString journalPath = m_program->path() + "/DownloadJournal.json";
    if (change == "link") {
        // After this the noted path names a link; removal by path alone would take away something
        // the program did not put there.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(m_root->path() + "/elsewhere.txt", path));
    } else if (change == "swap") {
        // Made while the noted file is there: another inode.
        QVERIFY(writeFile(path + ".new", "the user's"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + ".new", path));
    } else if (change == "journalLink") {
        // The content stays valid and can be read through the link, so being a link is the only
        // thing wrong with the journal.
        QVERIFY(QFile::rename(journalPath, m_root->path() + "/journal.json"));
        QVERIFY(QFile::link(m_root->path() + "/journal.json", journalPath));
    }
    if (!journal.isEmpty()) {
        const QString written = change == "dotdot" ? m_root->path() + "/stick/../stick/pkg.ipsw.QwErTy" : path;
        // The true device and inode are filled in, so a row with a damaged journal fails for its
        // form and not because the file does not match.
        journal.replace("<path>", QFile::encodeName(written))
            .replace("<dev>", QByteArray::number(noted.device))
            .replace("<ino>", QByteArray::number(noted.inode));
        QVERIFY(writeFile(journalPath, journal));
    }
    const QString logPath = openTestLog();
    // The log holds the lines of earlier rows too, so only what comes after this offset is
    // searched.
    const qint64 logSize = QFileInfo(logPath).size();

    QCOMPARE(CommonTools::RemoveDownloadLeftovers(), removed ? 1 : 0);
    // In the link row exists() follows the link to elsewhere.txt, so true means that both are
    // still there.
    QCOMPARE(QFileInfo::exists(path), !removed);
    QVERIFY(QFileInfo::exists(m_root->path() + "/elsewhere.txt"));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(logSize);
    QCOMPARE(log.readAll().contains("DownloadJournal.json is damaged; nothing in it was removed"), damaged);
    // Replaced, and read again without complaint.
    const QFileInfo after(journalPath);
    // isFile() follows links, so the link is ruled out separately. The size shows that the padded
    // journal was not kept.
    QVERIFY(after.isFile() && !after.isSymLink() && after.size() < 1024);
    // The new journal names nothing to remove, so a second start finds no work even where the file
    // was left in place.
    QCOMPARE(CommonTools::RemoveDownloadLeftovers(), 0);
    // What a linked journal pointed at is not written through the link.
    if (change == "journalLink") {
        QFile target(m_root->path() + "/journal.json");
        QVERIFY(target.open(QIODevice::ReadOnly));
        QVERIFY(target.readAll().contains(QFile::encodeName(path)));
    }
}

// A killed unpack leaves its temporary files under hidden names; the next start removes them
// from the unpack folders the program made, and nothing else.
void TestCommonToolsSettings::unpackLeftoversGoAtStart()
{
    const QString unpack = CommonTools::GetFirmwareUnpackFolder();
    const QString local = CommonTools::GetLocalFirmwareFolder();
    QVERIFY(CommonTools::MakeFirmwareDir(unpack));
    QVERIFY(CommonTools::MakeFirmwareDir(local));
    // Three files, in both folders and at two depths; each name is the hidden prefix followed by
    // six characters.
    const QStringList leftovers{unpack + ".rvunzip-Ab12Cd", unpack + "Firmware/dfu/.rvunzip-Qw34Er",
                                local + ".rvunzip-zzzzzz"};
    // "short" has five characters, not six, so that name does not match. The last file matches but
    // lies outside the unpack folders.
    const QStringList kept{unpack + "kernel.bin", unpack + ".rvunzip-short", unpack + "Firmware/dfu/iBSS.im4p",
                           unpack + ".restovane-firmware", m_root->path() + "/mine/.rvunzip-Ab12Cd"};
    // The mark is only checked by name here, as MakeFirmwareDir() has written it already and
    // writeFile() would replace its content.
    for (const QString &file : leftovers + kept)
        QVERIFY(file.endsWith(".restovane-firmware") || writeFile(file));
    // What the user put there: a link to a folder of theirs, and an empty folder.
    const QString archive = m_root->path() + "/archive";
    QVERIFY(writeFile(archive + "/.rvunzip-Ab12Cd"));
    // The linked folder holds a file with a matching name, so a search that followed links would
    // delete it from the user's archive.
    QVERIFY(QFile::link(archive, unpack + "my-firmware-archive"));
    // Removing leftovers must not turn into removing empty folders, neither at the top nor deeper
    // down.
    QVERIFY(QDir().mkpath(unpack + "empty-user-folder"));
    QVERIFY(QDir().mkpath(local + "Firmware/empty-user-folder"));
    const QString logPath = openTestLog();
    const qint64 logSize = QFileInfo(logPath).size();

    QCOMPARE(CommonTools::RemoveUnpackLeftovers(), leftovers.size());
    for (const QString &file : leftovers)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString &file : kept)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(QFileInfo(unpack + "my-firmware-archive").isSymLink());
    QVERIFY(QFileInfo::exists(archive + "/.rvunzip-Ab12Cd"));
    QVERIFY(QFileInfo(unpack + "empty-user-folder").isDir());
    QVERIFY(QFileInfo(local + "Firmware/empty-user-folder").isDir());
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(logSize);
    const QByteArray lines = log.readAll();
    // One line for each removed file, and none for the user's link and folders, which are passed
    // over silently.
    QCOMPARE(lines.count("the leftover of a stopped unpack"), leftovers.size());
    QVERIFY(!lines.contains("my-firmware-archive") && !lines.contains("empty-user-folder"));
}

void TestCommonToolsSettings::runDownloadPathKeepsTheChoice()
{
    // This folder is never created, like one on a drive that is not plugged in.
    const QString chosen = m_root->path() + "/stick/fw/";
    const QString fallback = m_root->path() + "/default/Firmware files/";
    {
        QSettings settings(CommonTools::SettingsFileName(), QSettings::IniFormat);
        settings.setValue("global/FirmwareDownloadPath", chosen);
    }
    // Passed without its last slash, to show that the getter puts it back and that the folder is
    // created.
    CommonTools::SetRunFirmwareDownloadPath(fallback.chopped(1));
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), fallback);
    QVERIFY(QFileInfo(fallback).isDir());
    QCOMPARE(storedValue("global/FirmwareDownloadPath").toString(), chosen);
    // Using another folder for the run must neither change the stored choice nor create the folder
    // it names.
    QVERIFY(!QFileInfo::exists(chosen));

    // A folder the user picks ends the stand-in.
    const QString picked = m_root->path() + "/picked/";
    CommonTools::SetFirmwareDownloadPath(picked);
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), picked);
    QCOMPARE(storedValue("global/FirmwareDownloadPath").toString(), picked);

    // Setting the run's folder and clearing it again must lead back to the stored choice, not to
    // an empty path.
    CommonTools::SetRunFirmwareDownloadPath(fallback);
    CommonTools::SetRunFirmwareDownloadPath(QString());
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), picked);
}

void TestCommonToolsSettings::settingsLiveInTheProgramFolder()
{
    CommonTools::SetFirstStart(false);
    CommonTools::SetFirmwareDownloadPath(m_root->path() + "/fw");
    QCOMPARE(CommonTools::SettingsFileName(), m_program->path() + "/MendrelSetting.ini");

    // Started from another folder, which holds a settings file of its own: same answers.
    QTemporaryDir other;
    // Holds the opposite answers, first start still to come and "/" as the folder, so a read from
    // the current folder would show at once.
    QVERIFY(writeFile(other.path() + "/MendrelSetting.ini", "[global]\nIsFirstStart=0\nFirmwareDownloadPath=/\n"));
    QVERIFY(QDir::setCurrent(other.path()));
    QVERIFY(!CommonTools::IsFirstStart());
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), m_root->path() + "/fw/");
    // Goes back before the temporary folder is deleted, or the process would be left in a folder
    // that no longer exists.
    QVERIFY(QDir::setCurrent(m_env->workDir()));
}

void TestCommonToolsSettings::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // The length is given because the content has zero bytes; taken as a plain C string it would
    // end at the first one.
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xff", 18);
    QTest::newRow("stray quote") << QByteArray("[global]\nIsFirstStart=1\n\"\n");
    QTest::newRow("quoted name") << QByteArray("[global]\n\"IsFirstStart=1\n");
    QTest::newRow("open section") << QByteArray("[global\nIsFirstStart=1\n");
    // The filling after a valid beginning is ';', which starts a comment in an INI file, so only
    // the size is wrong.
    QTest::newRow("larger than a settings file can be")
        << QByteArray("[global]\nIsFirstStart=1\n") + QByteArray(1024 * 1024, ';');
}

void TestCommonToolsSettings::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    const QString file = m_program->path() + "/MendrelSetting.ini";
    QVERIFY(writeFile(file, content));
    const QString logPath = openTestLog();

    // The setter meets the damaged file first: it has to move it aside and then write its value to
    // a new one.
    CommonTools::SetFirstStart(false);

    const QStringList aside = QDir(m_program->path()).entryList({"MendrelSetting.ini.damaged-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(m_program->path() + "/" + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Kept byte for byte, so nothing the user had in the file is lost.
    QCOMPARE(kept.readAll(), content);
    QVERIFY(!CommonTools::IsFirstStart());
    QSettings fresh(file, QSettings::IniFormat);
    // Exactly the key just set: nothing is carried over from the damaged content.
    QCOMPARE(fresh.allKeys(), QStringList{"global/IsFirstStart"});
    QCOMPARE(fresh.status(), QSettings::NoError);
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY2(log.readAll().contains("MendrelSetting.ini is damaged; kept as " + QFile::encodeName(kept.fileName())),
             qPrintable(kept.fileName()));

    // A second damaged file finds a free name.
    QVERIFY(writeFile(file, content));
    // Reading alone also moves the file aside. The text rows store 1, which would mean false, so
    // true shows that nothing was taken from the damaged file.
    QVERIFY(CommonTools::IsFirstStart());
    QCOMPARE(QDir(m_program->path()).entryList({"MendrelSetting.ini.damaged-*"}, QDir::Files).size(), 2);
    // The getter moves the damaged file away but writes no new one in its place.
    QVERIFY(!QFile::exists(file));
}

void TestCommonToolsSettings::freeSpaceOfDownloadFolder_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing folder") << true;
    QTest::newRow("folder not created yet: its volume") << false;
}

void TestCommonToolsSettings::freeSpaceOfDownloadFolder()
{
    QFETCH(bool, exists);
    const QString folder = m_root->path() + "/dl/Firmware files/";
    // SetFirmwareDownloadPath() creates the folder. The other branch writes the setting directly,
    // so the folder stays missing; the temporary QSettings object saves it at the end of the
    // statement.
    if (exists)
        CommonTools::SetFirmwareDownloadPath(folder);
    else
        QSettings(CommonTools::SettingsFileName(), QSettings::IniFormat)
            .setValue("global/FirmwareDownloadPath", folder);
    QCOMPARE(QFileInfo::exists(folder), exists);

    // The folder lies below m_root, so both readings concern the same volume whether or not the
    // folder exists.
    const quint64 expected = quint64(QStorageInfo(m_root->path()).bytesFree());
    const quint64 free = CommonTools::GetFreeDiskSpace();
    QVERIFY(free > 0);
    QVERIFY2(closeTo(free, expected), qPrintable(QString("%1 vs %2").arg(free).arg(expected)));
}

void TestCommonToolsSettings::freeSpaceOfDriveRoot()
{
    // A Windows drive path asks for the volume of its drive root in the system root.
    QSettings(CommonTools::SettingsFileName(), QSettings::IniFormat)
        .setValue("global/FirmwareDownloadPath", "E:/Firmware files/");
    // While the system root has no folder E the drive counts as absent and the answer is 0.
    QCOMPARE(CommonTools::GetFreeDiskSpace(), quint64(0));
    QVERIFY(QDir(m_root->path()).mkpath("E"));
    // Only the drive's root exists, not "Firmware files" in it, and that is enough to find the
    // volume.
    const quint64 expected = quint64(QStorageInfo(m_root->path() + "/E").bytesFree());
    QVERIFY(closeTo(CommonTools::GetFreeDiskSpace(), expected));
}

void TestCommonToolsSettings::freeSpaceWithoutPath()
{
    // With nothing stored the answer is 0, although GetFirmwareDownloadFolder() would fall back to
    // the folder beside the program.
    QCOMPARE(CommonTools::GetFreeDiskSpace(), quint64(0));
}

void TestCommonToolsSettings::clearFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<bool>("folderRemains");
    QTest::addColumn<bool>("trailingSlash");

    // The suffix is compared without regard to case, so a.IPSW stays; sub is emptied and then
    // removed as well.
    QTest::newRow("packages stay in any case, the rest goes")
        << QStringList{"a.IPSW", "b.zip", "sub/c.tmp"} << QStringList{"a.IPSW"}
        << QStringList{"b.zip", "sub/c.tmp", "sub"} << true << false;
    // With no package left the program's mark does not hold the folder back, and the whole folder
    // is removed.
    QTest::newRow("only other files: the folder goes, its parent stays")
        << QStringList{"b.zip"} << QStringList{} << QStringList{"b.zip"} << false << false;
    QTest::newRow("as the download page passes it, with a trailing slash")
        << QStringList{"b.zip", "deep/er/x.part"} << QStringList{} << QStringList{"b.zip", "deep"} << false << true;
    QTest::newRow("package in a sub-folder keeps that sub-folder")
        << QStringList{"sub/x.ipsw", "sub/y.txt"} << QStringList{"sub/x.ipsw"} << QStringList{"sub/y.txt"} << true
        << false;
    // The suffix of x.ipsw.zip is zip, and a file named just "ipsw" has no dot and so no suffix;
    // both go.
    QTest::newRow("suffix is the text after the last dot")
        << QStringList{"x.ipsw.zip", "y.zip.ipsw", "ipsw"} << QStringList{"y.zip.ipsw"}
        << QStringList{"x.ipsw.zip", "ipsw"} << true << false;
    QTest::newRow("hidden names go too, a killed unpack's among them; the mark stays")
        << QStringList{".hidden", ".cache/z.tmp", "firmware/.rvunzip-Ab12Cd", ".rvunzip-XyZ789", "a.ipsw"}
        << QStringList{"a.ipsw", ".restovane-firmware"}
        << QStringList{".hidden", ".cache", "firmware", ".rvunzip-XyZ789"} << true << false;
}

void TestCommonToolsSettings::clearFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, gone);
    QFETCH(bool, folderRemains);
    QFETCH(bool, trailingSlash);

    const QString parent = m_root->path() + "/parent";
    const QString folder = parent + "/Firmware files";
    // Makes the parent too, and marks the folder as the program's; without the mark nothing in it
    // would be cleared.
    QVERIFY(CommonTools::MakeFirmwareDir(folder));
    for (const QString &f : files)
        QVERIFY(writeFile(folder + "/" + f));

    // The result says whether the folder itself is gone, so it is false whenever a package keeps
    // it.
    QCOMPARE(CommonTools::ClearFirmwareFolder(trailingSlash ? folder + "/" : folder), !folderRemains);

    for (const QString &f : kept)
        QVERIFY2(QFileInfo::exists(folder + "/" + f), qPrintable(f));
    for (const QString &f : gone)
        QVERIFY2(!QFileInfo::exists(folder + "/" + f), qPrintable(f));
    QCOMPARE(QFileInfo(folder).isDir(), folderRemains);
    // An emptied parent is not ours to remove.
    QVERIFY(QFileInfo(parent).isDir());
    // Nothing else was put beside the folder, so the parent is empty exactly when the folder was
    // removed.
    QVERIFY(QDir(parent).isEmpty() == !folderRemains);
}

void TestCommonToolsSettings::clearFolderEmptyTextAndMissingFolder()
{
    // Empty text is refused, whereas a missing folder counts as success because there is nothing
    // left to clear.
    QVERIFY(!CommonTools::ClearFirmwareFolder(QString()));
    QVERIFY(CommonTools::ClearFirmwareFolder(m_root->path() + "/missing"));
}

// The user may pick any folder as the download root: a folder is cleared only when the program
// made it, which it records in a mark file inside.
void TestCommonToolsSettings::clearFolderOnlyWhenMadeByTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("made by the program") << "made" << true;
    QTest::newRow("already there: the user's, never marked") << "existing" << false;
    QTest::newRow("mark is a link") << "mark-link" << false;
    QTest::newRow("mark is a folder") << "mark-folder" << false;
}

void TestCommonToolsSettings::clearFolderOnlyWhenMadeByTheProgram()
{
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    const QString folder = m_root->path() + "/Firmware files";
    const QString mark = folder + "/.restovane-firmware";
    // In these rows the folder is there before MakeFirmwareDir() is called, which then succeeds
    // but writes no mark.
    if (how != "made")
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(CommonTools::MakeFirmwareDir(folder));
    QCOMPARE(QFileInfo(mark).isFile(), how == "made");
    if (how == "mark-link") {
        QVERIFY(writeFile(m_root->path() + "/elsewhere"));
        // The link leads to a regular file, so a check that follows links would take it for a
        // genuine mark.
        QVERIFY(QFile::link(m_root->path() + "/elsewhere", mark));
    } else if (how == "mark-folder") {
        // Something of the right name is there, but only a regular file counts as the mark.
        QVERIFY(QDir().mkpath(mark));
    }
    QVERIFY(writeFile(folder + "/package.zip"));

    QCOMPARE(CommonTools::ClearFirmwareFolder(folder + "/"), cleared);
    QCOMPARE(QFileInfo::exists(folder + "/package.zip"), !cleared);
    QCOMPARE(QFileInfo::exists(folder), !cleared);
}

void TestCommonToolsSettings::clearFolderKeepsChosenPackage_data()
{
    QTest::addColumn<bool>("chosenByUser");
    QTest::newRow("the local package the user picked") << true;
    QTest::newRow("the file the caller names") << false;
}

void TestCommonToolsSettings::clearFolderKeepsChosenPackage()
{
    QFETCH(bool, chosenByUser);
    const QString folder = m_root->path() + "/Quorvia_Mendrel_firmware";
    QVERIFY(CommonTools::MakeFirmwareDir(folder));
    // Not an .ipsw file, so it would be cleared like other.zip if neither the user's choice nor
    // the caller named it.
    QVERIFY(writeFile(folder + "/package.zip"));
    QVERIFY(writeFile(folder + "/left/over.plist"));
    QVERIFY(writeFile(folder + "/other.zip"));
    if (chosenByUser)
        CommonTools::SetChosenLocalPackage(folder + "/package.zip");

    // False because the folder remains: the protected package is still in it.
    QVERIFY(!CommonTools::ClearFirmwareFolder(folder, chosenByUser ? QString() : folder + "/package.zip"));
    // The choice is shared by the whole process, so it is cleared before the checks below, which
    // leave the function when they fail.
    CommonTools::SetChosenLocalPackage(QString());

    QVERIFY(QFileInfo(folder + "/package.zip").isFile());
    QVERIFY(!QFileInfo::exists(folder + "/other.zip"));
    QVERIFY(!QFileInfo::exists(folder + "/left"));
    // Still the program's folder: the next clean-up may clear it.
    QVERIFY(QFileInfo(folder + "/.restovane-firmware").isFile());
}

void TestCommonToolsSettings::clearFolderRemovesLinksNotTheirTargets()
{
    const QString outside = m_root->path() + "/outside";
    QVERIFY(writeFile(outside + "/keep.zip"));
    QVERIFY(writeFile(outside + "/dir/inner.tmp"));
    const QString folder = m_root->path() + "/fw";
    QVERIFY(CommonTools::MakeFirmwareDir(folder));
    QVERIFY(QFile::link(outside + "/keep.zip", folder + "/file-link.zip"));
    // Descending into this link would delete inner.tmp outside the folder; the link itself has to
    // be removed instead.
    QVERIFY(QFile::link(outside + "/dir", folder + "/dir-link"));
    QVERIFY(writeFile(folder + "/b.zip"));

    // True although links were inside: they do not hold the folder back the way a package does.
    QVERIFY(CommonTools::ClearFirmwareFolder(folder));

    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo(outside + "/keep.zip").isFile());
    QVERIFY(QFileInfo(outside + "/dir/inner.tmp").isFile());
}

void TestCommonToolsSettings::clearFolderThatIsALinkIsRefused()
{
    const QString target = m_root->path() + "/target";
    QVERIFY(writeFile(target + "/b.zip"));
    const QString link = m_root->path() + "/fw";
    QVERIFY(QFile::link(target, link));

    QVERIFY(!CommonTools::ClearFirmwareFolder(link));
    // With a slash at the end the system resolves the link to its target, so this spelling could
    // slip past a check for links and is tried separately.
    QVERIFY(!CommonTools::ClearFirmwareFolder(link + "/"));
    QVERIFY(QFileInfo(target + "/b.zip").isFile());
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestCommonToolsSettings::clearFolderRefusesHomeAndItsParents_data()
{
    QTest::addColumn<int>("levelsUp");
    QTest::newRow("home") << 0;
    QTest::newRow("folder holding home") << 1;
}

void TestCommonToolsSettings::clearFolderRefusesHomeAndItsParents()
{
    QFETCH(int, levelsUp);
    const QString home = m_env->home();
    QVERIFY(writeFile(home + "/b.zip"));
    QVERIFY(writeFile(m_env->workDir() + "/c.zip"));
    QString folder = home;
    // One step up gives the folder that holds home; clearing that would take home with it.
    for (int i = 0; i < levelsUp; ++i)
        folder = QFileInfo(folder).path();

    QVERIFY(!CommonTools::ClearFirmwareFolder(folder));
    QVERIFY(QFileInfo(home + "/b.zip").isFile());
    QVERIFY(QFileInfo(m_env->workDir() + "/c.zip").isFile());
}

void TestCommonToolsSettings::fileHelpers()
{
    const QString file = m_root->path() + "/f.bin";
    QVERIFY(!CommonTools::IsFileExist(file));
    // False for a file that is not there, so a caller can tell that nothing was deleted.
    QVERIFY(!CommonTools::DeleteFile(file));
    QVERIFY(writeFile(file));
    QVERIFY(CommonTools::IsFileExist(file));
    QVERIFY(CommonTools::DeleteFile(file));
    QVERIFY(!QFileInfo::exists(file));

    const QString dir = m_root->path() + "/x/y/z";
    QVERIFY(CommonTools::MakeDir(dir));
    QVERIFY(QFileInfo(dir).isDir());
    // Folders count as existing here too, not just files.
    QVERIFY(CommonTools::IsFileExist(dir));
    // Making a folder that already exists is a success, so callers need not check first.
    QVERIFY(CommonTools::MakeDir(dir));
    // Folders are refused, so a wrong path cannot remove one.
    QVERIFY(!CommonTools::DeleteFile(dir));
}

void TestCommonToolsSettings::backupPath_data()
{
    QTest::addColumn<QStringList>("files"); // below the system root
    QTest::addColumn<QString>("expected");  // below home
    // With nothing installed the answer is the same as for the desktop version; only the Store
    // copy uses another folder.
    QTest::newRow("not installed") << QStringList{}
                                   << "/AppData/Roaming/Apple Computer/MobileSync/Backup";
    QTest::newRow("desktop media manager")
        << QStringList{"C/Program Files/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe"}
        << "/AppData/Roaming/Apple Computer/MobileSync/Backup";
    QTest::newRow("copy from the Store")
        << QStringList{"C/Program Files/WindowsApps/AppleInc.iTunes_12.13.0.9_x64/iTunes.exe"}
        << "/Apple/MobileSync/Backup";
}

void TestCommonToolsSettings::backupPath()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    for (const QString &f : files)
        QVERIFY(writeFile(m_root->path() + "/" + f));
    // The media-manager manager tells the settings what they need to know of it.
    CiTunesMgr manager;
    const QString folder = CommonTools::GetiTunesBackupPath();
    QCOMPARE(folder, m_env->home() + expected);
    // The test did not create this folder, so it must be there after the call.
    QVERIFY(QFileInfo(folder).isDir());
}

void TestCommonToolsSettings::backupPathWithoutManager()
{
    QVERIFY(writeFile(m_root->path()
                      + "/C/Program Files/WindowsApps/AppleInc.iTunes_12.13.0.9_x64/iTunes.exe"));
    {
        // Created and destroyed at once. The Store copy is still on disk, but without a living
        // manager the answer has to be the default folder, and asking must not reach the destroyed
        // object.
        CiTunesMgr gone;
    }
    // A manager that is gone leaves nothing behind to ask.
    QCOMPARE(CommonTools::GetiTunesBackupPath(),
             m_env->home() + "/AppData/Roaming/Apple Computer/MobileSync/Backup");
}

QTEST_MAIN(TestCommonToolsSettings)
#include "tst_commontools_settings.moc"
