#pragma once
// One restore by the idevicerestore program: started with an argument list (never a shell),
// its "progress: <step> <fraction>" lines turned into a percent, its exit status and last
// error line into the result.
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class KelvaneRestore : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxLineBytes = 4096;   // longer output lines are dropped
    static constexpr int kSteps = 7;             // detect ... firmware update

    explicit KelvaneRestore(QObject *parent = nullptr);
    ~KelvaneRestore() override;

    // The program's absolute path, found on PATH; empty when not installed.
    static QString program();
    // A command line a POSIX shell reads back as these arguments.
    static QString shellQuoted(const QStringList &arguments);

    // Asks the program for its version ("-v"); the answer is kept for toolVersion(). Bounded
    // in time (setVersionTimeoutMs) and output.
    void probeVersion();
    static void setVersionTimeoutMs(int ms);
    static constexpr int kVersionTimeoutMs = 10000;
    // "1.0.0", "1.0.0-190-g1f2d3e4"; empty until known or when it could not be read.
    QString toolVersion() const;
    // The version in the program's "-v" answer; empty when there is none.
    static QString parseVersion(const QByteArray &output);
    // Whether a program of this version restores this firmware version. An unknown program
    // version is not held against it; the restore then says for itself.
    static bool restores(const QString &toolVersion, const QString &firmwareVersion);

    // Restores the device with this ECID from the package; erase wipes it first. What the
    // program extracts goes to cache when given, not beside the package.
    bool start(const QString &package, qint64 ecid, bool erase, const QString &cache = QString());
    bool isRunning() const;
    // Asks the program and everything it started to end (SIGTERM to its process group) and
    // kills them (SIGKILL) when it is still there after the grace period; finished(false)
    // follows. stopAndWait() returns once it has ended, turning the event loop meanwhile.
    void stop();
    void stopAndWait();
    static constexpr int kStopGraceMs = 10000;
    static void setStopGraceMs(int ms);
    int percent() const { return m_percent; }
    int exitCode() const { return m_exitCode; }
    QString lastError() const { return m_lastError; }

signals:
    void progress(int percent);
    void finished(bool ok);
    void versionKnown(const QString &version);

private:
    void readOutput();
    void line(const QByteArray &text);
    // To the program's process group; to the program alone before it has made its group.
    void signalGroup(int signal);
    // Ends the program, blocking (the library goes away).
    void endNow();

    QProcess *m_process = nullptr;
    qint64 m_group = 0;             // the running program's pid, which is its group's id
    QByteArray m_buffer;
    bool m_dropping = false;
    int m_percent = 0;
    int m_exitCode = 0;
    QString m_lastError;
    bool m_stopping = false;
    QProcess *m_versionProcess = nullptr;
    mutable QMutex m_versionMutex;
    QString m_toolVersion;
};
