#include "PurgewellTestSupport.h"
#include "MessageBox.h"
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace PurgewellTest {

QString MakeInstall(const QString &folder, int exitStatus, bool present)
{
    QDir().mkpath(folder + "/Uninstaller");
    const QString exe = folder + "/Uninstaller/unins000.exe";
    // QFile::copy does not overwrite, so the old program has to go first. A log or exit code left
    // behind would be taken for part of the next run.
    QFile::remove(exe);
    QFile::remove(folder + "/Uninstaller/unins000.log");
    QFile::remove(folder + "/Uninstaller/unins000.exitcode");
    if (present)
        QFile::copy(TestPaths::stageDir() + "/Uninstaller/unins000.exe", exe);
    // Status 0 writes no file; 3 writes the text "3".
    if (exitStatus != 0) {
        QFile status(folder + "/Uninstaller/unins000.exitcode");
        if (status.open(QIODevice::WriteOnly))
            status.write(QByteArray::number(exitStatus));
    }
    return folder;
}

QStringList RecordedArgs(const QString &folder)
{
    QFile log(folder + "/Uninstaller/unins000.log");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    // Other lines are skipped and the four-character prefix is cut: "arg=/NORESTART" gives
    // "/NORESTART".
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (line.startsWith("arg="))
            args << QString::fromUtf8(line.mid(4));
    }
    return args;
}

BoxAnswers &Boxes()
{
    static BoxAnswers answers;
    return answers;
}

namespace {
void answerBox(CMessageBox *box)
{
    BoxAnswers &b = Boxes();
    b.texts << box->findChild<QLabel *>("label_content")->text();
    // Waits for the event loop, so the buttons and size are read, and the answer given, after the
    // hook has returned. With the box as context, the timer is dropped if the box goes first.
    QTimer::singleShot(0, box, [box] {
        BoxAnswers &b = Boxes();
        b.shownButtons.clear();
        if (box->okButton()->isVisible())
            b.shownButtons << box->okButton()->text();
        if (box->cancelButton()->isVisible())
            b.shownButtons << box->cancelButton()->text();
        b.size = box->size();
        if (b.answer == "ok")
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
        else if (b.answer == "cancel")
            QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
        else if (b.answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
}
}

void AnswerBoxes(bool on)
{
    CMessageBox::SetShowHook(on ? answerBox : nullptr);
}

}
