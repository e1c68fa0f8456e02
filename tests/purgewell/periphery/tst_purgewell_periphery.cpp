/*
 * Tests four side parts of the uninstaller: text layout and input in the list of other apps, the
 * address of an analytics event, the client id within it, and the choice of network interface
 * behind that id. CSendGaMgr is a process-wide object with a cached id, so tests that give it
 * other settings or fake part readers put the real ones back and drop the cache before they end.
 * Events go to a local test server, whose address initTestCase puts into the configuration before
 * anything is sent.
 */
#include "config/AppConfig.h"
#include "OtherAppListView.h"
#include "PurgewellControl.h"
#include "SendGaMgr.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// QTest keeps column values as QVariants, so this list type must be known to the meta-type system
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(QList<PurgewellControl::NetworkInterface>)

class TestPurgewellPeriphery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void splitWords_data();
    void splitWords();
    void fitLines();
    void clickOnlyOnLeftReleaseInsideACard();
    void arrowKeysDoNotMove();
    void eventUrl_data();
    void eventUrl();
    void noAddressNoEvent();
    void eventReachesTheCollector();
    void clientId_data();
    void clientId();
    void clientIdReadOncePerProcess();
    void machinePartsHaveTheirForm();
    void macAddressOfTheLastQualifyingInterface_data();
    void macAddressOfTheLastQualifyingInterface();

private:
    TestEnvScope m_env;
    TestHttpServer m_server;
};

void TestPurgewellPeriphery::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    CAppConfig::SetValue(PurgewellKey::AnalyticsUrl, m_server.urlString("/collect"));
    // The space in the id makes eventUrl expect UA-1%20x, which proves that this value is escaped
    // too.
    CAppConfig::SetValue(PurgewellKey::AnalyticsPropertyId, "UA-1 x");
    CConfigMgr::GetInstance()->LoadConfig();
    // Reload comes last because it takes the address from the configuration; noAddressNoEvent
    // relies on the same step.
    CSendGaMgr::GetInstance()->Reload();
}

void TestPurgewellPeriphery::cleanupTestCase()
{
    CAppConfig::Reset();
}

// A run of Latin letters stays one token, while a space, a line feed and each CJK or Hangul
// character is a token of its own. Nothing is dropped, so the joined tokens give the text back;
// fitLines depends on that.
void TestPurgewellPeriphery::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("two words") << "Data Rescue" << QStringList{"Data", " ", "Rescue"};
    QTest::newRow("three CJK") << QString::fromUtf8("数据恢") << QStringList{QString::fromUtf8("数"), QString::fromUtf8("据"), QString::fromUtf8("恢")};
    QTest::newRow("word then CJK") << QString::fromUtf8("iOS修") << QStringList{"iOS", QString::fromUtf8("修")};
    QTest::newRow("line feed") << "a\nb" << QStringList{"a", "\n", "b"};
    QTest::newRow("Hangul") << QString::fromUtf8("복구") << QStringList{QString::fromUtf8("복"), QString::fromUtf8("구")};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestPurgewellPeriphery::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(COtherAppListViewDelegate::SplitWords(text), tokens);
}

// Line widths depend on the fonts installed, so the long text is checked by measuring the result
// and not against fixed lines.
void TestPurgewellPeriphery::fitLines()
{
    QFont font;
    font.setPixelSize(10);
    const QFontMetrics fm(font);
    QCOMPARE(COtherAppListViewDelegate::FitLines("Short", font, 120, 2), QStringList{"Short"});
    QCOMPARE(COtherAppListViewDelegate::FitLines("", font, 120, 2), QStringList{});
    QCOMPARE(COtherAppListViewDelegate::FitLines("any text", font, 120, 1), QStringList{"any text"});

    // Words until the first line is full; the second carries the rest, unmeasured.
    const QString text = "Move photos music and messages between phones and computers quickly";
    const QStringList lines = COtherAppListViewDelegate::FitLines(text, font, 120, 2);
    QCOMPARE(lines.size(), 2);
    // Joined without a separator, the lines must equal the text: the space at the break stays in
    // one of them.
    QCOMPARE(lines.join(QString()), text);
    QVERIFY(fm.horizontalAdvance(lines[0]) <= 120);
    const QString next = COtherAppListViewDelegate::SplitWords(lines[1]).first();
    // The first line must be as full as it can be: with the next token added it would pass 120
    // pixels.
    QVERIFY(fm.horizontalAdvance(lines[0] + next) > 120);

    // A first word wider than the line is a line of its own.
    const QString wide = QString(60, 'W');
    QCOMPARE(COtherAppListViewDelegate::FitLines(wide + " tail", font, 120, 2), (QStringList{wide, " tail"}));
    // A line feed ends the first line early.
    QCOMPARE(COtherAppListViewDelegate::FitLines("a\nb c", font, 120, 2), (QStringList{"a", "b c"}));
}

