/*
 * Decides from a few stored values whether the review prompt may appear, shows it and records the
 * outcome. InitData() raises the start count, CanDisplay() weighs it with the rated flag and the
 * time of the last prompt, and ShowReviewDialog() writes the latter two. ShowReviewDialog() does
 * not ask CanDisplay() itself, so the caller has to. Title and language live in memory only and
 * must be set before the prompt is shown.
 */
#include "ReviewManager.h"
#include "ReviewDialog.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QSettings>

namespace {

const char kStartCount[] = "StartCount";
const char kLastShown[] = "LastShown";
const char kRated[] = "Rated";

// One group per program, in the user's "ZVReview" settings.
struct ReviewStore
{
    ReviewStore()
        : settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZVReview"),
                   QStringLiteral("ZVReview"))
    {
        // The group follows the application name, so a changed name starts with an empty history.
        const QString program = QCoreApplication::applicationName();
        settings.beginGroup(program.isEmpty() ? QStringLiteral("Default") : program);
    }
    QSettings settings;
};

} // namespace

CReviewManager *CReviewManager::GetInstance()
{
    static QMutex mutex;
    static CReviewManager *instance = nullptr;
    // The lock lets any thread make the first call without creating two managers; the object then
    // belongs to the thread that created it.
    QMutexLocker lock(&mutex);
    if (!instance)
        instance = new CReviewManager();
    return instance;
}

CReviewManager::CReviewManager() : QObject(nullptr) {}

void CReviewManager::InitData()
{
    ReviewStore store;
    // Each call counts, so it belongs in the program's startup exactly once.
    store.settings.setValue(kStartCount, store.settings.value(kStartCount, 0).toInt() + 1);
}

void CReviewManager::SetTitleText(const QString &title)
{
    m_strTitle = title;
}

void CReviewManager::SetCurrentLanguage(const QString &language)
{
    m_strLanguage = language;
}

bool CReviewManager::CanDisplay() const
{
    ReviewStore store;
    if (store.settings.value(kRated, false).toBool())
        return false;
    if (store.settings.value(kStartCount, 0).toInt() < kMinimumStarts)
        return false;
    const qint64 lastShown = store.settings.value(kLastShown, 0).toLongLong();
    // Zero means not shown yet. If the clock is set back, the difference turns negative and the
    // prompt stays away until the week has passed by the new clock.
    return lastShown <= 0 || QDateTime::currentSecsSinceEpoch() - lastShown >= kPauseSeconds;
}

void CReviewManager::ShowReviewDialog(QWidget *parent)
{
    {
        // The block destroys the store, which writes the time out before the dialog opens; the
        // week therefore counts even if the program ends while the prompt is up.
        ReviewStore store;
        store.settings.setValue(kLastShown, QDateTime::currentSecsSinceEpoch());
    }
    CReviewDialog dialog(m_strTitle, m_strLanguage == QLatin1String("Arabic"), parent);
    emit SignalReviewDialogOpening(&dialog);
    dialog.exec();
    if (dialog.IsRateChosen()) {
        ReviewStore store;
        store.settings.setValue(kRated, true);
        // Puts the answer on disk before the slots of SignalRateNow() run.
        store.settings.sync();
        emit SignalRateNow();
    }
}
