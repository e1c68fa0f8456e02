#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class CGASupportThread;

// Ids of the page-name and action-name tables; callers pass them as literals.
typedef int AnalyticsPage;
typedef int AnalyticsAction;

// Composes usage-analytics event names from the two tables and hands them to the GA4 sender.
class CGASupportManager : public QObject
{
    Q_OBJECT
public:
    static CGASupportManager *GetInstance();

    void Init();
    // Name: page, then "-" and the action unless it is 0, then "-" and extra unless it is empty.
    void SendEvent(int page, int action, const QString &extra);

    // The composed name SendEvent sends.
    static QString ComposeEventName(int page, int action, const QString &extra);
    // "/mp/collect?" on the configured analytics address; empty when none is configured.
    static QString CollectUrl();

private:
    CGASupportManager();
    static void StopThreadAtExit();

    QPointer<CGASupportThread> m_pThread;
};
