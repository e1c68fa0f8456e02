#pragma once
// Firmware lists of real devices from a public IPSW catalogue: GET
// <address>/v4/device/<identifier>?type=ipsw answers a JSON object with the model's "name" and
// its "firmwares" (version, buildid, url, md5sum, sha1sum, filesize, signed). Only signed
// versions are offered. The address is a configuration value; an empty one gives empty lists.
// An empty list says why in its nListProblem.
#include "KelvaneTypes.h"
#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class KelvaneCatalogue : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr int kMaxEntries = 1000;
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit KelvaneCatalogue(QObject *parent = nullptr);
    ~KelvaneCatalogue() override;

    // The whole request, from sending to the last byte of the answer.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // The limit of catalogues without one of their own; tests shorten it.
    static void setDefaultTimeoutMs(int ms);

    // Calls done once with the list (empty on any failure); a new fetch cancels the old one,
    // except the same question (address, identifier and caller's kind) while it is under way,
    // which takes over its answer: the earlier caller then gets none.
    void fetch(const QString &address, const QString &identifier,
               const std::function<void(const DeviceInfo &)> &done, int kind = 0);

    // The signed firmwares of one answer for this identifier (entries naming another device
    // are dropped); false when the answer is not a catalogue's, also when it has entries but
    // none with a version and a signing state.
    static bool parse(const QByteArray &json, const QString &identifier, DeviceInfo *list,
                      QString *error);

private:
    void finish(const DeviceInfo &list, const QString &error, int problem = FirmwareListProblem_NotReached);

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::function<void(const DeviceInfo &)> m_done;
    int m_timeoutMs = 0;                // 0: the default limit
    int m_kind = 0;
    QString m_address;
    QString m_identifier;
};
