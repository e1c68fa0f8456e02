#pragma once
// Shared by the standard-reset run tests: which thread asked the library for the reset.
#include "../pages/ResetPagesTestSupport.h"
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QThread>

namespace ResetRunTest {

struct ResetCallLog
{
    QMutex mutex;
    QList<QPair<QString, QThread *>> calls;   // "StartStandardHard(<id>)" and the calling thread
    QtMessageHandler previous = nullptr;
};

inline ResetCallLog &callLog()
{
    static ResetCallLog log;
    return log;
}

// The library logs each call on the caller's thread; keep the reset calls with that thread.
inline void recordResetCall(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "kelvane") == 0) {
        if (message.startsWith(QLatin1String("StartStandardHard("))) {
            QMutexLocker lock(&callLog().mutex);
            callLog().calls.append(qMakePair(message, QThread::currentThread()));
        }
        if (type == QtDebugMsg)
            return;
    }
    if (callLog().previous)
        callLog().previous(type, context, message);
}

inline void startRecordingResetCalls()
{
    QLoggingCategory::setFilterRules(QStringLiteral("kelvane.debug=true"));
    callLog().previous = qInstallMessageHandler(&recordResetCall);
}

inline QList<QPair<QString, QThread *>> resetCalls()
{
    QMutexLocker lock(&callLog().mutex);
    return callLog().calls;
}

inline void clearResetCalls()
{
    QMutexLocker lock(&callLog().mutex);
    callLog().calls.clear();
}

// The library's own record of reset calls.
inline int libraryResetCalls(const KelvaneControl &control)
{
    int count = 0;
    for (const QString &call : control.Calls())
        count += call.startsWith(QLatin1String("StartStandardHard(")) ? 1 : 0;
    return count;
}

} // namespace ResetRunTest
