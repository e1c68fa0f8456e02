#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

// Relays the framework's custom events to the objects attached under an id. Receivers are held
// weakly: one that is destroyed simply stops receiving.
class ZVCustomEventSendObj : public QObject
{
    Q_OBJECT
public:
    static ZVCustomEventSendObj *GetInstance();

    void Attach(const int &id, QObject *receiver);
    void Detach(const int &id, QObject *receiver);

    // Posts a new QEvent of the given type to every living receiver attached under the id.
    void PostEvent(const int &id, int eventType);

private:
    ZVCustomEventSendObj();

    QList<QPair<int, QPointer<QObject>>> m_receivers;
};
