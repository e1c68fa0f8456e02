#include "ULDialogHost.h"

namespace {
// GUI thread only, like the dialogs that use it.
ULDialogHost *g_host = nullptr;
}

void ULDialogHost::SetCurrent(ULDialogHost *host) { g_host = host; }

ULDialogHost *ULDialogHost::Current() { return g_host; }
