#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSize>
#include <QUrl>

class CMessageBox;

// Catches what the program hands to the browser (register it as URL handler).
class LinkSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

namespace PurgewellTest {
// An install folder holding "Uninstaller/unins000.exe" (the stand-in), which exits with
// exitStatus; without `present` the folder has no uninstaller.
QString MakeInstall(const QString &folder, int exitStatus = 0, bool present = true);
// The arguments the stand-in recorded in that install folder, in order.
QStringList RecordedArgs(const QString &folder);

// Answers every message box: "ok", "cancel", "escape" or "close"; remembers their texts.
struct BoxAnswers
{
    QString answer = QStringLiteral("ok");
    QStringList texts;
    QStringList shownButtons;
    QSize size;
};
BoxAnswers &Boxes();
void AnswerBoxes(bool on);
}
