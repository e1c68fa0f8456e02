#pragma once
// Usage events of the uninstaller as measurement-protocol hits by GET. The client id names the
// computer without storing anything: the MD5 of its disk serial and network address.
#include <QObject>
#include <QString>
#include <functional>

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
    // Read once per process, then kept.
    static QString GetClientId();
    // The serial of the disk that holds the system; empty when it cannot be read.
    static QString GetDiskSerial();
    // The hardware address of the last interface that is up, running, not loopback and has an
    // IPv4 address other than 127.0.0.1, with "-" for ":"; empty when there is none.
    static QString GetMacAddress();
    // The id for these parts: the MD5 of their UTF-8 text as an upper-case UUID without braces.
    static QString ClientIdOf(const QString &diskSerial, const QString &macAddress);

    // Tests read the parts from elsewhere; empty functions put the machine's back.
    using PartReader = std::function<QString()>;
    static void SetPartReaders(const PartReader &diskSerial, const PartReader &macAddress);

    // Reads the addresses again (tests point them at their server).
    void Reload();
    // Forgets the id this process has read, as a new run would.
    static void ForgetCachedClientId();

private:
    CSendGaMgr();
    QString m_category;
    QString m_baseUrl;
};
