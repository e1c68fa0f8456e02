#include "ZVLineBreak.h"

#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QVector>

#include <algorithm>
#include <vector>

namespace {

const uint kWordJoiner = 0x2060;
const uint kZeroWidthSpace = 0x200B;
const uint kNoBreakSpace = 0x00A0;

// One shown character of the text and where it stands in the source.
struct Unit
{
    uint code;
    int start;
    int length;
};

using Paragraph = std::vector<Unit>;

bool IsMark(uint code)
{
    return code == kWordJoiner || code == kZeroWidthSpace || QChar::category(code) == QChar::Other_Format;
}

bool IsOpening(uint code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote;
}

// A character a reader counts: not punctuation, space or an invisible mark.
bool IsLetter(uint code)
{
    return !QChar::isPunct(code) && !QChar::isSpace(code) && !IsMark(code)
           && QChar::category(code) != QChar::Other_Control;
}

bool IsHiragana(uint code) { return QChar::script(code) == QChar::Script_Hiragana; }

// ぁぃぅぇぉっゃゅょゎ and their katakana twins: they close the sound before them.
bool IsSmallKana(uint code)
{
    static const QVector<uint> small = { 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E,
                                         0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE };
    return small.contains(code);
}

// Tags that end a paragraph of rich text.
bool EndsParagraph(const QString &tag)
{
    static const QStringList names = { "br", "p", "div", "li", "ul", "ol", "tr", "td", "th", "table",
                                       "h1", "h2", "h3", "h4", "h5", "h6", "hr", "blockquote", "pre" };
    QString name = tag.mid(1).trimmed();
    if (name.startsWith(QLatin1Char('/')))
        name = name.mid(1);
    int end = 0;
    while (end < name.size() && name.at(end).isLetterOrNumber())
        ++end;
    return names.contains(name.left(end).toLower());
}

// The shown characters of `text` by paragraph; the markup of rich text is skipped.
std::vector<Paragraph> Paragraphs(const QString &text)
{
    const bool rich = Qt::mightBeRichText(text);
    std::vector<Paragraph> paragraphs(1);
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (rich && c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i);
            const int end = close < 0 ? text.size() : close + 1;
            if (EndsParagraph(text.mid(i, end - i)))
                paragraphs.emplace_back();
            i = end;
            continue;
        }
        if (rich && c == QLatin1Char('&')) {
            const int semicolon = text.indexOf(QLatin1Char(';'), i);
            if (semicolon > i && semicolon - i <= 10) {
                const bool space = text.midRef(i, semicolon - i + 1) == QLatin1String("&nbsp;");
                paragraphs.back().push_back({ space ? kNoBreakSpace : uint('&'), i, semicolon - i + 1 });
                i = semicolon + 1;
                continue;
            }
        }
        if (!rich && (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)) {
            paragraphs.emplace_back();
            ++i;
            continue;
        }
        const int length = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const uint code = length == 2 ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        paragraphs.back().push_back({ rich && code == '\n' ? uint(' ') : code, i, length });
        i += length;
    }
    return paragraphs;
}

// What the rule does to one paragraph: joiners before some characters, some spaces made
// unbreakable, some boundary marks dropped.
struct Edits
{
    std::vector<bool> joinBefore;
    std::vector<bool> noBreakSpace;
    std::vector<bool> dropped;
};

bool JoinWanted(const Paragraph &units, int k)
{
    const uint a = units[k - 1].code;
    const uint b = units[k].code;
    if (QChar::isSpace(a) || QChar::isSpace(b) || IsMark(a) || IsMark(b))
        return false;
    if (!ZVLineBreak::IsEastAsian(a) && !ZVLineBreak::IsEastAsian(b))
        return false;
    // The outer neighbours, past the joiners of an earlier pass.
    int outer = k - 2;
    while (outer >= 0 && units[outer].code == kWordJoiner)
        --outer;
    const uint beforeThat = outer >= 0 ? units[outer].code : 0;
    outer = k + 1;
    while (outer < int(units.size()) && units[outer].code == kWordJoiner)
        ++outer;
    const uint afterThat = outer < int(units.size()) ? units[outer].code : 0;
    return !ZVLineBreak::JapaneseBreakAllowed(beforeThat, a, b, afterThat);
}

// The paragraph as Qt will lay it out, and for each of its code units the unit it came from (a
// joiner belongs to the unit after it).
QString Shaped(const Paragraph &units, const Edits &edits, std::vector<int> *owner)
{
    QString shaped;
    owner->clear();
    for (int k = 0; k < int(units.size()); ++k) {
        if (edits.dropped[k])
            continue;
        if (edits.joinBefore[k]) {
            shaped += QChar(ushort(kWordJoiner));
            owner->push_back(k);
        }
        const uint code = edits.noBreakSpace[k] ? kNoBreakSpace : units[k].code;
        const QString one = QString::fromUcs4(&code, 1);
        shaped += one;
        for (int n = 0; n < one.size(); ++n)
            owner->push_back(k);
    }
    return shaped;
}

