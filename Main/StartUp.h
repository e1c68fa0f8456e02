#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QCoreApplication;
class QSettings;
class QWidget;

// Name of the single-instance lock.
extern const char kSingleInstanceName[];

// The language store under the home folder: an INI file at that path, named explicitly so the
// path is never taken for a registry or property-list name.
QString LanguageStorePath();
// Opens the store and records "CurrentLanguage" before anything else runs.
QSettings *OpenLanguageStore();

// The framework steps that must run before the application object exists.
void PrepareFramework();

// Log file start-up: the log of the executable, then the start line.
void InitLogFile();
// Says in the log and on standard error why the single-instance lock could not be taken (the
// program then runs as if alone); nothing when `problem` is empty.
void ReportSingleInstanceProblem(const QString &problem);

// Application properties, updater and mail settings, style sheets, skin and font, in this order.
void ConfigureApplication(QApplication *app);
void SetApplicationProperties(QCoreApplication *app);
QStringList BuildUpdaterArguments();
QStringList StyleSheetNames();
// The pages name Windows font families. Here they are the common sans font, then the CJK font
// whose Han forms suit the language, so Chinese and Japanese texts never show boxes.
void SubstituteWindowsFonts(const QString &language);

// Builds the main window with `build`. Its construction loads plug-ins and libraries, which may
// set signal actions of their own: the crash handlers are put back right after (and logged).
QWidget *BuildMainWindow(const std::function<QWidget *()> &build);

// Where a window of the given size goes: with one screen the middle of the desktop, with
// several the middle of the screen given.
QPoint CenteredPosition(const QRect &screenOrDesktop, int screenCount, const QSize &window);
// Centres the window on the screen that holds it; without a screen it stays where it is.
void CenterOnScreen(QWidget *window);
