/*
 * Forwards text to the program's log as an info line.
 */
#include "Common/CommonTools.h"

#include "logging/LogFront.h"

void CommonTools::PrintLogInfo(const QString &strInfo)
{
    LogPrintInfoLine(strInfo);
}
