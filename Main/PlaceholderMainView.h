#pragma once
#include "platform/vovodozez/ZVCoreWindow.h"

class QLabel;

// Stands in for the main window until it exists: the frame with its title bar over an empty
// page, at the main window's fixed size.
class CPlaceholderMainView : public ZVCoreWindow
{
    Q_OBJECT
public:
    explicit CPlaceholderMainView(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QLabel *m_pNote = nullptr;
};
