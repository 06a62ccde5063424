#include "png/Adler32.h"

#include <immintrin.h>
#include <zlib.h>

namespace Adler32 {

namespace {

constexpr uint32_t kBase = 65521; // the largest prime below 2^16
// The most blocks of 32 bytes whose sums cannot overflow 32 bits before the
// next reduction: zlib's NMAX (5552 bytes) in whole blocks.
constexpr size_t kBlocksPerRound = 5552 / 32;

__attribute__((target("ssse3"))) uint32_t updateShuffled(uint32_t adler, const unsigned char *bytes, size_t count)
{
    uint32_t a = adler & 0xffff;
    uint32_t b = adler >> 16;
    // Each byte of a block adds to b once for every byte from it to the
    // block's end: weights 32..1.
    const __m128i weightsHigh = _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i weightsLow = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    size_t blocks = count / 32;
    count -= blocks * 32;
    while (blocks > 0) {
        const size_t round = blocks < kBlocksPerRound ? blocks : kBlocksPerRound;
        blocks -= round;
        // a before each block adds 32 times to b: gathered in `aBefore`.
        __m128i aBefore = _mm_setr_epi32(0, 0, 0, int(a * uint32_t(round)));
        __m128i bSum = _mm_setr_epi32(0, 0, 0, int(b));
        __m128i aSum = zero;
        for (size_t i = 0; i < round; ++i) {
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16));
            bytes += 32;
            aBefore = _mm_add_epi32(aBefore, aSum);
            aSum = _mm_add_epi32(aSum, _mm_add_epi32(_mm_sad_epu8(high, zero), _mm_sad_epu8(low, zero)));
            bSum = _mm_add_epi32(bSum, _mm_madd_epi16(_mm_maddubs_epi16(high, weightsHigh), ones));
            bSum = _mm_add_epi32(bSum, _mm_madd_epi16(_mm_maddubs_epi16(low, weightsLow), ones));
        }
        bSum = _mm_add_epi32(bSum, _mm_slli_epi32(aBefore, 5));
        // Horizontal sums of the four lanes.
        aSum = _mm_add_epi32(aSum, _mm_shuffle_epi32(aSum, _MM_SHUFFLE(1, 0, 3, 2)));
        aSum = _mm_add_epi32(aSum, _mm_shuffle_epi32(aSum, _MM_SHUFFLE(2, 3, 0, 1)));
        bSum = _mm_add_epi32(bSum, _mm_shuffle_epi32(bSum, _MM_SHUFFLE(1, 0, 3, 2)));
        bSum = _mm_add_epi32(bSum, _mm_shuffle_epi32(bSum, _MM_SHUFFLE(2, 3, 0, 1)));
        a = (a + uint32_t(_mm_cvtsi128_si32(aSum))) % kBase;
        b = uint32_t(_mm_cvtsi128_si32(bSum)) % kBase;
    }
    // The last bytes, fewer than a block, the plain way.
    return uint32_t(adler32_z((b << 16) | a, bytes, count));
}

const bool hasShuffle = __builtin_cpu_supports("ssse3");

} // namespace

uint32_t update(uint32_t adler, const unsigned char *bytes, size_t count)
{
    if (!hasShuffle)
        return uint32_t(adler32_z(adler, bytes, count));
    return updateShuffled(adler, bytes, count);
}

} // namespace Adler32
