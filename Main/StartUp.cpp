/*
 * Supplies the start-up steps that main runs in order: language store, framework preparation, log,
 * application set-up, main window and its position. ConfigureApplication passes values from
 * CAppConfig to the application properties, the updater and the mail settings, then loads style
 * sheets and skin, and last applies fonts and layout direction for the current language. The steps
 * share no state of their own; they act on the framework, the log and the objects passed in.
 */
#include "StartUp.h"
#include "CrashDump.h"
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "controls/ULFontFallback.h"
#include "controls/ULLayoutDirection.h"
#include "logging/LogFront.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cstdio>

const char kSingleInstanceName[] = "Quorvia Restovane";

QString LanguageStorePath()
{
    return QDir::homePath() + "/Library/Preferences/com.Brannoch.Pomerest.language.plist";
}

QSettings *OpenLanguageStore()
{
    auto *store = new QSettings(LanguageStorePath(), QSettings::IniFormat);
    store->setValue("CurrentLanguage", "Chinese");
    // QSettings would otherwise write later, from the event loop or its destructor; sync puts the
    // value on disk before the next step runs. The caller owns the returned store.
    store->sync();
    return store;
}

void PrepareFramework()
{
    ZVApplicationInfo::GetInstance();
    ZVApplicationInfo::InitCrashHandle();
    ZVApplicationInfo::EnableHighDPISupport(QMap<QString, QVariant>());
}

void InitLogFile()
{
    InitLogW(nullptr, nullptr);
    // The empty wide literal joins with the narrow __FILE__ to form one wide literal, which the
    // wide log function needs.
    WriteLogW(L"InitLogFile", L"" __FILE__, __LINE__, 1, L"--------- Start Restovane --------");
}

void ReportSingleInstanceProblem(const QString &problem)
{
    if (problem.isEmpty())
        return;
    const QString text = QStringLiteral("Restovane: the single-instance lock cannot be taken (%1); running without it.")
                             .arg(problem);
    CommonTools::PrintLogInfo(text);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void SetApplicationProperties(QCoreApplication *app)
{
    app->setProperty("SupportURL", CAppConfig::Value(ConfigKey::SupportUrl));
    app->setProperty("HomeURL", CAppConfig::Value(ConfigKey::HomeUrl));
    app->setProperty("FullProductName", QStringLiteral("BrannochPomerest"));
    app->setProperty("bulletor_showDebugInfo", true);
    app->setProperty("CrashDataCollection", QStringLiteral("Crash"));
    QCoreApplication::instance()->setProperty("dlgRadius", 10);
}

QStringList BuildUpdaterArguments()
{
    QString address = CAppConfig::Value(ConfigKey::UpdateInfoUrl).trimmed();
    if (address.isEmpty()) {
        CommonTools::PrintLogInfo(QStringLiteral("No update information address configured: updates are off"));
        return QStringList();
    }
    // Keeps the joined path free of double slashes: "host/api//" becomes "host/api", which gives
    // "host/api/v2/verinfo?bit=2&".
    while (address.endsWith('/'))
        address.chop(1);
    return { QStringLiteral("--autoInstall=true"),
             QStringLiteral("--updateURL=") + address + QStringLiteral("/v2/verinfo?bit=2&") };
}

QStringList StyleSheetNames()
{
    return { "Renovex.qss", "ZVUIFramework.qss", "Harpwell.qss", "Bulletor.qss",
             "ZVReview.qss", "ULControl.qss", "Mendrel.qss" };
}

void SubstituteWindowsFonts(const QString &language)
{
    ULSubstituteWindowsFonts(language);
}

void ConfigureApplication(QApplication *app)
{
    SetApplicationProperties(app);
    ZVApplicationInfo::SetUpdaterArguments(BuildUpdaterArguments());
    ZVApplicationInfo::SetSendEmailInfo(CAppConfig::Value(ConfigKey::MailAddress),
                                        CAppConfig::Value(ConfigKey::MailPassword));
    for (const QString &name : StyleSheetNames())
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    SubstituteWindowsFonts(ZVApplicationInfo::GetCurrentLanguage());
    ULApplyLanguageDirection(ZVApplicationInfo::GetCurrentLanguage());
    // This is a Windows family name, so the substitutions made above decide which font it stands
    // for.
    QApplication::setFont(QFont("Segoe UI"));
}

QWidget *BuildMainWindow(const std::function<QWidget *()> &build)
{
    QWidget *window = build();
    // Zero means every handler is still in place, so the log line appears only when construction
    // replaced at least one.
    if (const int putBack = LockCrashFilter())
        WriteLogW(L"main", L"" __FILE__, __LINE__, 1, L"Crash handlers put back: %d", putBack);
    return window;
}

// For a 1090x620 window on a single 1920x1080 screen this gives (415, 230). With several screens
// the screen's own origin is added, so the same screen starting at x = 1920 gives (2335, 230).
QPoint CenteredPosition(const QRect &screenOrDesktop, int screenCount, const QSize &window)
{
    // C++ division truncates toward zero, as the position must.
    if (screenCount == 1)
        return QPoint((screenOrDesktop.width() - window.width()) / 2,
                      (screenOrDesktop.height() - window.height()) / 2);
    return QPoint(screenOrDesktop.left() + (screenOrDesktop.width() - window.width()) / 2,
                  screenOrDesktop.top() + (screenOrDesktop.height() - window.height()) / 2);
}

void CenterOnScreen(QWidget *window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!window || screens.isEmpty())
        return;
    QRect area;
    if (screens.size() == 1) {
        area = screens.first()->virtualGeometry();
    } else {
        QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
        // screenAt gives null when the window's centre lies on no screen; the screen Qt has
        // assigned to the window is used then.
        if (!screen)
            screen = window->screen();
        area = screen->geometry();
    }
    window->move(CenteredPosition(area, screens.size(), window->size()));
}