void TestPurgewellPeriphery::clickOnlyOnLeftReleaseInsideACard()
{
    COtherAppListView view(nullptr);
    view.resize(600, 300);
    view.SetItems({{"One", "first", QString(), "https://www.brannoch.example/one"},
                   {"Two", "second", QString(), "https://www.brannoch.example/two"}});
    view.show();
    // The click positions come from visualRect, so the view has to be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &COtherAppListView::signalClicked);
    const QRect second = view.visualRect(view.model()->index(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 1);
    QCOMPARE(clicked.first().at(1).toString(), QString("https://www.brannoch.example/two"));
    // Neither a right click on the card nor a left click near the corner of the 600 by 300 view,
    // away from both cards, may raise the count above 1.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, second.center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(590, 290));
    QCOMPARE(clicked.count(), 1);
}

void TestPurgewellPeriphery::arrowKeysDoNotMove()
{
    COtherAppListView view(nullptr);
    view.SetItems({{"One", "", QString(), "a"}, {"Two", "", QString(), "b"}});
    view.show();
    // The keys need a current item to move from; without one the row check would prove nothing.
    view.setCurrentIndex(view.model()->index(0, 0));
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex().row(), 0);
}

// The event is cut into action and label only if it holds exactly one hyphen with text after it.
// Otherwise the part before the first hyphen is the action and no el is sent: a-b-c gives ea=a.
// Each part is escaped by itself, so the & and = in Pick&x=1 become %26 and %3D and cannot start a
// new parameter.
void TestPurgewellPeriphery::eventUrl_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("tail");
    QTest::newRow("action only") << "Show" << "&ea=Show&cd1=0";
    QTest::newRow("action and label") << "Click-Continue" << "&ea=Click&cd1=0&el=Continue";
    QTest::newRow("two hyphens: no label") << "a-b-c" << "&ea=a&cd1=0";
    QTest::newRow("trailing hyphen: no label") << "Close-" << "&ea=Close&cd1=0";
    QTest::newRow("values escaped") << "Pick&x=1-r e#s?t" << "&ea=Pick%26x%3D1&cd1=0&el=r%20e%23s%3Ft";
}

void TestPurgewellPeriphery::eventUrl()
{
    QFETCH(QString, event);
    QFETCH(QString, tail);
    QString url;
    QVERIFY(CSendGaMgr::GetInstance()->BuildEventUrl(event, url));
    // The client id differs between machines, so the expected address takes it from GetClientId,
    // which answers from the same cache that BuildEventUrl uses.
    const QString head = m_server.urlString("/collect") + "?v=1&t=event&tid=UA-1%20x&cid="
        + CSendGaMgr::GetClientId() + "&ec=Uninstall_Brannoch%20Pomerest";
    QCOMPARE(url, head + tail);
}

void TestPurgewellPeriphery::noAddressNoEvent()
{
    CAppConfig::SetValue(PurgewellKey::AnalyticsUrl, "http://collector.example/collect");
    CSendGaMgr::GetInstance()->Reload();
    // Filled beforehand, so the check below shows that a refused build empties the string and does
    // not just leave it alone.
    QString url = "x";
    QVERIFY(!CSendGaMgr::GetInstance()->BuildEventUrl("Show", url));
    QVERIFY(url.isEmpty());
    // Later tests send events through the same object, so the server's address must be back before
    // this one ends.
    CAppConfig::SetValue(PurgewellKey::AnalyticsUrl, m_server.urlString("/collect"));
    CSendGaMgr::GetInstance()->Reload();
}

void TestPurgewellPeriphery::eventReachesTheCollector()
{
    m_server.setBody("/collect", "");
    CSendGaMgr::GetInstance()->SendEventSync("Finish-ok now");
    // Compared without waiting: SendEventSync may return only once the request has arrived.
    // SendEvent returns earlier, so its request is polled for below.
    QCOMPARE(m_server.requestCount("/collect"), 1);
    QVERIFY(m_server.lastRequest().target.endsWith("&ea=Finish&cd1=0&el=ok%20now"));
    CSendGaMgr::GetInstance()->SendEvent("Show");
    QTRY_COMPARE(m_server.requestCount("/collect"), 2);
}

// An id is 32 upper-case hex digits in groups of 8, 4, 4, 4 and 12. The first row is the
// well-known MD5 digest of empty input, so missing parts still give a valid id.
void TestPurgewellPeriphery::clientId_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("id");
    QTest::newRow("both empty: digest of nothing") << "" << "" << "D41D8CD9-8F00-B204-E980-0998ECF8427E";
    QTest::newRow("serial then address") << "WD-WX11A" << "52-54-00-12-34-56" << "B1AB28A4-F58D-5DD1-9ACB-A2A27163F75D";
    QTest::newRow("serial only") << "S3Z" << "" << "B6123E12-744C-CA09-F3A2-12CD7FCEE105";
    QTest::newRow("address only") << "" << "52-54-00-AB-CD-EF" << "1D0FACA6-9B94-E9A6-5C31-61B4B0F1F73B";
    // With letters outside ASCII, a digest over Latin-1 or UTF-16 bytes would give a different id.
    QTest::newRow("text as UTF-8") << QString::fromUtf8("\xc3\x9cn\xc3\xaf-1") << "" << "F2F9BFD3-6B26-6A72-92FC-A082EB5256F8";
}

