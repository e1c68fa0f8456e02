/*
 * Joins what QSysInfo reports into one-line strings: product name with processor architecture, and
 * kernel type with kernel version.
 */
#include "CZV_Base_Sys.h"
#include <QSysInfo>

namespace ZVFoundation {

QString CZV_Base_Sys::GetOSType()
{
    return QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture();
}

QString CZV_Base_Sys::GetOSVersion()
{
    return QStringLiteral("[%1 %2]").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

} // namespace ZVFoundation
