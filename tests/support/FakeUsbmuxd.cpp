/*
 * Plays the usbmux daemon on a loopback TCP port, together with the lockdown and backup services
 * of the devices a test plugs in. onReadyRead() cuts the incoming bytes into frames: a connection
 * begins with mux frames for muxMessage(), and after a successful Connect it changes to
 * length-prefixed frames for lockdownMessage() or backupMessage(). Answers are built from
 * m_devices, which the test alters through plug(), unplug() and the setters. The handlers also
 * note what was asked in m_requests. Ownership of a plist passes to sendMux() or sendLockdown(),
 * which free it.
 */
#include "FakeUsbmuxd.h"
#include <QTcpSocket>
#include <QtEndian>
#include <plist/plist.h>

namespace {

// Gives an empty string for a null dictionary, a missing key or a value of another type, so
// callers can pass on the result of a failed parse unchecked.
QString stringItem(plist_t dict, const char *key)
{
    plist_t node = dict ? plist_dict_get_item(dict, key) : nullptr;
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return QString();
    char *value = nullptr;
    plist_get_string_val(node, &value);
    const QString text = QString::fromUtf8(value);
    free(value);
    return text;
}

// Gives 0 when the key is missing or not an unsigned integer, under the same rules as
// stringItem().
quint64 uintItem(plist_t dict, const char *key)
{
    plist_t node = dict ? plist_dict_get_item(dict, key) : nullptr;
    uint64_t value = 0;
    if (node && plist_get_node_type(node) == PLIST_UINT)
        plist_get_uint_val(node, &value);
    return value;
}

plist_t fromVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool: return plist_new_bool(value.toBool());
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return plist_new_uint(value.toULongLong());
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        return plist_new_data(data.constData(), uint64_t(data.size()));
    }
    default: break;
    }
    // Types without a case above go out as text: a double of 2.5 becomes the string "2.5".
    return plist_new_string(value.toString().toUtf8().constData());
}

plist_t result(int number)
{
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "MessageType", plist_new_string("Result"));
    plist_dict_set_item(dict, "Number", plist_new_uint(uint64_t(number)));
    return dict;
}

// Leaves node with the caller. The XML buffer is allocated by libplist, so it is copied and then
// freed here.
QByteArray toXml(plist_t node)
{
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    const QByteArray out(xml, int(length));
    free(xml);
    return out;
}

} // namespace

FakeUsbmuxd::FakeUsbmuxd(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeUsbmuxd::onConnection);
}

FakeUsbmuxd::~FakeUsbmuxd()
{
    // The sockets would report their end into a half-destroyed object.
    const auto sockets = m_peers.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
    m_peers.clear();
}

// Port 0 lets the system pick a free one, so several fakes can run side by side; address() is
// useful only after this has succeeded.
bool FakeUsbmuxd::start() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString FakeUsbmuxd::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

// The caller owns the new record. The id appears both at the top and in Properties, and the same
// record serves as a list entry and as an Attached message.
void *FakeUsbmuxd::attachedRecord(const Device &device) const
{
    plist_t props = plist_new_dict();
    plist_dict_set_item(props, "ConnectionType", plist_new_string("USB"));
    plist_dict_set_item(props, "DeviceID", plist_new_uint(uint64_t(device.id)));
    plist_dict_set_item(props, "LocationID", plist_new_uint(0));
    plist_dict_set_item(props, "ProductID", plist_new_uint(0x12a8));
    plist_dict_set_item(props, "SerialNumber", plist_new_string(device.udid.toUtf8().constData()));
    plist_t record = plist_new_dict();
    plist_dict_set_item(record, "MessageType", plist_new_string("Attached"));
    plist_dict_set_item(record, "DeviceID", plist_new_uint(uint64_t(device.id)));
    plist_dict_set_item(record, "Properties", props);
    return record;
}

void FakeUsbmuxd::plug(const Device &device)
{
    // The device is stored as well as announced, so a client that sends Listen later still hears
    // of it.
    m_devices.append(device);
    for (auto it = m_peers.begin(); it != m_peers.end(); ++it) {
        // Tag 0 is used because the message answers no request.
        if (it->listening)
            sendMux(it.key(), 0, attachedRecord(device));
    }
}

