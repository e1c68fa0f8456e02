#pragma once
#include "Common/DeviceRecords.h"
#include <QWidget>

class QLabel;
class QPushButton;

// Shown when a fix run ended well: one note per operation, and "Done" back to the home page.
class CFixSuccessView : public QWidget
{
    Q_OBJECT
public:
    explicit CFixSuccessView(QWidget *parent = nullptr);
    ~CFixSuccessView() override;

    void SetFixModel(FixModelIndex eFixModel);
    void SetViewText();

signals:
    void SignalBackHome();

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupUi();
    void RetranslateForm();

    QLabel *m_pLabelImage = nullptr;
    QLabel *m_pLabelNote = nullptr;
    QPushButton *m_pBtnDone = nullptr;
    FixModelIndex m_eFixModel = FixModel_StandardRepair;
};
