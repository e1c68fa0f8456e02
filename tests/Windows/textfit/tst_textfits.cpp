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

#include <QLabel>
#include <QPushButton>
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
    void clippedTextIsFound();
    void wrappingFaultIsFound_data();
    void wrappingFaultIsFound();
    void styleWarningsAreFound();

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

// Every page, in every language, shows each label's and button's text whole.
void TestTextFits::everyTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(pages(), language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFits::everyStateTextFits_data() { everyTextFits_data(); }

// The same in the states that change a page's texts.
void TestTextFits::everyStateTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(statePages(), language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
