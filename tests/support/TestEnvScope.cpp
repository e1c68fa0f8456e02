/*
 * Redirects the process's environment, Qt settings paths, current folder and program folder into a
 * temporary tree, and undoes this on destruction. Each variable passes through save before it
 * changes, so the destructor can put back the state from before the scope. All of this is
 * process-wide, so nested scopes must end in reverse order.
 */
#include "TestEnvScope.h"
#include "SystemControl.h"
#include "SystemState.h"
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
// QSettings reads the user folder once per process, so setting the variables alone is not enough.
void pointUserSettingsAt(const QString &configDir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
}

QString userConfigDirFromEnvironment()
{
    // The XDG rule: an unset or empty variable means .config under HOME.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? qEnvironmentVariable("HOME") + QStringLiteral("/.config") : xdg;
}
}

TestEnvScope::TestEnvScope()
    : m_oldCwd(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("TestEnvScope: cannot create a temporary folder: %s", qPrintable(m_dir.errorString()));
    QDir root(m_dir.path());
    root.mkpath("home"); root.mkpath("config"); root.mkpath("work");
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        save(name);
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", configDir().toUtf8());
    qputenv("XDG_DATA_HOME", (home() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home() + "/.cache").toUtf8());
    // Test mode would send QStandardPaths to Qt's own test folders instead of the ones set above.
    QStandardPaths::setTestModeEnabled(false);
    pointUserSettingsAt(configDir());
    QDir::setCurrent(workDir());
    if (RvSystem::Internal::ProgramFolderOverride().isEmpty()) {
        RvSystemControl::SetProgramFolder(workDir());
        m_movedProgramFolder = true;
    }
}

TestEnvScope::~TestEnvScope()
{
    // Leaves the temporary tree before m_dir, destroyed after this body, removes it.
    QDir::setCurrent(m_oldCwd);
    // A folder set by someone else in the meantime is left alone.
    if (m_movedProgramFolder && RvSystem::Internal::ProgramFolderOverride() == workDir())
        RvSystemControl::SetProgramFolder(QString());
    for (const SavedVar &v : m_saved) {
        if (v.wasSet)
            qputenv(v.name.constData(), v.value);
        else
            qunsetenv(v.name.constData());
    }
    // Must follow the loop above, as it reads the restored variables.
    pointUserSettingsAt(userConfigDirFromEnvironment());
}

void TestEnvScope::save(const char *name)
{
    // The first save of a name wins: a second one would record the scope's own value as the
    // original. wasSet tells an unset variable from an empty one.
    for (const SavedVar &v : qAsConst(m_saved)) {
        if (v.name == name)
            return;
    }
    m_saved.append({QByteArray(name), qgetenv(name), qEnvironmentVariableIsSet(name)});
}

void TestEnvScope::setVariable(const char *name, const QByteArray &value)
{
    save(name);
    qputenv(name, value);
}

void TestEnvScope::unsetVariable(const char *name)
{
    save(name);
    qunsetenv(name);
}

QString TestEnvScope::home() const { return m_dir.path() + "/home"; }
QString TestEnvScope::configDir() const { return m_dir.path() + "/config"; }
QString TestEnvScope::workDir() const { return m_dir.path() + "/work"; }
