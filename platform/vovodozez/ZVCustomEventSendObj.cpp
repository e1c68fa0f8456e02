/*
 * Fans one event out to the receivers paired with an id, all kept in a single shared list.
 * Delivery goes through Qt's event queue, so receivers react later, not inside PostEvent.
 */
#include "ZVCustomEventSendObj.h"
#include <QCoreApplication>
#include <QEvent>

ZVCustomEventSendObj::ZVCustomEventSendObj() : QObject(nullptr) {}

ZVCustomEventSendObj *ZVCustomEventSendObj::GetInstance()
{
    // Created on first use and kept until the process ends.
    static ZVCustomEventSendObj *instance = new ZVCustomEventSendObj();
    return instance;
}

void ZVCustomEventSendObj::Attach(const int &id, QObject *receiver)
{
    if (!receiver)
        return;
    // A repeated pair is ignored, so attaching twice still gives one event per post.
    for (const auto &entry : qAsConst(m_receivers))
        if (entry.first == id && entry.second == receiver)
            return;
    m_receivers.append(qMakePair(id, QPointer<QObject>(receiver)));
}

void ZVCustomEventSendObj::Detach(const int &id, QObject *receiver)
{
    for (int i = m_receivers.size() - 1; i >= 0; --i)
        if (m_receivers.at(i).first == id && m_receivers.at(i).second == receiver)
            m_receivers.removeAt(i);
}

void ZVCustomEventSendObj::PostEvent(const int &id, int eventType)
{
    // Destroyed receivers have become null and are dropped first, since the loop below posts to
    // each match unchecked.
    for (int i = m_receivers.size() - 1; i >= 0; --i)
        if (m_receivers.at(i).second.isNull())
            m_receivers.removeAt(i);
    // Each receiver gets its own QEvent because the queue takes ownership and deletes it.
    for (const auto &entry : qAsConst(m_receivers))
        if (entry.first == id)
            QCoreApplication::postEvent(entry.second.data(), new QEvent(QEvent::Type(eventType)));
}