void FakeUsbmuxd::unplug(int id)
{
    // Going backwards keeps the remaining indexes right when an entry is removed.
    for (int i = m_devices.size() - 1; i >= 0; --i) {
        if (m_devices.at(i).id == id)
            m_devices.removeAt(i);
    }
    // Works on a copy of the keys, because abort() emits disconnected() at once and the slot from
    // onConnection() removes that peer from m_peers.
    const auto sockets = m_peers.keys();
    for (QTcpSocket *socket : sockets) {
        if (!m_peers.contains(socket))
            continue; // ended by an earlier abort
        Peer &peer = m_peers[socket];
        if (peer.deviceId == id) {
            socket->abort(); // the device's streams end with it
        } else if (peer.listening) {
            plist_t message = plist_new_dict();
            plist_dict_set_item(message, "MessageType", plist_new_string("Detached"));
            plist_dict_set_item(message, "DeviceID", plist_new_uint(uint64_t(id)));
            sendMux(socket, 0, message);
        }
    }
}

// The text is returned as the Error of each later StartSession; an empty one lets sessions start
// again. An unknown id changes nothing.
void FakeUsbmuxd::setSessionError(int id, const QString &error)
{
    for (Device &device : m_devices) {
        if (device.id == id)
            device.sessionError = error;
    }
}

// Works like setSessionError(), but for the Pair request. While an error is set, pairing also
// leaves hasPairRecord as it was.
void FakeUsbmuxd::setPairError(int id, const QString &error)
{
    for (Device &device : m_devices) {
        if (device.id == id)
            device.pairError = error;
    }
}

// The flag follows what the client did: Pair and SavePairRecord set it, DeletePairRecord clears
// it. An unknown id gives false.
bool FakeUsbmuxd::hasPairRecord(int id) const
{
    for (const Device &device : m_devices) {
        if (device.id == id)
            return device.hasPairRecord;
    }
    return false;
}

QByteArray FakeUsbmuxd::devicePublicKey()
{
    // A throw-away 1024-bit key in the PKCS#1 form devices use; the library builds the host's
    // certificates from it.
    return QByteArrayLiteral("-----BEGIN RSA PUBLIC KEY-----\n"
                             "MIGJAoGBALGla+Yoh8D+rJQKNb4LjMmjGVJZBKcsWCgg6OGzzJwQfAlrHOkze4bb\n"
                             "auxsUOqzp6P1gB2qFT0mEnwfJbr04fMXo44HvnEPryKRclOgYZFxYbhgC/o+tMpI\n"
                             "ytmP7CIeW3Zz1ccUf7fbTRRkrqEcJ4pdllfyG8MshoaOWN93/Jk7AgMBAAE=\n"
                             "-----END RSA PUBLIC KEY-----\n");
}

void FakeUsbmuxd::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_peers.insert(socket, Peer());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_peers.remove(socket);
            // Deletion is put off because the socket may still be running the code that led to
            // this signal, for example an abort() inside onReadyRead().
            socket->deleteLater();
        });
    }
}

void FakeUsbmuxd::onReadyRead(QTcpSocket *socket)
{
    if (!m_peers.contains(socket))
        return;
    m_peers[socket].buffer += socket->readAll();
    // TCP keeps no message borders, so one read may bring several frames or part of one. Whole
    // frames are handled in turn and a partial one stays in the buffer for the next readyRead.
    for (;;) {
        // Looked up again in each round, since the previous message may have been a Connect, after
        // which the remaining bytes follow the other framing.
        Peer &peer = m_peers[socket];
        if (peer.deviceId != 0) {
            if (peer.buffer.size() < 4)
                return;
            // This length leaves out its own 4 bytes: a value of 100 means 104 bytes must have
            // arrived.
            const quint32 length = qFromBigEndian<quint32>(peer.buffer.constData());
            // The limit of 1048576 bytes also keeps 4 + length and the casts to int below from
            // overflowing.
            if (length > (1u << 20)) {
                socket->abort();
                return;
            }
            if (quint32(peer.buffer.size()) < 4 + length)
                return;
            const QByteArray body = peer.buffer.mid(4, int(length));
            peer.buffer.remove(0, int(4 + length));
            if (peer.backup)
                backupMessage(socket, peer, body);
            else
                lockdownMessage(socket, peer, body);
        } else {
            if (peer.buffer.size() < 16)
                return;
            // Here the length includes the 16-byte header: 116 stands for a body of 100 bytes. A
            // value under 16 would make length - 16 wrap around, so it ends the connection.
            const quint32 length = qFromLittleEndian<quint32>(peer.buffer.constData());
            // The tag is the client's own number for the request; the answer carries it back so
            // that the two can be matched.
            const quint32 tag = qFromLittleEndian<quint32>(peer.buffer.constData() + 12);
            if (length < 16 || length > (1u << 20)) {
                socket->abort();
                return;
            }
            if (quint32(peer.buffer.size()) < length)
                return;
            const QByteArray body = peer.buffer.mid(16, int(length - 16));
            peer.buffer.remove(0, int(length));
            muxMessage(socket, peer, tag, body);
        }
        // A handler may have aborted the connection, which removes its peer, so the entry must be
        // checked before it is used again.
        if (!m_peers.contains(socket))
            return;
    }
}

