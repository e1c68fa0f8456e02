#pragma once
#include "ModeGuideViewBase.h"

// The guide into recovery mode: per family and model a picture and three steps.
class CEnterRecoveryModeView : public CModeGuideViewBase
{
    Q_OBJECT
public:
    explicit CEnterRecoveryModeView(QWidget *parent);
    ~CEnterRecoveryModeView() override;

protected:
    void ShowModel(GuideModel model) override;
};
