#include "platform/system/ProcessMutexGuard.h"
#include "CrashDump.h"
#include "StartUp.h"
#include "Windows/MainView/MainView.h"
#include "logging/LogFront.h"
#include <QApplication>
#include <QSettings>

namespace {
ProcessMutexGuard g_singleInstanceGuard;
}

int main(int argc, char **argv)
{
    QSettings *pLanguageStore = OpenLanguageStore();
    PrepareFramework();
    // The framework has no crash reporting of its own here: fatal signals write the dump.
    InstallCrashFilter();

    QApplication *pApp = new QApplication(argc, argv);
    InitLogFile();
    if (!g_singleInstanceGuard.Lock(kSingleInstanceName)) {
        // Another copy runs: leave without a word.
        delete pApp;
        delete pLanguageStore;
        return -1;
    }
    ReportSingleInstanceProblem(g_singleInstanceGuard.Problem());

    ConfigureApplication(pApp);
    QWidget *pMainView = BuildMainWindow([] { return new CMainView(nullptr); });
    // After the main window: its construction starts analytics.
    SendPendingCrashEvent();
    CenterOnScreen(pMainView);
    pMainView->show();
    const int result = pApp->exec();

    g_singleInstanceGuard.Unlock();
    WriteLogW(L"main", L"" __FILE__, __LINE__, 1, L"--------- Close Restovane --------");
    delete pMainView;
    delete pApp;
    delete pLanguageStore;
    return result;
}
