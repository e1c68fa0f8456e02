#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QtPlugin>

class QWidget;

// The message-center plug-in. Its notifier object carries the signals
// signalNeedAutoPopup() and signalIsHasUnreadMessage(bool).
class BulletorInterface
{
public:
    virtual void SetLanguage(const QString &language) = 0;
    virtual void ShowPopup(QPoint globalPos, QWidget *parent) = 0;
    virtual void Start() = 0;
    virtual QObject *Notifier() = 0;
    virtual void SetDataPath(const QString &folder) = 0;
    virtual void Forward(const QString &topic, const QString &key, const QVariant &value) = 0;

protected:
    // The plug-in owns its object; the host never deletes it through this interface.
    ~BulletorInterface() = default;
};

#define BulletorInterface_iid "org.qt-project.Qt.Bulletor/v3.4"
Q_DECLARE_INTERFACE(BulletorInterface, BulletorInterface_iid)
