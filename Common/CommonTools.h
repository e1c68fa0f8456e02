#pragma once
#include <QString>

// Static helpers shared by the program's components.
class CommonTools
{
public:
    // Writes the text verbatim as one info line of the program's log.
    static void PrintLogInfo(const QString &strInfo);
};
