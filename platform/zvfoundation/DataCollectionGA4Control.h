#pragma once
// Test controls of the GA4 sender. Production code never includes this header.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ZVFoundation {

// One request as the sender would have posted it.
struct GA4RecordedRequest
{
    QUrl url;                           // the collect address with the measurement id; never the secret
    QByteArray body;                    // the JSON body
    QStringList eventNames;             // GA4 names, in order
    QStringList eventTexts;             // the texts handed to Send, in order
    QString clientId;
};

namespace DataCollectionGA4Control {
// While recording, every Send of every sender is kept here instead of going to the network,
// also before Init and without an address.
void SetRecording(bool on);
bool IsRecording();
QList<GA4RecordedRequest> Recorded();
void ClearRecorded();
// Requests posted to the network and not yet answered, over all senders.
int PendingRequests();
} // namespace DataCollectionGA4Control

} // namespace ZVFoundation
