#pragma once
#include <QString>
#include <QStringList>

#include <QList>
#include <QPair>

#include <functional>

class QFont;
class QImage;
class QRect;
class QWidget;

// The page walk of the text-fit tests: every shown label's and button's text must fit the space
// its widget gives it.
namespace TextFit {

// Where a shown text does not fit the space its widget gives it; empty when it fits.
QString Clipped(QWidget *widget);

// The lines of each paragraph of `text`, plain or rich, as a word-wrapped label `width` wide
// draws it in `font`; joiners and boundary marks stay in the lines.
QList<QStringList> WrappedLines(const QString &text, const QFont &font, int width);

// The characters of `text` that no font in `font`'s fallback chain holds, so that they would be
// drawn as boxes; empty when every one has a glyph.
QString MissingGlyphs(const QString &text, const QFont &font);
// MissingGlyphs of the text a label or button shows, in its own font.
QString MissingGlyphs(QWidget *widget);

// Where a paragraph of a word-wrapped label ends on a line that holds a single character,
// punctuation aside (a widow such as "い。" or one ideograph alone), or in Thai a single word;
// empty otherwise.
QString LoneLastCharacter(QWidget *widget);
// Where a word-wrapped label's Japanese text breaks a line inside a word (anywhere but after
// punctuation or a particle, at a space or at a marked boundary); empty otherwise.
QString JapaneseWordSplit(QWidget *widget);
// Where a word-wrapped label's Chinese text breaks a line between two of its characters at no
// boundary the text marks (U+200B), so that the break may stand inside a word ("黑畫|面",
// "所有元|件嗎？"); after punctuation and at a space it may break. Empty otherwise.
QString ChineseWordSplit(QWidget *widget);
// Where a word-wrapped label that aligns its right-to-left text to the right draws a line that
// stops short of the right margin (a wrap at a space that stays on the line).
QString RightToLeftShortLine(QWidget *widget);

// Where the ink of a word-wrapped label's text (a mark under or over a letter included) reaches
// past the top or bottom of the label's contents: past the label it is cut off, and in its
// padding it is not repainted when the text changes. Empty otherwise.
QString InkOutsideLabel(QWidget *widget);

// Where a widget that a layout places overlaps a sibling placed by the same layout, as happens
// when the layout has less room than its widgets need; empty otherwise.
QString LayoutOverlap(QWidget *widget);

// Where a label shows its text cut with an ellipsis while its tooltip holds it whole (a name
// shortened to fit); empty otherwise.
QString Elided(QWidget *widget);

// Where a shown button, or a label with a text or picture, reaches outside its window; empty
// otherwise.
QString OutsideWindow(QWidget *widget);

// Where a right-to-left label shows a plain text with right-to-left letters that it lays out
// left to right (it begins with a left-to-right word such as "iTunes"); empty otherwise.
QString ReadsAgainstLayout(QWidget *widget);

// The leftmost and rightmost columns of `area` in `image` that hold ink: pixels far from the
// area's most frequent colour. Both -1 when there is none.
QPair<int, int> InkColumns(const QImage &image, const QRect &area);

// Where an enabled combo box's open list draws its entries' text nearer the list's edge than the
// box draws its own text from the box's edge (the leading edge: the right one right to left), by
// more than 2 px; empty otherwise. The list is opened and closed again.
QString ListItemInset(QWidget *widget);

// A check of one widget: a problem, or empty.
using WidgetCheck = std::function<QString(QWidget *)>;

// Makes the page, shows it and checks every visible child (its text fits and has every glyph, a
// wrapped text breaks no Japanese word, leaves no character alone, begins no Chinese last line
// by count and, right to left, ends
// every line at the margin); the style-sheet complaints Qt prints
// while the page is made, polished and painted count too. Each problem begins with `name`.
// With RV_PAGE_SHOTS=<folder> set, the page is also saved there as <prefix>_<name>.png.
// `extra` checks run on every visible child too.
QStringList CheckPage(const QString &name, const std::function<QWidget *()> &make, const QString &shotPrefix,
                      const QList<WidgetCheck> &extra = {});

using Page = QPair<QString, std::function<QWidget *()>>;
// CheckPage for each page in turn.
QStringList CheckPages(const QList<Page> &pages, const QString &shotPrefix, const QList<WidgetCheck> &extra = {});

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
