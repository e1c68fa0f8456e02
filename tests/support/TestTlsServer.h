#pragma once
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

// A TLS server on 127.0.0.1 with a fresh self-signed certificate for "127.0.0.1" that nobody
// trusts unless a test adds it (certificate()) to the configuration its client uses. Every
// request is answered with the same raw HTTP answer. Lives on the thread that made it.
class TestTlsServer : public QTcpServer
{
public:
    bool start();
    QSslCertificate certificate() const { return m_cert; }
    // Sent whole, headers and body, for every request.
    void setAnswer(const QByteArray &answer) { m_answer = answer; }
    int handshakes() const { return m_handshakes; }

protected:
    void incomingConnection(qintptr fd) override;

private:
    QSslCertificate m_cert;
    QSslKey m_key;
    QByteArray m_answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n<a/>";
    int m_handshakes = 0;
};
