#pragma once
#include "Skin.h"
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ZVUIFramework {

// One per process. Every operation is static, so callers may use the class name or the
// instance alike; the instance exists for its signal.
class ZVApplicationInfo : public QObject
{
    Q_OBJECT
public:
    static ZVApplicationInfo *GetInstance();

    // Both run before the QApplication exists.
    static void InitCrashHandle();
    static void EnableHighDPISupport(const QMap<QString, QVariant> &options);

    static void SetUpdaterArguments(const QStringList &arguments);
    static QStringList GetUpdaterArguments();
    static void SetSendEmailInfo(const QString &address, const QString &password);

    // Style sheets of the skin's style-sheet folder, applied by InitSkin in the order registered.
    static void addQss(const QString &fileName, bool bSkinQss);
    static void InitSkin(bool bApply, const QString &skinName);

    static void SetInfo(const QString &info);
    static QString GetInfo();

    // One of the names of SupportedLanguages(); "English" when the language file names none.
    static QString GetCurrentLanguage();
    static QStringList SupportedLanguages();
    // Switches the interface language: the language file is rewritten, the application gets a
    // language-change event and the receivers attached with 1003 get the custom event 1002.
    // False for a name that is not supported.
    static bool SetCurrentLanguage(const QString &language);

    static QString GetUserEmailInfo();
    static void SetUserEmailInfo(const QString &address);

    static CSkin &GetSkinObject();

signals:
    void SignalLanguageChanged(const QString &language);

private:
    ZVApplicationInfo();
};

} // namespace ZVUIFramework

using ZVUIFramework::ZVApplicationInfo;
