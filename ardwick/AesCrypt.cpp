/*
 * Wraps OpenSSL's AES block functions around a key schedule kept as a plain array and a round
 * count. Setting a key expands it into these members. A block call copies them into a local
 * AES_KEY and passes that to the library, so it only reads the object. The buffer calls send whole
 * blocks through the virtual single-block methods and copy the rest. A round count of zero means
 * that no key is set and stops a transform before it writes.
 */
#include "AesCrypt.h"

// The block transform is OpenSSL's; its low-level interface is marked deprecated in favour of
// EVP, whose contexts could not be shared between threads as this object's schedule is.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <cstring>

namespace VRX {

namespace {

const unsigned long kBlock = 16;

// The longest key needs 14 rounds, so 15 round keys of 4 words each, which makes 60. With another
// layout the raw copies of rd_key would be wrong, so the build stops instead.
static_assert(sizeof(AES_KEY) == 60 * sizeof(unsigned int) + sizeof(int),
              "the schedule is kept in OpenSSL's own layout");

void LoadKey(const unsigned int (&roundKeys)[60], int rounds, AES_KEY *key)
{
    std::memcpy(key->rd_key, roundKeys, sizeof(roundKeys));
    key->rounds = rounds;
}

using BlockFunction = void (*)(const unsigned char *, unsigned char *, const AES_KEY *);

void TransformBlock(const unsigned int (&roundKeys)[60], int rounds, const unsigned char *in,
                    unsigned char *out, unsigned long len, BlockFunction function)
{
    if (!in || !out || len == 0 || rounds == 0)
        return;
    AES_KEY key;
    LoadKey(roundKeys, rounds, &key);
    function(in, out, &key);
}

// Each whole block through `block`, independently; the tail (under one block) copied unchanged.
template <typename Block>
void EachBlock(const unsigned char *in, unsigned char *out, unsigned long len, Block block)
{
    if (!in || !out)
        return;
    // For a len of 40 the remainder is 8 and whole is 32: the blocks at 0 and 16 are transformed
    // and the last 8 bytes copied. Below 16, whole is 0 and there is only a tail.
    const unsigned long whole = len - len % kBlock;
    for (unsigned long offset = 0; offset < whole; offset += kBlock)
        block(in + offset, out + offset);
    if (len > whole && in != out)
        std::memmove(out + whole, in + whole, len - whole);
}

int KeyBits(CAesCrypt::SE_AES_TYPE type)
{
    // The enum values are the key lengths in bits. A number cast to the type that matches none of
    // them gives 0, which SetEncryptKey rejects.
    switch (type) {
    case CAesCrypt::SE_AES_128:
    case CAesCrypt::SE_AES_192:
    case CAesCrypt::SE_AES_256:
        return int(type);
    }
    return 0;
}

} // namespace

CAesCrypt::CAesCrypt()
    : m_roundKeys {}
    , m_rounds(0)
{
}

CAesCrypt::CAesCrypt(const CAesCrypt &other) = default;

CAesCrypt &CAesCrypt::operator=(const CAesCrypt &other) = default;

CAesCrypt::~CAesCrypt() = default;

bool CAesCrypt::SetEncryptKey(const unsigned char *key, SE_AES_TYPE type)
{
    const int bits = KeyBits(type);
    if (!key || bits == 0)
        return false;
    // Built in a local and copied only on success, so a failure here keeps the previous key.
    AES_KEY schedule;
    if (AES_set_encrypt_key(key, bits, &schedule) != 0)
        return false;
    std::memcpy(m_roundKeys, schedule.rd_key, sizeof(m_roundKeys));
    m_rounds = schedule.rounds;
    return true;
}

bool CAesCrypt::SetDecryptKey(const unsigned char *key, SE_AES_TYPE type)
{
    // This call checks the arguments and puts the encryption schedule into the members until the
    // decryption schedule replaces it below. No other thread may use the object meanwhile.
    if (!SetEncryptKey(key, type))
        return false;
    AES_KEY schedule;
    if (AES_set_decrypt_key(key, KeyBits(type), &schedule) != 0)
        return false;
    std::memcpy(m_roundKeys, schedule.rd_key, sizeof(m_roundKeys));
    m_rounds = schedule.rounds;
    return true;
}

void CAesCrypt::EncryptAES(const unsigned char *in, unsigned char *out, unsigned long len)
{
    TransformBlock(m_roundKeys, m_rounds, in, out, len, AES_encrypt);
}

// Needs a schedule from SetDecryptKey; with one from SetEncryptKey the output is wrong and no
// error is reported.
void CAesCrypt::DecryptAES(const unsigned char *in, unsigned char *out, unsigned long len)
{
    TransformBlock(m_roundKeys, m_rounds, in, out, len, AES_decrypt);
}

void CAesCrypt::Encrypt(const unsigned char *in, unsigned char *out, unsigned long len)
{
    // Without a key the schedule is empty: nothing is written rather than the input in clear.
    if (m_rounds != 0)
        EachBlock(in, out, len, [this](const unsigned char *i, unsigned char *o) { EncryptAES(i, o, kBlock); });
}

void CAesCrypt::Decrypt(const unsigned char *in, unsigned char *out, unsigned long len)
{
    if (m_rounds != 0)
        EachBlock(in, out, len, [this](const unsigned char *i, unsigned char *o) { DecryptAES(i, o, kBlock); });
}

} // namespace VRX
