#pragma once
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// A slim push button with a small icon before its text; its width follows the text. Mirrored
// in Arabic. The text label is "label_text" for the style sheets.
class ULVIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ULVIconButton(QWidget *parent = nullptr);
    ~ULVIconButton() override;

    void SetIcon(QString imagePath);
    // Also fixes the button's width to the text's width plus 30.
    void SetText(QString text);
    void SetTextFont(QFont font);
    void SetSpacing(int spacing);
    void SetIconSize(int width, int height);
    void UpdateLayoutDirection();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pTextLabel = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
};
