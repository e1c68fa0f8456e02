#pragma once
#include <QString>

// Puts this process in a user namespace of its own (where the machine allows one; else only
// where it runs as root) with the other namespaces named in `namespaces` (CLONE_NEWNS,
// CLONE_NEWNET, ...); a new mount namespace gets private mounts, so nothing mounted in it is seen
// outside. Must run before any thread starts: a process with threads cannot enter namespaces.
// Empty when done; else why not.
QString EnterOwnNamespaces(int namespaces);
