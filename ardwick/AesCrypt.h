#pragma once
#include "ArdwickGlobal.h"

namespace VRX {

// AES (FIPS-197) for 128-, 192- and 256-bit keys, applied to each 16-byte block on its own
// (electronic codebook, no chaining, no padding). A trailing part shorter than a block is copied
// to the output as it is, in clear.
//
// This class protects nothing: equal blocks give equal output and the tail stays readable. It is
// kept for callers that need this exact transform; never use it for secrets.
//
// One object holds one key schedule, for encryption or for decryption (it does not record which).
// Before a key is set, Encrypt and Decrypt leave the output untouched.
class ARDWICK_EXPORT CAesCrypt
{
public:
    enum SE_AES_TYPE { SE_AES_128 = 128, SE_AES_192 = 192, SE_AES_256 = 256 };

    CAesCrypt();
    // Out of line, so the library exports them with the class.
    CAesCrypt(const CAesCrypt &other);
    CAesCrypt &operator=(const CAesCrypt &other);
    virtual ~CAesCrypt();

private:
    // One 16-byte block; nothing when a pointer is null, len is 0 or no key is set.
    virtual void EncryptAES(const unsigned char *in, unsigned char *out, unsigned long len);
    virtual void DecryptAES(const unsigned char *in, unsigned char *out, unsigned long len);

public:
    // False for a null key or another type; the object is then unchanged.
    virtual bool SetEncryptKey(const unsigned char *key, SE_AES_TYPE type);
    virtual bool SetDecryptKey(const unsigned char *key, SE_AES_TYPE type);
    // `in` and `out` may be the same buffer.
    virtual void Encrypt(const unsigned char *in, unsigned char *out, unsigned long len);
    virtual void Decrypt(const unsigned char *in, unsigned char *out, unsigned long len);

private:
    unsigned int m_roundKeys[60];
    int m_rounds;   // 10, 12 or 14 once a key is set; 0 before
};

} // namespace VRX
