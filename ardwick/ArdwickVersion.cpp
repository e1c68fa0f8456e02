/*
 * Hands out one fixed version text in narrow and wide form.
 */
#include "ArdwickVersion.h"

namespace {
const char kVersionA[] = "2017.07.14";
const wchar_t kVersionW[] = L"2017.07.14";
}

const char *GetCoreVersionA()
{
    return kVersionA;
}

const wchar_t *GetCoreVersionW()
{
    return kVersionW;
}
