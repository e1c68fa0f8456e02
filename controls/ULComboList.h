#pragma once

class QComboBox;

// Gives a combo box a plain list for its drop-down: a frameless window without the system's
// shadow and with a translucent background (the style sheet draws its edge), whose entries the
// style sheet's item rules (padding, height, colours) reach.
void ULUseStyledList(QComboBox *combo);
