/*
 * Checks the firmware record STFixFirmwareInfo and the views that show how far a firmware package
 * has got. The record tests cover defaults, copying, the beta rule and transport in a QVariant.
 * The view tests set a repair model, a status and a version, either on CFirmwareStatusImageView
 * directly or on CFImageToggleMgrView, which picks the page to show, and then read the labels
 * back. All the tests share one temporary program folder that links to the skin, so initTestCase()
 * has to run before a view looks for its animations. Captions are compared as plain text, which
 * leaves the views free to change their markup.
 */
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/firmware/DownloadFirmwareGifView.h"
#include "Windows/firmware/FImageToggleMgrView.h"
#include "Windows/firmware/FirmwareStatusImageView.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

using DeviceTest::inkedPixels;
using DeviceTest::skinStyleSheet;

namespace {
// Runs the caption through a QTextDocument, which drops the tags and decodes entities, and then
// folds runs of white space into single spaces. Tests can so compare the words a user reads,
// whatever fonts or colours surround them.
QString plainText(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText().simplified();
}

// The picture label of a status view, whatever name it carries at the moment.
QLabel *imageLabel(QWidget *view)
{
    // The picture label is found by exclusion because its object name changes with the status:
    // label_gif, label_standardImage or label_advanceImage. This relies on the view holding just
    // one QLabel besides label_note; with another one, the first found would be returned.
    for (QLabel *label : view->findChildren<QLabel *>())
        if (label->objectName() != QLatin1String("label_note"))
            return label;
    // qFatal() ends the whole test program, so callers use the result without a null check.
    qFatal("no picture label");
    return nullptr;
}

QLabel *noteLabel(QWidget *view)
{
    QLabel *label = view->findChild<QLabel *>("label_note");
    if (!label)
        qFatal("no note label");
    return label;
}

// Finds the stack by its object name, so the name WidgetMgr in the view and here must change
// together.
QStackedWidget *stack(CFImageToggleMgrView *toggle)
{
    return toggle->findChild<QStackedWidget *>("WidgetMgr");
}

// Marks every text of the status view, so a rebuilt caption is visible.
class MarkingTranslator : public QTranslator
{
public:
    // No catalogue is loaded, so the base class would answer true, and installTranslator() would
    // then return false without announcing a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // keep their usual wording.
        if (qstrcmp(context, "CFirmwareStatusImageView") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
};

}

// QtTest runs the private slots in the order they are declared, between initTestCase() and
// cleanupTestCase(). A slot ending in _data fills the table for the test of the same name, which
// then runs once per row.
class TestFirmwareStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordDefaultsAndCopy();
    void betaRule_data();
    void betaRule();
    void recordTravelsAsMetaType();

    void statusPicture_data();
    void statusPicture();
    void everyStatusPictureIsDrawn_data();
    void everyStatusPictureIsDrawn();
    void searchAgainReplacesAnimation();
    void outsideStatusKeepsCaption();
    void versionShowsAsText();
    void languageChangeRebuildsSentence();
    void downloadPercentage();

private:
    // Members are destroyed in reverse order, so the temporary folder is removed before the
    // environment scope ends.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

void TestFirmwareStatus::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    // A folder that could not be created would make the link and each animation path below fail
    // for a misleading reason, so this stops the run first.
    QVERIFY(m_programFolder->isValid());
    // The skin of the source tree, read in place.
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_programFolder->filePath("skin")));
    VovodozezControl::SetProgramFolder(m_programFolder->path());
}

