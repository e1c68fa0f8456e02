#include "ProgramPages.h"
#include "TextFitCheck.h"
#include "Windows/MainView/MainViewWidget.h"
#include "Windows/firmware/FirmwareDownloadFailView.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareStatusImageView.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "Windows/recovery/EnterOrExitRecoveryView.h"
#include "Windows/recovery/EnterRecoveryResultView.h"
#include "Windows/recovery/ExitRecoveryResultView.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/repair/RepairModuleSelectView.h"
#include "Windows/repair/StartFixView.h"
#include "Windows/repair/UnzipFirmwareFailView.h"
#include "Windows/repair/VerifyFirmwareFailView.h"
#include "Windows/reset/DevConnectView.h"
#include "Windows/reset/NotRecognizedTipView.h"
#include "Windows/reset/ResetModuleSelectView.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandardResetView.h"
#include "Windows/firmware/FirmwareStatus.h"
#include "Windows/upgrade/UpgradeModuleSelectView.h"
#include "controls/ULMessageBox.h"
#include "controls/ULTitleMessageBox.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/zvreview/ReviewDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<QWidget *()>;

template <class T> PageFactory page()
{
    return [] { return new T(nullptr); };
}

QList<TextFit::Page> pages()
{
    return {
        { "home", page<CMainViewWidget>() },
        { "repair select", page<CRepairModuleSelectView>() },
        { "reset select", page<CResetModuleSelectView>() },
        { "upgrade select", page<CUpgradeModuleSelectView>() },
        { "firmware list", page<CFirmwareMgrView>() },
        { "firmware list upgrade", [] {
              // The upgrade form shows the device's system beside its model.
              auto *view = new CFirmwareMgrView(nullptr);
              view->findChild<QWidget *>(QStringLiteral("label_nativeSystem"))->setVisible(true);
              view->findChild<QWidget *>(QStringLiteral("widget_nativeSystem"))->setVisible(true);
              view->findChild<QWidget *>(QStringLiteral("widget_deviceName"))->setFixedSize(230, 44);
              view->findChild<QLabel *>(QStringLiteral("label_nativeSystemStr"))->setText(QStringLiteral("iOS17.0.3"));
              view->findChild<QLabel *>(QStringLiteral("label_deviceName"))->setText(QStringLiteral("iPhone 14 Pro"));
              return view;
          } },
        { "firmware status", page<CFirmwareStatusImageView>() },
        { "firmware download", page<CFirmwareDownloadView>() },
        { "firmware download failed", page<CFirmwareDownloadFailView>() },
        { "start fix", page<CStartFixView>() },
        { "fixing", page<CFixingView>() },
        { "fix success", page<CFixSuccessView>() },
        { "fix failed", page<CFixFailView>() },
        { "unzip failed", page<CUnzipFirmwareFailView>() },
        { "verify failed", page<CVerifyFirmwareFailView>() },
        { "dfu guide", page<CEnterDFUModeView>() },
        { "recovery guide", page<CEnterRecoveryModeView>() },
        { "fixing stuck", [] {
              // The question the fixing page asks when the fix seems stuck.
              auto *box = new ULTitleMessageBox(
                  QCoreApplication::translate("CFixingView", "(a) If you can see the progress bar on your device and it is still moving, keep waiting."),
                  QCoreApplication::translate("CFixingView", "(b) If there is no progress bar or your device is stuck in other modes, click the button \"Quit\" "
                                                             "to close the program, and then restart it to try again."),
                  QString(), QCoreApplication::translate("CFixingView", "The fixing process is stuck."), 3, nullptr, true);
              box->SetButtonText(1, QCoreApplication::translate("CFixingView", "Wait"));
              box->SetButtonText(2, QCoreApplication::translate("CFixingView", "Quit"));
              return box;
          } },
        { "stop download", [] {
              auto *box = new ULMessageBox(QString(), QString(), 3, nullptr, true);
              box->SetTipText(QCoreApplication::translate("CFirmwareDownloadView", "Are you sure you want to stop downloading the firmware package?"));
              box->SetButtonText(1, QCoreApplication::translate("CFirmwareDownloadView", "Stop"));
              box->SetButtonText(2, QCoreApplication::translate("CFirmwareDownloadView", "Cancel"));
              return box;
          } },
        { "firmware list long version", [] { return ProgramPages::FilledFirmwareList(); } },
        { "reset success long name", [] {
              auto *view = new CStandardResetSuccessView(nullptr);
              view->Start(QStringLiteral("Quorvia Mendrel's iPad Pro (12.9-inch) (6th generation)"), QString());
              return view;
          } },
        { "fixing progress", [] { return ProgramPages::FixingInProgress(); } },
        { "recovery wait", page<CEnterOrExitRecoveryView>() },
        { "recovery entered", page<CEnterRecoveryResultView>() },
        { "recovery left", page<CExitRecoveryResultView>() },
        { "connect device", page<CDevConnectView>() },
        { "not recognized", page<CNotRecognizedTipView>() },
        { "start reset", page<CStartStandardResetView>() },
        { "resetting", page<CStandardResetIngView>() },
        { "reset success", page<CStandardResetSuccessView>() },
        { "reset failed", page<CStandardResetFailView>() },
        { "reset failed, erase accepted", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetHardResetOffered(false);
              return view;
          } },
        { "reset refused, Find My", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetRefusalReason(QStringLiteral("Find My iPhone is on"));
              return view;
          } },
        { "reset refused, the device's words", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetRefusalReason(QStringLiteral("Screen Time restrictions prevent erasing this iPhone"));
              return view;
          } },
        { "review", [] { return new CReviewDialog(QStringLiteral("Quorvia Mendrel"), false, nullptr); } },
    };
}

