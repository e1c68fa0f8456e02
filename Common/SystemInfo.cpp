#include "SystemInfo.h"
#include "RvSystem.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

QString CSystemInfo::GetFileVersion(const QString &strFilePath)
{
    return RvSystem::FileVersionString(strFilePath);
}

bool CSystemInfo::CheckServices(const QString &strServiceName)
{
    Q_UNUSED(strServiceName);
    return true;
}

namespace {
float g_fScreenDpi = 0.0f;
double g_dDpiScale = 0.0;

// The logical vertical DPI of the primary screen; 0 without a GUI application or screen.
float queryScreenDpi()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0.0f;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInchY()) : 0.0f;
}

// Qt decides about high-DPI scaling once, when the application object is created; later the
// request can no longer be granted.
bool requestHighDpiScaling(bool bEnable)
{
    if (QCoreApplication::instance())
        return false;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, bEnable);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, !bEnable);
    return true;
}
}

float GetScreenDpi()
{
    if (g_fScreenDpi <= 0.0f)
        g_fScreenDpi = queryScreenDpi();
    return g_fScreenDpi > 0.0f ? g_fScreenDpi : 96.0f;
}

double GetDpiScale()
{
    if (g_dDpiScale == 0.0)
        g_dDpiScale = queryScreenDpi() / 96.0;
    return g_dDpiScale != 0.0 ? g_dDpiScale : 1.0;
}

bool SetDpiAwarenessInternal(int nAwareness)
{
    // 0 unaware, 1 system aware, 2 per-monitor aware; anything else is refused.
    if (nAwareness < 0 || nAwareness > 2)
        return false;
    return requestHighDpiScaling(nAwareness != 0);
}

bool SetDpiAware()
{
    return requestHighDpiScaling(true);
}

bool EnableDpiAwareness()
{
    if (SetDpiAwarenessInternal(1))
        return true;
    return SetDpiAware();
}
