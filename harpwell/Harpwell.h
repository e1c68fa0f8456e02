#pragma once
#include "HarpwellGlobal.h"
#include <QList>
#include <QObject>
#include <QString>

class QDialog;
class QWidget;
class CDetectingiTunesView;
class CFinishedDetectingView;
class CFinishedView;
class CFixAppleServiceView;
class CHarpwellProgressView;
class CDownloadClass;

// The facade of the media-manager repair module, the host's only way in. The host makes one
// object and keeps it; the five dialogs are children of the widget given here and die with it.
class HARPWELL_EXPORT CHarpwell : public QObject
{
    Q_OBJECT
public:
    // An empty language means English. Nothing is shown; a first version check starts.
    CHarpwell(QString language, QWidget *parent);
    virtual ~CHarpwell();

    // 0 repair, 1 update: chooses the texts of the progress and finished dialogs.
    void SetCurrentFucType(int type);

    // The five dialogs, so that the host can dim its window behind whichever shows.
    QList<QDialog *> Dialogs() const;

    static QString GetAppPath();
    static QString GetFixConfPath();
    static QString GetFixSkinPath();

signals:
    void SignalDetectingiTunesFinished(int result);
    void SignalAppleServiceResult(int page);
    void SignalExtractSuccess();
    void SignalExtractFail();
    void SignalUninstallMicrosoftStoreiTunesFail(int state);
    void SignalCheckVersionFinish(bool bOK);
    void SignalCloseMainView();
    void SignalRestartApp();

public slots:
    void SlotShowFixAppleServiceView();
    void SlotSwitchToFailed();
    void SlotShowDetectingiTunesView();
    void SlotShowFinishedDetectingView(bool result);
    void SlotShowInstallFailView();
    void SlotShowInstallSuccessView();
    void SlotShowFinishedView(int type);
    void SlotShowHarpwellProgressView();
    void SlotCloseDialog();
    void SlotExtract(QString strin, QString strout);
    void SlotDoExtractWork();
    void SlotDoInstall();
    void SlotDoUninstall();
    void SlotCheckVersionFinish(bool result);
    void SLotChangeCurrentErro(int erro);

private slots:
    // The progress dialog was closed: the run ends here, whatever reports arrive later.
    void SlotCancelRun();
    void SlotUnpackSucceeded();
    void SlotUnpackFailed();

private:
    void InitConnect();
    void ShowView(QDialog *dialog);
    void MoveToCenter(QWidget *dialog);
    void DeleteDirectory(const QString &path);
    bool IsRunActive() const;
    // An unpacking ended: relayed when it is the current run's, dropped otherwise.
    void UnpackEnded(bool bOK);

    CFixAppleServiceView *m_pFixAppleServiceView = nullptr;
    CDetectingiTunesView *m_pDetectingiTunesView = nullptr;
    CFinishedDetectingView *m_pFinishedDetectingView = nullptr;
    CFinishedView *m_pFinishedView = nullptr;
    CHarpwellProgressView *m_pHarpwellProgressView = nullptr;
    QObject *m_pController = nullptr;
    CDownloadClass *m_pDownloader = nullptr;
    QWidget *m_pParentWidget = nullptr;
    QString m_strPackagePath;
    QString m_strout;
    int m_nCurrentErro = 3;
    int m_nFucType = 0;
    // False once the user closed the progress dialog of the current run.
    bool m_bRunActive = false;
    // Every repair run has its own number; reports of another run are dropped.
    quint64 m_nRun = 0;
    // The run whose unpacking is under way (0 for none), and a later run's unpacking that waits
    // for it to end, since both use the same unpack folder.
    quint64 m_nUnpackRun = 0;
    quint64 m_nWaitingUnpackRun = 0;
    QString m_strWaitingPackage;
    QString m_strWaitingFolder;
};
