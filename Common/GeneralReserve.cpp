/*
 * Creates one shared object on first use and keeps save paths in a JSON file in the program
 * folder. Construction runs InitData, which works out that file's path, so the two path methods
 * can rely on it. Neither of them caches anything: a write re-reads the file, merges one entry and
 * replaces the file, and a read parses it afresh.
 */
#include "Common/GeneralReserve.h"

#include "RvSystem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <atomic>
#include <mutex>

namespace {
std::atomic<CGeneralReserve *> g_pInstance{nullptr};
std::mutex g_instanceMutex;

const char kSavePathMember[] = "SavePath";
}

CGeneralReserve *CGeneralReserve::GetInstance()
{
    CGeneralReserve *instance = g_pInstance.load();
    if (instance)
        return instance;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Looked up again under the lock: another thread may have created the object while this one
    // waited, and a second one would split the state.
    instance = g_pInstance.load();
    if (!instance) {
        // Parented to the application object, which deletes it at its own end.
        instance = new CGeneralReserve(QCoreApplication::instance());
        g_pInstance.store(instance);
    }
    return instance;
}

CGeneralReserve::CGeneralReserve(QObject *parent)
    : QObject(parent)
    , m_nReserveInt(0)
    , m_llReserveValue1(0)
    , m_llReserveValue2(0)
    , m_llReserveValue3(0)
    , m_bReserveFlag(false)
{
    InitData();
}

CGeneralReserve::~CGeneralReserve()
{
    // The application object deletes its children: the pointer must not outlive us.
    CGeneralReserve *self = this;
    // Clears the pointer only if it still names this object, so destroying an instance made
    // through the public constructor leaves the shared one in place. The call may overwrite its
    // first argument, hence the local copy of this.
    g_pInstance.compare_exchange_strong(self, nullptr);
}

void CGeneralReserve::InitData()
{
    m_llReserveValue1 = 0;
    m_llReserveValue2 = 0;
    m_llReserveValue3 = 0;
    m_nReserveInt = 0;

    const QString firmwareFolder = QDir::homePath() + QStringLiteral("/Firmware files/");
    if (!QDir(firmwareFolder).exists())
        QDir().mkdir(firmwareFolder);
    m_strReserveText1 = firmwareFolder;
    m_strReserveText2 = firmwareFolder;
    m_strReserveText4 = QStringLiteral("D:/Mendrel/Quorvia Mendrel/Firmware files");
    m_strSavePathFile = RvSystem::ProgramFolder() + QStringLiteral("/SavePath.json");
}

bool CGeneralReserve::SetSavePath(const QString &key, const QString &path)
{
    QJsonObject top;
    QFile existing(m_strSavePathFile);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qDebug() << "SavePath.json cannot be read; it is left as it is.";
            return false;
        }
        const QByteArray content = existing.readAll();
        existing.close();
        // A blank file counts as an empty object; parsing it would report an error and refuse the
        // write.
        if (!content.trimmed().isEmpty()) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                qDebug() << "SavePath.json is damaged; it is left as it is.";
                return false;
            }
            top = doc.object();
        }
    }

    // toObject() gives a separate copy, empty when the member is missing, so the changed copy has
    // to go back into top. With {"a":1,"SavePath":{"x":"/p"}}, key y and path /q, the file becomes
    // {"a":1,"SavePath":{"x":"/p","y":"/q"}}.
    QJsonObject savePaths = top.value(QLatin1String(kSavePathMember)).toObject();
    savePaths.insert(key, path);
    top.insert(QLatin1String(kSavePathMember), savePaths);

    // Written aside and renamed into place: a failed write leaves the old file whole.
    QSaveFile file(m_strSavePathFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(QJsonDocument(top).toJson(QJsonDocument::Indented));
    // commit() also fails when the write above failed, so its result covers both.
    return file.commit();
}

QString CGeneralReserve::GetSavePath(const QString &key)
{
    QFile file(m_strSavePathFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "could't open projects json";
        return QString();
    }
    const QByteArray content = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "json error!";
        return QString();
    }
    const QJsonObject top = doc.object();
    if (!top.contains(QLatin1String(kSavePathMember)))
        return QString();
    // A missing key or a value that is not a string gives a null string, the same answer as an
    // unreadable file.
    return top.value(QLatin1String(kSavePathMember)).toObject().value(key).toString();
}
