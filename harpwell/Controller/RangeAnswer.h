#pragma once
// How both downloaders judge the answer to a Range request, so that neither writes a byte
// of an answer that is not exactly the range asked for.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Whether a Content-Range value ("bytes first-last/total") names exactly this range; a total
// below 0 is not checked, "*" (a total the server does not know) is taken.
bool ContentRangeMatches(const QByteArray &value, qint64 llFirst, qint64 llLast, qint64 llTotal);

// Whether an answer is the range asked for: status 206 and exactly one Content-Range header,
// whose value ContentRangeMatches accepts. contentRanges holds every Content-Range value of
// the answer, in order.
bool RangeAnswerMatches(int nStatus, const QList<QByteArray> &contentRanges, qint64 llFirst, qint64 llLast,
                        qint64 llTotal);
