#pragma once
// Small helpers shared by the downloader tests.
#include "TestHttpServer.h"
#include <QFile>
#include <algorithm>

namespace DownloadTest {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Range header of every GET the server saw, sorted.
inline QList<QByteArray> rangesAsked(const TestHttpServer &server)
{
    QList<QByteArray> out;
    for (const TestHttpRequest &r : server.requests()) {
        if (r.method == "GET")
            out << r.header("Range");
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Bytes of all ranges asked for.
inline qint64 bytesAsked(const TestHttpServer &server)
{
    qint64 n = 0;
    for (const QByteArray &range : rangesAsked(server)) {
        const QList<QByteArray> ends = range.mid(6).split('-');
        n += ends.at(1).toLongLong() - ends.at(0).toLongLong() + 1;
    }
    return n;
}

} // namespace DownloadTest