template <class T> PageFactory guide(DeviceModel family, int button)
{
    return [family, button] {
        auto *view = new T(nullptr);
        view->SelectDevice(family, button);
        return view;
    };
}

template <class T> PageFactory modelPage(FixModelIndex model)
{
    return [model] {
        auto *view = new T(nullptr);
        view->SetFixModel(model);
        return view;
    };
}

PageFactory firmwareStatus(FixModelIndex model, FirmwareStatusIndex status)
{
    return [model, status] {
        auto *view = new CFirmwareStatusImageView(nullptr);
        view->SetFirmwareStatus(model, status, QStringLiteral("17.2 beta 3 (21C5029e)"));
        return view;
    };
}

// The pages in the states that change their texts: every model of both guides, the result
// pages of every fix model, the firmware status of every model and state.
QList<TextFit::Page> statePages()
{
    QList<TextFit::Page> list;
    const QPair<DeviceModel, int> models[] = { { DeviceModel_iPhone, 1 }, { DeviceModel_iPhone, 2 },
                                               { DeviceModel_iPad, 0 },   { DeviceModel_iPad, 1 },
                                               { DeviceModel_iPodTouch, 0 }, { DeviceModel_iPodTouch, 1 },
                                               { DeviceModel_AppleTV, 0 }, { DeviceModel_AppleTV, 1 } };
    for (const auto &model : models) {
        const QString suffix = QStringLiteral(" %1-%2").arg(int(model.first)).arg(model.second);
        list << qMakePair("dfu guide" + suffix, guide<CEnterDFUModeView>(model.first, model.second));
        list << qMakePair("recovery guide" + suffix, guide<CEnterRecoveryModeView>(model.first, model.second));
    }
    const FixModelIndex fixModels[] = { FixModel_StandardRepair, FixModel_AdvancedRepair, FixModel_HardReset,
                                        FixModel_Upgrade, FixModel_DowngradeRetainData, FixModel_DowngradeDeleteData };
    for (FixModelIndex model : fixModels) {
        const QString suffix = QStringLiteral(" model %1").arg(int(model));
        list << qMakePair("fix success" + suffix, modelPage<CFixSuccessView>(model));
        list << qMakePair("fix failed" + suffix, modelPage<CFixFailView>(model));
        for (int status = FirmwareStatus_Fetching; status <= FirmwareStatus_Downloading; ++status)
            list << qMakePair(QStringLiteral("firmware status%1 state %2").arg(suffix).arg(status),
                              firmwareStatus(model, FirmwareStatusIndex(status)));
    }
    // The firmware list's titles that explain an empty list or a refusal.
    for (int problem = FirmwareListProblem_NoCatalogue; problem <= FirmwareListProblem_NoneSigned; ++problem)
        list << qMakePair(QStringLiteral("firmware list empty %1").arg(problem),
                          PageFactory([problem] { return ProgramPages::EmptyFirmwareList(problem); }));
    const struct
    {
        const char *name;
        FixModelIndex model;
        int refusal;
        QStringList versions;
    } refusals[] = {
        { "firmware list device too new", FixModel_StandardRepair, RestoreRefusal_DeviceUnknown, {} },
        { "firmware list version too new", FixModel_AdvancedRepair, RestoreRefusal_FirmwareTooNew, { "16.2", "15.7" } },
        { "firmware list newest too new", FixModel_StandardRepair, RestoreRefusal_FirmwareTooNew, { "16.2", "15.7" } },
        { "firmware list only version too new", FixModel_AdvancedRepair, RestoreRefusal_FirmwareTooNew, { "16.2" } },
    };
    for (const auto &refusal : refusals)
        list << qMakePair(QString::fromLatin1(refusal.name), PageFactory([refusal] {
                              return ProgramPages::RefusedFirmwareList(refusal.model, refusal.refusal, refusal.versions);
                          }));
    return list;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void everyStateTextFits_data();
    void everyStateTextFits();
    void firmwareTitleStatesReached();
    void bottomBarStaysPut_data();
    void bottomBarStaysPut();
    void versionListLikeItsBox_data();
    void versionListLikeItsBox();
    void clippedTextIsFound();
    void wrappingFaultIsFound_data();
    void wrappingFaultIsFound();
    void styleWarningsAreFound();
    void misplacedWidgetsAreFound();

private:
    std::unique_ptr<ProgramPages> m_pages;
};

