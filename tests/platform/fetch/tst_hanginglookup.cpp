// Requests whose name lookup hangs, against a name server of the test's own that hears every
// question and answers none (a minute and more before the resolver would give up).
#include "BoundedNetworkAccess.h"
#include "SilentNameServer.h"
#include "SmallDocumentFetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// An end comes at once, a time limit within a second of its time: this leaves a loaded machine
// two seconds more, and fails an end that slid back to waiting seconds for the lookup.
constexpr qint64 kEndBoundMs = 3000;
}

class TestHangingLookup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void endingNeverWaitsForTheLookup_data();
    void endingNeverWaitsForTheLookup();
};

void TestHangingLookup::init()
{
    REQUIRE_SILENT_NAME_SERVER();
}

void TestHangingLookup::endingNeverWaitsForTheLookup_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("proxy");   // the manager's HTTP proxy, by name; empty: none
    QTest::newRow("abort") << "abort" << "abort.lookup-hangs.test" << "";
    QTest::newRow("time limit of the small-document fetch") << "time limit" << "limit.lookup-hangs.test" << "";
    QTest::newRow("reply deleted") << "reply deleted" << "reply.lookup-hangs.test" << "";
    QTest::newRow("manager deleted") << "manager deleted" << "manager.lookup-hangs.test" << "";
    QTest::newRow("abort, the proxy's name hangs") << "abort" << "far.example" << "proxy.lookup-hangs.test";
    QTest::newRow("time limit, the proxy's name hangs") << "time limit" << "far.example" << "limit-proxy.lookup-hangs.test";
}

// Ending a request while its lookup hangs comes at once (a time limit at its time): the thread
// never waits for the lookup. Once the name server answers, the lookup thread, left to itself,
// ends without touching the reply or manager it outlived.
void TestHangingLookup::endingNeverWaitsForTheLookup()
{
    QFETCH(QString, end);
    QFETCH(QString, host);
    QFETCH(QString, proxy);
    // The name looked up: the proxy's where there is one, the target's is its to resolve.
    const QString looked = proxy.isEmpty() ? host : proxy;
    const int lookupsBefore = SilentNameServer::UnnamedThreads();
    QPointer<RvFetch::BoundedNetworkAccessManager> manager = new RvFetch::BoundedNetworkAccessManager;
    const auto cleanup = qScopeGuard([&manager] { delete manager; });
    if (!proxy.isEmpty())
        manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy, 3128));
    RvFetch::Limits limits;
    limits.timeLimitMs = end == "time limit" ? 1000 : 10 * 60 * 1000;
    QElapsedTimer clock;
    clock.start();
    QPointer<QNetworkReply> reply = RvFetch::GetSmallDocument(manager, QUrl("http://" + host + "/doc.xml"), limits);
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);

    if (end == "time limit") {
        // The limit falls while the lookup still waits for its answer.
        QVERIFY(finished.wait(5 * 60 * 1000));
        QVERIFY2(clock.elapsed() < limits.timeLimitMs + kEndBoundMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(SilentNameServer::Asked(looked));
        QCOMPARE(RvFetch::FailureText(reply), QString("time limit"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(SilentNameServer::Asked(looked), 20000);
        clock.restart();
        if (end == "abort") {
            reply->abort();
            QCOMPARE(finished.count(), 1);
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        } else if (end == "reply deleted") {
            delete reply;
        } else {
            delete manager;
            QVERIFY(!reply);
        }
        QVERIFY2(clock.elapsed() < kEndBoundMs, qPrintable(QString::number(clock.elapsed())));
    }

    // The name server answers at last: each lookup still under way ends on its own.
    QVERIFY(SilentNameServer::UnnamedThreads() > lookupsBefore);
    QTRY_VERIFY_WITH_TIMEOUT((SilentNameServer::AnswerAll(), SilentNameServer::UnnamedThreads() == lookupsBefore),
                             20000);
}

int main(int argc, char **argv)
{
    // Before any thread starts: a process with threads cannot enter namespaces of its own.
    SilentNameServer::Enter();
    QCoreApplication app(argc, argv);
    TestHangingLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hanginglookup.moc"
