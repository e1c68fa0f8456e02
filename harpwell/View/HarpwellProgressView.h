#pragma once
#include "CoreStates.h"
#include "FixDlgViewBase.h"

class QFrame;
class QLabel;
class QMovie;
class CFixStyleProgressBar;
class CFixStyleWidgetTitle;

// One repair run on one bar: download 0..90, unpack 90..99, then the install page with the
// removal up to 50 and the installation up to 99. The removal and installation reports decide
// success or failure.
class CHarpwellProgressView : public CFixDlgViewBase
{
    Q_OBJECT
public:
    enum Phase { DownloadPhase = 0, InstallPhase = 3 };

    CHarpwellProgressView(int fucType, QWidget *parent = nullptr);

    void SetCurrentFucType(int type);
    // Back to the download page for a new run: bar, sizes, failure flag and close button.
    void ResetView();
    void HideCloseBtn();
    void ShowCloseBtn();

    int GetPhase() const { return m_nPhase; }
    int GetProgress() const { return m_nProgress; }

signals:
    void SignalClickClose();
    void SignalStopDownload();
    void SignalInstallFail();
    void SignalUninstallSuccess();
    void SignalInstallSuccess();
    void Signal_RunningFail(int reason);

public slots:
    void SlotUpdateDownloadProgressView(int progress);
    void SlotUpdateDownloadProgressView(float progress);
    void SlotUpdateInstallProgressView(eOneKeyUninstallState state);
    void SlotUpdateInstallProgressView(eOneKeyInstallState state);
    void SlotCLickCLose();
    void SlotSetTotalSize(int nTotalSize);
    void SlotSetCurSize(int nCurSize);
    void SlotSwithToInstallView();
    void SlotDownloadFresh(int nDownloadProgress, QString nDownloadSpeed,
                           qlonglong llDownloadedFileSize, qlonglong llTotalFileSize);

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void InitView();
    void RetranslateUi();
    void SetDownloadTexts();
    void SetInstallNote();
    // The note, with the shared line-break rule applied whatever translator the host installed.
    void SetNote(const QString &text);
    void RefreshSizeText();
    void SetBar(int value);
    // Ends a removal or installation phase: state reset first, so a receiver that reacts at
    // once (a failure page, the next phase) finds the dialog ready.
    void EndPhase(int resetProgress, bool success, void (CHarpwellProgressView::*successSignal)());

    CFixStyleWidgetTitle *widget = nullptr;
    QFrame *frame = nullptr;
    QLabel *label_image = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_note = nullptr;
    CFixStyleProgressBar *progressbar = nullptr;
    QLabel *label_DownloadProgress = nullptr;

    int m_nCurSizeMB = 0;
    int m_nTotalSizeMB = 0;
    int m_nPhase = DownloadPhase;
    QMovie *m_pMovie = nullptr;
    int m_nFucType = 0;
    int m_nProgress = 0;
    bool m_bFailed = false;
};
