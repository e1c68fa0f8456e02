#pragma once
// Usage events of the uninstaller as measurement-protocol hits by GET. The client id is a
// random id kept in the user's settings, never one derived from the computer's hardware.
#include <QObject>
#include <QString>

class CSendGaMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRequestLimitMs = 10000;

    static CSendGaMgr *GetInstance();

    // "action" or "action-label"; nothing is sent while the address is not configured.
    void SendEvent(const QString &event);
    void SendEventSync(const QString &event);
    // False (and an empty url) while no collection address is configured.
    bool BuildEventUrl(const QString &event, QString &url) const;
    static QString GetClientId();

    // Reads the addresses again (tests point them at their server).
    void Reload();
    // Forgets the id this process has read, as a new run would.
    static void ForgetCachedClientId();

private:
    CSendGaMgr();
    QString m_category;
    QString m_baseUrl;
};