void TestTextFits::initTestCase()
{
    m_pages.reset(new ProgramPages);
    QVERIFY(m_pages->IsValid());
}

void TestTextFits::cleanupTestCase() { m_pages.reset(); }

void TestTextFits::everyTextFits_data() { TextFit::LanguageRows(); }

// Every page, in every language, shows each label's and button's text whole, and nothing it
// shows reaches outside the page.
void TestTextFits::everyTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(pages(), language, { TextFit::OutsideWindow });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFits::everyStateTextFits_data() { everyTextFits_data(); }

// The same in the states that change a page's texts.
void TestTextFits::everyStateTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(statePages(), language, { TextFit::LayoutOverlap, TextFit::OutsideWindow });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The walk's firmware-list states show the title they are there for, not the page's usual one.
void TestTextFits::firmwareTitleStatesReached()
{
    QVERIFY(m_pages->UseLanguage(QStringLiteral("English")));
    const QString usual = QStringLiteral("Before starting the repair, you need to download or import the firmware");
    QStringList titles;
    for (const TextFit::Page &page : statePages()) {
        if (!page.first.startsWith(QLatin1String("firmware list")))
            continue;
        std::unique_ptr<QWidget> widget(page.second());
        const QString title = widget->findChild<QLabel *>(QStringLiteral("label_title"))->text();
        QVERIFY2(title != usual && !title.isEmpty(), qPrintable(page.first));
        titles << title;
    }
    QCOMPARE(titles.size(), 7);
    titles.removeDuplicates();
    QCOMPARE(titles.size(), 7);
}

void TestTextFits::bottomBarStaysPut_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Arabic") << "Arabic";
}

