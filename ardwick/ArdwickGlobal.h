#pragma once
// What the library exports: everything else stays inside it.
#define ARDWICK_EXPORT __attribute__((visibility("default")))
