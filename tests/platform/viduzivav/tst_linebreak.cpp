// Chinese and Japanese texts laid out as a wrapped label lays them out, at every width.
#include "TextFitCheck.h"
#include "ZVLineBreak.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

namespace {

const QChar kBoundary = QLatin1Char('|');

// The text a label shows: markup taken away.
QString Shown(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString Visible(QString text)
{
    text.remove(QChar(0x2060));
    text.remove(QChar(0x200B));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

int Letters(const QString &line)
{
    int letters = 0;
    for (const uint code : line.toUcs4()) {
        if (!QChar::isPunct(code) && !QChar::isSpace(code) && QChar::category(code) != QChar::Other_Format)
            ++letters;
    }
    return letters;
}

} // namespace

class TestLineBreak : public QObject
{
    Q_OBJECT
private slots:
    void breaksOnlyWhereAllowed_data();
    void breaksOnlyWhereAllowed();
    void markupStaysWhole();
    void otherScriptsUntouched_data();
    void otherScriptsUntouched();
    void rightToLeftLinesReachTheMargin();
    void markedLastWordGoesDownWhole_data();
    void markedLastWordGoesDownWhole();
};

void TestLineBreak::breaksOnlyWhereAllowed_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("anywhere");
    // "|" marks where a line may end; a text that breaks anywhere marks nothing. The rule may
    // leave out a marked break (it keeps two characters on the last line) but never adds one.
    QTest::newRow("particle before kanji") << QString::fromUtf8("リカバリモードの|開始/|終了") << false;
    QTest::newRow("Latin word keeps its particle")
        << QString::fromUtf8("クラッシュ、|黒い|画面、|Apple |ロゴから|進まない、|リカバリモードから|抜けないなど、|ほとんどの|システムの|問題を|修復します。")
        << false;
    QTest::newRow("polite prefix after a particle")
        << QString::fromUtf8("Apple |ロゴが|表示されても|ボタンを|離さないでください。") << false;
    QTest::newRow("verb never split") << QString::fromUtf8("iPhone を|無料で|アップグレード/|ダウングレードして、|システムを|簡単に|更新") << false;
    QTest::newRow("marked boundary")
        << QString::fromUtf8("しばらく\u200B|お待ちください。") << false;
    QTest::newRow("demonstrative stays whole") << QString::fromUtf8("この|デバイスを|ご確認ください") << false;
    QTest::newRow("placeholder with spaces") << QString::fromUtf8("残り |X 秒") << false;
    QTest::newRow("Chinese at punctuation and marks")
        << QString::fromUtf8("修复大多数系统问题，|如闪退、|黑屏、|卡在苹果标志、|一直处于\u200B|恢复模式等。") << false;
    QTest::newRow("Traditional Chinese at a space and after a slash")
        << QString::fromUtf8("iPhone |免費升級/|降級，|輕鬆更新手機\u200B|系統") << false;
    QTest::newRow("Traditional Chinese unmarked") << QString::fromUtf8("一鍵進入或退出復原模式，|無需在裝置上進行任何操作。")
                                                  << false;
    QTest::newRow("Traditional Chinese with link")
        << QString::fromUtf8("如果遇到任何問題，|請<a href=\"contactus\">聯絡我們的支援\u200B|團隊。</a>") << false;
}

// At every width, each line ends where a reader expects it, and no paragraph of two lines or
// more ends on a line that holds one character alone.
void TestLineBreak::breaksOnlyWhereAllowed()
{
    QFETCH(QString, marked);
    QFETCH(bool, anywhere);
    const QString text = QString(marked).remove(kBoundary);
    const QString prepared = ZVLineBreak::Apply(text);
    QCOMPARE(ZVLineBreak::Apply(prepared), prepared);
    QCOMPARE(Visible(Shown(prepared)), Visible(Shown(text)));

    // Where, in the shown text, a line may end.
    QList<int> allowed;
    QString shown;
    for (const QChar c : Visible(Shown(marked))) {
        if (c == kBoundary)
            allowed << shown.size();
        else
            shown += c;
    }
    const int em = QFontMetrics(QFont()).horizontalAdvance(QString::fromUtf8("国"));
    for (int width = 2 * em; width <= (shown.size() + 1) * em; width += em / 2) {
        const QList<QStringList> paragraphs = TextFit::WrappedLines(prepared, QFont(), width);
        for (const QStringList &lines : paragraphs) {
            int end = 0;
            for (int i = 0; i < lines.size(); ++i) {
                end += Visible(lines.at(i)).size();
                const QString where = QStringLiteral("width %1: %2").arg(width).arg(lines.join(kBoundary));
                if (i + 1 < lines.size() && !anywhere)
                    QVERIFY2(allowed.contains(end), qPrintable(where));
            }
            if (lines.size() > 1)
                QVERIFY2(Letters(lines.last()) > 1,
                         qPrintable(QStringLiteral("width %1: %2").arg(width).arg(lines.join(kBoundary))));
        }
    }
}

// Rich text keeps its tags and attributes; only the shown text gains joiners.
void TestLineBreak::markupStaysWhole()
{
    const QString text = QString::fromUtf8(
        "問題が発生した場合は、<a style = 'color:#207CFB;'; href = contactus>サポートチームにお問い合わせください。</a>");
    const QString prepared = ZVLineBreak::Apply(text);
    QVERIFY(prepared.contains(QLatin1String("<a style = 'color:#207CFB;'; href = contactus>")));
    QVERIFY(prepared.endsWith(QLatin1String("</a>")));
    QVERIFY(prepared.contains(QChar(0x2060)));
}

void TestLineBreak::otherScriptsUntouched_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QStringLiteral("Are you sure to completely remove X and all its components?");
    QTest::newRow("Thai") << QString::fromUtf8("หากคุณพบปัญหาใดๆ โปรดติดต่อทีมสนับสนุนของเรา");
    QTest::newRow("Korean") << QString::fromUtf8("X 및 모든 구성 요소를 완전히 제거하시겠습니까?");
    QTest::newRow("empty") << QString();
}