// XML that doesn't parse leaves request null and type empty, which ends in the last branch with
// result 1.
void FakeUsbmuxd::muxMessage(QTcpSocket *socket, Peer &peer, quint32 tag, const QByteArray &xml)
{
    plist_t request = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &request);
    const QString type = stringItem(request, "MessageType");
    if (type == QLatin1String("ListDevices")) {
        m_requests << type;
        plist_t list = plist_new_array();
        for (const Device &device : qAsConst(m_devices))
            plist_array_append_item(list, plist_t(attachedRecord(device)));
        plist_t answer = plist_new_dict();
        plist_dict_set_item(answer, "DeviceList", list);
        sendMux(socket, tag, answer);
    } else if (type == QLatin1String("Listen")) {
        m_requests << type;
        // The acknowledgement goes out before the device records, so the client's first message is
        // the answer to its Listen.
        sendMux(socket, tag, result(0));
        peer.listening = true;
        for (const Device &device : qAsConst(m_devices))
            sendMux(socket, 0, attachedRecord(device));
    } else if (type == QLatin1String("Connect")) {
        const int id = int(uintItem(request, "DeviceID"));
        const int port = int(uintItem(request, "PortNumber"));
        // The port is noted as received, in network byte order: lockdownd's 62078 is 0xF27E,
        // swapped 0x7EF2, so the entry reads "Connect 32498".
        m_requests << QStringLiteral("Connect %1").arg(port);
        bool known = false;
        for (const Device &device : qAsConst(m_devices))
            known = known || device.id == id;
        if (known && port == 32498) { // lockdownd's 62078 in network byte order
            sendMux(socket, tag, result(0));
            // A non-zero deviceId is what switches the connection to the device framing, so a test
            // must not plug in a device with id 0.
            peer.deviceId = id;
        } else if (known && port == qToBigEndian<quint16>(kBackupPort)) {
            sendMux(socket, tag, result(0));
            peer.deviceId = id;
            peer.backup = true;
            // The device link starts with the device's version.
            plist_t hello = plist_new_array();
            plist_array_append_item(hello, plist_new_string("DLMessageVersionExchange"));
            plist_array_append_item(hello, plist_new_uint(300));
            plist_array_append_item(hello, plist_new_uint(0));
            sendLockdown(socket, hello);
        } else {
            // Result 3 means the device is there but nothing listens on that port; 2 means there
            // is no such device.
            sendMux(socket, tag, result(known ? 3 : 2));
        }
    } else if (type == QLatin1String("ReadPairRecord")) {
        m_requests << type;
        const QString udid = stringItem(request, "PairRecordID");
        const Device *found = nullptr;
        // A device without a pair record is treated like an unknown one, and both end in result 2.
        for (const Device &device : qAsConst(m_devices))
            found = device.udid == udid && device.hasPairRecord ? &device : found;
        if (!found) {
            sendMux(socket, tag, result(2));
        } else {
            plist_t record = plist_new_dict();
            plist_dict_set_item(record, "HostID", plist_new_string("FAKE-HOST-ID"));
            plist_dict_set_item(record, "SystemBUID", plist_new_string("FAKE-BUID"));
            // The record travels as a complete XML document inside a data node, so it is
            // serialised on its own first. toXml() doesn't free it, hence the plist_free().
            const QByteArray data = toXml(record);
            plist_free(record);
            plist_t answer = plist_new_dict();
            plist_dict_set_item(answer, "PairRecordData", plist_new_data(data.constData(), uint64_t(data.size())));
            sendMux(socket, tag, answer);
        }
    } else if (type == QLatin1String("DeletePairRecord") || type == QLatin1String("SavePairRecord")) {
        m_requests << type;
        const QString udid = stringItem(request, "PairRecordID");
        bool found = false;
        for (Device &device : m_devices) {
            if (device.udid != udid)
                continue;
            found = true;
            // Saving sets the flag and deleting clears it; the content of a saved record isn't
            // kept.
            device.hasPairRecord = type == QLatin1String("SavePairRecord");
            // Only this error depends on the pair record. With "InvalidHostID" set, StartSession
            // fails until the client deletes or saves the record, while other session errors stay
            // until the test changes them.
            if (device.sessionError == QLatin1String("InvalidHostID"))
                device.sessionError.clear(); // the stale record is gone
        }
        sendMux(socket, tag, result(found ? 0 : 2));
    } else if (type == QLatin1String("ReadBUID")) {
        m_requests << type;
        plist_t answer = plist_new_dict();
        // Must equal the SystemBUID in the pair record above, so that the host and its record
        // agree.
        plist_dict_set_item(answer, "BUID", plist_new_string("FAKE-BUID"));
        sendMux(socket, tag, answer);
    } else {
        m_requests << type;
        // Other named requests are accepted with 0 without doing anything.
        sendMux(socket, tag, result(type.isEmpty() ? 1 : 0));
    }
    plist_free(request);
}

