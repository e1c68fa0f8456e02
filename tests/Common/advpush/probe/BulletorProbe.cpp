// A stand-in message-center plug-in. One source, built once per variant:
// BULLETOR_PROBE_VARIANT 1 is version "1.2", 2 is version "2.0", and 3 is a
// plug-in with version "3.0" that does not offer the interface, 4 a plug-in whose library cannot
// be loaded (it needs a symbol nothing defines), 5 a plug-in of another interface id.
#include "Common/BulletorInterface.h"
#include <QObject>
#include <QStringList>

#if BULLETOR_PROBE_VARIANT == 1 || BULLETOR_PROBE_VARIANT == 2

// Carries the notifications; tests emit them by name.
class BulletorProbeNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void signalNeedAutoPopup();
    void signalIsHasUnreadMessage(bool bHasUnread);
};

// Records every call in its property "calls"; its property "ver" names the build.
class BulletorProbe : public QObject, public BulletorInterface
{
    Q_OBJECT
#if BULLETOR_PROBE_VARIANT == 2
    Q_PLUGIN_METADATA(IID BulletorInterface_iid FILE "probe_2_0.json")
#else
    Q_PLUGIN_METADATA(IID BulletorInterface_iid FILE "probe_1_2.json")
#endif
    Q_INTERFACES(BulletorInterface)
public:
    BulletorProbe()
    {
        m_pNotifier->setObjectName(QStringLiteral("BulletorProbeNotifier"));
        setProperty("ver", QStringLiteral(BULLETOR_PROBE_VER));
    }

    void SetLanguage(const QString &language) override { Record("SetLanguage:" + language); }
    void ShowPopup(QPoint globalPos, QWidget *parent) override
    {
        Record(QStringLiteral("ShowPopup:%1,%2:%3").arg(globalPos.x()).arg(globalPos.y())
               .arg(parent ? "parent" : "none"));
    }
    void Start() override { Record(QStringLiteral("Start")); }
    QObject *Notifier() override
    {
        Record(QStringLiteral("Notifier"));
        return m_pNotifier;
    }
    void SetDataPath(const QString &folder) override { Record("SetDataPath:" + folder); }
    void Forward(const QString &topic, const QString &key, const QVariant &value) override
    {
        Record("Forward:" + topic + "," + key + "," + value.toString());
    }

private:
    void Record(const QString &call)
    {
        setProperty("calls", property("calls").toStringList() << call);
    }
    QObject *m_pNotifier = new BulletorProbeNotifier(this);
};

#elif BULLETOR_PROBE_VARIANT == 3

class BulletorProbe : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BulletorInterface_iid FILE "probe_rogue.json")
};

#elif BULLETOR_PROBE_VARIANT == 4

// A data reference is bound when the library is loaded, so loading fails.
extern "C" int bulletor_probe_symbol_nobody_defines;

class BulletorProbe : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BulletorInterface_iid FILE "probe_2_0.json")
public:
    BulletorProbe() { setProperty("ver", bulletor_probe_symbol_nobody_defines); }
};

#else

class BulletorProbe : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.NotBulletor/1.0" FILE "probe_2_0.json")
};

#endif

#include "BulletorProbe.moc"
