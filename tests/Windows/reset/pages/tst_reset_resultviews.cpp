/*
 * Checks the two pages that end a standard reset, one for success and one for failure, as widgets
 * on their own. A temporary program folder holds the language file and one plain-coloured picture
 * per language, so a test can read from a single pixel which file the failure page picked. Before
 * every test and data row init rewrites the pictures and sets English, so a test may delete a
 * picture or change the language. The shipped pictures are checked separately, straight from the
 * source tree.
 */
#include "ResetPagesTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ResetTest;

namespace {
const QStringList kPictureLanguages{"English", "Chinese", "ChineseTW", "Spanish", "Italian", "French",
                                    "Japanese", "Dutch", "Portuguese", "German", "Arabic"};

// Gives the path below the images folder, for English
// ResetModule/StandarResetFail/StandResetFailed_English.png. The spelling belongs to the files on
// disk: the shipped pictures are loaded through this same string, so it can't be changed here
// alone.
QString failPicture(const QString &language)
{
    return "ResetModule/StandarResetFail/StandResetFailed_" + language + ".png";
}

// Each fixture picture is one colour of its own, so the label tells which file it shows.
QRgb colourOf(const QString &language)
{
    // The hue is the list position times 30: English gets 0, Chinese 30, Arabic 300. Hues end at
    // 359, so the list has room for one more language before the step must shrink. A language
    // outside the list has index -1 and gives no valid colour.
    return QColor::fromHsv(kPictureLanguages.indexOf(language) * 30, 200, 200).rgb();
}

// 0: no picture.
QRgb shownColour(QLabel *label)
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return 0;
    return pixmap.toImage().pixel(0, 0);
}
}

class TestResetResultViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void shippedFailPicturesAreComplete();
    void successShowsTheNameAsText_data();
    void successShowsTheNameAsText();
    void successShownAgainTakesTheNewName();
    void successDoneGoesHome();
    void successLanguageChangeKeepsTheName();
    void failPictureByLanguage_data();
    void failPictureByLanguage();
    void failMissingPictureLeavesTheLabelEmpty();
    void failButtons();
    void failLanguageChangeSwitchesTextsAndPicture();

private:
    // A failing QVERIFY leaves only this helper, and the calling test still runs on. The local
    // QFile closes on return, which puts the language on disk before the caller builds a page.
    void setLanguage(const QString &language)
    {
        VovodozezControl::Reset();
        QFile file(m_program.path() + "/Language/language");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(language.toUtf8());
    }
    void writeFixturePictures()
    {
        for (const QString &language : kPictureLanguages) {
            const QString path = m_program.path() + "/skin/images/" + failPicture(language);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QImage image(8, 4, QImage::Format_RGB32);
            image.fill(colourOf(language));
            QVERIFY(image.save(path));
        }
    }

    TestEnvScope m_env;
    QTemporaryDir m_program;
};

void TestResetResultViews::initTestCase()
{
    QVERIFY(m_program.isValid());
    QDir().mkpath(m_program.path() + "/Language");
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
}

void TestResetResultViews::init()
{
    writeFixturePictures();
    setLanguage("English");
}

void TestResetResultViews::cleanupTestCase()
{
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

// Looks at the files in the source tree, not at the fixtures. A language added to the list needs a
// picture of exactly 632 by 260 pixels; a missing or unreadable file fails with the language as
// the message.
void TestResetResultViews::shippedFailPicturesAreComplete()
{
    for (const QString &language : kPictureLanguages) {
        const QImage image(TestPaths::sourceDir() + "/resources/skin/images/" + failPicture(language));
        QVERIFY2(!image.isNull(), qPrintable(language));
        QCOMPARE(image.size(), QSize(632, 260));
    }
}

void TestResetResultViews::successShowsTheNameAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("name and model") << "Anna's iPhone (iPhone 14 Pro)" << "Anna's iPhone (iPhone 14 Pro)";
    // The tags must come back as typed: a label left on automatic text detection would take this
    // name for rich text.
    QTest::newRow("markup stays text") << "<img src=x><b>Eve</b> (iPhone)" << "<img src=x><b>Eve</b> (iPhone)";
    QTest::newRow("empty") << QString() << QString();
}

void TestResetResultViews::successShowsTheNameAsText()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    CStandardResetSuccessView page;
    QCOMPARE(page.objectName(), QString("CStandardResetSuccessView"));
    page.Start(name, toolTip);
    QLabel *nameLabel = label(&page, "label_deviceName");
    QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
    QCOMPARE(nameLabel->text(), name);
    QCOMPARE(shownToolTip(nameLabel), toolTip);
    if (toolTip.isEmpty())
        QVERIFY(nameLabel->toolTip().isEmpty());
    QCOMPARE(label(&page, "label_title")->text(), QString("Standard reset successful"));
    QCOMPARE(label(&page, "label_note")->text(),
             QString("After a while the device will reboot and perform system configuration"));
}

void TestResetResultViews::successShownAgainTakesTheNewName()
{
    CStandardResetSuccessView page;
    QVERIFY(label(&page, "label_deviceName")->text().isEmpty());
    page.Start("First (iPhone)", "First (iPhone)");
    page.Start("Second (iPhone 13)", "Second (iPhone 13)");
    QCOMPARE(label(&page, "label_deviceName")->text(), QString("Second (iPhone 13)"));
    QCOMPARE(shownToolTip(label(&page, "label_deviceName")), QString("Second (iPhone 13)"));
}

