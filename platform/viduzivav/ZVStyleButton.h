#pragma once
#include <QPushButton>

// A push button drawn by the skin's style sheets, which select it by object name.
class ZVStyleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZVStyleButton(QWidget *parent = nullptr);
    explicit ZVStyleButton(const QString &text, QWidget *parent = nullptr);
    ~ZVStyleButton() override;
};
