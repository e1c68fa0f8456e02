#pragma once
#include "ComponentInfo.h"
#include "CoreStates.h"
#include "FixDlgViewBase.h"
#include <QList>

class QFrame;
class QLabel;
class QMovie;
class CFixStyleProgressBar;
class CFixStyleWidgetTitle;

// Declared for the success signal; nothing emits it.
enum eFinishedStatus {};

// The first dialog of the repair: an animation, a bar and a note while the repair core checks
// the components. It collects one record per reported component and owns them.
class CDetectingiTunesView : public CFixDlgViewBase
{
    Q_OBJECT
public:
    explicit CDetectingiTunesView(QWidget *parent = nullptr);
    ~CDetectingiTunesView() override;

    // Empties (and frees) the component list before a new check.
    void clearMapInfo();
    void SetProgress(int value);
    int GetProgress() const { return m_nProgress; }
    QList<ST_COMPONENT_INFO *> *GetComponentList() const { return m_pInfoList; }

public slots:
    void SlotUpdateDetectingiTunes(eCheckItunesProductState checkState, QString version);

signals:
    void SignalDetectingiTunesFinished(QList<ST_COMPONENT_INFO *> *pInfo);
    void SignalDetectingiTunesSuccess(eFinishedStatus status);
    void SignalDetectingiTunesResult(bool result);

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void InitView();
    void RetranslateUi();

    CFixStyleWidgetTitle *widget = nullptr;
    QFrame *frame = nullptr;
    QLabel *label_icon = nullptr;
    CFixStyleProgressBar *progressbar = nullptr;
    QLabel *label_note = nullptr;

    QMovie *m_pMovie = nullptr;
    int m_nProgress = 0;
    bool m_bAllGood = true;
    QList<ST_COMPONENT_INFO *> *m_pInfoList = nullptr;
    ST_COMPONENT_INFO *m_pPending = nullptr;
};
