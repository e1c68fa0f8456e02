#pragma once
#include "ArdwickGlobal.h"

// The library's version, "2017.07.14": constant texts the caller must neither change nor free.
// Every call returns the same pointer.
extern "C" {
ARDWICK_EXPORT const char *GetCoreVersionA();
ARDWICK_EXPORT const wchar_t *GetCoreVersionW();
}
