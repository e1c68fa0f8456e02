#pragma once
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSize>
#include <QUrl>

class CMessageBox;

// The debug lines written while it lives (they still reach the test log as well).
class DebugLines
{
public:
    DebugLines()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&DebugLines::take);
    }
    ~DebugLines() { qInstallMessageHandler(s_previous); }
    QStringList matching(const QString &pattern) const { return s_lines.filter(QRegularExpression(pattern)); }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg)
            s_lines << text;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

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
