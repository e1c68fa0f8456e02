/*
 * Settings are read from the INI file into one in-memory map on the first lookup, and a single
 * mutex guards that map for callers on different threads. Value, Has and SetValue load it if
 * needed; SetFilePath and Reset empty it, so the next lookup reads again and values set directly
 * are lost.
 */
#include "AppConfig.h"
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QUrl>

namespace {
struct ConfigState {
    QMutex mutex;
    QString overridePath;
    bool loaded = false;
    QHash<QString, QString> values;
};

ConfigState &state()
{
    // Built on the first call, so code that runs during static initialisation can use it too.
    static ConfigState s;
    return s;
}

// Caller holds the mutex.
void loadLocked(ConfigState &s)
{
    if (s.loaded)
        return;
    // Set before reading, so a missing file is not tried again on each lookup.
    s.loaded = true;
    // Not through FilePath(): it takes the mutex this caller already holds.
    QSettings ini(s.overridePath.isEmpty()
                      ? QCoreApplication::applicationDirPath() + "/" + CAppConfig::FileName()
                      : s.overridePath,
                  QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    for (const QString &key : ini.allKeys())
        if (!s.values.contains(key))
            s.values.insert(key, ini.value(key).toString());
}
}

QString CAppConfig::FileName() { return QStringLiteral("RestovaneConfig.ini"); }

QString CAppConfig::FilePath()
{
    ConfigState &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (!s.overridePath.isEmpty())
            return s.overridePath;
    }
    return QCoreApplication::applicationDirPath() + "/" + FileName();
}

QString CAppConfig::Value(const QString &key, const QString &defaultValue)
{
    ConfigState &s = state();
    QMutexLocker lock(&s.mutex);
    loadLocked(s);
    auto it = s.values.constFind(key);
    return it == s.values.constEnd() ? defaultValue : it.value();
}

bool CAppConfig::Has(const QString &key)
{
    ConfigState &s = state();
    QMutexLocker lock(&s.mutex);
    loadLocked(s);
    return s.values.contains(key);
}

void CAppConfig::SetFilePath(const QString &path)
{
    ConfigState &s = state();
    QMutexLocker lock(&s.mutex);
    s.overridePath = path;
    s.loaded = false;
    s.values.clear();
}

void CAppConfig::SetValue(const QString &key, const QString &value)
{
    ConfigState &s = state();
    QMutexLocker lock(&s.mutex);
    // Loaded first, so the new value replaces the file's one; this changes memory only, and the
    // file is not written.
    loadLocked(s);
    s.values.insert(key, value);
}

void CAppConfig::Reset()
{
    ConfigState &s = state();
    QMutexLocker lock(&s.mutex);
    s.overridePath.clear();
    s.loaded = false;
    s.values.clear();
}

bool CAppConfig::IsServiceUrlAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}
