#include "KelvaneRestore.h"
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

Q_DECLARE_LOGGING_CATEGORY(lcKelvane)

KelvaneRestore::KelvaneRestore(QObject *parent) : QObject(parent) {}

KelvaneRestore::~KelvaneRestore()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString KelvaneRestore::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("idevicerestore"));
}

bool KelvaneRestore::isRunning() const { return m_process != nullptr; }

bool KelvaneRestore::start(const QString &package, qint64 ecid, bool erase)
{
    const QString path = program();
    if (m_process || path.isEmpty() || ecid == 0 || package.isEmpty())
        return false;
    m_buffer.clear();
    m_dropping = false;
    m_percent = 0;
    m_exitCode = 0;
    m_lastError.clear();
    // -i: only the device shown; -P: machine-readable progress; -y: no questions.
    QStringList arguments{QStringLiteral("-i"), QString::number(ecid), QStringLiteral("-P"),
                          QStringLiteral("-y")};
    if (erase)
        arguments << QStringLiteral("-e");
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
        const bool ok = m_exitCode == 0;
        if (!ok && m_lastError.isEmpty())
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