// Answers one lockdown request from the state of the device this connection was opened to. A
// request type without a branch gets an answer with no error and no further content.
void FakeUsbmuxd::lockdownMessage(QTcpSocket *socket, Peer &peer, const QByteArray &xml)
{
    plist_t request = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &request);
    const QString type = stringItem(request, "Request");
    const QString key = stringItem(request, "Key");
    const QString service = stringItem(request, "Service");
    Device *device = nullptr;
    for (Device &candidate : m_devices)
        device = candidate.id == peer.deviceId ? &candidate : device;
    // The strings above are copies, so the request can go before the first early return.
    plist_free(request);
    // Entries look like "GetValue DeviceName", or just "QueryType" when the request has no key.
    m_requests << (key.isEmpty() ? type : type + QLatin1Char(' ') + key);
    if (!device) {
        socket->abort();
        return;
    }
    plist_t answer = plist_new_dict();
    plist_dict_set_item(answer, "Request", plist_new_string(type.toUtf8().constData()));
    // An empty text adds nothing, so the branches can pass a device's stored error without testing
    // it.
    auto setError = [answer](const QString &error) {
        if (!error.isEmpty())
            plist_dict_set_item(answer, "Error", plist_new_string(error.toUtf8().constData()));
    };
    if (type == QLatin1String("QueryType")) {
        plist_dict_set_item(answer, "Type", plist_new_string("com.apple.mobile.lockdown"));
    } else if (type == QLatin1String("GetValue")) {
        // The lookup goes by key alone; a domain in the request has no effect.
        if (!key.isEmpty() && device->values.contains(key)) {
            plist_dict_set_item(answer, "Key", plist_new_string(key.toUtf8().constData()));
            plist_dict_set_item(answer, "Value", fromVariant(device->values.value(key)));
        } else {
            setError(QStringLiteral("MissingValue"));
        }
    } else if (type == QLatin1String("Pair")) {
        setError(device->pairError);
        if (device->pairError.isEmpty()) {
            device->hasPairRecord = true;
            plist_dict_set_item(answer, "EscrowBag", plist_new_data("FAKE-ESCROW", 11));
        }
    } else if (type == QLatin1String("StartService")) {
        // StartService names its target under Service rather than Key, so the entry just added is
        // replaced by one with the service name.
        m_requests.last() = type + QLatin1Char(' ') + service;
        if (service != QLatin1String("com.apple.mobilebackup2")) {
            setError(QStringLiteral("InvalidService"));
        } else if (!device->serviceError.isEmpty()) {
            setError(device->serviceError);
        } else {
            plist_dict_set_item(answer, "Service", plist_new_string("com.apple.mobilebackup2"));
            plist_dict_set_item(answer, "Port", plist_new_uint(kBackupPort));
            // The fake speaks no TLS, so it tells the client to go on in plain text, as it also
            // does for sessions below.
            plist_dict_set_item(answer, "EnableServiceSSL", plist_new_bool(0));
        }
    } else if (type == QLatin1String("EnterRecovery")) {
        // This only answers. The device stays in the list until the test calls unplug().
        setError(device->recoveryError);
    } else if (type == QLatin1String("StartSession")) {
        setError(device->sessionError);
        if (device->sessionError.isEmpty()) {
            plist_dict_set_item(answer, "SessionID", plist_new_string("FAKE-SESSION"));
            plist_dict_set_item(answer, "EnableSessionSSL", plist_new_bool(0));
        }
    }
    sendLockdown(socket, answer);
}

