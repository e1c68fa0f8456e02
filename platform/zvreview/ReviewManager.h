#pragma once
#include <QObject>
#include <QString>

class QWidget;

// The review prompt: asks a returning user, at most once a week, to rate the program, until the
// user has rated it. Its state is kept per user (the "ZVReview" settings), per program.
class QDialog;

class CReviewManager : public QObject
{
    Q_OBJECT
public:
    // What the prompt needs before it may show.
    static constexpr int kMinimumStarts = 3;
    static constexpr qint64 kPauseSeconds = 7 * 24 * 3600;

    static CReviewManager *GetInstance();

    // Counts one start of the program.
    void InitData();
    void SetTitleText(const QString &title);
    QString GetTitleText() const { return m_strTitle; }
    // "Arabic" lays the prompt out right to left.
    void SetCurrentLanguage(const QString &language);
    QString GetCurrentLanguage() const { return m_strLanguage; }

    // True from the third start on, unless the user has rated or was asked less than a week ago.
    bool CanDisplay() const;
    // Shows the prompt modally over `parent` and returns when it is closed.
    void ShowReviewDialog(QWidget *parent);

signals:
    // The user chose to rate; the program opens its review page.
    void SignalRateNow();
    // The prompt is about to show: the window behind it may dim itself while it is visible.
    void SignalReviewDialogOpening(QDialog *dialog);

private:
    CReviewManager();

    QString m_strTitle;
    QString m_strLanguage;
};
