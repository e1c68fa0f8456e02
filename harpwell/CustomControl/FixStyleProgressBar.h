#pragma once
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTimer;
class QVBoxLayout;

// A slim bar with a percent label beside it. It shows 0 to 99 only: 100 is the caller's "done"
// and never appears. The timed auto-advance slows down as it nears 99.
class CFixStyleProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CFixStyleProgressBar(QWidget *parent = nullptr);

    void InitProgressBar();
    // Values outside 0..99 are ignored.
    void SetValue(int value);
    int GetValue() const { return m_nValue; }

    void StartAutoProgress(int n);
    void StopAutoProgress();
    // An empty text hides the label.
    void SetText(const QString &text);
    void SetBarWidth(int width);
    void SetLabelWidth(int width);
    void SetBarSize(int width, int height);
    void SetLabelSize(int width, int height);
    void SetSpacing(int spacing);
    void SetBarMargins(int left, int top, int right, int bottom);

public slots:
    void UpdateProgressBar();

protected:
    void changeEvent(QEvent *event) override;

private:
    QHBoxLayout *m_pHorizontalLayout = nullptr;
    QVBoxLayout *m_pVerticalLayout = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pLabel = nullptr;
    QTimer *m_pTimer = nullptr;
    int m_nValue = 0;
    int m_nBaseInterval = 0;
    int m_nCount = 0;
};
