/*
 * Tells where the program and its executable are, and holds the process-wide replacements for real
 * system answers that RvSystemControl sets. Setters and getters share one Overrides object and
 * take its mutex for each access, so they may run on different threads. The default values mean
 * that nothing is replaced.
 */
#include "RvSystem.h"
#include "SystemControl.h"
#include "SystemState.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>

namespace {
struct Overrides {
    QMutex mutex;
    QString programFolder;
    // Not owned: whoever sets it must keep it alive until it is replaced or Reset has run and no
    // one still uses it.
    const RvSystem::IOsVersionProvider *provider = nullptr;
    bool inodesUnstable = false;
    bool processListFails = false;
};

Overrides &overrides()
{
    // Built on first use, so it is ready even for a call made while other static objects are being
    // constructed.
    static Overrides o;
    return o;
}
}

QString RvSystem::Internal::ProgramFolderOverride()
{
    QMutexLocker lock(&overrides().mutex);
    return overrides().programFolder;
}

const RvSystem::IOsVersionProvider *RvSystem::Internal::OsVersionProviderOverride()
{
    QMutexLocker lock(&overrides().mutex);
    return overrides().provider;
}

bool RvSystem::Internal::InodesUnstableOverride()
{
    QMutexLocker lock(&overrides().mutex);
    return overrides().inodesUnstable;
}

bool RvSystem::Internal::ProcessListFailsOverride()
{
    QMutexLocker lock(&overrides().mutex);
    return overrides().processListFails;
}

QString RvSystem::ProgramFolder()
{
    const QString folder = Internal::ProgramFolderOverride();
    if (!folder.isEmpty())
        return folder;
    // Without an application object Qt cannot tell where the executable is.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString RvSystem::ProgramFilePath()
{
    const QString real = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QString folder = Internal::ProgramFolderOverride();
    if (folder.isEmpty() || real.isEmpty())
        return real;
    // Only the folder is replaced: with "/tmp/x" set, "/opt/app/prog" becomes "/tmp/x/prog",
    // whether or not that file exists.
    return folder + "/" + QFileInfo(real).fileName();
}

void RvSystemControl::SetProgramFolder(const QString &folder)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().programFolder = folder;
}

void RvSystemControl::SetOsVersionProvider(const RvSystem::IOsVersionProvider *provider)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().provider = provider;
}

void RvSystemControl::SetInodesUnstable(bool unstable)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().inodesUnstable = unstable;
}

void RvSystemControl::SetProcessListFails(bool fails)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().processListFails = fails;
}

void RvSystemControl::Reset()
{
    QMutexLocker lock(&overrides().mutex);
    overrides().programFolder.clear();
    overrides().provider = nullptr;
    overrides().inodesUnstable = false;
    overrides().processListFails = false;
    // Released before the other resets run: the mutex is not recursive, so reading an override
    // from there while it is held would deadlock.
    lock.unlock();
    RvSystem::Internal::ResetSafeRemovalControls();
    RvSystem::Internal::ResetJournalControls();
}