// Undoes the global settings while the temporary folder still exists, since that goes only with
// the test object.
void TestFirmwareStatus::cleanupTestCase()
{
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

void TestFirmwareStatus::recordDefaultsAndCopy()
{
    const STFixFirmwareInfo info;
    QCOMPARE(int(info.eFixModel), 0);
    QVERIFY(info.strFirmwarePath.isEmpty() && info.strMd5.isEmpty() && info.strVersion.isEmpty()
            && info.strDeviceModel.isEmpty() && info.strLocalFirmwareDir.isEmpty());
    QVERIFY(!info.bLocalFirmware && !info.bBeta && !info.bDownloadComplete);

    // The strings are non-empty and the flags true, unlike the defaults checked above, so a copy
    // that skips one of them shows up as a difference.
    STFixFirmwareInfo filled;
    filled.eFixModel = FixModel_HardReset;
    filled.strFirmwarePath = "/fw/a.ipsw";
    filled.strMd5 = "abc";
    filled.strVersion = "17.1";
    filled.strDeviceModel = "iPhone 14 Pro";
    filled.strLocalFirmwareDir = "/home/u/Downloads/Quorvia_Mendrel_firmware/";
    filled.bLocalFirmware = true;
    filled.bBeta = true;
    filled.bDownloadComplete = true;
    STFixFirmwareInfo copy(filled);
    // Default-constructed first, so that the next line goes through the assignment operator and
    // not the copy constructor. A new field in the record needs a line in the block above and one
    // in the loop below.
    STFixFirmwareInfo assigned;
    assigned = filled;
    for (const STFixFirmwareInfo &c : {copy, assigned}) {
        QCOMPARE(c.eFixModel, filled.eFixModel);
        QCOMPARE(c.strFirmwarePath, filled.strFirmwarePath);
        QCOMPARE(c.strMd5, filled.strMd5);
        QCOMPARE(c.strVersion, filled.strVersion);
        QCOMPARE(c.strDeviceModel, filled.strDeviceModel);
        QCOMPARE(c.strLocalFirmwareDir, filled.strLocalFirmwareDir);
        QCOMPARE(c.bLocalFirmware, filled.bLocalFirmware);
        QCOMPARE(c.bBeta, filled.bBeta);
        QCOMPARE(c.bDownloadComplete, filled.bDownloadComplete);
    }
}

// Pins the match as case-sensitive and independent of position: "16.1 RC 2" counts although RC is
// not at the end, while "15.4 rc" and "15.0 Beta" do not. An empty version is not a beta.
void TestFirmwareStatus::betaRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("beta");
    QTest::newRow("beta") << "16.0 beta 2" << true;
    QTest::newRow("RC") << "15.4 RC" << true;
    QTest::newRow("RC inside") << "16.1 RC 2" << true;
    QTest::newRow("lower-case rc") << "15.4 rc" << false;
    QTest::newRow("capital Beta") << "15.0 Beta" << false;
    QTest::newRow("release") << "17.1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFirmwareStatus::betaRule()
{
    QFETCH(QString, version);
    QFETCH(bool, beta);
    QCOMPARE(STFixFirmwareInfo::IsBetaVersion(version), beta);
}

void TestFirmwareStatus::recordTravelsAsMetaType()
{
    const int id = RegisterFixFirmwareInfoMetaType();
    // Looking the type up by its name must give the id that registration returned; otherwise code
    // that finds the type by name and code that uses the id would disagree.
    QCOMPARE(QMetaType::type("STFixFirmwareInfo"), id);
    STFixFirmwareInfo info;
    info.strVersion = "17.0 beta 3";
    const QVariant v = QVariant::fromValue(info);
    QCOMPARE(v.userType(), id);
    QCOMPARE(v.value<STFixFirmwareInfo>().strVersion, QStringLiteral("17.0 beta 3"));
}

// Two groupings of the models overlap here. Models 0, 5 and 6 use the standard picture and 1, 4
// and 7 the advanced one, but the sentence for a missing package splits them as 0, 1, 4 against 5,
// 6, 7. Model 7 with status 3 therefore gives label_advanceImage together with the "Your device
// does not have" text.
void TestFirmwareStatus::statusPicture_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("animation");   // empty: none on the label
    QTest::addColumn<QString>("caption");

    const QString fetching = "Fetching firmware, please wait...";
    // Type is empty in the fetching rows because each row starts from a new view on which no
    // picture status has set the property yet.
    QTest::newRow("fetch, standard repair") << 0 << 0 << "label_gif" << "" << "standardSearch.gif" << fetching;
    QTest::newRow("fetch, upgrade") << 5 << 0 << "label_gif" << "" << "standardSearch.gif" << fetching;
    QTest::newRow("fetch, downgrade keeping data") << 6 << 0 << "label_gif" << "" << "standardSearch.gif" << fetching;
    QTest::newRow("fetch, advanced repair") << 1 << 0 << "label_gif" << "" << "advancedSearch.gif" << fetching;
    QTest::newRow("fetch, hard reset") << 4 << 0 << "label_gif" << "" << "advancedSearch.gif" << fetching;
    QTest::newRow("fetch, downgrade erasing") << 7 << 0 << "label_gif" << "" << "advancedSearch.gif" << fetching;

    const QString available = "Firmware version 16.2 is available for download";
    const QString ready = "Firmware version 16.2 is ready";
    QTest::newRow("available, standard repair")
        << 0 << 1 << "label_standardImage" << "FirmwareNotDownload" << "" << available;
    QTest::newRow("available, hard reset")
        << 4 << 1 << "label_advanceImage" << "FirmwareNotDownload" << "" << available;
    // The type strings are compared letter by letter, so this spelling has to stay equal to the
    // value the view sets.
    QTest::newRow("ready, upgrade") << 5 << 2 << "label_standardImage" << "FirmwareFinshDownload" << "" << ready;
    QTest::newRow("ready, advanced repair")
        << 1 << 2 << "label_advanceImage" << "FirmwareFinshDownload" << "" << ready;

    const QString noneYet = "No matching firmware package yet";
    const QString noneForDevice = "Your device does not have a matching firmware package";
    QTest::newRow("none, standard repair") << 0 << 3 << "label_standardImage" << "NotFirmware" << "" << noneYet;
    QTest::newRow("none, advanced repair") << 1 << 3 << "label_advanceImage" << "NotFirmware" << "" << noneYet;
    QTest::newRow("none, hard reset") << 4 << 3 << "label_advanceImage" << "NotFirmware" << "" << noneYet;
    QTest::newRow("none, upgrade") << 5 << 3 << "label_standardImage" << "NotFirmware" << "" << noneForDevice;
    QTest::newRow("none, downgrade keeping data")
        << 6 << 3 << "label_standardImage" << "NotFirmware" << "" << noneForDevice;
    QTest::newRow("none, downgrade erasing")
        << 7 << 3 << "label_advanceImage" << "NotFirmware" << "" << noneForDevice;
}