// The first unit of the word that `last` belongs to, when a boundary mark (U+200B) in the text
// starts that word: the letters back from `last` up to the mark, none of them punctuation or a
// space. -1 when no mark starts it, or when the word is nothing but `last` (nothing to keep
// together).
int MarkedWordStart(const Paragraph &units, const Edits &edits, int last)
{
    int start = -1;
    for (int j = last; j >= 0; --j) {
        if (edits.dropped[j] || units[j].code == kWordJoiner)
            continue;
        if (units[j].code == kZeroWidthSpace)
            return start >= 0 && start < last ? start : -1;
        if (!IsLetter(units[j].code))
            return -1;
        start = j;
    }
    return -1;
}

// Takes away the last break of the paragraph while it would leave one character alone.
void KeepLastLineFull(const Paragraph &units, Edits *edits)
{
    for (int guard = 0; guard <= int(units.size()); ++guard) {
        std::vector<int> owner;
        const QString shaped = Shaped(units, *edits, &owner);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shaped);
        finder.toEnd();
        int breakAt = -1;
        for (int p = finder.toPreviousBoundary(); p > 0; p = finder.toPreviousBoundary()) {
            if (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) {
                breakAt = p;
                break;
            }
        }
        if (breakAt <= 0)
            return;
        int tail = 0;
        int head = 0;
        for (int k = 0; k < int(units.size()); ++k) {
            if (edits->dropped[k] || !IsLetter(units[k].code))
                continue;
            (k >= owner[breakAt] ? tail : head) += 1;
        }
        if (tail > 1 || head == 0)
            return;
        // The unit the break comes before, and what stands before it.
        const int k = owner[breakAt];
        int previous = k - 1;
        while (previous >= 0 && edits->dropped[previous])
            --previous;
        // Where the translation marks the word that ends the paragraph, the whole word goes down
        // with the lone character: Chinese breaks between any two characters, so without the
        // mark the break would move into the word ("元|件嗎？").
        const int wordStart = MarkedWordStart(units, *edits, previous);
        if (wordStart >= 0) {
            for (int j = wordStart + 1; j <= k; ++j) {
                if (!edits->dropped[j] && units[j].code != kWordJoiner && units[j - 1].code != kWordJoiner)
                    edits->joinBefore[j] = true;
            }
            continue;
        }
        if (previous >= 0 && units[previous].code == kZeroWidthSpace)
            edits->dropped[previous] = true;
        else if (previous >= 0 && units[previous].code == ' ')
            edits->noBreakSpace[previous] = true;
        else if (!edits->joinBefore[k] && !(previous >= 0 && units[previous].code == kWordJoiner))
            edits->joinBefore[k] = true;
        else
            return;
    }
}

bool HasKana(const Paragraph &units)
{
    return std::any_of(units.begin(), units.end(), [](const Unit &u) { return ZVLineBreak::IsKana(u.code); });
}

bool HasHan(const Paragraph &units)
{
    return std::any_of(units.begin(), units.end(),
                       [](const Unit &u) { return QChar::script(u.code) == QChar::Script_Han; });
}

bool StartsRightToLeft(const Paragraph &units)
{
    for (const Unit &unit : units) {
        const QChar::Direction direction = QChar::direction(unit.code);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
        if (direction == QChar::DirL)
            return false;
    }
    return false;
}

bool EndsEastAsian(const Paragraph &units)
{
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        if (IsLetter(it->code))
            return ZVLineBreak::IsEastAsian(it->code);
    }
    return false;
}

} // namespace

