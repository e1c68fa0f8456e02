#pragma once

class QAbstractButton;
class QLabel;

// Where a page gives a control a fixed size, that size is the least it gets: a translation that
// needs more widens the button, or lengthens the label (its wrapped lines taller, its one line
// wider), so no text is ever cut. Called after the text is set; a shorter text later returns the
// control to the size the page gave it.
void ULFitButtonText(QAbstractButton *button, int padding = 24);
void ULFitLabelText(QLabel *label);
