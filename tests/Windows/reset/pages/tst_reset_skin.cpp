/*
 * Draws reset pages with the shipped skin and counts inked pixels in single labels, which shows
 * that the style sheet names a picture file that exists. The source tree's skin folder is linked
 * into a temporary program folder, and each data row carries a factory for its page, the label to
 * grab and the ink it must exceed. The pages are built and shown but not started.
 */
#include "ResetPagesTestSupport.h"
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/reset/NotRecognizedTipView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandardResetView.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using DeviceTest::inkedPixels;
using DeviceTest::skinStyleSheet;

namespace {
using PageMaker = std::function<QWidget *()>;
}
// Qt Test handles data columns by metatype, so the factory type has to be declared as one for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(PageMaker)

// The pictures the code leaves to the skin: each page's rule names a file that is there.
class TestResetSkin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictureDrawn_data();
    void pictureDrawn();

private:
    TestEnvScope m_env;
    QTemporaryDir m_program;
};

void TestResetSkin::initTestCase()
{
    QVERIFY(m_program.isValid());
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_program.filePath("skin")));
    VovodozezControl::SetProgramFolder(m_program.path());
    RvSystemControl::SetProgramFolder(m_program.path());
    KelvaneControl::SetStartupScenario(ResetTest::scenario(QString()));
}

void TestResetSkin::cleanupTestCase()
{
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

void TestResetSkin::pictureDrawn_data()
{
    QTest::addColumn<PageMaker>("make");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<int>("minimumInk");

    // The lambdas are wrapped in PageMaker here because a row value must have exactly the type its
    // column was declared with.
    const PageMaker tips([] { return new CNotRecognizedTipView; });
    const PageMaker success([] { return new CStandardResetSuccessView; });
    const PageMaker start([] { return new CStartStandardResetView; });
    QTest::newRow("tips, step one") << tips << "label_imageOne" << 500;
    QTest::newRow("tips, step two") << tips << "label_imageTwo" << 500;
    QTest::newRow("tips, step three") << tips << "label_imageThree" << 500;
    QTest::newRow("tips, badge one") << tips << "label_imageNumberOne" << 100;
    QTest::newRow("tips, badge two") << tips << "label_imageNumberTwo" << 100;
    QTest::newRow("tips, badge three") << tips << "label_imageNumberThree" << 100;
    QTest::newRow("success picture") << success << "label_image" << 500;
    QTest::newRow("success, device icon") << success << "label_deviceIcon" << 20;
    QTest::newRow("start, device icon") << start << "label_deviceIcon" << 20;
}

void TestResetSkin::pictureDrawn()
{
    QFETCH(PageMaker, make);
    QFETCH(QString, labelName);
    QFETCH(int, minimumInk);
    std::unique_ptr<QWidget> page(make());
    page->setStyleSheet(skinStyleSheet());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Grabbed only after the window is exposed, when styles and layout have been applied to the
    // label.
    const QImage image = ResetTest::label(page.get(), qPrintable(labelName))->grab().toImage();
    // A missing rule or file leaves the label blank.
    QVERIFY2(inkedPixels(image) > minimumInk, qPrintable(QString::number(inkedPixels(image))));
}

QTEST_MAIN(TestResetSkin)
#include "tst_reset_skin.moc"
