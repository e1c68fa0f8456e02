#pragma once
#include <QString>

// Facts about files and services of the machine, asked on the stack where needed.
class CSystemInfo
{
public:
    // The "FileVersion" text of the file; empty when it has none.
    QString GetFileVersion(const QString &strFilePath);
    // The argument is not looked at; the check always passes.
    bool CheckServices(const QString &strServiceName);
};

// Screen DPI and DPI awareness of the process.
float GetScreenDpi();
double GetDpiScale();
bool SetDpiAwarenessInternal(int nAwareness);
bool SetDpiAware();
bool EnableDpiAwareness();
