#include "logging/LogFront.h"

void LogPrintInfoLine(const QString &text)
{
    // The text goes in as an argument, never as a format: "%" in it stays as it is.
    WriteLogA("CommonTools::PrintLogInfo", "Common/CommonTools.cpp", 63, 1, "%s",
              text.toStdString().c_str());
}
