/*
 * Writes each line twice: to the lcKelvane category and, prefixed, through LogPrintInfoLine.
 */
#include "KelvaneLog.h"
#include "logging/LogFront.h"
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKelvane)

void KelvaneLogLine(const QString &text)
{
    qCInfo(lcKelvane).noquote() << text;
    LogPrintInfoLine(QStringLiteral("[Kelvane] ") + text);
}