// Texts of other scripts are left as they are.
void TestLineBreak::otherScriptsUntouched()
{
    QFETCH(QString, text);
    QCOMPARE(ZVLineBreak::Apply(text), text);
}

// A wrapped Arabic note, right to left as the program shows it: every line, wrapped or last,
// ends at the label's right margin, none a space short of it.
void TestLineBreak::rightToLeftLinesReachTheMargin()
{
    QLabel label;
    label.setLayoutDirection(Qt::RightToLeft);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.setText(ZVLineBreak::Apply(QString::fromUtf8(
        "أصلح مشكلات نظام iOS مثل التعطل والشاشة السوداء وشعار Apple العالق ووضع الاسترداد دون فقدان البيانات")));
    label.setFixedWidth(215);
    label.setFixedHeight(label.heightForWidth(215));
    const QImage image = label.grab().toImage();
    // The right end of each line of ink.
    QList<int> ends;
    int end = -1;
    for (int y = 0; y < image.height(); ++y) {
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100)
                right = x;
        }
        if (right >= 0) {
            end = qMax(end, right);
        } else if (end >= 0) {
            ends << end;
            end = -1;
        }
    }
    if (end >= 0)
        ends << end;
    QVERIFY2(ends.size() >= 3, qPrintable(QString::number(ends.size())));
    const int margin = *std::max_element(ends.begin(), ends.end());
    for (int right : qAsConst(ends))
        QVERIFY2(margin - right <= 2, qPrintable(QStringLiteral("line ends %1 px short").arg(margin - right)));
}

void TestLineBreak::markedLastWordGoesDownWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("marked");
    QTest::newRow("Traditional Chinese, marked") << QString::fromUtf8("確定要徹底移除X及其所有\u200B元件嗎？")
                                                 << QString::fromUtf8("元件") << true;
    QTest::newRow("Traditional Chinese, unmarked") << QString::fromUtf8("確定要徹底移除X及其所有元件嗎？")
                                                   << QString::fromUtf8("元件") << false;
    QTest::newRow("Traditional Chinese, two words marked")
        << QString::fromUtf8("一直處於\u200B復原模式等。") << QString::fromUtf8("模式") << true;
    QTest::newRow("Chinese, marked") << QString::fromUtf8("确定要彻底删除X及其所有\u200B组件吗？")
                                     << QString::fromUtf8("组件") << true;
}

// A Chinese paragraph whose translation marks where its last word starts never breaks inside
// that word to keep its last character company: the word goes down whole. Unmarked, it does not
// break at all between its characters; the walk's check sees each break Qt alone makes there.
void TestLineBreak::markedLastWordGoesDownWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(bool, marked);
    const QString prepared = ZVLineBreak::Apply(text);
    QCOMPARE(ZVLineBreak::Apply(prepared), prepared);
    const int em = QFontMetrics(QFont()).horizontalAdvance(QString::fromUtf8("国"));
    bool splitSeen = false;
    bool checkFired = false;
    for (int width = 3 * em; width <= 20 * em; width += em / 4) {
        const QList<QStringList> paragraphs = TextFit::WrappedLines(prepared, QFont(), width);
        const QStringList &lines = paragraphs.first();
        if (lines.size() < 2)
            continue;
        const QString last = Visible(lines.last());
        const bool split = !last.contains(word) && last.startsWith(word.right(1));
        splitSeen = splitSeen || split;
        QLabel label;
        label.setWordWrap(true);
        label.setText(prepared);
        label.setFixedWidth(width);
        label.setContentsMargins(0, 0, 0, 0);
        const QString found = TextFit::ChineseWordSplit(&label);
        checkFired = checkFired || !found.isEmpty();
        if (marked) {
            QVERIFY2(!split, qPrintable(QStringLiteral("width %1: %2").arg(width).arg(lines.join(kBoundary))));
            QVERIFY2(found.isEmpty(), qPrintable(found));
        }
    }
    if (!marked) {
        // Qt alone breaks anywhere and splits the word; the check sees it. The rule does not.
        QVERIFY(!splitSeen);
        QVERIFY(!checkFired);
        bool rawCheckFired = false;
        for (int width = 3 * em; width <= 20 * em && !rawCheckFired; width += em / 4) {
            QLabel label;
            label.setWordWrap(true);
            label.setText(text);
            label.setFixedWidth(width);
            label.setContentsMargins(0, 0, 0, 0);
            rawCheckFired = !TextFit::ChineseWordSplit(&label).isEmpty();
        }
        QVERIFY(rawCheckFired);
    }
}

QTEST_MAIN(TestLineBreak)
#include "tst_linebreak.moc"
