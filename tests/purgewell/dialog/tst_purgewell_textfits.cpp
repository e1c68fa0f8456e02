// The uninstaller's pages and message boxes in every language it ships, as Purgewell shows them:
// its own style sheet, fonts and language files, right to left in Arabic.
#include "config/AppConfig.h"
#include "ConfigMgr.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MoreProductWidget.h"
#include "MessageBox.h"
#include "PurgewellTestSupport.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TextFitCheck.h"
#include "QuestionControls.h"
#include "UnstallDlg.h"
#include "controls/ULFontFallback.h"
#include "popover_reply.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyleOptionButton>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<QWidget *()>;

// The questionnaire, then confirmed and ticked `ticks` times; waits for the worker's answer
// once the uninstall has run, so that the page is in its last state.
PageFactory dialogAfter(int ticks)
{
    return [ticks] {
        auto *dialog = new CUnstallDlg;
        dialog->show();
        if (ticks < 0)
            return dialog;
        dialog->SlotContinueBtnClicked();
        dialog->CountdownTimer()->stop();
        for (int k = 0; k < qMin(ticks, 13); ++k)
            dialog->SlotTimeOut();
        if (ticks >= 13) {
            QTest::qWaitFor([dialog] { return dialog->IsUninstallFinished() || dialog->HasUninstallFailed(); }, 10000);
            for (int k = 13; k < ticks; ++k)
                dialog->SlotTimeOut();
        }
        return dialog;
    };
}

// The questionnaire with the upgrade answer chosen: the upgrade picture and its badge.
QWidget *upgradeChosen()
{
    auto *dialog = new CUnstallDlg;
    dialog->show();
    dialog->InitQuestions();
    dialog->Answers().first()->click();
    return dialog;
}

PageFactory box(const char *text, bool question)
{
    return [text, question] {
        const QString appName = CConfigMgr::GetInstance()->GetAppName();
        auto *shown = new CMessageBox(nullptr, CLanguageManager::GetInstance()->Translate(QStringLiteral("Uninstall")),
                                      TranslateWith(QString::fromUtf8(text), appName));
        shown->ShowButton(question ? CMessageBox::Yes : CMessageBox::Ok);
        if (question)
            shown->ShowButton(CMessageBox::Cancel);
        return shown;
    };
}

// Where the product tiles' names come out in different sizes; empty otherwise.
QString OneNameSize(QWidget *widget)
{
    auto *grid = qobject_cast<CMoreProductWidget *>(widget);
    if (!grid)
        return QString();
    QMap<int, QStringList> sizes;
    for (CProductInfoWidget *tile : grid->findChildren<CProductInfoWidget *>())
        sizes[QFontInfo(tile->nameLabel()->font()).pixelSize()] << tile->nameLabel()->toolTip();
    if (sizes.size() < 2)
        return QString();
    QStringList named;
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it)
        named << QStringLiteral("%1 px: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    return QStringLiteral("product names in %1 sizes (%2)").arg(sizes.size()).arg(named.join(QStringLiteral("; ")));
}

// Where a product brief is drawn cut at the label's bottom edge (a line only partly in the
// label, its lower part or a descender lost); empty otherwise.
QString BriefWhole(QWidget *widget)
{
    auto *brief = qobject_cast<ElidedLabel *>(widget);
    if (!brief || brief->text().isEmpty() || brief->height() <= 0)
        return QString();
    QImage image(brief->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    brief->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int y = image.height() - 1;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 200)
            return QStringLiteral("\"%1\" drawn cut at its bottom edge (%2 px high)").arg(brief->text()).arg(brief->height());
    }
    return QString();
}

