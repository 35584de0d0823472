#pragma once
// The byte scan the tuned table splits share: one 64-bit mask of the bytes equal to `c` in the
// 64-byte block at `p`, from four 16-byte compares and movemasks.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace bench {

inline std::uint64_t blockMask(const char* p, __m128i c) {
    std::uint64_t m = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        m |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, c)))) << (16 * k);
    }
    return m;
}

}  // namespace bench
#endif
