/*
 * Decides by strict parsing whether a server's answer covers exactly the bytes requested:
 * RangeAnswerMatches checks the status and the header count, then ContentRangeMatches compares the
 * numbers, and a value that does not parse counts as no match.
 */
#include "RangeAnswer.h"

namespace {

bool ToNumber(const QByteArray &text, qint64 *pValue)
{
    if (text.isEmpty())
        return false;
    // toLongLong alone would also take a sign or surrounding blanks; with digits only, overflow is
    // what remains for ok to report.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    *pValue = text.toLongLong(&ok);
    return ok;
}

} // namespace

bool ContentRangeMatches(const QByteArray &value, qint64 llFirst, qint64 llLast, qint64 llTotal)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    // "bytes 0-99/300" leaves "0-99/300": dash is 1 and slash is 4, so the parts read 0, 99 and
    // 300.
    const QByteArray spec = text.mid(6).trimmed();
    const int dash = spec.indexOf('-');
    const int slash = spec.indexOf('/');
    if (dash <= 0 || slash <= dash)
        return false;
    qint64 first = 0, last = 0, total = 0;
    if (!ToNumber(spec.left(dash), &first) || !ToNumber(spec.mid(dash + 1, slash - dash - 1), &last)
        || first != llFirst || last != llLast)
        return false;
    const QByteArray totalText = spec.mid(slash + 1);
    if (totalText == "*")
        return true;
    // Two headers joined into one value ("..., bytes ...") are no number either.
    if (!ToNumber(totalText, &total))
        return false;
    return llTotal < 0 || total == llTotal;
}

bool RangeAnswerMatches(int nStatus, const QList<QByteArray> &contentRanges, qint64 llFirst, qint64 llLast,
                        qint64 llTotal)
{
    return nStatus == 206 && contentRanges.size() == 1
           && ContentRangeMatches(contentRanges.first(), llFirst, llLast, llTotal);
}
