#include "KelvaneRestore.h"
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcKelvane)

namespace {

std::atomic<int> g_versionTimeoutMs{KelvaneRestore::kVersionTimeoutMs};
std::atomic<int> g_stopGraceMs{KelvaneRestore::kStopGraceMs};
constexpr int kMaxVersionOutput = 4096;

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

} // namespace

KelvaneRestore::KelvaneRestore(QObject *parent) : QObject(parent) {}

void KelvaneRestore::setVersionTimeoutMs(int ms) { g_versionTimeoutMs = qMax(1, ms); }
void KelvaneRestore::setStopGraceMs(int ms) { g_stopGraceMs = qMax(1, ms); }

void KelvaneRestore::stop()
{
    if (!m_process || m_stopping)
        return;
    m_stopping = true;
    qCInfo(lcKelvane) << "restore: asked to end";
    m_process->terminate();
    QPointer<QProcess> process = m_process;
    QTimer::singleShot(g_stopGraceMs.load(), this, [this, process] {
        if (process && process == m_process) {
            qCInfo(lcKelvane) << "restore: did not end, killed";
            process->kill();
        }
    });
}

void KelvaneRestore::stopAndWait()
{
    if (!m_process)
        return;
    m_stopping = true;
    QProcess *process = m_process;
    process->terminate();
    if (!process->waitForFinished(g_stopGraceMs.load())) {
        qCInfo(lcKelvane) << "restore: did not end, killed";
        process->kill();
        process->waitForFinished(5000);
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
            qCInfo(lcKelvane) << "restore program: not installed";
        return;
    }
    m_versionProcess = new QProcess(this);
    m_versionProcess->setProcessChannelMode(QProcess::MergedChannels);
    auto *process = m_versionProcess;
    auto output = std::make_shared<QByteArray>();
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    // Ends the question; an answer cut off by the time limit is not taken.
    const auto end = [this, process, output](bool complete) {
        if (m_versionProcess != process)
            return;
        m_versionProcess = nullptr;
        output->append(process->read(qMax<qint64>(0, kMaxVersionOutput - output->size())));
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
        process->deleteLater();
        const QString version = complete ? parseVersion(*output) : QString();
        {
            QMutexLocker lock(&m_versionMutex);
            m_toolVersion = version;
        }
        qCInfo(lcKelvane).noquote() << "restore program version:"
                                    << (version.isEmpty() ? QStringLiteral("unknown") : version);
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
}

KelvaneRestore::~KelvaneRestore()
{
    if (m_versionProcess) {
        m_versionProcess->disconnect(this);
        m_versionProcess->kill();
        m_versionProcess->waitForFinished(1000);
    }
    if (m_process) {
        m_process->disconnect(this);
        stopAndWait();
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
    m_lastError.clear();
    // -i: only the device shown; -P: machine-readable progress; -y: no questions.
    QStringList arguments{QStringLiteral("-i"), QString::number(ecid), QStringLiteral("-P"),
                          QStringLiteral("-y")};
    if (erase)
        arguments << QStringLiteral("-e");
    if (!cache.isEmpty())
        arguments << QStringLiteral("-C") << cache;
    arguments << package;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyRead, this, &KelvaneRestore::readOutput);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
        readOutput();
        if (!m_buffer.isEmpty() && !m_dropping)
            line(m_buffer);
        m_buffer.clear();
        m_exitCode = status == QProcess::NormalExit ? code : -1;
        m_process->deleteLater();
        m_process = nullptr;
        const bool ok = m_exitCode == 0 && !m_stopping;
        if (m_stopping)
            m_lastError = QStringLiteral("The restore was stopped.");
        else if (!ok && m_lastError.isEmpty())
            m_lastError = QStringLiteral("The restore ended with status %1.").arg(m_exitCode);
        qCInfo(lcKelvane) << "restore ended, status" << m_exitCode;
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
    qCInfo(lcKelvane).noquote() << "restore:" << path << arguments.join(QLatin1Char(' '));
    m_process->start(path, arguments);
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
