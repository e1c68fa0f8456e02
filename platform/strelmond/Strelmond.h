#pragma once
// Strelmond: the maker's library that finds and removes the Microsoft Store edition of the media
// manager. Callers load "libStrelmond.so" from the program folder at run time and look these
// functions up by name.
//
// Here it answers from a scenario: a JSON file named by the environment variable
// STRELMOND_SCENARIO, else "StrelmondScenario.json" beside the library:
//   { "storeEditionInstalled": true, "uninstallResult": 0, "callLog": "/path/calls.txt" }
// Every call appends its name as one line to "callLog" when that is set.

extern "C" {
// buffer: 2048 bytes the library may fill with the edition's package name; flags: 0.
typedef bool (*CheckInstallMicrosoftStoreItunesFn)(char *buffer, int flags);
typedef int (*UninstallMicrosoftStoreItunesFn)();
}
