#include "ULCustomDialog.h"
#include "ULCenterOnParent.h"

ULCustomDialog::ULCustomDialog(QWidget *parent) : ZVStyleDialog(parent) {}

ULCustomDialog::~ULCustomDialog() = default;

void ULCustomDialog::showEvent(QShowEvent *event)
{
    ULCenterOnParent(this);
    // Straight to QDialog: the styled dialog's own show handling is not wanted here.
    QDialog::showEvent(event);
}