// The bottom bar and its back button stand in the same place on every page that has them, at
// the size the main window gives its pages, so that nothing jumps from page to page.
void TestTextFits::bottomBarStaysPut()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    QStringList places;
    QString first;
    int pagesWithBar = 0;
    for (const TextFit::Page &page : pages()) {
        std::unique_ptr<QWidget> shown(page.second());
        auto *bar = shown->findChild<QWidget *>(QStringLiteral("widget_bottom"));
        if (!bar || qobject_cast<QDialog *>(shown.get()))
            continue;
        shown->resize(1080, 570);
        shown->show();
        QCoreApplication::sendPostedEvents();
        auto *back = bar->findChild<QWidget *>(QStringLiteral("btn_back"));
        QVERIFY(back);
        const QRect barRect(bar->mapTo(shown.get(), QPoint()), bar->size());
        const QRect backRect(back->mapTo(shown.get(), QPoint()), back->size());
        const QString place = QStringLiteral("bar (%1, %2) %3 x %4, back (%5, %6) %7 x %8")
                                  .arg(barRect.x()).arg(barRect.y()).arg(barRect.width()).arg(barRect.height())
                                  .arg(backRect.x()).arg(backRect.y()).arg(backRect.width()).arg(backRect.height());
        if (first.isEmpty())
            first = place;
        if (place != first || !shown->rect().contains(backRect))
            places << page.first + ": " + place;
        ++pagesWithBar;
    }
    QVERIFY(pagesWithBar > 5);
    QVERIFY2(places.isEmpty(), qPrintable("first page: " + first + "\n" + places.join(QLatin1Char('\n'))));
}

void TestTextFits::versionListLikeItsBox_data() { bottomBarStaysPut_data(); }

// The open version list drops below its box, never over the label above it, in the box's own
// font; right to left the box's arrow is at the left.
void TestTextFits::versionListLikeItsBox()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    std::unique_ptr<QWidget> page(ProgramPages::FilledFirmwareList());
    page->show();
    QCoreApplication::sendPostedEvents();
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("comboBox_FirmwareVersion"));
    QVERIFY(combo);
    combo->setEnabled(true);
    QVERIFY(combo->count() > 1);
    QCOMPARE(combo->currentText().remove(QChar(0x2066)).remove(QChar(0x2069)), QStringLiteral("iOS 17.2 beta 3 (21C5029e)"));
    combo->showPopup();
    QCoreApplication::sendPostedEvents();
    QWidget *popup = combo->view()->window();
    QVERIFY(popup->isVisible());
    QCOMPARE(QFontInfo(combo->view()->font()).pixelSize(), QFontInfo(combo->font()).pixelSize());
    const int comboBottom = combo->mapToGlobal(QPoint(0, combo->height())).y();
    QVERIFY2(popup->geometry().top() >= comboBottom - 1,
             qPrintable(QStringLiteral("list top %1, box bottom %2").arg(popup->geometry().top()).arg(comboBottom)));
    // The entries keep a margin from the list's border.
    const QRect first = combo->view()->visualRect(combo->model()->index(0, 0));
    QVERIFY2(first.height() >= 28, qPrintable(QString::number(first.height())));
    combo->hidePopup();

    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const bool arrowLeft = arrow.center().x() < combo->width() / 2;
    QCOMPARE(arrowLeft, language == QLatin1String("Arabic"));
}

// The check itself: a fixed label and button too narrow for their texts are reported.
void TestTextFits::clippedTextIsFound()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("A text much wider than its label"), &page);
    label->setFixedSize(40, 20);
    auto *wrapped = new QLabel(QStringLiteral("Several words that need more lines than given"), &page);
    wrapped->setWordWrap(true);
    wrapped->setFixedSize(60, 20);
    auto *button = new QPushButton(QStringLiteral("A long button text"), &page);
    button->setFixedSize(30, 20);
    auto *fits = new QLabel(QStringLiteral("OK"), &page);
    fits->setFixedSize(200, 30);
    page.show();
    QVERIFY(!TextFit::Clipped(label).isEmpty());
    QVERIFY(!TextFit::Clipped(wrapped).isEmpty());
    QVERIFY(!TextFit::Clipped(button).isEmpty());
    QVERIFY(TextFit::Clipped(fits).isEmpty());
}

