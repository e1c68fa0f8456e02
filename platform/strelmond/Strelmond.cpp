/*
 * Answers two exported calls from a JSON scenario that each call reads afresh, so no state is kept
 * between calls and an edited scenario counts from the next one.
 */
#include "Strelmond.h"
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstring>
#include <dlfcn.h>

namespace {

const qint64 kMaxScenarioBytes = 64 * 1024;

QString LibraryFolder()
{
    // The address of a function in this library makes dladdr name the library's own file, not the
    // program that loaded it.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&LibraryFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

QJsonObject Scenario()
{
    QString path = qEnvironmentVariable("STRELMOND_SCENARIO");
    if (path.isEmpty())
        path = LibraryFolder() + QStringLiteral("/StrelmondScenario.json");
    QFile file(path);
    // A file that cannot be opened or is too large gives an empty scenario: no log, not installed,
    // result 0.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScenarioBytes)
        return QJsonObject();
    return QJsonDocument::fromJson(file.read(kMaxScenarioBytes)).object();
}

void LogCall(const QJsonObject &scenario, const char *name)
{
    const QString log = scenario.value(QStringLiteral("callLog")).toString();
    if (log.isEmpty())
        return;
    QFile file(log);
    if (file.open(QIODevice::Append))
        file.write(QByteArray(name) + '\n');
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool CheckInstallMicrosoftStoreItunes(char *buffer, int)
{
    const QJsonObject scenario = Scenario();
    LogCall(scenario, "CheckInstallMicrosoftStoreItunes");
    const bool installed = scenario.value(QStringLiteral("storeEditionInstalled")).toBool();
    if (buffer && installed) {
        // Cutting at 2047 bytes puts the terminator at index 2047 at the latest, inside the
        // caller's 2048 bytes.
        const QByteArray name = scenario.value(QStringLiteral("packageName")).toString().toUtf8().left(2047);
        std::memcpy(buffer, name.constData(), size_t(name.size()));
        buffer[name.size()] = '\0';
    }
    return installed;
}

extern "C" __attribute__((visibility("default"))) int UninstallMicrosoftStoreItunes()
{
    const QJsonObject scenario = Scenario();
    LogCall(scenario, "UninstallMicrosoftStoreItunes");
    // An absent or non-numeric value reads as 0.
    return scenario.value(QStringLiteral("uninstallResult")).toInt();
}
