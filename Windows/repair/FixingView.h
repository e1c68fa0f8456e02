#pragma once
#include "Common/DeviceRecords.h"
#include "Windows/firmware/FixFirmwareInfo.h"
#include <QPointer>
#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;
class ULTitleMessageBox;

// The page on which one fix runs: checks the package, unpacks it, asks the device library for
// the fix way and runs the fix, all on one progress bar, and hands the outcome on as a signal.
class CFixingView : public QWidget
{
    Q_OBJECT
public:
    explicit CFixingView(QWidget *parent = nullptr);
    ~CFixingView() override;

    // A new run on the given record.
    void Start(STFixFirmwareInfo info);
    // Runs the record the page holds once more ("fix again").
    void Restart();
    void SetViewText();

    // The codes SignalUnzipFail carries.
    enum UnzipFailCode
    {
        UnzipFail_NoDiskSpace = -1,
        UnzipFail_WriteFailed = -2,   // the folder or drive refused a write; the package is sound
        UnzipFail_Other = -99
    };

signals:
    void SignalFixSuccess(FixModelIndex eFixModel);
    void SignalFixFail(FixModelIndex eFixModel);
    void SignalVerifyFail(QString strFirmwarePath);
    void SignalUnzipFail(QString strFirmwarePath, int errCode);
    void SignalCloseMyself();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotUpdateVerifyProgress(int progress);
    void SlotVerifyFirmwareResult(bool bVerifySucess);
    void SlotUpdateUnzipProgress(float fPre);
    void SlotExtractFinish(ENServerZip_Status enCode);
    void SlotGetFixWayResultOver(FixWithMethodIndex eFixMode);
    void SlotFixProgressResult(int value);
    void SlotFixSuccess();
    void SlotFixFailed();
    void SlotFixTimeOut();
    void SlotProgreValueChanged(int value);
    void SlotConnectStatusChange();

private:
    // Where the current run stands; signals meant for another stage (or for an earlier run
    // that has ended) are ignored.
    enum RunStage { Stage_Idle, Stage_Verify, Stage_Unzip, Stage_FixWay, Stage_Fix, Stage_Ended };

    void SetupUi();
    void RetranslateForm();
    void ResetProgress();
    void BeginRun();
    void StartUnzip();
    bool PrepareUnzipFolder(const QString &strFolder);
    void RaiseProgress(int value);
    void SetFontColorChange(bool bChange);
    void EndWithFixFailure(bool bAskLibraryError);
    void CloseStuckPrompt();

    QLabel *m_pLabelGif = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pLabelNote = nullptr;

    STFixFirmwareInfo m_stFixFirmwareInfo;
    QString m_strUnzipPath;
    int m_nFixWay = FixWithMethod_UnzipFolder;
    QMovie *m_pMovie = nullptr;

    RunStage m_eStage = Stage_Idle;
    quint64 m_nRunId = 0;
    QPointer<ULTitleMessageBox> m_pStuckBox;
};
