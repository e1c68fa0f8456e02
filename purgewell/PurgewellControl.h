#pragma once
// Test controls of the uninstaller's system lookups. The uninstaller's own code never includes
// this header.
#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace PurgewellControl {

// Stands in for the system's name lookup in IsHostResolvable: called on the asking thread with
// the name and a function that takes the answer (true: the name resolved). The stand-in may
// answer at once, later on that thread, or never (a resolver that does not answer); an answer
// after the lookup limit is dropped. An empty function puts the system's resolver back.
using HostLookup = std::function<void(const QString &host, const std::function<void(bool resolved)> &answer)>;
void SetHostLookup(const HostLookup &lookup);

// One network interface as GetMacAddress sees it.
struct NetworkInterface
{
    bool up = true;
    bool running = true;
    bool loopback = false;
    QString hardwareAddress;          // "52:54:00:12:34:56"
    QList<QHostAddress> addresses;
};
// Stands in for the system's interface list, in the order given; an empty function puts the
// system's list back.
void SetNetworkInterfaces(const std::function<QList<NetworkInterface>()> &interfaces);

}
