#include "ZVStyleComboBox.h"
#include <QListView>

ZVStyleComboBox::ZVStyleComboBox(QWidget *parent) : QComboBox(parent)
{
    // The default delegate ignores style sheets for the items; a list view honours them.
    setView(new QListView(this));
    setCursor(Qt::PointingHandCursor);
}

ZVStyleComboBox::~ZVStyleComboBox() = default;
