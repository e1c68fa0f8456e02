#pragma once
#include "platform/viduzivav/ZVStyleDialog.h"

// Base of the program's frameless dialogs: centred over its parent every time it is shown.
class ULCustomDialog : public ZVStyleDialog
{
    Q_OBJECT
public:
    explicit ULCustomDialog(QWidget *parent = nullptr);
    ~ULCustomDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
};
