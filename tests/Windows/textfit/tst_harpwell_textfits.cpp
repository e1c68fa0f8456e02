// The media-manager repair dialogs in every language, as the program shows them: the staged
// skin and style sheets, and the module's own translations ("Harpwell_<Language>.qm").
#include "DetectingiTunesView.h"
#include "FinishedDetectingView.h"
#include "FinishedView.h"
#include "FixAppleServiceView.h"
#include "FixUiConfig.h"
#include "HarpwellProgressView.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "TextFitCheck.h"
#include "controls/ULFontFallback.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<QWidget *()>;

// The view only borrows the rows: they go with the view.
QList<ST_COMPONENT_INFO *> *Components(QObject *owner)
{
    // One row in every check state, versions as long as the store writes them.
    auto *list = new QList<ST_COMPONENT_INFO *>();
    const QList<QPair<QString, int>> rows = {
        { "12.13.2.3", 2 }, { "2.7.0.3", 2 }, { "17.0.0.22", 5 }, { "3.1.0.1", 2 }, { "", 4 }, { "15.6.1.3", 3 } };
    for (const auto &row : rows) {
        auto *component = new ST_COMPONENT_INFO();
        component->strVersion = row.first;
        component->checkState = row.second;
        list->append(component);
    }
    // destroyed is emitted from the QObject base destructor, after the view's own destructor has
    // run, so the rows are still valid for anything the view does while it goes. The lambda frees
    // the rows first and then the list that holds them. `owner` must not be null, or nothing would
    // ever free them.
    QObject::connect(owner, &QObject::destroyed, [list] {
        qDeleteAll(*list);
        delete list;
    });
    return list;
}

// Returns a factory and builds nothing yet: `page` is copied into the lambda, which makes a new
// view with its own rows on each call. Page 1 and page 2 switch the view after the rows are in;
// any other value, such as the 0 used for "damaged", leaves it as the update shows it.
PageFactory finishedDetecting(int page)
{
    return [page] {
        auto *view = new CFinishedDetectingView(nullptr);
        view->SlotUpdateGraphicView(Components(view));
        if (page == 1)
            view->ShowNotOfficialView();
        else if (page == 2)
            view->ShowConflictView();
        return view;
    };
}

PageFactory progress(int fucType, bool install)
{
    return [fucType, install] {
        auto *view = new CHarpwellProgressView(fucType, nullptr);
        // The figures agree with each other: 81 of 212 is 38.2 percent, given as 38.
        view->SlotDownloadFresh(38, QStringLiteral("2.50MB/s"), 81LL * 1048576, 212LL * 1048576);
        if (install) {
            // The install state is reached through the download state: the download goes to 100
            // first, then seven successful items are reported one by one.
            view->SlotUpdateDownloadProgressView(100.0f);
            for (int i = 0; i < 7; ++i)
                view->SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Success);
        }
        return view;
    };
}

// `fail` doubles as a selector: 0 and above is a failure reason, -2 is the page without a repair,
// and any other negative value, such as the -1 of "success", leaves the view as constructed.
PageFactory finished(int fail)
{
    return [fail] {
        auto *view = new CFinishedView(nullptr);
        if (fail >= 0)
            view->ShowFailView(fail);
        else if (fail == -2)
            view->ShowNoRepairView();
        return view;
    };
}

// Only names and factories are collected here. The names mark problems and screenshot files, so a
// duplicate would make two pages hard to tell apart.
QList<TextFit::Page> pages()
{
    QList<TextFit::Page> list = {
        { "detecting", [] {
              auto *view = new CDetectingiTunesView(nullptr);
              for (int i = 0; i < 5; ++i)
                  view->SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Checking, QString());
              return view;
          } },
        { "damaged", finishedDetecting(0) },
        { "not official", finishedDetecting(1) },
        { "conflict", finishedDetecting(2) },
        { "download", progress(0, false) },
        { "install", progress(0, true) },
        { "download second run", progress(1, false) },
        { "success", finished(-1) },
        { "no repair", finished(-2) },
        { "apple service loading", [] { return new CFixAppleServiceView(nullptr); } },
        { "apple service problem", [] {
              // The same class as the loading entry above, which stays as constructed; only the
              // switch to page 0 makes the difference.
              auto *view = new CFixAppleServiceView(nullptr);
              view->SlotSwitchPage(0);
              return view;
          } },
    };
    // Adds "failed 0" to "failed 3", which brings the list to 15 pages.
    for (int reason = 0; reason < 4; ++reason)
        list << qMakePair(QStringLiteral("failed %1").arg(reason), finished(reason));
    return list;
}

} // namespace

class TestHarpwellTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void loneLastCharacterIsFound();

private:
    std::unique_ptr<TestEnvScope> m_env;
    // Replaced in each language row. Installing a translator does not hand over ownership, so it
    // must live here as long as it is installed.
    std::unique_ptr<QTranslator> m_module;
};

// Runs once and sets up what all languages share; translations, font substitution and layout
// direction are set per row in everyTextFits.
void TestHarpwellTextFits::initTestCase()
{
    m_env.reset(new TestEnvScope);
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(TestPaths::stageDir());
    for (const char *name : { "ZVUIFramework.qss", "Harpwell.qss", "ULControl.qss", "Mendrel.qss" })
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    QApplication::setFont(QFont(QStringLiteral("Segoe UI")));
    CFixUiConfig::LoadConfig(TestPaths::stageDir() + "/HarpwellRes/conf");
    CFixUiConfig::SetSkinPath(TestPaths::stageDir() + "/HarpwellRes/skin");
}

void TestHarpwellTextFits::cleanupTestCase()
{
    // Null when no language row has run, for example when only loneLastCharacterIsFound is
    // selected.
    if (m_module)
        QCoreApplication::removeTranslator(m_module.get());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    CFixUiConfig::SetLanguage(QString());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    m_env.reset();
}

void TestHarpwellTextFits::everyTextFits_data() { TextFit::LanguageRows(); }

// Every dialog page, in every language, shows each label's and button's text whole, and no
// wrapped text leaves a single character alone on its last line.
void TestHarpwellTextFits::everyTextFits()
{
    QFETCH(QString, language);
    if (m_module)
        QCoreApplication::removeTranslator(m_module.get());
    // As the main window loads it.
    m_module.reset(new ZVLineBreakTranslator);
    // English loads no file: its translator stays empty and is not installed, so the source texts
    // show.
    if (language != QLatin1String("English")) {
        const QString file = TestPaths::stageDir() + "/language/qm/Harpwell_" + language + ".qm";
        // A file that does not load ends this row here with its path as the message, before any
        // page is made.
        QVERIFY2(m_module->load(file), qPrintable(file));
        QCoreApplication::installTranslator(m_module.get());
    }
    CFixUiConfig::SetLanguage(language);
    ULSubstituteWindowsFonts(language);
    // Set in both directions on every row, so a language that follows Arabic does not inherit its
    // layout.
    QApplication::setLayoutDirection(language == QLatin1String("Arabic") ? Qt::RightToLeft : Qt::LeftToRight);
    // The factories run inside this call, so translator, fonts and direction must already be in
    // place. Problems of all pages are gathered before the row fails, one per line.
    const QStringList problems = TextFit::CheckPages(pages(), "Harpwell_" + language,
                                                     { TextFit::LoneLastCharacter, TextFit::OutsideWindow,
                                                       TextFit::ReadsAgainstLayout });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestHarpwellTextFits::loneLastCharacterIsFound()
{
    ULSubstituteWindowsFonts(QStringLiteral("Japanese"));
    QLabel label;
    label.setWordWrap(true);
    const QString line = QString::fromUtf8("あいうえおかきくけこ");
    // Room for the ten characters of `line` and 2 px more, too little for an eleventh, so whatever
    // is appended wraps to a second line.
    label.setFixedWidth(label.fontMetrics().horizontalAdvance(line) + 2);
    label.setText(line + QString::fromUtf8("さ"));
    QVERIFY(TextFit::LoneLastCharacter(&label).contains(QString::fromUtf8("\"さ\"")));
    // The full stop does not count as a second character, so this ending is still reported.
    label.setText(line + QString::fromUtf8("さ。"));
    QVERIFY(TextFit::LoneLastCharacter(&label).contains(QString::fromUtf8("\"さ。\"")));
    // Two characters on the last line are enough.
    label.setText(line + QString::fromUtf8("さし"));
    QCOMPARE(TextFit::LoneLastCharacter(&label), QString());
    // Ten characters fill one line with no wrap, so nothing is left alone.
    label.setText(line);
    QCOMPARE(TextFit::LoneLastCharacter(&label), QString());
}

QTEST_MAIN(TestHarpwellTextFits)
#include "tst_harpwell_textfits.moc"
