#include "Main/StartUp.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "VovodozezControl.h"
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
#include "Windows/upgrade/UpgradeModuleSelectView.h"
#include "controls/ULLayoutDirection.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvreview/ReviewDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<QWidget *()>;

template <class T> PageFactory page()
{
    return [] { return new T(nullptr); };
}

QList<QPair<const char *, PageFactory>> pages()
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

// Style-sheet complaints Qt prints while pages are polished and painted.
QStringList g_styleWarnings;
QtMessageHandler g_previousHandler = nullptr;

void CollectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Unknown property"))
        || message.contains(QLatin1String("Could not parse"), Qt::CaseInsensitive))
        g_styleWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Collects them while it lives: a page's construction, polish and painting.
class StyleWarnings
{
public:
    StyleWarnings()
    {
        g_styleWarnings.clear();
        g_previousHandler = qInstallMessageHandler(CollectStyleWarnings);
    }
    ~StyleWarnings() { qInstallMessageHandler(g_previousHandler); }
    QStringList List() const { return g_styleWarnings; }
};

QStringList offeredLanguages()
{
    QSettings ini(TestPaths::sourceDir() + "/resources/Language/language.ini", QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Language"));
    return ini.childKeys();
}

// Where a shown text does not fit the space its widget gives it; empty when it fits.
QString clipped(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return QString();
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // Wrapped: the lines must fit the height, and no single word may be wider than a line.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                return QStringLiteral("needs height %1, has %2 (width %3)").arg(needed).arg(label->height()).arg(label->width());
            if (Qt::mightBeRichText(label->text()))
                return QString();
            // Lines break where the text allows (between words, between ideographs, at soft
            // hyphens); a piece that cannot break must still fit the width.
            QTextLayout layout(label->text(), label->font());
            QTextOption option(label->alignment());
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room.width());
                if (line.naturalTextWidth() > room.width() + 1)
                    return QStringLiteral("\"%1\" wider than %2")
                        .arg(label->text().mid(line.textStart(), line.textLength()))
                        .arg(room.width());
            }
            layout.endLayout();
            return QString();
        }
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() + 1)
            return QStringLiteral("needs width %1, has %2").arg(needed.width()).arg(label->width());
        return QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (text.isEmpty())
            return QString();
        // The room inside the style's padding and border, as the button paints its text.
        QRect room = button->contentsRect();
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        }
        const int width = button->fontMetrics().horizontalAdvance(text);
        if (width > room.width())
            return QStringLiteral("text width %1, has %2").arg(width).arg(room.width());
    }
    return QString();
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
    void clippedTextIsFound();
    void styleWarningsAreFound();

private:
    void useLanguage(const QString &language);

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTranslator> m_program;
    QString m_language;
};

void TestTextFits::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // A program folder of our own (the language choice is written into it) with the staged skin.
    const QString root = m_dir->path();
    QVERIFY(QFile::link(TestPaths::stageDir() + "/skin", root + "/skin"));
    QVERIFY(QDir().mkpath(root + "/Language"));
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Language/language.ini", root + "/Language/language.ini"));
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(root);
    for (const QString &name : StyleSheetNames())
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    QApplication::setFont(QFont("Segoe UI"));
}

void TestTextFits::cleanupTestCase()
{
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    ULApplyLanguageDirection(QStringLiteral("English"));
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    m_dir.reset();
    m_env.reset();
}

void TestTextFits::useLanguage(const QString &language)
{
    if (language == m_language)
        return;
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    m_program.reset(new QTranslator);
    if (language != QLatin1String("English")) {
        QVERIFY2(m_program->load(TestPaths::stageDir() + "/Language/" + language + ".qm"), qPrintable(language));
        QCoreApplication::installTranslator(m_program.get());
    }
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    ULApplyLanguageDirection(language);
    QCoreApplication::sendPostedEvents();
    m_language = language;
}

void TestTextFits::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every page, in every language, shows each label's and button's text whole.
void TestTextFits::everyTextFits()
{
    QFETCH(QString, language);
    useLanguage(language);
    QStringList problems;
    for (const auto &entry : pages()) {
        StyleWarnings styleWarnings;
        std::unique_ptr<QWidget> shown(entry.second());
        shown->show();
        QCoreApplication::sendPostedEvents();
        // For a person to look at: RV_PAGE_SHOTS=<folder> saves each page as it is checked.
        const QString shots = qEnvironmentVariable("RV_PAGE_SHOTS");
        const QString shotPath = shots.isEmpty() ? QString()
                                                 : QStringLiteral("%1/%2_%3.png")
                                                       .arg(shots, language, QString(entry.first).replace(' ', '_'));
        const QPixmap shot = shown->grab();
        if (!shotPath.isEmpty())
            shot.save(shotPath);
        for (const QString &warning : styleWarnings.List())
            problems << QStringLiteral("%1: style sheet: %2").arg(entry.first, warning);
        QList<QWidget *> widgets = shown->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(shown.get()))
                continue;
            const QString problem = clipped(widget);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / %2: %3").arg(entry.first, widget->objectName(), problem);
        }
    }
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
    QVERIFY(!clipped(label).isEmpty());
    QVERIFY(!clipped(wrapped).isEmpty());
    QVERIFY(!clipped(button).isEmpty());
    QVERIFY(clipped(fits).isEmpty());
}

// A property Qt does not know is reported while the page is painted.
void TestTextFits::styleWarningsAreFound()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("01"), &page);
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-bold:true; font-size:14px;"));
    page.resize(100, 40);
    {
        StyleWarnings warnings;
        page.show();
        page.grab();
        QVERIFY(!warnings.List().isEmpty());
        QVERIFY(warnings.List().first().contains(QLatin1String("font-bold")));
    }
    StyleWarnings warnings;
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-weight:bold; font-size:14px;"));
    page.grab();
    QVERIFY(warnings.List().isEmpty());
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