void TestResetResultViews::successDoneGoesHome()
{
    CStandardResetSuccessView page;
    QAbstractButton *done = button(&page, "btn_done");
    QCOMPARE(done->text(), QString("Done"));
    QCOMPARE(done->cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy home(&page, &CStandardResetSuccessView::SignalBackHome);
    done->click();
    QCOMPARE(home.count(), 1);
}

void TestResetResultViews::successLanguageChangeKeepsTheName()
{
    CStandardResetSuccessView page;
    page.Start("<u>Anna</u> (iPhone 14 Pro)", "<u>Anna</u> (iPhone 14 Pro)");

    MarkingTranslator translator("[ar] ");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Qt delivers the language change to widgets through the event loop, so the title is waited
    // for; the other texts are then expected to have changed in the same pass. The name, markup
    // included, must carry no [ar] mark.
    QTRY_COMPARE(label(&page, "label_title")->text(), QString("[ar] Standard reset successful"));
    QCOMPARE(button(&page, "btn_done")->text(), QString("[ar] Done"));
    QCOMPARE(label(&page, "label_deviceName")->text(), QString("<u>Anna</u> (iPhone 14 Pro)"));
    QCOMPARE(shownToolTip(label(&page, "label_deviceName")), QString("<u>Anna</u> (iPhone 14 Pro)"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(label(&page, "label_title")->text(), QString("Standard reset successful"));
}

// For the eleven listed languages the expected picture is their own; the two extra rows name
// languages without a picture, for which the page must show the English one, hue 0.
void TestResetResultViews::failPictureByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    for (const QString &language : kPictureLanguages)
        QTest::newRow(qPrintable(language)) << language << language;
    QTest::newRow("Malaysian falls back to English") << "Malaysian" << "English";
    QTest::newRow("Indonesian falls back to English") << "Indonesian" << "English";
}

void TestResetResultViews::failPictureByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    setLanguage(language);
    // Proves that the language file was taken up; otherwise a fallback row could pass just because
    // English was still set.
    QCOMPARE(ZVApplicationInfo::GetCurrentLanguage(), language);

    CStandardResetFailView page;
    QCOMPARE(page.objectName(), QString("CStandardResetFailView"));
    QCOMPARE(shownColour(label(&page, "label_image")), colourOf(picture));
}

void TestResetResultViews::failMissingPictureLeavesTheLabelEmpty()
{
    setLanguage("German");
    // The file is removed before the page is built and comes back with the next init. Even without
    // it the title and the hard reset button must work.
    QFile::remove(m_program.path() + "/skin/images/" + failPicture("German"));
    CStandardResetFailView page;
    QCOMPARE(shownColour(label(&page, "label_image")), QRgb(0));
    QCOMPARE(label(&page, "label_title")->text(), QString("Standard reset failed"));
    QSignalSpy hardReset(&page, &CStandardResetFailView::SignalGotoHardReset);
    button(&page, "btn_hardReset")->click();
    QCOMPARE(hardReset.count(), 1);
}

void TestResetResultViews::failButtons()
{
    CStandardResetFailView page;
    QAbstractButton *home = button(&page, "btn_backHome");
    QAbstractButton *hardReset = button(&page, "btn_hardReset");
    QCOMPARE(home->text(), QString("Back to Home"));
    QCOMPARE(hardReset->text(), QString("Hard Reset"));
    QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(hardReset->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy homeSpy(&page, &CStandardResetFailView::SignalBackHome);
    // Both spies watch both clicks, so a button wired to the other signal as well would show: the
    // counts go 1 and 0, then 1 and 1.
    QSignalSpy hardResetSpy(&page, &CStandardResetFailView::SignalGotoHardReset);
    home->click();
    QCOMPARE(homeSpy.count(), 1);
    QCOMPARE(hardResetSpy.count(), 0);
    hardReset->click();
    QCOMPARE(hardResetSpy.count(), 1);
    QCOMPARE(homeSpy.count(), 1);
}

void TestResetResultViews::failLanguageChangeSwitchesTextsAndPicture()
{
    CStandardResetFailView page;
    QCOMPARE(shownColour(label(&page, "label_image")), colourOf("English"));

    MarkingTranslator translator("[ar] ");
    // The translator is swapped before the language is set, both on the way to Arabic and back. So
    // when the new picture appears, hue 300 for Arabic, the texts must already be switched, and
    // they are compared without waiting. Indonesian at the end has no picture of its own, so the
    // English one returns.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("Arabic"));
    QTRY_COMPARE(shownColour(label(&page, "label_image")), colourOf("Arabic"));
    QCOMPARE(label(&page, "label_title")->text(), QString("[ar] Standard reset failed"));
    QVERIFY(label(&page, "label_note")->text().startsWith("[ar] The device reset failed"));
    QCOMPARE(button(&page, "btn_backHome")->text(), QString("[ar] Back to Home"));
    QCOMPARE(button(&page, "btn_hardReset")->text(), QString("[ar] Hard Reset"));

    QCoreApplication::removeTranslator(&translator);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("Indonesian"));
    QTRY_COMPARE(shownColour(label(&page, "label_image")), colourOf("English"));
    QCOMPARE(label(&page, "label_title")->text(), QString("Standard reset failed"));
}

QTEST_MAIN(TestResetResultViews)
#include "tst_reset_resultviews.moc"