// Handles one device link message, an array whose first item is its kind. Binary and XML input are
// both accepted, while the answer goes out as XML.
void FakeUsbmuxd::backupMessage(QTcpSocket *socket, Peer &peer, const QByteArray &data)
{
    plist_t message = nullptr;
    if (plist_is_binary(data.constData(), uint32_t(data.size())))
        plist_from_bin(data.constData(), uint32_t(data.size()), &message);
    else
        plist_from_xml(data.constData(), uint32_t(data.size()), &message);
    plist_t first = message && plist_get_node_type(message) == PLIST_ARRAY ? plist_array_get_item(message, 0) : nullptr;
    QString kind;
    if (first && plist_get_node_type(first) == PLIST_STRING) {
        char *text = nullptr;
        plist_get_string_val(first, &text);
        kind = QString::fromUtf8(text);
        free(text);
    }
    // The body belongs to message and must not be used after message is freed. For other kinds it
    // is null, which makes name empty.
    plist_t body = kind == QLatin1String("DLMessageProcessMessage") ? plist_array_get_item(message, 1) : nullptr;
    const QString name = stringItem(body, "MessageName");
    Device *device = nullptr;
    for (Device &candidate : m_devices)
        device = candidate.id == peer.deviceId ? &candidate : device;
    plist_t answer = nullptr;
    // The reply to the version the fake sent on Connect; it is answered but not noted in
    // m_requests.
    if (kind == QLatin1String("DLMessageVersionExchange")) {
        answer = plist_new_array();
        plist_array_append_item(answer, plist_new_string("DLMessageDeviceReady"));
    } else if (name == QLatin1String("Hello")) {
        m_requests << name;
        plist_t reply = plist_new_dict();
        plist_dict_set_item(reply, "MessageName", plist_new_string("Response"));
        plist_dict_set_item(reply, "ErrorCode", plist_new_uint(0));
        plist_dict_set_item(reply, "ProtocolVersion", plist_new_real(2.1));
        answer = plist_new_array();
        plist_array_append_item(answer, plist_new_string("DLMessageProcessMessage"));
        plist_array_append_item(answer, reply);
    } else if (name == QLatin1String("EraseDevice")) {
        // The target is noted with the name, so a test can check which device the client meant to
        // erase.
        m_requests << name + QLatin1Char(' ') + stringItem(body, "TargetIdentifier");
        const QString error = device ? device->eraseError : QStringLiteral("device gone");
        plist_t reply = plist_new_dict();
        // An empty eraseError gives code 0 and no description; any other text gives 255 with that
        // text. The device itself is left unchanged.
        plist_dict_set_item(reply, "ErrorCode", plist_new_uint(error.isEmpty() ? 0 : 255));
        if (!error.isEmpty())
            plist_dict_set_item(reply, "ErrorDescription", plist_new_string(error.toUtf8().constData()));
        answer = plist_new_array();
        plist_array_append_item(answer, plist_new_string("DLMessageProcessMessage"));
        plist_array_append_item(answer, reply);
    } else if (!kind.isEmpty()) {
        // Noted but left unanswered. A process message with another name lands here too and is
        // listed by its kind.
        m_requests << kind;
    }
    plist_free(message);
    if (answer)
        sendLockdown(socket, answer);
}

// Frees plist, so the caller must not use it afterwards. The length field counts the header as
// well: a body of 100 bytes is sent with 116.
void FakeUsbmuxd::sendMux(QTcpSocket *socket, quint32 tag, void *plist)
{
    const QByteArray body = toXml(plist_t(plist));
    plist_free(plist_t(plist));
    QByteArray header(16, '\0');
    qToLittleEndian<quint32>(quint32(16 + body.size()), header.data());
    qToLittleEndian<quint32>(1, header.data() + 4);
    qToLittleEndian<quint32>(8, header.data() + 8);
    qToLittleEndian<quint32>(tag, header.data() + 12);
    socket->write(header + body);
}

// Frees plist like sendMux(), but the length counts the body alone, so 100 bytes are announced as
// 100. The backup service uses the same framing and shares this method.
void FakeUsbmuxd::sendLockdown(QTcpSocket *socket, void *plist)
{
    const QByteArray body = toXml(plist_t(plist));
    plist_free(plist_t(plist));
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), header.data());
    socket->write(header + body);
}
