#pragma once
// A small usbmuxd on 127.0.0.1 for tests: the plist protocol of the multiplexer (ListDevices,
// Listen with Attached/Detached, Connect, ReadPairRecord, SavePairRecord, DeletePairRecord,
// ReadBUID), behind Connect to the backup service's port a com.apple.mobilebackup2 that takes
// the version exchange and "EraseDevice", and, behind Connect to
// lockdownd's port, a lockdownd that answers QueryType, GetValue, Pair, StartSession,
// StopSession, EnterRecovery and Goodbye. Point the libraries at it with
// USBMUXD_SOCKET_ADDRESS = address().
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QVariantMap>

class QTcpSocket;

class FakeUsbmuxd : public QObject
{
    Q_OBJECT
public:
    struct Device
    {
        int id = 1;
        QString udid;
        QVariantMap values;          // lockdownd's values: QString, qint64/int or bool
        bool hasPairRecord = true;
        QString pairError;           // answer to "Pair"; empty: paired
        // Answer to "StartSession"; empty: session without TLS. "InvalidHostID" stands for a
        // pair record the device no longer accepts: deleting the record ends it.
        QString sessionError;
        QString serviceError;        // answer to StartService of the backup service; empty: started
        QString eraseError;          // answer to "EraseDevice"; empty: accepted (ErrorCode 0)
        QString recoveryError;       // answer to "EnterRecovery"; empty: accepted, the device stays
    };
    static constexpr quint16 kBackupPort = 49152;

    explicit FakeUsbmuxd(QObject *parent = nullptr);
    ~FakeUsbmuxd() override;

    bool start();
    QString address() const;     // "127.0.0.1:PORT"

    void plug(const Device &device);
    void unplug(int id);
    void setSessionError(int id, const QString &error);
    void setPairError(int id, const QString &error);
    bool hasPairRecord(int id) const;

    // The public key a device hands out for pairing ("DevicePublicKey", PEM).
    static QByteArray devicePublicKey();

    // Requests seen, e.g. "Listen", "Connect 32498", "GetValue ProductType", "StartSession",
    // "StartService com.apple.mobilebackup2", "Hello", "EraseDevice <target identifier>".
    QStringList requests() const { return m_requests; }
    int count(const QString &request) const { return m_requests.count(request); }

private:
    struct Peer
    {
        QByteArray buffer;
        int deviceId = 0;        // non-zero: the socket carries lockdownd's stream
        bool backup = false;     // with deviceId: the backup service's stream instead
        bool listening = false;
    };
    void onConnection();
    void onReadyRead(QTcpSocket *socket);
    void muxMessage(QTcpSocket *socket, Peer &peer, quint32 tag, const QByteArray &xml);
    void lockdownMessage(QTcpSocket *socket, Peer &peer, const QByteArray &xml);
    void backupMessage(QTcpSocket *socket, Peer &peer, const QByteArray &data);
    void sendMux(QTcpSocket *socket, quint32 tag, void *plist);
    void sendLockdown(QTcpSocket *socket, void *plist);
    void *attachedRecord(const Device &device) const;

    QTcpServer m_server;
    QHash<QTcpSocket *, Peer> m_peers;
    QList<Device> m_devices;
    QStringList m_requests;
};