void TestFirmwareStatus::statusPicture()
{
    QFETCH(int, model);
    QFETCH(int, status);
    QFETCH(QString, labelName);
    QFETCH(QString, type);
    QFETCH(QString, animation);
    QFETCH(QString, caption);

    CFImageToggleMgrView toggle;
    // Checked before a status is set, so the size belongs to the container itself and does not
    // come from a page.
    QCOMPARE(toggle.size(), QSize(288, 233));
    toggle.SetFirmwareStatus(FixModelIndex(model), FirmwareStatusIndex(status), "16.2");

    // The cast gives null if the container chose another kind of page, which makes the next check
    // a test of the page choice as well.
    auto *view = qobject_cast<CFirmwareStatusImageView *>(stack(&toggle)->currentWidget());
    QVERIFY(view);
    QLabel *image = imageLabel(view);
    QCOMPARE(image->objectName(), labelName);
    QCOMPARE(image->property("Type").toString(), type);
    QCOMPARE(plainText(noteLabel(view)->text()), caption);
    // A still picture must have no movie at all, since a movie left on the label would go on
    // playing in place of it.
    if (animation.isEmpty()) {
        QVERIFY(!image->movie());
    } else {
        QVERIFY(image->movie());
        QCOMPARE(image->movie()->fileName(),
                 ZVApplicationInfo::GetSkinObject().GetImagePath() + "FirmwareControl/" + animation);
        // A QMovie can be created for a file that does not exist, so a matching file name alone
        // proves nothing; isValid() shows that the linked skin really holds a readable animation.
        QVERIFY2(image->movie()->isValid(), "the skin's animation is missing or unreadable");
        QCOMPARE(image->movie()->state(), QMovie::Running);
    }
}

// Gives two models times three statuses, six rows in all. Model 0 stands for the standard picture
// and model 1 for the advanced one; status 0 is left out because it shows a movie, which
// statusPicture() covers.
void TestFirmwareStatus::everyStatusPictureIsDrawn_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("status");
    for (int model : {0, 1})
        for (int status : {1, 2, 3})
            QTest::addRow("model %d, status %d", model, status) << model << status;
}

void TestFirmwareStatus::everyStatusPictureIsDrawn()
{
    QFETCH(int, model);
    QFETCH(int, status);
    const QString sheet = skinStyleSheet();
    // An empty sheet would make all six rows fail as blank pictures, so a sheet that could not be
    // loaded is reported here by itself.
    QVERIFY(!sheet.isEmpty());

    CFirmwareStatusImageView view;
    view.setStyleSheet(sheet);
    view.SetFirmwareStatus(FixModelIndex(model), FirmwareStatusIndex(status), "16.2");
    view.show();
    // The label is grabbed only once the window is exposed, when style and layout have been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage picture = imageLabel(&view)->grab().toImage();
    // A missing rule or file leaves the label blank.
    QVERIFY2(inkedPixels(picture) > 500, "no status picture drawn for this label and type");
}

void TestFirmwareStatus::searchAgainReplacesAnimation()
{
    CFirmwareStatusImageView view;
    view.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_Fetching, QString());
    // QPointer turns null when the movie is destroyed, so it can tell a deleted movie from one
    // that was merely taken off the label.
    QPointer<QMovie> first = imageLabel(&view)->movie();
    QVERIFY(first);

    view.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_NotDownloaded, "16.2");
    QVERIFY(!imageLabel(&view)->movie());
    // Another model is used for the second search so that its file differs from the first:
    // advancedSearch.gif after standardSearch.gif.
    view.SetFirmwareStatus(FixModel_AdvancedRepair, FirmwareStatus_Fetching, QString());

    QLabel *image = imageLabel(&view);
    QCOMPARE(image->objectName(), QStringLiteral("label_gif"));
    // The test runs no event loop in between, so a movie only marked with deleteLater() would
    // still be seen here.
    QVERIFY(first.isNull());
    QVERIFY(image->movie());
    QVERIFY(image->movie()->fileName().endsWith("FirmwareControl/advancedSearch.gif"));
    QCOMPARE(image->movie()->state(), QMovie::Running);
    // The search leaves the property as it was.
    QCOMPARE(image->property("Type").toString(), QStringLiteral("FirmwareNotDownload"));
}

