#pragma once
#include <QString>
#include <QStringList>

#include <QList>
#include <QPair>

#include <functional>

class QWidget;

// The page walk of the text-fit tests: every shown label's and button's text must fit the space
// its widget gives it.
namespace TextFit {

// Where a shown text does not fit the space its widget gives it; empty when it fits.
QString Clipped(QWidget *widget);

// Makes the page, shows it and checks every visible child; the style-sheet complaints Qt prints
// while the page is made, polished and painted count too. Each problem begins with `name`.
// With RV_PAGE_SHOTS=<folder> set, the page is also saved there as <prefix>_<name>.png.
QStringList CheckPage(const QString &name, const std::function<QWidget *()> &make, const QString &shotPrefix);

using Page = QPair<QString, std::function<QWidget *()>>;
// CheckPage for each page in turn.
QStringList CheckPages(const QList<Page> &pages, const QString &shotPrefix);

// The rows of a test's data table: one "language" per language the program offers.
void LanguageRows();

// Collects the style-sheet complaints Qt prints while it lives.
class StyleWarnings
{
public:
    StyleWarnings();
    ~StyleWarnings();
    QStringList List() const;

private:
    StyleWarnings(const StyleWarnings &) = delete;
    StyleWarnings &operator=(const StyleWarnings &) = delete;
};

} // namespace TextFit
