/*
 * Joins the skin's base style sheet and the listed extra sheets into one text and sets it on the
 * application. The list is read once, at construction, while each LoadStyleSheet() call asks the
 * skin for its folders again. Sheets that cannot be opened are skipped.
 */
#include "Common/ReadQssManager.h"

#include "RvSystem.h"
#include "ZVApplicationInfo.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QSettings>

namespace {
const char kBaseQss[] = "ZVUIFramework.qss";
const char kQssListFile[] = "QssFileNameSetting.ini";
}

CReadQssManager::CReadQssManager(QObject *parent)
    : QObject(parent)
{
    InitQssFileList();
}

CReadQssManager::~CReadQssManager() = default;

void CReadQssManager::InitQssFileList()
{
    QSettings *settings = new QSettings(RvSystem::ProgramFolder() + QStringLiteral("/") + QLatin1String(kQssListFile),
                                        QSettings::IniFormat, this);
    // allKeys() is sorted by group and key name: that, not the file's order, is the sheet order.
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        QssFileNames.append(settings->value(key).toString());
        qDebug() << key << settings->value(key).toString() << QssFileNames.size() << QssFileNames;
    }
    delete settings;
}

void CReadQssManager::LoadStyleSheet()
{
    CSkin &skin = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject();
    const QString qssFolder = skin.GetQssPath();
    // Folder and name are joined without a separator, so GetQssPath() has to end with one.
    const QString basePath = qssFolder + QLatin1String(kBaseQss);
    qDebug() << "zvcoreQss: " << basePath;

    QString sheet;
    QFile base(basePath);
    if (base.open(QIODevice::ReadOnly)) {
        qDebug() << "zvcoreQss Init" << basePath;
        sheet += QString::fromUtf8(base.readAll());
        base.close();
    }

    // Order matters: between rules of equal specificity the later sheet wins.
    for (const QString &name : qAsConst(QssFileNames)) {
        // An empty name (a value the INI reader took for a list) would name the folder itself.
        if (name.isEmpty())
            continue;
        QFile file(qssFolder + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        qDebug() << "Qss :" << sheet;
        sheet += QString::fromUtf8(file.readAll());
        file.close();
    }

    // Runs over the joined text, so it reaches every sheet. The ":/" is replaced too: with image
    // path /s/img/, "url(:/a.png)" becomes "url(/s/img/a.png)".
    const QString replacement = QStringLiteral("url(%1").arg(skin.GetImagePath());
    sheet.replace(QLatin1String("url(:/"), replacement, Qt::CaseSensitive);

    qDebug() << sheet;
    // Null under a plain QCoreApplication or with no application object; the sheet is then built
    // but not set.
    if (QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->setStyleSheet(sheet);
}
