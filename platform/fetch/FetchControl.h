#pragma once
// Test controls of the small-document fetch; production code never includes this header.
#include "SmallDocumentFetch.h"

namespace RvFetchControl {
// The limits GetSmallDocument uses when its caller gives none; Limits() restores the real ones.
void SetDefaultLimits(const RvFetch::Limits &limits);
}
