#pragma once
// A name server that hears every question and answers none until told to: name lookups that
// hang, as behind a captive portal or a dropped VPN.
//
// Enter() must run first in main, before any thread starts. It puts the process in user, network
// and mount namespaces of its own, brings up the loopback interface there (127.0.0.1 works as
// before, nothing reaches another machine), opens the server on 127.0.0.1 port 53 and mounts over
// /etc/resolv.conf a file that names only it, 30 s a try and two tries, and over
// /etc/nsswitch.conf (where there is one) one whose host names come from files, then DNS. A
// lookup of a name that is in no file then waits a minute or more.
#include <QString>
#include <QtTest>

namespace SilentNameServer {

// Empty when the process now has the server; else why not.
QString Enter();
// Why Enter failed (or "not entered"); empty when it succeeded.
QString Unavailable();
// Whether a question for `host` has come.
bool Asked(const QString &host);
// Answers every question heard so far: no such name.
void AnswerAll();
// Threads of this process that carry no name of their own: libcurl's lookup threads (Qt and glib
// name theirs).
int UnnamedThreads();
// Whether CI is set: there no test may be skipped.
bool UnderCi();

}

// Skips the test where the namespaces cannot be made, and fails it under CI, so a green CI run
// never leaves it out.
#define REQUIRE_SILENT_NAME_SERVER()                                                               \
    do {                                                                                           \
        const QString why_ = SilentNameServer::Unavailable();                                      \
        if (!why_.isEmpty()) {                                                                     \
            if (SilentNameServer::UnderCi())                                                       \
                QFAIL(qPrintable("no private name server here (" + why_                            \
                                 + "); under CI no test may be skipped: run it where user "        \
                                   "namespaces are allowed"));                                     \
            QSKIP(qPrintable("no private name server here (" + why_ + ")"));                       \
        }                                                                                          \
    } while (false)
