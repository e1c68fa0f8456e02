/*
 * Drives the two pages shown when a firmware package cannot be extracted or verified, and checks
 * their texts, the signals their buttons emit, the links they open and whether the package stays
 * on disk. Setup builds a temporary program folder with its own language and URL tables and routes
 * opened links to a catcher object instead of a browser. Where a test has a _data function, that
 * function supplies the rows and the test builds a new page for each row. The program folder,
 * cipher key and tables are process-wide state, so they are set before the first page exists and
 * cleared once after the last test.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "Common/StringCipher.h"
#include "TestEnvScope.h"
#include "Windows/repair/UnzipFirmwareFailView.h"
#include "Windows/repair/VerifyFirmwareFailView.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {
const char *const kGuideAddress = "https://www.brannoch.example/guide/insufficient-disk/";

// Returns true only if the file opened and took all the bytes. The result of mkpath is not checked
// separately, because a folder that could not be created makes the open fail. Existing content is
// truncated.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Lets a test compare what the reader sees rather than the markup: tags are dropped and entities
// decoded, so a link holding "Guide&gt;&gt;" yields "Guide>>".
QString plainText(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText();
}

// Searches the whole child tree by object name. It never returns null: a wrong name aborts the run
// through qFatal, since QVERIFY cannot be used in a function that returns a value. Callers may
// therefore dereference the result directly.
QPushButton *button(QWidget *page, const char *name)
{
    auto *btn = page->findChild<QPushButton *>(name);
    if (!btn)
        qFatal("no button %s", name);
    return btn;
}

// Same contract as the button lookup: the result is never null. The label stays owned by the page,
// so the pointer is valid only while the page lives.
QLabel *label(QWidget *page, const char *name)
{
    auto *lbl = page->findChild<QLabel *>(name);
    if (!lbl)
        qFatal("no label %s", name);
    return lbl;
}
}

// Receives what QDesktopServices::openUrl would hand to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds the URLs in order of arrival. It is emptied before each test row, so a test sees only
    // what it opened itself.
    QList<QUrl> opened;
public slots:
    // Must stay a slot taking one QUrl, because QDesktopServices finds it by the name "open" given
    // at registration.
    void open(const QUrl &url) { opened.append(url); }
};

class TestFirmwareFailViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void unzipConstructed();
    void unzipTexts_data();
    void unzipTexts();
    void unzipButtons_data();
    void unzipButtons();
    void unzipReusedForLaterFailure();
    void unzipMissingFileStillSignals();
    void unzipGuideLink_data();
    void unzipGuideLink();
    void unzipLanguageChangeKeepsLink();
    void verifyTexts();
    void verifyButtons_data();
    void verifyButtons();

private:
    // Kept out of the slots section, as QtTest would otherwise try to treat it as a test function.
    QString makePackage();

    // Held by pointer so that it starts in initTestCase and ends in cleanupTestCase, not with the
    // test object.
    std::unique_ptr<TestEnvScope> m_env;
    // Root of the program folder and of the packages. Resetting the pointer deletes the folder
    // with everything still in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    UrlCatcher m_catcher;
};

// Runs once before the tests. A failed check here returns at once and QtTest then skips the test
// functions, so none runs against half-built tables.
void TestFirmwareFailViews::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString root = m_dir->path();
    VovodozezControl::SetProgramFolder(root);

    // A URL table of our own that holds the guide key, enciphered as the program keeps it.
    CAppConfig::SetFilePath(m_env->workDir() + "/none.ini");
    // This text and the number given to the cipher below must be the same key, or the stored value
    // would not decipher to the guide address.
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, "0x7C4E");
    CStringCipher cipher(0x7C4E);
    QVERIFY(writeFile(root + "/Language/language.ini",
                      "[Language]\nEnglish=English\nGerman=German\n\n[AppDefaultURL]\nEnglish=English/\n"
                      "German=German/\n"));
    QVERIFY(writeFile(root + "/Language/language", "English"));
    // The address is enciphered first and HTML-escaped second. Cipher text may contain characters
    // such as & or <, which would break the XML if written raw.
    QVERIFY(writeFile(root + "/Language/English/main/English_URL.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table><menu><childMenu>"
                      "<key>Insufficient_disk_guide</key><flag>1</flag><value>"
                          + cipher.EncipherText(QString(kGuideAddress)).toHtmlEscaped().toUtf8()
                          + "</value></childMenu></menu></table>\n"));
    CommonTools::SetLanguageAppFolder(root);
    CommonTools::InitLanguage(QLocale(QLocale::English));
    // Proves key, table and language selection together, so a later link failure points at the
    // page and not at this setup.
    QCOMPARE(CommonTools::GetUrlByKey("Insufficient_disk_guide"), QString(kGuideAddress));

    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
}

// QtTest calls this before each test function and again before each data row, so rows do not
// inherit caught URLs or another language.
void TestFirmwareFailViews::init()
{
    m_catcher.opened.clear();
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    // Delivers events already queued, including any the language switch posted, before the test
    // builds its page.
    QCoreApplication::sendPostedEvents();
}

// Undoes the setup. The handlers go while the catcher still exists, and the static folder settings
// are cleared before the temporary folder is deleted, so they do not keep a path that is gone.
void TestFirmwareFailViews::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    CommonTools::SetLanguageAppFolder(QString());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    CAppConfig::Reset();
    m_dir.reset();
    m_env.reset();
}

// Each call writes to a new numbered folder, pkg1, then pkg2 and so on. The file name stays the
// same while the path is unique, so a deletion in one row cannot affect another. The content is
// not a valid archive; the tests only look at whether the file exists.
QString TestFirmwareFailViews::makePackage()
{
    static int n = 0;
    const QString path = QStringLiteral("%1/pkg%2/iPhone15,2_17.1_Restore.ipsw").arg(m_dir->path()).arg(++n);
    if (!writeFile(path, "PK\x03\x04 not really a zip"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Checks the page as constructed, with no SetFailInfo call: it must already show a consistent
// state, the one for code 0.
void TestFirmwareFailViews::unzipConstructed()
{
    CUnzipFirmwareFailView page;
    QCOMPARE(page.objectName(), QStringLiteral("CUnzipFirmwareFailView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CUnzipFirmwareFailView"));
    QCOMPARE(label(&page, "label_image")->property("SpaceNotEnough"), QVariant(false));
    // Code 0 is a damaged package.
    QCOMPARE(button(&page, "btn_tryAgain")->text(), QStringLiteral("Download  Again"));
    QCOMPARE(button(&page, "btn_backHome")->text(), QStringLiteral("Back to Home"));
    QCOMPARE(button(&page, "btn_tryAgain")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button(&page, "btn_backHome")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button(&page, "btn_tryAgain")->size(), QSize(180, 48));
}

// Codes -1 and -2 have texts of their own; the other codes tried, -99, 10 and 0, share the
// damaged-package text. "Download  Again" is expected with two spaces here, while the verify
// page's button has one.
void TestFirmwareFailViews::unzipTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("spaceNotEnough");
    QTest::addColumn<QString>("note");     // as shown
    QTest::addColumn<QString>("button");

    // The closing "Guide>>" is the link text, which remains once the markup is stripped.
    const QString space = "Failed to extract firmware for insufficient space on the disk where you install the "
                          "program. Please free up some space and then retry. Guide>>";
    const QString damaged = "Failed to extract firmware! Your firmware is not downloaded completely or the file "
                            "is damaged.";
    QTest::newRow("-1 no room") << -1 << true << space << "Try Again";
    QTest::newRow("-99 damaged") << -99 << false << damaged << "Download  Again";
    QTest::newRow("-2 folder or drive not writable")
        << -2 << false
        << "Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the "
           "drive is connected and writable, or choose another folder, and then retry."
        << "Try Again";
    QTest::newRow("10 is not -1") << 10 << false << damaged << "Download  Again";
    QTest::newRow("0") << 0 << false << damaged << "Download  Again";
}

void TestFirmwareFailViews::unzipTexts()
{
    QFETCH(int, code);
    QFETCH(bool, spaceNotEnough);
    QFETCH(QString, note);
    QFETCH(QString, button);

    CUnzipFirmwareFailView page;
    page.SetFailInfo(makePackage(), code);
    QCOMPARE(label(&page, "label_image")->property("SpaceNotEnough"), QVariant(spaceNotEnough));
    const QString text = label(&page, "label_note")->text();
    QCOMPARE(plainText(text).trimmed(), note);
    // Only the no-room note carries a link. Both spellings of >> are accepted because they render
    // alike. The href is the bare word "Guide", not an address.
    if (code == -1) {
        QVERIFY2(text.contains("<a href=\"Guide\"><span style=\"color:#207CFB; \">Guide&gt;&gt;</span></a>")
                     || text.contains("<a href=\"Guide\"><span style=\"color:#207CFB; \">Guide>></span></a>"),
                 qPrintable(text));
    }
    // The :: is needed because QFETCH has declared a local string named button, which hides the
    // helper function.
    QCOMPARE(::button(&page, "btn_tryAgain")->text(), button);
    QCOMPARE(::button(&page, "btn_backHome")->text(), QStringLiteral("Back to Home"));
}

// The code picks the signal: -1 and -2 give TryAgain, -99 and 3 give DownloadAgain. The file is
// deleted only when DownloadAgain is clicked for a package that is not local. Back home keeps the
// file in each row.
void TestFirmwareFailViews::unzipButtons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("fileKept");
    QTest::addColumn<QString>("signal");

    QTest::newRow("-1 try again") << -1 << false << "btn_tryAgain" << true << "TryAgain";
    QTest::newRow("-99 download again") << -99 << false << "btn_tryAgain" << false << "DownloadAgain";
    QTest::newRow("-2 try again, package kept") << -2 << false << "btn_tryAgain" << true << "TryAgain";
    QTest::newRow("other code download again") << 3 << false << "btn_tryAgain" << false << "DownloadAgain";
    QTest::newRow("-1 back home") << -1 << false << "btn_backHome" << true << "BackHome";
    QTest::newRow("-99 back home") << -99 << false << "btn_backHome" << true << "BackHome";
    QTest::newRow("local package -99 kept") << -99 << true << "btn_tryAgain" << true << "DownloadAgain";
    QTest::newRow("local package -1 try again") << -1 << true << "btn_tryAgain" << true << "TryAgain";
    QTest::newRow("local package back home") << -99 << true << "btn_backHome" << true << "BackHome";
}

void TestFirmwareFailViews::unzipButtons()
{
    QFETCH(int, code);
    QFETCH(bool, local);
    QFETCH(QString, buttonName);
    QFETCH(bool, fileKept);
    QFETCH(QString, signal);

    const QString package = makePackage();
    CUnzipFirmwareFailView page;
    page.SetFailInfo(package, code, local);
    QSignalSpy backHome(&page, &CUnzipFirmwareFailView::SignalBackHome);
    QSignalSpy tryAgain(&page, &CUnzipFirmwareFailView::SignalTryAgain);
    QSignalSpy downloadAgain(&page, &CUnzipFirmwareFailView::SignalDownloadAgain);

    QTest::mouseClick(button(&page, qPrintable(buttonName)), Qt::LeftButton);

    QCOMPARE(QFile::exists(package), fileKept);
    // All three counts are checked, so an extra signal fails as well as an absent one. Row "-1 try
    // again" expects 0, 1 and 0.
    QCOMPARE(backHome.count(), signal == "BackHome" ? 1 : 0);
    QCOMPARE(tryAgain.count(), signal == "TryAgain" ? 1 : 0);
    QCOMPARE(downloadAgain.count(), signal == "DownloadAgain" ? 1 : 0);
}

// One page serves several failures in turn, so each SetFailInfo call must fully replace the path,
// code and local flag of the call before.
void TestFirmwareFailViews::unzipReusedForLaterFailure()
{
    CUnzipFirmwareFailView page;
    QLabel *image = label(&page, "label_image");
    QPushButton *action = button(&page, "btn_tryAgain");

    // Damaged first, then no room: the later failure decides, and nothing is deleted.
    const QString first = makePackage();
    page.SetFailInfo(first, -99);
    QCOMPARE(image->property("SpaceNotEnough"), QVariant(false));
    const QString second = makePackage();
    page.SetFailInfo(second, -1);
    QCOMPARE(image->property("SpaceNotEnough"), QVariant(true));
    QCOMPARE(action->text(), QStringLiteral("Try Again"));
    QSignalSpy tryAgain(&page, &CUnzipFirmwareFailView::SignalTryAgain);
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(tryAgain.count(), 1);
    QVERIFY(QFile::exists(first));
    QVERIFY(QFile::exists(second));

    // No room, then damaged: the package of the later failure goes.
    page.SetFailInfo(first, -99);
    QCOMPARE(image->property("SpaceNotEnough"), QVariant(false));
    QCOMPARE(action->text(), QStringLiteral("Download  Again"));
    // This spy stays connected to the end of the test, so its count keeps growing over the later
    // clicks.
    QSignalSpy downloadAgain(&page, &CUnzipFirmwareFailView::SignalDownloadAgain);
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(downloadAgain.count(), 1);
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(second));

    // A local package after a downloaded one is kept; the flag does not stick to later calls.
    page.SetFailInfo(second, -99, true);
    QTest::mouseClick(action, Qt::LeftButton);
    QVERIFY(QFile::exists(second));
    page.SetFailInfo(second, -99);
    QTest::mouseClick(action, Qt::LeftButton);
    QVERIFY(!QFile::exists(second));
    // Three clicks since the spy was made: the first package, the second as local, and the second
    // again as downloaded. The click that kept the file counts too.
    QCOMPARE(downloadAgain.count(), 3);
}

// The path is never created, so there is nothing to delete. The signal must still come, or the
// button would appear dead to the user.
void TestFirmwareFailViews::unzipMissingFileStillSignals()
{
    CUnzipFirmwareFailView page;
    page.SetFailInfo(m_dir->path() + "/gone.ipsw", -99);
    QSignalSpy downloadAgain(&page, &CUnzipFirmwareFailView::SignalDownloadAgain);
    QTest::mouseClick(button(&page, "btn_tryAgain"), Qt::LeftButton);
    QCOMPARE(downloadAgain.count(), 1);
}

void TestFirmwareFailViews::unzipGuideLink_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opens");
    QTest::newRow("-1 Guide") << -1 << "Guide" << true;
    // The page opens the guide address from the URL table and ignores the href it receives.
    QTest::newRow("-1 any href opens the guide") << -1 << "https://elsewhere.example/" << true;
    QTest::newRow("-99 opens nothing") << -99 << "Guide" << false;
}

void TestFirmwareFailViews::unzipGuideLink()
{
    QFETCH(int, code);
    QFETCH(QString, href);
    QFETCH(bool, opens);

    CUnzipFirmwareFailView page;
    page.SetFailInfo(makePackage(), code);
    // Emitting the label's signal directly avoids having to find the link's position on screen to
    // click it.
    emit label(&page, "label_note")->linkActivated(href);
    if (opens)
        QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(kGuideAddress)});
    else
        QVERIFY(m_catcher.opened.isEmpty());
}

// Retranslating could put back the default texts, those of code 0. The language itself stays
// English, so the checks show that the page applies the state of code -1 again.
void TestFirmwareFailViews::unzipLanguageChangeKeepsLink()
{
    CUnzipFirmwareFailView page;
    page.SetFailInfo(makePackage(), -1);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the checks can follow directly.
    QCoreApplication::sendEvent(&page, &change);
    QVERIFY(label(&page, "label_note")->text().contains("<a href=\"Guide\">"));
    QCOMPARE(button(&page, "btn_tryAgain")->text(), QStringLiteral("Try Again"));
    QCOMPARE(label(&page, "label_image")->property("SpaceNotEnough"), QVariant(true));
    QCOMPARE(page.windowTitle(), QStringLiteral("CUnzipFirmwareFailView"));
}

// This page has a single failure text and takes no code, so no setter is called before the checks.
// The button text is checked again after a language change.
void TestFirmwareFailViews::verifyTexts()
{
    CVerifyFirmwareFailView page;
    QCOMPARE(page.objectName(), QStringLiteral("CVerifyFirmwareFailView"));
    QCOMPARE(label(&page, "label_note")->text(),
             QStringLiteral("Failed to extract firmware! Your firmware is not downloaded completely or the file "
                            "is damaged."));
    QCOMPARE(button(&page, "btn_downloadAgain")->text(), QStringLiteral("Download Again"));
    QCOMPARE(button(&page, "btn_backHome")->text(), QStringLiteral("Back to Home"));
    QCOMPARE(button(&page, "btn_downloadAgain")->cursor().shape(), Qt::PointingHandCursor);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(button(&page, "btn_downloadAgain")->text(), QStringLiteral("Download Again"));
}

void TestFirmwareFailViews::verifyButtons_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("fileKept");
    QTest::addColumn<QString>("signal");
    QTest::newRow("download again") << "btn_downloadAgain" << false << "DownloadAgain";
    QTest::newRow("back home") << "btn_backHome" << true << "BackHome";
}

// There is no local flag on this page: download again deletes the package at the given path, and
// back home leaves it.
void TestFirmwareFailViews::verifyButtons()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, fileKept);
    QFETCH(QString, signal);

    const QString package = makePackage();
    CVerifyFirmwareFailView page;
    page.SetFirmwarePath(package);
    QSignalSpy backHome(&page, &CVerifyFirmwareFailView::SignalBackHome);
    QSignalSpy downloadAgain(&page, &CVerifyFirmwareFailView::SignalDownloadAgain);
    QTest::mouseClick(button(&page, qPrintable(buttonName)), Qt::LeftButton);
    QCOMPARE(QFile::exists(package), fileKept);
    QCOMPARE(backHome.count(), signal == "BackHome" ? 1 : 0);
    QCOMPARE(downloadAgain.count(), signal == "DownloadAgain" ? 1 : 0);
}

// Supplies main with a QApplication, which widgets need. The moc include below is required because
// the Q_OBJECT classes are defined in a source file.
QTEST_MAIN(TestFirmwareFailViews)
#include "tst_firmwarefailviews.moc"
