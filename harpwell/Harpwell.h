#pragma once
#include "HarpwellGlobal.h"
#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;
class CHarpwellNoticeDialog;

// The facade of the media-manager repair module. The host makes one object and keeps it; the
// dialogs are children of the widget given here and die with it.
class HARPWELL_EXPORT CHarpwell : public QObject
{
    Q_OBJECT
public:
    // An empty language means English. Nothing is shown yet.
    CHarpwell(QString language, QWidget *parent);
    virtual ~CHarpwell();

    // 0 repair, 1 update: chooses the texts of the dialogs shown afterwards.
    void SetCurrentFucType(int type);

signals:
    // 0 turns the Apple-service dialog to its problem page.
    void SignalAppleServiceResult(int page);
    // After every version check; true when the installed media manager needs no update.
    void SignalCheckVersionFinish(bool bOK);
    void SignalCloseMainView();
    void SignalRestartApp();

public slots:
    void SlotShowFixAppleServiceView();
    void SlotSwitchToFailed();
    void SlotShowDetectingiTunesView();
    void SlotShowHarpwellProgressView();
    void SlotCloseDialog();

private:
    void StartCheckVersion();
    void ShowCentredOnParent(CHarpwellNoticeDialog *dialog);
    void SlotAppleServiceResult(int page);

    QString m_strLanguage;
    int m_nFucType = 0;
    QPointer<QWidget> m_pParentWidget;
    QPointer<CHarpwellNoticeDialog> m_pAppleServiceView;
    QPointer<CHarpwellNoticeDialog> m_pRepairView;
};
