/*
 * Checks the dark mask a main window lays over itself while a registered dialog shows, and the
 * process-wide holder that hands that window out. A new window is put into the holder and exposed
 * before each test and deleted after it, so the holder is what carries over between tests. The
 * dialog tests register dialogs with the window, show or hide them, and read the mask's state at
 * once, because it has to change within the show or hide call itself.
 */
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/MainView/TransparentMaskWidget.h"
#include <QDialog>
#include <QtTest>
#include <atomic>
#include <new>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// The mask as painted by itself, without any background behind it.
QImage RenderAlone(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so a pixel the mask does not paint
    // keeps the alpha of 0 from the fill.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestMainViewMask : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void holderIsOnePerProcess();
    void holderKeepsAndClearsWindow();
    void maskCoversWindowWhileDialogShows();
    void maskWithoutShadowMargin();
    void unregisteredDialogDoesNotDim();
    void firstClosingDialogRemovesMask();
    void registeringTwiceCountsOnce();
    void destroyedDialogLeavesRegistry();

private:
    CMainViewBase *m_window = nullptr;
    // Looked up at each call, because a new window brings a new mask. The window must exist.
    CTransparentMaskWidget *Mask() const { return m_window->findChild<CTransparentMaskWidget *>(); }
};

void TestMainViewMask::init()
{
    m_window = new CMainViewBase();
    m_window->setFixedSize(1090, 620);
    CMainViewControl::GetInstance()->SetMainView(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainViewMask::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMainViewMask::holderIsOnePerProcess()
{
    std::vector<std::thread> threads;
    std::atomic<CMainViewControl *> seen[8];
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = CMainViewControl::GetInstance(); });
    // Joined before the slots are read, so every thread has stored its pointer.
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(seen[i].load(), CMainViewControl::GetInstance());
}

void TestMainViewMask::holderKeepsAndClearsWindow()
{
    CMainViewControl *control = CMainViewControl::GetInstance();
    QCOMPARE(control->GetMainView(), m_window);
    control->ClearMainView();
    QVERIFY(!control->GetMainView());
    control->SetMainView(m_window);

    // A window that goes away takes itself out of the holder; dialogs made later find none.
    delete m_window;
    m_window = nullptr;
    QVERIFY(!control->GetMainView());
    // The test deleted the shared window itself, so a new one is set up for cleanup() to delete.
    init();
}

void TestMainViewMask::maskCoversWindowWhileDialogShows()
{
    CTransparentMaskWidget *mask = Mask();
    QVERIFY(mask);
    QVERIFY(!mask->isVisible());
    // On the stack and a child of the window, so it must be gone before cleanup() deletes the
    // window and its children.
    QDialog dialog(m_window);
    m_window->RegisterDialog(&dialog);
    dialog.show();
    QVERIFY(mask->isVisible());
    // A 5-pixel uncovered margin on each side, above every other child.
    QCOMPARE(mask->geometry(), QRect(5, 5, 1080, 610));
    // The child list follows the stacking order, and the dialog joined it after the mask, so the
    // mask is last only if it was raised on showing.
    QCOMPARE(m_window->children().last(), mask);

    const QImage painted = RenderAlone(mask);
    const QRgb middle = painted.pixel(540, 305);
    // 153 of 255 is 60 % opacity.
    QCOMPARE(qAlpha(middle), 153);
    QCOMPARE(qRed(middle) + qGreen(middle) + qBlue(middle), 0);
    // Rounded corners of radius 10 leave the very corner clear.
    QCOMPARE(qAlpha(painted.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(painted.pixel(1079, 609)), 0);
    // With a radius of 10 the curve ends at x = 10, where the straight top edge is fully painted.
    QCOMPARE(qAlpha(painted.pixel(10, 0)), 153);

    dialog.hide();
    QVERIFY(!mask->isVisible());
    // Shown again, dimmed again.
    dialog.show();
    QVERIFY(mask->isVisible());
    dialog.close();
    QVERIFY(!mask->isVisible());
}

void TestMainViewMask::maskWithoutShadowMargin()
{
    QWidget parent;
    parent.resize(300, 200);
    CTransparentMaskWidget mask(&parent, false);
    mask.UpdateGeometry();
    QCOMPARE(mask.geometry(), QRect(0, 0, 300, 200));
    CTransparentMaskWidget orphan(nullptr, true);
    orphan.resize(40, 30);
    // Without a parent there is nothing to fit, so the size stays.
    orphan.UpdateGeometry();
    QCOMPARE(orphan.size(), QSize(40, 30));
}

void TestMainViewMask::unregisteredDialogDoesNotDim()
{
    QDialog dialog(m_window);
    dialog.show();
    QVERIFY(!Mask()->isVisible());
    m_window->RegisterDialog(&dialog);
    m_window->UnregisterDialog(&dialog);
    // Unregistering a dialog that is no longer registered must do no harm.
    m_window->UnregisterDialog(&dialog);
    // The dialog is already visible, so it is hidden first to get a fresh show.
    dialog.hide();
    dialog.show();
    QVERIFY(!Mask()->isVisible());
}

void TestMainViewMask::firstClosingDialogRemovesMask()
{
    QDialog first(m_window), second(m_window);
    m_window->RegisterDialog(&first);
    m_window->RegisterDialog(&second);
    first.show();
    second.show();
    QVERIFY(Mask()->isVisible());
    first.hide();
    // One hidden dialog is enough; the mask does not wait for the last one.
    QVERIFY(!Mask()->isVisible());
    QVERIFY(second.isVisible());
}

void TestMainViewMask::registeringTwiceCountsOnce()
{
    QDialog dialog(m_window);
    m_window->RegisterDialog(&dialog);
    m_window->RegisterDialog(&dialog);
    // One unregistering is enough when the second registering was ignored.
    m_window->UnregisterDialog(&dialog);
    dialog.show();
    QVERIFY(!Mask()->isVisible());
}

void TestMainViewMask::destroyedDialogLeavesRegistry()
{
    // Two dialogs in turn at one address: the second is a new dialog, not a registered one.
    std::aligned_storage<sizeof(QDialog), alignof(QDialog)>::type storage;
    auto *first = new (&storage) QDialog(m_window);
    m_window->RegisterDialog(first);
    // Destroyed without being unregistered, so the window has to notice by itself.
    first->~QDialog();

    auto *second = new (&storage) QDialog(m_window);
    QCOMPARE(static_cast<void *>(second), static_cast<void *>(first));
    // An entry left over for this address could make this look like a second registering, and the
    // show below would not dim.
    m_window->RegisterDialog(second);
    second->show();
    QVERIFY(Mask()->isVisible());
    second->hide();
    QVERIFY(!Mask()->isVisible());
    // Placement new needs the destructor called by hand, and before cleanup(), or the window would
    // delete memory that is not on the heap.
    second->~QDialog();
}

QTEST_MAIN(TestMainViewMask)
#include "tst_mainviewmask.moc"
