#pragma once

class QAbstractButton;
class QFont;
class QLabel;
class QString;

// Where a page gives a control a fixed size, that size is the least it gets: a translation that
// needs more widens the button, or lengthens the label (its wrapped lines taller, its one line
// wider), so no text is ever cut. Called after the text is set; a shorter text later returns the
// control to the size the page gave it.
void ULFitButtonText(QAbstractButton *button, int padding = 24);
void ULFitLabelText(QLabel *label);

// East Asian text may break between any two characters, so a wrapped note can end on a line that
// holds one character and its punctuation ("い。"). Where `text` wrapped at `width` would, the
// text with a line break after the sentence or clause end nearest its middle that leaves no such
// line; otherwise `text` as it is.
QString ULAvoidLoneLastCharacter(const QString &text, const QFont &font, int width);
// Whether some paragraph of `text`, wrapped at words in `width`, ends on such a line.
bool ULHasLoneLastCharacter(const QString &text, const QFont &font, int width);
