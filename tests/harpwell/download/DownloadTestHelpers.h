#pragma once
// Small helpers shared by the downloader tests.
#include "DownloadControl.h"
#include "TestHttpServer.h"
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <memory>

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

// Rows of the redirect-from-https tests: to https is followed, to http refused.
inline void redirectFromHttpsRows()
{
    QTest::addColumn<bool>("toHttps");
    QTest::newRow("https to http refused") << false;
    QTest::newRow("https to https followed") << true;
}

// A TLS server the downloaders are told to trust, serving `source` at "/files/setup.bin" and
// redirecting "/go/setup.bin" to that path on itself or on `plain`.
inline std::unique_ptr<TestHttpServer> redirectingTlsServer(const QString &source, const TestHttpServer &plain,
                                                            bool toHttps)
{
    auto tls = std::make_unique<TestHttpServer>(TestHttpServer::Transport::Tls);
    DownloadControl::SetTrustedCaPem(TestHttpServer::certificatePem());
    tls->setFile("/files/setup.bin", source);
    tls->setRedirect("/go/setup.bin", (toHttps ? *tls : plain).urlString("/files/setup.bin"));
    return tls;
}

} // namespace DownloadTest
