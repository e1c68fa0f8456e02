#pragma once
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// A fixed-size push button showing a text with an icon beside it, the pair centred; the order
// is mirrored in Arabic. The text label is "label_text" for the style sheets.
class ULHRIconButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ULHRIconButton(QWidget *parent = nullptr);
    ~ULHRIconButton() override;

    void SetIcon(QString imagePath);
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
