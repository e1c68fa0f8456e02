#pragma once
#include <QComboBox>

// A combo box the skin's style sheets draw, popup list included.
class ZVStyleComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZVStyleComboBox(QWidget *parent = nullptr);
    ~ZVStyleComboBox() override;
};