// Where the countdown's line, showing any count from the first to 0 (each plural form the
// language has), draws ink past its label's contents (a mark under or over a letter cut off, or
// left unpainted as the count changes); empty otherwise. The line shows its own count again
// afterwards.
QString EveryCountInked(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->objectName() != QLatin1String("label_time"))
        return QString();
    const QString shown = label->text();
    QStringList problems;
    for (int count = CConfigMgr::GetInstance()->GetUninstallCountDown(); count >= 0; --count) {
        label->setText(CLanguageManager::GetInstance()->TranslateCount(QStringLiteral("X seconds remaining"), count));
        const QString problem = TextFit::InkOutsideLabel(label);
        if (!problem.isEmpty())
            problems << QStringLiteral("\"%1\" %2").arg(label->text(), problem);
    }
    label->setText(shown);
    return problems.join(QStringLiteral("; "));
}

} // namespace

class TestPurgewellTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void answersBesideTheirButtons_data();
    void answersBesideTheirButtons();
    void missingGlyphsAreFound();

private:
    bool useLanguage(const QString &language, bool uninstallFails);
    QStringList walk(const QString &language, bool uninstallFails);

    TestEnvScope m_env;
    TestHttpServer m_server;
    QTemporaryDir m_tmp;
};

void TestPurgewellTextFits::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_server.isListening());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    RvSystemControl::SetProgramFolder(m_tmp.path());
    m_server.setBody("/guest", "ok");
    m_server.setBody("/member", "ok");
    m_server.setBody("/submitFeedback", "{\"code\":1}", 200, "application/json");
    QByteArray popover = kPopover;
    popover.replace("LOGO", m_server.urlString("/logo.png").toUtf8());
    m_server.setBody("/getPopoverConfig", popover, 200, "application/json");
    PurgewellTest::AnswerBoxes(true);
    QFile qss(":/res/qss/Purgewell.qss");
    QVERIFY(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    CAppConfig::Reset();
    CAppConfig::SetValue(PurgewellKey::ServiceHost, m_server.urlString());
    CConfigMgr *config = CConfigMgr::GetInstance();
    config->LoadConfig();
    ST_UNINSTALL_DATA &data = config->GetUninstallData();
    data = ST_UNINSTALL_DATA();
    data.guest_request = m_server.urlString("/guest");
    data.member_request = m_server.urlString("/member");
    QVERIFY(CHttpRequestMgr::GetInstance()->GetPopoverConfig());
}

void TestPurgewellTextFits::cleanupTestCase()
{
    PurgewellTest::AnswerBoxes(false);
    qApp->setLayoutDirection(Qt::LeftToRight);
    RvSystemControl::Reset();
    CAppConfig::Reset();
}

void TestPurgewellTextFits::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : CLanguageManager::ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A fresh installation for each run of the uninstaller, in the language chosen for it, taken
// as start-up takes it.
bool TestPurgewellTextFits::useLanguage(const QString &language, bool uninstallFails)
{
    const QString install = PurgewellTest::MakeInstall(m_tmp.path() + "/" + language + (uninstallFails ? "-failed" : ""),
                                                             uninstallFails ? 2 : 0);
    QDir().mkpath(install + "/Language");
    QFile file(install + "/Language/language");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(language.toUtf8());
    file.close();
    CConfigMgr::GetInstance()->SetInstallDir(install);
    CLanguageManager::GetInstance()->LoadLanguage(install);
    ULSubstituteWindowsFonts(CLanguageManager::GetInstance()->GetLanguage());
    qApp->setLayoutDirection(CLanguageManager::GetInstance()->IsArabic() ? Qt::RightToLeft : Qt::LeftToRight);
    return CLanguageManager::GetInstance()->GetLanguage() == language;
}

QStringList TestPurgewellTextFits::walk(const QString &language, bool uninstallFails)
{
    if (!useLanguage(language, uninstallFails))
        return { "cannot take the language " + language };
    const QString prefix = "Purgewell_" + language;
    // Names whole (a cut one keeps only its tooltip whole), and nothing off the window.
    // One size for the products' names, their briefs and every mark of a title drawn whole.
    const QList<TextFit::WidgetCheck> extra{ TextFit::Elided, TextFit::OutsideWindow, OneNameSize, BriefWhole,
                                             TextFit::InkOutsideLabel, EveryCountInked };
    if (uninstallFails)
        return TextFit::CheckPage("failed", dialogAfter(13), prefix, extra);
    return TextFit::CheckPages({
        { "questionnaire", dialogAfter(-1) },
        { "upgrade", upgradeChosen },
        { "countdown", dialogAfter(6) },
        { "finished", dialogAfter(16) },
        { "confirm", box("Are you sure to completely remove X and all its components?", true) },
        { "could not", box("The uninstall could not be completed.", false) },
        { "running", box("The program is running, please close the program and then uninstall it.", false) },
    }, prefix, extra);
}

