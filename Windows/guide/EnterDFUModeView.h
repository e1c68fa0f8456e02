#pragma once
#include "ModeGuideViewBase.h"

class QLabel;
class QMovie;
class ZVStyleButton;

// The guide into DFU mode: per family and model a picture and three steps; for the models whose
// first step is "Click Start button." a Start button on the picture plays a countdown over it
// so that the user can time the button presses.
class CEnterDFUModeView : public CModeGuideViewBase
{
    Q_OBJECT
public:
    explicit CEnterDFUModeView(QWidget *parent);
    ~CEnterDFUModeView() override;

public slots:
    // Start: places the countdown for the family and plays it from its first frame.
    void startOperating();

protected:
    void ShowModel(GuideModel model) override;
    void RetranslateTexts() override;

private:
    void ResetCountdown();

    QLabel *m_pLabelGif = nullptr;
    QLabel *m_pLabelText = nullptr;
    ZVStyleButton *m_pButtonStart = nullptr;
    QMovie *m_pMovie = nullptr;
};
