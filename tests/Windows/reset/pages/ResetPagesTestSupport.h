#pragma once
// Shared by the standard-reset page tests: a program folder with a skin, the virtual device,
// recorded analytics and a translator that marks every text of the pages.
#include "KelvaneControl.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/system/SystemControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>

namespace ResetTest {

inline QLabel *label(QWidget *page, const char *name)
{
    auto *lbl = page->findChild<QLabel *>(name);
    if (!lbl)
        qFatal("no label %s", name);
    return lbl;
}

inline QAbstractButton *button(QWidget *page, const char *name)
{
    auto *btn = page->findChild<QAbstractButton *>(name);
    if (!btn)
        qFatal("no button %s", name);
    return btn;
}

// What a tooltip shows, markup resolved.
inline QString shownToolTip(const QWidget *w)
{
    QTextDocument doc;
    doc.setHtml(w->toolTip());
    return doc.toPlainText();
}

// The device, connected in `mode` ("normal", "recovery", "dfu"; empty: none), reporting no
// delays of its own.
inline QJsonObject scenario(const QString &mode, bool trusted = false, const QString &productName = "Anna's iPhone",
                            const QString &productType = "iPhone15,2")
{
    QJsonObject timing{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}, {"appleServiceMs", 0}};
    QJsonObject s{{"timing", timing}};
    if (!mode.isEmpty()) {
        s.insert("device", QJsonObject{{"mode", mode}, {"trusted", trusted}, {"productType", productType},
                                       {"productName", productName}, {"uuid", "00008120-0011223344556677"}});
    }
    return s;
}

// Loads the device and waits until the manager has seen it.
inline bool loadDevice(KelvaneControl &control, const QJsonObject &json)
{
    control.LoadScenario(json);
    const QJsonObject device = json.value("device").toObject();
    const QString mode = device.value("mode").toString();
    const int wantedMode = mode == "normal" ? 1 : mode == "recovery" ? 2 : mode == "dfu" ? 3 : 0;
    const bool wantedTrust = wantedMode == 1 && device.value("trusted").toBool();
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    for (int i = 0; i < 200; ++i) {
        QCoreApplication::processEvents();
        if (mgr->GetConnectMode() == wantedMode && mgr->IsDeviceTrusted() == wantedTrust)
            return true;
        QTest::qWait(5);
    }
    return false;
}

// The composed analytics event names sent so far.
inline QStringList analytics()
{
    QStringList names;
    for (const auto &request : ZVFoundation::DataCollectionGA4Control::Recorded())
        names += request.eventTexts;
    return names;
}

// Puts "[xx] " before every text of the pages' own contexts.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QString &mark) : m_mark(mark) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QStringList contexts{"CDevConnectView", "CNotRecognizedTipView", "CStartStandardResetView",
                                          "CStandardResetSuccessView", "CStandardResetFailView"};
        if (!contexts.contains(QLatin1String(context)) || !sourceText || !*sourceText)
            return QString();
        return m_mark + QString::fromUtf8(sourceText);
    }
private:
    QString m_mark;
};

// Copies one shipped skin picture into the test's program folder.
inline bool copySkinImage(const QString &sourceDir, const QString &programFolder, const QString &relative)
{
    const QString target = programFolder + "/skin/images/" + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(sourceDir + "/resources/skin/images/" + relative, target);
}

} // namespace ResetTest
