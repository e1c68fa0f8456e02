#include "KelvaneRestore.h"
#include "KelvaneLog.h"
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <memory>
#include <signal.h>
#include <unistd.h>

namespace {

std::atomic<int> g_versionTimeoutMs{KelvaneRestore::kVersionTimeoutMs};
std::atomic<int> g_stopGraceMs{KelvaneRestore::kStopGraceMs};
constexpr int kMaxVersionOutput = 4096;
// How long a wait for the end goes on after the kill, for a process the kernel holds up.
constexpr int kAfterKillMs = 5000;

// The restore program leads a process group of its own, so its end takes its children along.
class GroupLeaderProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

// Decimal numbers of any length compared by value: a version part past int is still a number.
int compareNumbers(QString a, QString b)
{
    while (a.size() > 1 && a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// The first release that restores iOS 16 and later is the one after 1.0.0; a build from the
// source after 1.0.0 ("1.0.0-<commits>-g<hash>") counts as newer.
bool newerThan100(const QString &toolVersion)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)(?:-(\\d+)-g[0-9a-fA-F]+)?"));
    const QRegularExpressionMatch match = pattern.match(toolVersion);
    if (!match.hasMatch())
        return false;
    const QString base[] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")};
    for (int part = 0; part < 3; ++part) {
        const int order = compareNumbers(match.captured(part + 1), base[part]);
        if (order != 0)
            return order > 0;
    }
    return compareNumbers(match.captured(4), QStringLiteral("0")) > 0;
}

// Ends whatever is left of a process group whose leader has ended; true when anything was.
bool killLeftovers(qint64 group)
{
    return group > 0 && ::kill(-pid_t(group), SIGKILL) == 0;
}

} // namespace

QString KelvaneRestore::shellQuoted(const QStringList &arguments)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:,+=@%-]+$"));
    QStringList quoted;
    for (const QString &argument : arguments) {
        if (plain.match(argument).hasMatch()) {
            quoted << argument;
        } else {
            QString text = argument;
            quoted << QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
        }
    }
    return quoted.join(QLatin1Char(' '));
}

KelvaneRestore::KelvaneRestore(QObject *parent) : QObject(parent) {}

void KelvaneRestore::setVersionTimeoutMs(int ms) { g_versionTimeoutMs = qMax(1, ms); }
void KelvaneRestore::setStopGraceMs(int ms) { g_stopGraceMs = qMax(1, ms); }

void KelvaneRestore::signalGroup(int signal)
{
    const qint64 pid = m_group;
    if (pid <= 0)
        return;
    // The group is the program's own from its first instruction on; before that the program
    // alone is there to be asked. Once it has ended, its pid is no longer its own.
    if (::kill(-pid_t(pid), signal) != 0 && m_process && m_process->state() != QProcess::NotRunning)
        ::kill(pid_t(pid), signal);
}

void KelvaneRestore::stop()
{
    if (!m_process || m_stopping)
        return;
    m_stopping = true;
    KelvaneLogLine(QStringLiteral("restore: asked to end"));
    signalGroup(SIGTERM);
    QPointer<QProcess> process = m_process;
    QTimer::singleShot(g_stopGraceMs.load(), this, [this, process] {
        if (process && process == m_process) {
            KelvaneLogLine(QStringLiteral("restore: did not end, killed"));
            signalGroup(SIGKILL);
        }
    });
}

