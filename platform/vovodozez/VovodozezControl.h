#pragma once
// Test controls of the vovODOzez layer. Production code never includes this header.
#include <QString>
#include <QStringList>

enum class ZVWindowBlending;

namespace VovodozezControl {

// The folder that stands for the program folder (skin, "Language/language"); empty: the real one.
void SetProgramFolder(const QString &folder);
QString ProgramFolder();

// Framework calls in the order made, e.g. "InitCrashHandle", "addQss(Renovex.qss,true)".
QStringList CallLog();
void ClearCallLog();

QStringList RegisteredQss();
QStringList UpdaterArguments();
QString SendEmailAddress();
QString SendEmailPassword();
bool HighDpiEnabled();

// How translucent windows are shown, in place of what the platform says (an X server without a
// compositor is `ZVWindowBlending::Cut`); cleared, the platform's again.
void SetWindowBlending(ZVWindowBlending blending);
void ClearWindowBlending();

// Forgets style sheets, settings, the call log, a language chosen at run time and a blending set.
void Reset();

} // namespace VovodozezControl
