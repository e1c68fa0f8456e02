#pragma once
#include <QObject>
#include <QPointer>

class CHarpwell;
class QWidget;

// The program's one gate to the media-manager repair module: opens its dialogs, relays its
// requests to close or restart the program and answers the device library's Apple-service
// result on the module's Apple-service dialog. One per process, made by the main window.
class CHarpwellMgr : public QObject
{
    Q_OBJECT
public:
    // The first call makes the object with `parent` as parent of the module's dialogs; later
    // calls return it and ignore their argument. GUI thread.
    static CHarpwellMgr *GetInstance(QWidget *parent);

    void ShowDetectingiTunesView();
    void ShowHarpwellProgressView();
    void ShowFixAppleServiceView();
    bool IsCheckVersionOK();

    CHarpwell *GetHarpwell() const { return m_pHarpwell; }

    // Delay between the Apple-service result and the module's answer; the default is the real value.
    static constexpr int kAppleServiceAnswerDelayMs = 2000;
    static void SetAppleServiceAnswerDelay(int ms);
    static int GetAppleServiceAnswerDelay();

signals:
    void signalExitProgress();
    void signalRestartProgress();

private:
    explicit CHarpwellMgr(QWidget *parent);
    ~CHarpwellMgr() override;

    // The module's dialogs live under the parent window, which can go before this object does:
    // nothing is forwarded to them then.
    bool DialogsAlive() const;

    bool m_bCheckVersionOK;
    const bool m_bHasParent;
    QPointer<QWidget> m_pParentWidget;
    CHarpwell *m_pHarpwell;
};
