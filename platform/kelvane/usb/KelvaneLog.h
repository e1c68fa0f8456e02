#pragma once
// One line of the USB back end's account: to the program's log file and to the "kelvane"
// logging category, so a person with a real device finds it in the log they send.
#include <QString>

void KelvaneLogLine(const QString &text);
