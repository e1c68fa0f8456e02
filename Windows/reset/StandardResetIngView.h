#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class CStartStandarResetThread;
class QMovie;
class QTimer;

namespace Ui {
class CStandardResetIngView;
}

// Runs the standard reset: asks the library to erase the chosen device on a worker thread and,
// a fixed time after the start, judges: a device that left after it accepted the erase request
// was reset, also when it is back by then; one that never accepted was not. A device that
// accepted and has not left yet is erasing itself: it counts as reset once it leaves within
// the leave limit (counted from the start), as failed only when it never does.
class CStandardResetIngView : public QWidget
{
    Q_OBJECT
public:
    // Time from the start to the judgement; tests shorten it, the default is the real value.
    static constexpr int kResultIntervalMs = 5000;
    static void SetResultInterval(int nMs);
    static int GetResultInterval();
    // How long a device that accepted the erase may stay before it counts as failed, and how
    // often it is looked at meanwhile; tests shorten them.
    static constexpr int kLeaveLimitMs = 60000;
    static constexpr int kLeaveCheckMs = 250;
    static void SetLeaveLimit(int nMs);
    static int GetLeaveLimit();

    explicit CStandardResetIngView(QWidget *parent = nullptr);
    ~CStandardResetIngView() override;

    // The name and tooltip the start page showed and the id of the device they belong to,
    // read together on the GUI thread; run on every showing, after the page became current.
    void Start(QString showDeviceName, QString deviceNameToolTip, QString deviceUUID);
    void StartReset();
    void SetViewText();
    // The last reset failed although the device had accepted the erase: a hard reset is not
    // the way on.
    bool IsFailedAfterAcceptance() const { return m_bFailedAfterAcceptance; }

signals:
    void SignalStandarResetSuccess(QString showDeviceName, QString deviceNameToolTip);
    void SignalStandarResetFail();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotTimeout();

private:
    void InitData();
    void InitView();
    void InitConnect();
    void ReportStartFailed(const QString &strReason);

    Ui::CStandardResetIngView *ui;
    QString m_strShowDeviceName;
    QString m_strDeviceNameToolTip;
    QString m_strDeviceUUID;
    QElapsedTimer m_startClock;             // since the latest start
    bool m_bWaitingForLeave;                // the device accepted and is still attached
    bool m_bFailedAfterAcceptance;
    QPointer<CStartStandarResetThread> m_pResetThread;   // deletes itself when done
    QTimer *m_pResultTimer;
    QMovie *m_pResetMovie;
    QMovie *m_pProgressMovie;
};
