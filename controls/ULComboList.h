#pragma once

class QComboBox;

// Gives a combo box a plain list for its drop-down: a frameless window without the system's
// shadow and with a translucent background (the style sheet draws its edge), whose entries the
// style sheet's item rules (padding, height, colours) reach. The list carries the property
// "ulStyledList", by which the skin draws all of them alike; a box's own sheet adds only what is
// its own (the entries' padding, to start their text where the box starts its own).
void ULUseStyledList(QComboBox *combo);
