#pragma once
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;
class QWidget;
class TestEnvScope;

// The program's pages as the program shows them, without the program: a program folder of our
// own with the staged skin and style sheets, and a language chosen the way the program chooses
// it (its translation, its fonts, its direction).
class ProgramPages
{
public:
    ProgramPages();
    ~ProgramPages();

    bool IsValid() const { return m_valid; }
    // False when the language's translation is not staged.
    bool UseLanguage(const QString &language);

    // The stand-in of the main window, made before the language's direction is applied as the
    // program's window is, so that pages built inside it match the style sheets' rules on the
    // window's direction (mirrored pointing pictures) as they do in the program.
    QWidget *Window() const { return m_window.get(); }
    // Shows `page`, a child of Window(), on the main window's white and at its own size, as the
    // program shows its pages.
    void ShowInWindow(QWidget *page) const;

    // Pages in states the walk and the screenshots share.
    static QWidget *FilledFirmwareList(QWidget *parent = nullptr); // an upgrade's list with a long model name and versions
    static QWidget *FixingInProgress(QWidget *parent = nullptr);
    // A standard repair's list that came back empty for this FirmwareListProblemIndex.
    static QWidget *EmptyFirmwareList(int problem, QWidget *parent = nullptr);
    // The list of a run of this fix model, with these versions listed, on a virtual device whose
    // restore tools give this RestoreRefusalIndex for every version after iOS 15.
    static QWidget *RefusedFirmwareList(int model, int refusal, const QStringList &versions,
                                        QWidget *parent = nullptr);

private:
    ProgramPages(const ProgramPages &) = delete;
    ProgramPages &operator=(const ProgramPages &) = delete;

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QWidget> m_window;
    QString m_language;
    bool m_valid = false;
};
