#pragma once

// A stack overflow leaves a thread no stack to run its signal handler on, so every thread needs
// an alternate signal stack of its own (sigaltstack is per thread). Once enabled, every thread
// started afterwards through pthread_create (QThread, std::thread, the threads of Qt and of
// the libraries) gets one, set up before its start routine runs and released when it ends.
void EnableThreadSignalStacks();

// Gives the calling thread an alternate signal stack unless it already has one.
void InstallThreadSignalStack();