void KelvaneRestore::stopAndWait()
{
    if (!m_process)
        return;
    QPointer<QProcess> process = m_process;
    // Events keep flowing while it ends, so the windows stay drawn and the kill timer fires.
    QEventLoop loop;
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    connect(process, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer last;
    last.setSingleShot(true);
    connect(&last, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop();
    last.start(g_stopGraceMs.load() + kAfterKillMs);
    if (process && process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void KelvaneRestore::endNow()
{
    m_stopping = true;
    signalGroup(SIGTERM);
    if (!m_process->waitForFinished(g_stopGraceMs.load())) {
        KelvaneLogLine(QStringLiteral("restore: did not end, killed"));
        signalGroup(SIGKILL);
        m_process->waitForFinished(kAfterKillMs);
    }
}

QString KelvaneRestore::toolVersion() const
{
    QMutexLocker lock(&m_versionMutex);
    return m_toolVersion;
}

QString KelvaneRestore::parseVersion(const QByteArray &output)
{
    static const QRegularExpression pattern(
        QStringLiteral("^idevicerestore\\s+(\\d+\\.\\d+\\.\\d+(?:-\\d+-g[0-9a-fA-F]+)?)\\s*$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(output.left(kMaxVersionOutput)));
    return match.hasMatch() ? match.captured(1) : QString();
}

bool KelvaneRestore::restores(const QString &toolVersion, const QString &firmwareVersion)
{
    if (toolVersion.isEmpty())
        return true;
    const QString major = firmwareVersion.section(QLatin1Char('.'), 0, 0).trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // A version that does not begin with a number is not held against the program.
    if (!digits.match(major).hasMatch() || compareNumbers(major, QStringLiteral("16")) < 0)
        return true;
    return newerThan100(toolVersion);
}

void KelvaneRestore::probeVersion()
{
    const QString path = program();
    if (path.isEmpty() || m_versionProcess) {
        if (path.isEmpty())
            KelvaneLogLine(QStringLiteral("restore program: not installed"));
        return;
    }
    m_versionProcess = new GroupLeaderProcess(this);
    m_versionProcess->setProcessChannelMode(QProcess::MergedChannels);
    auto *process = m_versionProcess;
    auto output = std::make_shared<QByteArray>();
    auto group = std::make_shared<qint64>(0);
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    // Ends the question; an answer cut off by the time limit is not taken.
    const auto end = [this, process, output, group](bool complete) {
        if (m_versionProcess != process)
            return;
        m_versionProcess = nullptr;
        output->append(process->read(qMax<qint64>(0, kMaxVersionOutput - output->size())));
        process->disconnect(this);
        // The whole group: a program cut off by the time limit may have started others.
        if (process->state() != QProcess::NotRunning) {
            if (::kill(-pid_t(*group), SIGKILL) != 0)
                process->kill();
            process->waitForFinished(1000);
        }
        if (killLeftovers(*group))
            KelvaneLogLine(QStringLiteral("restore program version: what it left running was ended"));
        process->deleteLater();
        const QString version = complete ? parseVersion(*output) : QString();
        {
            QMutexLocker lock(&m_versionMutex);
            m_toolVersion = version;
        }
        KelvaneLogLine(QStringLiteral("restore program version: ")
                       + (version.isEmpty() ? QStringLiteral("unknown") : version));
        emit versionKnown(version);
    };
    connect(process, &QProcess::readyRead, this, [process, output] {
        output->append(process->read(qMax<qint64>(0, kMaxVersionOutput - output->size())));
        process->readAll(); // more than a version line: the rest is not kept
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [end] { end(true); });
    connect(process, &QProcess::errorOccurred, this, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(false);
    });
    connect(limit, &QTimer::timeout, this, [end] { end(false); });
    limit->start(g_versionTimeoutMs.load());
    process->start(path, {QStringLiteral("-v")});
    *group = process->processId();
}

KelvaneRestore::~KelvaneRestore()
{
    if (m_versionProcess) {
        m_versionProcess->disconnect(this);
        const qint64 group = m_versionProcess->processId();
        m_versionProcess->kill();
        m_versionProcess->waitForFinished(1000);
        killLeftovers(group);
    }
    // Only when the library itself goes, which the program never lets happen: a short
    // blocking end is acceptable here.
    if (m_process) {
        m_process->disconnect(this);
        endNow();
    }
}

QString KelvaneRestore::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("idevicerestore"));
}

bool KelvaneRestore::isRunning() const { return m_process != nullptr; }

bool KelvaneRestore::start(const QString &package, qint64 ecid, bool erase, const QString &cache)
{
    const QString path = program();
    if (m_process || path.isEmpty() || ecid == 0 || package.isEmpty())
        return false;
    m_buffer.clear();
    m_dropping = false;
    m_stopping = false;
    m_percent = 0;
    m_exitCode = 0;
    m_group = 0;
    m_lastError.clear();
    // -i: only the device shown; -P: machine-readable progress; -y: no questions.
    QStringList arguments{QStringLiteral("-i"), QString::number(ecid), QStringLiteral("-P"),
                          QStringLiteral("-y")};
    if (erase)
        arguments << QStringLiteral("-e");
    if (!cache.isEmpty())
        arguments << QStringLiteral("-C") << cache;
    arguments << package;
    m_process = new GroupLeaderProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyRead, this, &KelvaneRestore::readOutput);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
        readOutput();
        if (!m_buffer.isEmpty() && !m_dropping)
            line(m_buffer);
        m_buffer.clear();
        m_exitCode = status == QProcess::NormalExit ? code : -1;
        const bool ok = m_exitCode == 0 && !m_stopping;
        if (m_stopping)
            m_lastError = QStringLiteral("The restore was stopped.");
        else if (!ok && m_lastError.isEmpty())
            m_lastError = QStringLiteral("The restore ended with status %1.").arg(m_exitCode);
        KelvaneLogLine(status == QProcess::NormalExit
                           ? QStringLiteral("restore ended, exit status %1").arg(code)
                           : QStringLiteral("restore ended by a signal"));
        // Asked to end or ended by itself: what it started goes with it, rather than living on
        // without a parent.
        if (killLeftovers(m_group))
            KelvaneLogLine(QStringLiteral("restore: what it left running was ended"));
        m_group = 0;
        m_process->deleteLater();
        m_process = nullptr;
        emit finished(ok);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !m_process)
            return;
        m_process->deleteLater();
        m_process = nullptr;
        m_exitCode = -1;
        m_lastError = QStringLiteral("The restore program did not start.");
        emit finished(false);
    });
    // Quoted, so the line can be pasted into a shell as it is.
    KelvaneLogLine(QStringLiteral("restore: ") + shellQuoted(QStringList{path} + arguments));
    m_process->start(path, arguments);
    m_group = m_process->processId();
    return true;
}

void KelvaneRestore::readOutput()
{
    if (!m_process)
        return;
    m_buffer += m_process->readAll();
    for (int end; (end = m_buffer.indexOf('\n')) >= 0;) {
        const QByteArray text = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (!m_dropping)
            line(text);
        m_dropping = false;
    }
    if (m_buffer.size() > kMaxLineBytes) { // a line without end: skip it up to its newline
        m_buffer.clear();
        m_dropping = true;
    }
}

void KelvaneRestore::line(const QByteArray &raw)
{
    const QString text = QString::fromUtf8(raw).trimmed();
    static const QRegularExpression pattern(QStringLiteral("^progress: (\\d) ([0-9]*\\.?[0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch()) {
        const int step = match.captured(1).toInt();
        const double fraction = qBound(0.0, match.captured(2).toDouble(), 1.0);
        if (step >= kSteps)
            return;
        const int percent = qBound(0, int((step + fraction) * 100 / kSteps), 100);
        if (percent > m_percent) {
            m_percent = percent;
            emit progress(percent);
        }
        return;
    }
    if (text.startsWith(QLatin1String("ERROR"), Qt::CaseInsensitive))
        m_lastError = text;
}
