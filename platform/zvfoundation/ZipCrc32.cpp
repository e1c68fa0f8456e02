/*
 * Computes zlib's CRC-32, continuing from an earlier value, so that data can be summed block by
 * block starting from 0. On x86-64 processors with carry-less multiplication, detected at run
 * time, the bulk is folded 128 bits at a time and zlib finishes the tail. Short inputs and other
 * processors use zlib alone, with the same result.
 */
#include "ZipCrc32.h"
#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RV_CRC_FOLDING 1
#endif

namespace ZVFoundation {
namespace {

// zlib takes a 32-bit length, so longer data goes in parts of 1 GiB: 2.5 GiB needs three calls.
uint32_t zlibCrc(uint32_t crc, const unsigned char *data, size_t length)
{
    while (length > 0) {
        const uInt part = length > 0x40000000u ? 0x40000000u : uInt(length);
        crc = uint32_t(crc32(crc, data, part));
        data += part;
        length -= part;
    }
    return crc;
}

#ifdef RV_CRC_FOLDING

// Multiplies each 64-bit half by its own constant and XORs the products, which carries the value
// forward over the data to be XORed in next. The target attribute enables these instructions for
// this function only, so canFold() must have approved them.
__attribute__((target("pclmul,sse4.1")))
inline __m128i fold(__m128i value, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(value, constants, 0x00),
                         _mm_clmulepi64_si128(value, constants, 0x11));
}

inline __m128i load(const unsigned char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

// Folds 64-byte and then 16-byte blocks into 128 bits and reduces them (Barrett) to the
// CRC register, bit-reflected polynomial 0xEDB88320. `length` is at least 64 and a
// multiple of 16; `state` is the register without zlib's inversion.
__attribute__((target("pclmul,sse4.1")))
uint32_t foldBlocks(uint32_t state, const unsigned char *data, size_t length)
{
    // k1k2 carries a lane forward by 64 bytes, k3k4 by 16.
    const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);

    // The running register enters through the first four bytes.
    __m128i x1 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(int(state)));
    __m128i x2 = load(data + 16);
    __m128i x3 = load(data + 32);
    __m128i x4 = load(data + 48);
    data += 64;
    length -= 64;
    while (length >= 64) {
        x1 = _mm_xor_si128(fold(x1, k1k2), load(data));
        x2 = _mm_xor_si128(fold(x2, k1k2), load(data + 16));
        x3 = _mm_xor_si128(fold(x3, k1k2), load(data + 32));
        x4 = _mm_xor_si128(fold(x4, k1k2), load(data + 48));
        data += 64;
        length -= 64;
    }
    // Merges the four lanes in data order, each step moving x1 on by 16 bytes.
    x1 = _mm_xor_si128(fold(x1, k3k4), x2);
    x1 = _mm_xor_si128(fold(x1, k3k4), x3);
    x1 = _mm_xor_si128(fold(x1, k3k4), x4);
    // For 112 bytes, 64 are loaded above and three turns here take the other 48.
    while (length >= 16) {
        x1 = _mm_xor_si128(fold(x1, k3k4), load(data));
        data += 16;
        length -= 16;
    }
    // 128 to 64 bits, then 64 to 32, then the Barrett reduction.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(k3k4, x1, 0x01));
    x2 = _mm_and_si128(x1, mask32);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(x2, k5, 0x00));
    x2 = _mm_and_si128(x1, mask32);
    x2 = _mm_clmulepi64_si128(x2, poly, 0x10);
    x2 = _mm_and_si128(x2, mask32);
    x2 = _mm_clmulepi64_si128(x2, poly, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return uint32_t(_mm_extract_epi32(x1, 1));
}

bool canFold()
{
    static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return supported;
}

#endif

} // namespace

uint32_t ZipCrc32(uint32_t crc, const void *data, size_t length)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
#ifdef RV_CRC_FOLDING
    if (length >= 64 && canFold()) {
        // Rounded down to a multiple of 16: of 100 bytes, 96 are folded and 4 go to zlib.
        const size_t bulk = length & ~size_t(15);
        // zlib's value is the inverted register, so it is inverted on the way in and again on the
        // way out.
        crc = ~foldBlocks(~crc, bytes, bulk);
        bytes += bulk;
        length -= bulk;
    }
#endif
    return zlibCrc(crc, bytes, length);
}

} // namespace ZVFoundation
