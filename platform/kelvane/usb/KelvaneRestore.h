#pragma once
// One restore by the idevicerestore program: started with an argument list (never a shell),
// its "progress: <step> <fraction>" lines turned into a percent, its exit status and last
// error line into the result.
#include <QObject>
#include <QProcess>
#include <QString>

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

    // Restores the device with this ECID from the package; erase wipes it first.
    bool start(const QString &package, qint64 ecid, bool erase);
    bool isRunning() const;
    int percent() const { return m_percent; }
    int exitCode() const { return m_exitCode; }
    QString lastError() const { return m_lastError; }

signals:
    void progress(int percent);
    void finished(bool ok);

private:
    void readOutput();
    void line(const QByteArray &text);

    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    bool m_dropping = false;
    int m_percent = 0;
    int m_exitCode = 0;
    QString m_lastError;
};