void TestFirmwareStatus::outsideStatusKeepsCaption()
{
    CFImageToggleMgrView toggle;
    toggle.SetFirmwareStatus(FixModel_Upgrade, FirmwareStatus_NoFirmware, QString());
    // 9 matches no status used in the tables above. The call empties the Type that the first call
    // had set to NotFirmware, yet leaves the sentence alone and keeps the status view as the
    // current page.
    toggle.SetFirmwareStatus(FixModel_Upgrade, FirmwareStatusIndex(9), QString());

    auto *view = qobject_cast<CFirmwareStatusImageView *>(stack(&toggle)->currentWidget());
    QVERIFY(view);
    QCOMPARE(imageLabel(view)->property("Type").toString(), QString());
    QCOMPARE(plainText(noteLabel(view)->text()), QStringLiteral("Your device does not have a matching firmware package"));
}

void TestFirmwareStatus::versionShowsAsText()
{
    CFirmwareStatusImageView view;
    // The version holds markup characters on purpose. If it went into the rich text unescaped, the
    // tags would vanish and the caption would read "Firmware version 17.1 & more is ready".
    view.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_Complete, "<b>17.1</b> & more");
    QCOMPARE(plainText(noteLabel(&view)->text()), QStringLiteral("Firmware version <b>17.1</b> & more is ready"));
}

void TestFirmwareStatus::languageChangeRebuildsSentence()
{
    CFirmwareStatusImageView view;
    view.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_NotDownloaded, "16.2");
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Waits because the language change reaches the view through events. The brackets show that
    // the sentence is built from two separately translated parts, with the version placed
    // untranslated between them.
    QTRY_COMPARE(plainText(noteLabel(&view)->text()),
                 QStringLiteral("[Firmware version] 16.2 [is available for download]"));
    // Removing the translator sends a second language change, so the view has to rebuild the
    // sentence from the version it remembers.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(plainText(noteLabel(&view)->text()),
                 QStringLiteral("Firmware version 16.2 is available for download"));
}

void TestFirmwareStatus::downloadPercentage()
{
    CFImageToggleMgrView toggle;
    toggle.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_Downloading, QString());
    auto *view = qobject_cast<CDownloadFirmwareGifView *>(stack(&toggle)->currentWidget());
    QVERIFY(view);
    // The status view uses the name label_gif too, so the search starts at the download view and
    // not at the container.
    QLabel *gif = view->findChild<QLabel *>("label_gif");
    QLabel *percent = view->findChild<QLabel *>("label_progress");
    QVERIFY(gif && percent);
    // The percentage is a child of the animation label, so the rectangle below is relative to that
    // label and the text moves with it.
    QCOMPARE(percent->parentWidget(), gif);
    QCOMPARE(percent->geometry(), QRect(0, 95, 245, 25));
    QVERIFY(gif->movie() && gif->movie()->isValid());
    QVERIFY(gif->movie()->fileName().endsWith("FirmwareControl/downloadingFirmware.gif"));
    QCOMPARE(percent->text(), QStringLiteral("0.00%"));

    // The signal carries the bare number as text and the view adds the percent sign. Emitting it
    // on the container proves that it is passed on to the page.
    emit toggle.SignalDownloadProgress("37.50");
    QCOMPARE(percent->text(), QStringLiteral("37.50%"));

    // A new download starts again from zero, in the same view.
    toggle.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_Downloading, QString());
    QCOMPARE(percent->text(), QStringLiteral("0.00%"));
    // Still one page: the status view is not created until a status needs it, which brings the
    // count to 2 further down.
    QCOMPARE(stack(&toggle)->count(), 1);
    emit toggle.SignalDownloadProgress("5.00");
    QCOMPARE(percent->text(), QStringLiteral("5.00%"));

    // Back to a status picture and downloading again: each view made once.
    toggle.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_NotDownloaded, "16.2");
    toggle.SetFirmwareStatus(FixModel_StandardRepair, FirmwareStatus_Downloading, QString());
    QCOMPARE(stack(&toggle)->count(), 2);
    // The same pointer as at the start, so percent and gif stay valid throughout the test.
    QCOMPARE(stack(&toggle)->currentWidget(), view);
    QCOMPARE(percent->text(), QStringLiteral("0.00%"));
}

QTEST_MAIN(TestFirmwareStatus)
#include "tst_firmwarestatus.moc"