void TestTextFits::wrappingFaultIsFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstLine"); // the label is as wide as this
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("fault");     // the problem's words, or "" for none
    const QString japanese = QString::fromUtf8("リカバリモードの開始/終了");
    const QString chinese = QString::fromUtf8("确定要彻底删除X及其所有组件吗？");
    const QString arabic = QString::fromUtf8("أصلح مشكلات نظام iOS مثل التعطل والشاشة السوداء وشعار Apple العالق");
    const QString thai = QString::fromUtf8("หากพบปัญหา โปรดติดต่อทีมสนับสนุนของเรา");
    QTest::newRow("Japanese word split") << japanese << QString::fromUtf8("リカバリモードの開") << false
                                         << "inside a word";
    QTest::newRow("Japanese by the rule") << ZVLineBreak::Apply(japanese) << QString::fromUtf8("リカバリモードの開")
                                          << false << "";
    QTest::newRow("Chinese lone character") << chinese << chinese.left(chinese.size() - 2) << false
                                            << "one character";
    QTest::newRow("Chinese by the rule") << ZVLineBreak::Apply(chinese) << chinese.left(chinese.size() - 2) << false
                                         << "";
    QTest::newRow("Thai lone word") << thai << thai.left(thai.size() - 3) << false << "one word";
    QTest::newRow("Thai two words") << thai << thai.left(thai.size() - 6) << false << "";
    QTest::newRow("Arabic trailing space") << arabic << arabic.left(40) << true << "short of the right margin";
    QTest::newRow("Arabic by the rule") << ZVLineBreak::Apply(arabic) << arabic.left(40) << true << "";
}

// The checks themselves: a wrapped text that breaks a Japanese word, leaves one character or
// one Thai word alone, or draws a right-to-left line short of the right margin is reported.
void TestTextFits::wrappingFaultIsFound()
{
    QFETCH(QString, text);
    QFETCH(QString, firstLine);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, fault);
    QWidget page;
    page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *label = new QLabel(&page);
    label->setWordWrap(true);
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(firstLine) + 1);
    label->setText(text);
    label->setFixedHeight(label->heightForWidth(label->width()));
    page.show();
    const QString found = TextFit::LoneLastCharacter(label) + TextFit::JapaneseWordSplit(label)
                          + TextFit::RightToLeftShortLine(label);
    if (fault.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(fault), qPrintable(found));
}

// A property Qt does not know is reported while the page is painted.
void TestTextFits::styleWarningsAreFound()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("01"), &page);
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-bold:true; font-size:14px;"));
    page.resize(100, 40);
    {
        TextFit::StyleWarnings warnings;
        page.show();
        page.grab();
        QVERIFY(!warnings.List().isEmpty());
        QVERIFY(warnings.List().first().contains(QLatin1String("font-bold")));
    }
    TextFit::StyleWarnings warnings;
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-weight:bold; font-size:14px;"));
    page.grab();
    QVERIFY(warnings.List().isEmpty());
}

// The checks themselves: a name cut while its tooltip holds it whole, and a button hanging off
// its window, are reported; a whole name and a button inside are not.
void TestTextFits::misplacedWidgetsAreFound()
{
    QWidget page;
    page.resize(200, 100);
    auto *cut = new QLabel(QString::fromUtf8("Brannoch P\u2026"), &page);
    cut->setToolTip(QStringLiteral("Brannoch Phone Transfer"));
    auto *whole = new QLabel(QStringLiteral("Brannoch Phone Transfer"), &page);
    whole->setToolTip(whole->text());
    auto *outside = new QPushButton(QStringLiteral("<"), &page);
    outside->setGeometry(185, 10, 30, 30);
    auto *inside = new QPushButton(QStringLiteral(">"), &page);
    inside->setGeometry(10, 10, 30, 30);
    page.show();
    QVERIFY(!TextFit::Elided(cut).isEmpty());
    QVERIFY(TextFit::Elided(whole).isEmpty());
    QVERIFY(!TextFit::OutsideWindow(outside).isEmpty());
    QVERIFY(TextFit::OutsideWindow(inside).isEmpty());
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
