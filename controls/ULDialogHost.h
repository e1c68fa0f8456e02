#pragma once

class QObject;

// The window the program's dialogs announce themselves to while they show (it dims behind
// them). The main window sets itself here; while none is set, dialogs announce nothing.
class ULDialogHost
{
public:
    virtual ~ULDialogHost() = default;
    virtual void RegisterDialog(QObject *dialog) = 0;
    virtual void UnregisterDialog(QObject *dialog) = 0;

    static void SetCurrent(ULDialogHost *host);
    static ULDialogHost *Current();
};
