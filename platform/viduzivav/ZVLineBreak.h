#pragma once
#include <QString>
#include <QTranslator>

// Where Chinese, Japanese and right-to-left text may break when a label wraps it. Qt breaks
// Chinese and Japanese between any two characters; a reader expects less:
// - Japanese (a paragraph holding kana) breaks only between phrases: after punctuation, before an
//   opening bracket, after a particle that ends a phrase (は, を, に, ... before a word that does
//   not go on in hiragana), between hiragana and a word in katakana, at a space that is not
//   followed by hiragana, or where the text marks a boundary with a zero-width space (U+200B).
//   Every other pair of characters is joined with a word joiner (U+2060); a space before
//   hiragana becomes a no-break space.
// - Chinese (Han without kana) writes no spaces between its words either: it breaks only where
//   Japanese may between two characters of its own (after punctuation, before an opening
//   bracket), at a space, or at a boundary mark; the rest is joined, so no word is split.
// - Chinese and Japanese alike: a paragraph never ends on a line that holds one character alone
//   (its punctuation aside); the last break that would leave one is taken away.
// - A right-to-left paragraph (Arabic) keeps no breaking space at the end of a wrapped line: each
//   space becomes a no-break space followed by a zero-width space, where the line then breaks. (A
//   plain-text label that aligns such a line to the right would stop it one space short of the
//   margin.)
// The text comes back with these marks in it, so it wraps right at any width. Rich text keeps
// its markup; its line and paragraph tags end paragraphs. Applying it twice changes nothing more.
namespace ZVLineBreak {

QString Apply(const QString &text);

// Where a Japanese text may break between `before` and `after`, two neighbouring characters with
// no space between them; `beforeThat` and `afterThat` are their outer neighbours (0 at an end).
bool JapaneseBreakAllowed(uint beforeThat, uint before, uint after, uint afterThat);

// Whether the character belongs to Chinese or Japanese writing (ideographs, kana, their
// punctuation and full-width forms).
bool IsEastAsian(uint code);
bool IsKana(uint code);

} // namespace ZVLineBreak

// A translator whose texts come with ZVLineBreak's joiners: every translated text wraps by the
// rule wherever it is shown.
class ZVLineBreakTranslator : public QTranslator
{
    Q_OBJECT
public:
    explicit ZVLineBreakTranslator(QObject *parent = nullptr);
    ~ZVLineBreakTranslator() override;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
