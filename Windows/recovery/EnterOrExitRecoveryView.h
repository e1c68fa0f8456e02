#pragma once
#include "Windows/recovery/RecoveryModuleViewType.h"
#include <QWidget>

namespace Ui {
class CEnterOrExitRecoveryView;
}
class QMovie;
class QTimer;

// The wait page of a one-click recovery run. It asks the device to change mode and judges the
// outcome from the modes the device-event manager reports afterwards, with a last check 100
// seconds after the start; a request the library could not make at all has that check at once.
class CEnterOrExitRecoveryView : public QWidget
{
    Q_OBJECT
public:
    // The run's last check, counted from Start.
    static constexpr int kCheckIntervalMs = 100000;

    explicit CEnterOrExitRecoveryView(QWidget *parent = nullptr);
    ~CEnterOrExitRecoveryView() override;

    void Start(ENRecoveryModuleViewType moduleType);
    // Ends the run's judging: the pending check is dropped and status changes are ignored
    // until the next Start.
    void Stop();
    bool IsJudging() const;

signals:
    void SignalEnterRecovery(bool isSuccessful);
    void SignalExitRecovery(bool isSuccessful);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotConnectStatusChange();
    void SlotCheckRecoveryStatus();
    void SlotModeChangeFailed(bool bEnter);

private:
    void SetViewText();
    // The run's last check: fails a device that is not in the target mode, once per run.
    // True when it judged.
    bool JudgeLastCheck();

    Ui::CEnterOrExitRecoveryView *ui;
    QMovie *m_pMovie;
    QTimer *m_pCheckTimer;
    bool m_bIsEnter;
    bool m_bJudging;
    bool m_bDeviceLeft;   // the device went away since the run started
    bool m_bLastCheckDone;   // the run's last check has failed it
};