void TestPurgewellPeriphery::clientId()
{
    QFETCH(QString, disk);
    QFETCH(QString, mac);
    QFETCH(QString, id);
    CSendGaMgr::SetPartReaders([disk] { return disk; }, [mac] { return mac; });
    // The cache must be dropped after the readers are set, or GetClientId would answer with an id
    // made from other parts.
    CSendGaMgr::ForgetCachedClientId();
    QCOMPARE(CSendGaMgr::GetClientId(), id);
    QCOMPARE(CSendGaMgr::ClientIdOf(disk, mac), id);
    CSendGaMgr::SetPartReaders({}, {});
    CSendGaMgr::ForgetCachedClientId();
}

void TestPurgewellPeriphery::clientIdReadOncePerProcess()
{
    int diskReads = 0;
    int macReads = 0;
    QString mac = "52-54-00-12-34-56";
    // The readers hold references to locals of this function, so they must be taken out again
    // before it returns.
    CSendGaMgr::SetPartReaders([&diskReads] { ++diskReads; return QString("WD-WX11A"); },
                               [&macReads, &mac] { ++macReads; return mac; });
    CSendGaMgr::ForgetCachedClientId();
    const QString first = CSendGaMgr::GetClientId();
    // A second read would now yield a different id, so an equal one proves that the cache
    // answered.
    mac = "another";
    QCOMPARE(CSendGaMgr::GetClientId(), first);
    QString url;
    QVERIFY(CSendGaMgr::GetInstance()->BuildEventUrl("Show", url));
    QVERIFY(url.contains("&cid=" + first + "&"));
    // Three uses of the id, two direct and one through BuildEventUrl, cost one read of each part.
    QCOMPARE(diskReads, 1);
    QCOMPARE(macReads, 1);
    CSendGaMgr::SetPartReaders({}, {});
    CSendGaMgr::ForgetCachedClientId();
}

void TestPurgewellPeriphery::machinePartsHaveTheirForm()
{
    // This machine's own parts: the address in "-" form or empty, the serial trimmed.
    const QString mac = CSendGaMgr::GetMacAddress();
    // Empty is allowed, since a machine may have no interface that qualifies.
    QVERIFY2(mac.isEmpty() || QRegularExpression("^[0-9A-F]{2}(-[0-9A-F]{2}){5}$").match(mac).hasMatch(), qPrintable(mac));
    const QString serial = CSendGaMgr::GetDiskSerial();
    QCOMPARE(serial, serial.trimmed());
    CSendGaMgr::ForgetCachedClientId();
    QCOMPARE(CSendGaMgr::GetClientId(), CSendGaMgr::ClientIdOf(serial, mac));
    CSendGaMgr::ForgetCachedClientId();
}

namespace {
PurgewellControl::NetworkInterface iface(const QString &mac, const QStringList &addresses, bool loopback = false,
                                         bool up = true)
{
    PurgewellControl::NetworkInterface entry;
    entry.hardwareAddress = mac;
    entry.loopback = loopback;
    entry.up = up;
    for (const QString &address : addresses)
        entry.addresses << QHostAddress(address);
    return entry;
}
}

void TestPurgewellPeriphery::macAddressOfTheLastQualifyingInterface_data()
{
    using Interfaces = QList<PurgewellControl::NetworkInterface>;
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("mac");
    const auto loopback = iface("00:00:00:00:00:00", {"127.0.0.1", "127.0.0.2", "::1"}, true);
    const auto localOnly = iface("52:54:00:00:00:09", {"127.0.0.1"});
    QTest::newRow("two qualifying, a loopback and one with only 127.0.0.1: the last qualifying wins")
        << Interfaces{iface("52:54:00:00:00:01", {"192.168.1.5"}), iface("52:54:00:00:00:02", {"fe80::1", "10.0.0.7"}),
                      loopback, localOnly}
        << "52-54-00-00-00-02";
    QTest::newRow("a down interface does not count")
        << Interfaces{iface("52:54:00:00:00:01", {"192.168.1.5"}), iface("52:54:00:00:00:03", {"10.0.0.8"}, false, false)}
        << "52-54-00-00-00-01";
    QTest::newRow("IPv6 alone does not count")
        << Interfaces{iface("52:54:00:00:00:01", {"192.168.1.5"}), iface("52:54:00:00:00:04", {"2001:db8::4"})}
        << "52-54-00-00-00-01";
    QTest::newRow("none qualifies") << Interfaces{loopback, localOnly} << "";
}

void TestPurgewellPeriphery::macAddressOfTheLastQualifyingInterface()
{
    QFETCH(QList<PurgewellControl::NetworkInterface>, interfaces);
    QFETCH(QString, mac);
    PurgewellControl::SetNetworkInterfaces([interfaces] { return interfaces; });
    QCOMPARE(CSendGaMgr::GetMacAddress(), mac);
    // An empty function takes the fake list out again.
    PurgewellControl::SetNetworkInterfaces({});
}

QTEST_MAIN(TestPurgewellPeriphery)
#include "tst_purgewell_periphery.moc"
