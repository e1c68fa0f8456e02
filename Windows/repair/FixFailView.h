#pragma once
#include "Common/DeviceRecords.h"
#include <QWidget>

class QLabel;
class QPushButton;

// Shown when a fix run failed: "Fix Again", "Back to Home", and two hints whose links lead to
// the media-manager repair and, for the standard roads, to the advanced mode.
class CFixFailView : public QWidget
{
    Q_OBJECT
public:
    explicit CFixFailView(QWidget *parent = nullptr);
    ~CFixFailView() override;

    void SetFixModel(FixModelIndex eFixModel);
    void SetViewText();

signals:
    void SignalBackHome();
    void SignalGotoAdvancedFix();
    void SignalFixAgain();

public slots:
    void SlotLinkActivated(QString link);

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupUi();
    void RetranslateForm();

    QLabel *m_pLabelImage = nullptr;
    QLabel *m_pLabelNote1 = nullptr;
    QLabel *m_pLabelNote2 = nullptr;
    QPushButton *m_pBtnFixAgain = nullptr;
    QPushButton *m_pBtnBackHome = nullptr;
    FixModelIndex m_eFixModel = FixModel_StandardRepair;
};
