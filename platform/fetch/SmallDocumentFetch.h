#pragma once
// The one way the programs and libraries fetch a small document (version and configuration
// documents, tables): a GET whose body is capped and whose whole request is bounded in time.
// A document past either limit counts as no answer at all.
#include <QByteArray>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace RvFetch {

class BoundedNetworkAccessManager;

inline constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;
inline constexpr int kDocumentTimeLimitMs = 30 * 1000;

struct Limits
{
    qint64 maxBytes = kMaxDocumentBytes;
    int timeLimitMs = kDocumentTimeLimitMs;
    // An answer declared past maxBytes is read up to it, for ReadReplyHead, before it is ended.
    bool keepHead = false;
};

// The limits used when a caller gives none: the values above unless a test set others
// (FetchControl.h).
Limits DefaultLimits();

// Starts the GET on `manager` (its thread) with the limits attached; the manager's transport
// holds no more than the cap whatever the answer's framing, an answer of 400 or more (an
// authentication challenge among them) included. A body that grows past
// maxBytes, a request that outlasts timeLimitMs, an answer with a content encoding (identity is
// asked for) or a redirect IsAcceptedRedirect refuses is aborted: the reply then finishes with
// an error. Certificates are verified.
QNetworkReply *GetSmallDocument(BoundedNetworkAccessManager *manager, const QUrl &url,
                                const Limits &limits = DefaultLimits());

// Puts the same limits on a request the caller made itself (a POST, a GET through a cache; ask
// for the plain body with AskPlainBody): the body is taken off the reply as it arrives, and the
// request ends the moment it passes maxBytes, at timeLimitMs, or at an encoded answer. Read the
// body with ReadSmallDocument. Only a reply of a BoundedNetworkAccessManager is held to the cap
// whatever its framing and status.
void LimitReply(QNetworkReply *reply, const Limits &limits);

// Asks for the body as stored: with the header set by hand Qt neither asks for gzip nor inflates
// what comes, so a cap counts the bytes that arrive. Every capped request asks this way.
void AskPlainBody(QNetworkRequest &request);
// Whether an answer came with a content encoding although AskPlainBody asked for none.
bool IsEncodedAnswer(const QNetworkReply *reply);

// The read buffer (QNetworkReply::setReadBufferSize) that holds a body to `maxBytes`: Qt's
// network thread stops reading once that much waits unread, however long the reply's own thread
// is busy; one byte more than the cap tells an answer too large.
qint64 ReadBufferFor(qint64 maxBytes);

// Whether a redirect from `from` may go to `to`: an address the address rule allows
// (CAppConfig::IsServiceUrlAllowed), never from https down to http.
bool IsAcceptedRedirect(const QUrl &from, const QUrl &to);

// The body of a finished reply from GetSmallDocument: empty when the request failed, was
// stopped at a limit or holds more than the limit.
QByteArray ReadSmallDocument(QNetworkReply *reply);

// The body of a finished reply held by LimitReply, whatever its status (an error answer's body
// too): empty when the request was ended at one of its limits.
QByteArray ReadReplyBody(QNetworkReply *reply);

// The same for a reply ended at its size cap: its first maxBytes, with `cut` set (a reply limited
// with keepHead; without it, one declared past the cap ends before its body). Empty when the
// request ended at another limit.
QByteArray ReadReplyHead(QNetworkReply *reply, bool *cut);

// Whether the request was ended by its time limit.
bool TimedOut(QNetworkReply *reply);

// Why the reply failed, for a log line: "time limit", "size limit", "encoded answer",
// "redirect refused", "too many redirects", "no document (HTTP <status>)" for an answer other
// than 2xx that Qt ends without an error (a redirect it did not follow), or Qt's error text;
// empty when it did not.
QString FailureText(QNetworkReply *reply);

}
