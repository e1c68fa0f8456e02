/*
 * Makes a key and a self-signed certificate in memory, listens on a free localhost port with them,
 * and gives each accepted connection its own TLS socket, so start() has to succeed before a client
 * connects.
 */
#include "TestTlsServer.h"

#include <QSslSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

bool TestTlsServer::start()
{
    EVP_PKEY *pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509 *x509 = X509_new();
    if (!pkey || !x509)
        return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    // Valid from now for 3600 seconds, so one server serves for an hour at most.
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME *name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Issuer equal to subject is what makes it self-signed; the signature covers all fields, so
    // signing comes last.
    X509_set_issuer_name(x509, name);
    X509_sign(x509, pkey, EVP_sha256());
    BIO *certBio = BIO_new(BIO_s_mem());
    BIO *keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, x509);
    PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long certLen = BIO_get_mem_data(certBio, &data);
    // QByteArray copies the bytes, which belong to the BIO and go with BIO_free below.
    m_cert = QSslCertificate(QByteArray(data, int(certLen)));
    const long keyLen = BIO_get_mem_data(keyBio, &data);
    m_key = QSslKey(QByteArray(data, int(keyLen)), QSsl::Ec);
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return !m_cert.isNull() && !m_key.isNull() && listen(QHostAddress::LocalHost);
}

void TestTlsServer::incomingConnection(qintptr fd)
{
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(fd);
    socket->setLocalCertificate(m_cert);
    socket->setPrivateKey(m_key);
    // Counts finished handshakes only, not accepted connections.
    connect(socket, &QSslSocket::encrypted, this, [this] { ++m_handshakes; });
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
        socket->readAll();
        socket->write(m_answer);
    });
    socket->startServerEncryption();
}
