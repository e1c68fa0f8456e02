/*
 * Checks that the repair pages draw their pictures from the skin in the source tree. Data rows
 * carry functions that build a page and, for the second test, one that changes it afterwards. The
 * picture helper applies the style sheet, shows the page and grabs its image label, and the tests
 * judge the result by its inked pixels. The program folder has to be linked and set in
 * initTestCase before a page is drawn.
 */
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/StartFixView.h"
#include "Windows/repair/UnzipFirmwareFailView.h"
#include "Windows/repair/VerifyFirmwareFailView.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using DeviceTest::inkedPixels;
using DeviceTest::skinStyleSheet;

namespace {
using PageMaker = std::function<QWidget *()>;
using PageChange = std::function<void(QWidget *)>;

// Only the model is filled in, since it decides which picture the start page shows.
STFixFirmwareInfo record(FixModelIndex model)
{
    STFixFirmwareInfo info;
    info.eFixModel = model;
    return info;
}
}
// QtTest stores column values by metatype, so both function types must be declared. The macro
// specialises a Qt template and has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PageMaker)
Q_DECLARE_METATYPE(PageChange)

class TestRepairSkin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictureDrawn_data();
    void pictureDrawn();
    void pictureFollowsProperty_data();
    void pictureFollowsProperty();

private:
    QImage picture(QWidget *page);

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

void TestRepairSkin::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    QVERIFY(m_programFolder->isValid());
    // The skin of the source tree, read in place.
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_programFolder->filePath("skin")));
    VovodozezControl::SetProgramFolder(m_programFolder->path());
}

void TestRepairSkin::cleanupTestCase()
{
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

QImage TestRepairSkin::picture(QWidget *page)
{
    // The style sheet is set before the page is shown, and the grab waits until the window is
    // exposed, so that the label has been styled and laid out. If the window is not exposed in
    // time, the result is a null image.
    page->setStyleSheet(skinStyleSheet());
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        return QImage();
    return page->findChild<QLabel *>("label_image")->grab().toImage();
}

void TestRepairSkin::pictureDrawn_data()
{
    QTest::addColumn<PageMaker>("make");
    // The lambda is wrapped in PageMaker because QtTest checks each value against the column's
    // exact type. Upgrade stands for the standard picture here, hard reset for the other one.
    QTest::newRow("start, standard") << PageMaker([] {
        auto *page = new CStartFixView;
        page->Start(record(FixModel_Upgrade));
        return page;
    });
    QTest::newRow("start, other") << PageMaker([] {
        auto *page = new CStartFixView;
        page->Start(record(FixModel_HardReset));
        return page;
    });
    QTest::newRow("success") << PageMaker([] { return new CFixSuccessView; });
    QTest::newRow("failure") << PageMaker([] { return new CFixFailView; });
    QTest::newRow("unzip, no room") << PageMaker([] {
        auto *page = new CUnzipFirmwareFailView;
        page->SetFailInfo(QString(), -1);
        return page;
    });
    QTest::newRow("unzip, damaged") << PageMaker([] {
        auto *page = new CUnzipFirmwareFailView;
        page->SetFailInfo(QString(), -99);
        return page;
    });
    QTest::newRow("verify") << PageMaker([] { return new CVerifyFirmwareFailView; });
}

void TestRepairSkin::pictureDrawn()
{
    QFETCH(PageMaker, make);
    // The maker returns a bare pointer; the test owns the page from here and deletes it when the
    // row ends.
    std::unique_ptr<QWidget> page(make());
    // A missing rule or file leaves the label blank.
    QVERIFY2(inkedPixels(picture(page.get())) > 500, "no picture drawn for this page");
}

void TestRepairSkin::pictureFollowsProperty_data()
{
    QTest::addColumn<PageMaker>("make");
    QTest::addColumn<PageChange>("change");
    // The change casts the page back to the class its own maker created, so both functions of a
    // row must name the same class.
    QTest::newRow("start: standard, then other") << PageMaker([] {
        auto *page = new CStartFixView;
        page->Start(record(FixModel_StandardRepair));
        return page;
    }) << PageChange([](QWidget *page) { static_cast<CStartFixView *>(page)->Start(record(FixModel_AdvancedRepair)); });
    QTest::newRow("unzip: no room, then damaged") << PageMaker([] {
        auto *page = new CUnzipFirmwareFailView;
        page->SetFailInfo(QString(), -1);
        return page;
    }) << PageChange([](QWidget *page) { static_cast<CUnzipFirmwareFailView *>(page)->SetFailInfo(QString(), -99); });
    QTest::newRow("unzip: damaged, then no room") << PageMaker([] {
        auto *page = new CUnzipFirmwareFailView;
        page->SetFailInfo(QString(), -99);
        return page;
    }) << PageChange([](QWidget *page) { static_cast<CUnzipFirmwareFailView *>(page)->SetFailInfo(QString(), -1); });
}

void TestRepairSkin::pictureFollowsProperty()
{
    QFETCH(PageMaker, make);
    QFETCH(PageChange, change);
    std::unique_ptr<QWidget> page(make());
    const QImage before = picture(page.get());
    QVERIFY(inkedPixels(before) > 500);
    // The property changes on a page the style sheet has already polished.
    change(page.get());
    // The label is grabbed directly and not through picture(), which would set the style sheet
    // again. Qt does not re-evaluate property selectors by itself when a property changes, so this
    // shows whether the page refreshes the label's style.
    const QImage after = page->findChild<QLabel *>("label_image")->grab().toImage();
    QVERIFY(inkedPixels(after) > 500);
    // Both images have passed the ink check, so a blank label cannot account for the difference.
    QVERIFY(before != after);
}

QTEST_MAIN(TestRepairSkin)
#include "tst_repairskin.moc"
