#pragma once
#include <QTemporaryDir>
#include <QByteArray>
#include <QList>
#include <QString>

// Gives a test its own HOME, XDG configuration and working folders for its lifetime.
// User-scope QSettings follow the new configuration folder and are pointed back afterwards.
// Unless the test already moved it, the program folder (where the program keeps its settings
// file) is the working folder too, so tests running at once never share that file.
class TestEnvScope
{
public:
    TestEnvScope();
    ~TestEnvScope();
    QString home() const;
    QString configDir() const;
    QString workDir() const;
    // A variable of the process changed for the scope's lifetime only.
    void setVariable(const char *name, const QByteArray &value);
    void unsetVariable(const char *name);
private:
    struct SavedVar { QByteArray name, value; bool wasSet; };
    void save(const char *name);
    QTemporaryDir m_dir;
    QList<SavedVar> m_saved;
    QString m_oldCwd;
    bool m_movedProgramFolder = false;
};