namespace ZVLineBreak {

bool IsKana(uint code)
{
    const QChar::Script script = QChar::script(code);
    return script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || code == 0x30FC /* prolonged sound mark */ || (code >= 0xFF70 && code <= 0xFF9F);
}

bool IsEastAsian(uint code)
{
    return QChar::script(code) == QChar::Script_Han || IsKana(code)
           || (code >= 0x3000 && code <= 0x303F)   // CJK symbols and punctuation
           || (code >= 0x3040 && code <= 0x30FF)   // kana with their marks
           || (code >= 0xFF01 && code <= 0xFF65);  // full-width forms
}

bool JapaneseBreakAllowed(uint beforeThat, uint before, uint after, uint afterThat)
{
    if (QChar::isPunct(before) && !IsOpening(before))
        return true;
    if (IsOpening(after) && !IsOpening(before))
        return true;
    if (QChar::isPunct(after) || after == 0x30FC || after == 0x3005 /* 々 */)
        return false;
    // A word in katakana starts after the hiragana that ends the one before (する|ファイル), unless
    // that is the polite お or ご.
    if (IsHiragana(before) && QChar::script(after) == QChar::Script_Katakana && before != 0x304A && before != 0x3054
        && !IsSmallKana(before))
        return true;
    // A particle closes its phrase; the next word starts with a kanji, katakana or Latin letter, or
    // with the polite お or ご before a kanji (をご確認, でお待ち).
    const bool nextIsWord = !IsHiragana(after)
                            || ((after == 0x304A || after == 0x3054) && QChar::script(afterThat) == QChar::Script_Han);
    switch (before) {
    case 0x3092: // を
        return true;
    case 0x306F: // は
    case 0x304C: // が
    case 0x306B: // に
    case 0x3067: // で
    case 0x3068: // と
    case 0x3082: // も
    case 0x3078: // へ
    case 0x3084: // や
    case 0x304B: // か
    case 0x3070: // ば
    case 0x3066: // て
        return nextIsWord;
    case 0x306E: // の, but not in この, その, あの, どの
        return nextIsWord && beforeThat != 0x3053 && beforeThat != 0x305D && beforeThat != 0x3042
               && beforeThat != 0x3069;
    case 0x3089: // ら of から
        return beforeThat == 0x304B && nextIsWord;
    case 0x308A: // り of より
        return beforeThat == 0x3088 && nextIsWord;
    default:
        return false;
    }
}

QString Apply(const QString &text)
{
    struct Change
    {
        int at;
        int length;
        QString with;
    };
    std::vector<Change> changes;
    for (const Paragraph &units : Paragraphs(text)) {
        if (StartsRightToLeft(units)) {
            // Qt shortens a right-aligned right-to-left line by the space it wraps at. A no-break
            // space is no such space: it is measured and drawn as part of the line, and the
            // zero-width space after it is where the line may break.
            for (int k = 0; k < int(units.size()); ++k) {
                if (units[k].code != ' ')
                    continue;
                QString with = QString(QChar(ushort(kNoBreakSpace)));
                if (k + 1 == int(units.size()) || units[k + 1].code != kZeroWidthSpace)
                    with += QChar(ushort(kZeroWidthSpace));
                changes.push_back({ units[k].start, units[k].length, with });
            }
            continue;
        }
        const bool japanese = HasKana(units);
        // Chinese writes its words without spaces and Qt would break between any two of their
        // characters: it breaks only where Japanese may (punctuation, spaces) or the text marks.
        const bool chinese = !japanese && HasHan(units);
        if (units.empty() || (!japanese && !chinese && !EndsEastAsian(units)))
            continue;
        Edits edits{ std::vector<bool>(units.size(), false), std::vector<bool>(units.size(), false),
                     std::vector<bool>(units.size(), false) };
        if (japanese || chinese) {
            for (int k = 1; k < int(units.size()); ++k) {
                edits.joinBefore[k] = JoinWanted(units, k);
                // A particle after a Latin word stays with it: "iPhone を".
                if (japanese && units[k - 1].code == ' ' && k >= 2 && !QChar::isSpace(units[k - 2].code)
                    && QChar::script(units[k].code) == QChar::Script_Hiragana)
                    edits.noBreakSpace[k - 1] = true;
            }
        }
        if (EndsEastAsian(units))
            KeepLastLineFull(units, &edits);
        for (int k = 0; k < int(units.size()); ++k) {
            if (edits.dropped[k])
                changes.push_back({ units[k].start, units[k].length, QString() });
            else if (edits.noBreakSpace[k])
                changes.push_back({ units[k].start, units[k].length, QString(QChar(ushort(kNoBreakSpace))) });
            if (edits.joinBefore[k])
                changes.push_back({ units[k].start, 0, QString(QChar(ushort(kWordJoiner))) });
        }
    }
    QString result = text;
    // From the end, so the positions ahead stay true; at one position the insertion goes last.
    std::stable_sort(changes.begin(), changes.end(), [](const Change &x, const Change &y) {
        return x.at > y.at || (x.at == y.at && x.length > y.length);
    });
    for (const Change &change : changes)
        result.replace(change.at, change.length, change.with);
    return result;
}

} // namespace ZVLineBreak

ZVLineBreakTranslator::ZVLineBreakTranslator(QObject *parent) : QTranslator(parent) {}

ZVLineBreakTranslator::~ZVLineBreakTranslator() = default;

QString ZVLineBreakTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                         int n) const
{
    const QString translated = QTranslator::translate(context, sourceText, disambiguation, n);
    return translated.isEmpty() ? translated : ZVLineBreak::Apply(translated);
}