// Every page and box, in every language, shows each label's and button's text whole, with a
// glyph for every character, every product name uncut, and nothing outside the window.
void TestPurgewellTextFits::everyTextFits()
{
    QFETCH(QString, language);
    const QStringList problems = walk(language, false) + walk(language, true);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestPurgewellTextFits::answersBesideTheirButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer"); // shown by every answer; empty: words of the language itself
    for (const QString &language : CLanguageManager::ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language << QString();
    // An answer whose text runs the other way than its window: the service's answers come in
    // English whatever the language; a right-to-left answer in a left-to-right window.
    QTest::newRow("Arabic, an answer left to right") << "Arabic" << "The repair did not solve my problem";
    QTest::newRow("English, an answer right to left") << "English" << QString::fromUtf8("لم يحل الإصلاح مشكلتي");
}

// Each answer's first line stands right beside its radio button, on the side the window reads
// from: after it left to right, before it right to left, whichever way the answer's text runs.
void TestPurgewellTextFits::answersBesideTheirButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, answer);
    QVERIFY2(useLanguage(language, false), qPrintable(language));
    if (answer.isEmpty())
        answer = CLanguageManager::GetInstance()->Translate(QStringLiteral("What makes you want to uninstall most?"));
    std::unique_ptr<CUnstallDlg> dialog(new CUnstallDlg);
    dialog->show();
    dialog->InitQuestions();
    QVERIFY(dialog->Answers().size() > 1);
    for (CRadioButton *button : dialog->Answers())
        button->setText(answer);
    QCoreApplication::sendPostedEvents();
    const QImage image = dialog->grab().toImage();
    QStringList problems;
    for (CRadioButton *button : dialog->Answers()) {
        QVERIFY(button->isVisible());
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()
                                    ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
                                    .translated(button->mapTo(dialog.get(), QPoint()));
        QLabel *label = button->label();
        const QRect line(label->mapTo(dialog.get(), QPoint()), QSize(label->width(), label->fontMetrics().height()));
        const QPair<int, int> ink = TextFit::InkColumns(image, line);
        const bool mirrored = button->isRightToLeft();
        const int gap = mirrored ? indicator.left() - ink.second - 1 : ink.first - indicator.right() - 1;
        if (ink.first < 0 || gap < 0 || gap > 16)
            problems << QStringLiteral("first line drawn at x %1 to %2, its button at x %3 to %4%5")
                            .arg(ink.first).arg(ink.second).arg(indicator.left()).arg(indicator.right())
                            .arg(mirrored ? QStringLiteral(" (right to left)") : QString());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The glyph check sees a character that no installed font holds, and none in the scripts
// Purgewell's languages use.
void TestPurgewellTextFits::missingGlyphsAreFound()
{
    ULSubstituteWindowsFonts(QStringLiteral("Thai"));
    QFont font(QStringLiteral("Segoe UI"));
    QCOMPARE(TextFit::MissingGlyphs(QString::fromUtf8("A \xF0\x9E\xA4\x80 b"), font), QString::fromUtf8("\xF0\x9E\xA4\x80"));
    QCOMPARE(TextFit::MissingGlyphs(QString::fromUtf8("ถอนการติดตั้ง 제거 削除 إلغاء Zażółć"), font), QString());
    QLabel label(QString::fromUtf8("<b>\xF0\x9E\xA4\x80</b>"));
    label.setFont(font);
    QVERIFY(TextFit::MissingGlyphs(&label).contains(QLatin1String("U+1E900")));
}

QTEST_MAIN(TestPurgewellTextFits)
#include "tst_purgewell_textfits.moc"
