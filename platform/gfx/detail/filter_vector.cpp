#include "platform/gfx/detail/filter_vector.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>

namespace platform::gfx::detail {

namespace {

inline const uint32_t* pixelAt(const uint8_t* pixels, int stride, int x, int y) {
    return reinterpret_cast<const uint32_t*>(pixels + ptrdiff_t(y) * stride) + x;
}

// With 7-bit weights each stage stays in 16 and 32 bits: the column blend is
// at most 255 x 128 and the row blend 255 x 128 x 128. The plain filter's
// 8-bit weights are these doubled, so its sum over 2^16 is this one's over
// 2^14. SSE2 is part of every x86-64 CPU.
void bilinearSse2(const uint8_t* pixels, int stride, int32_t x, int32_t y, int32_t dx, int32_t dy,
                  int n, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    for (int k = 0; k < n; ++k, x += dx, y += dy) {
        const BilinearSpot at = bilinearSpot(x, y);
        const uint32_t* top = pixelAt(pixels, stride, at.x, at.y);
        const uint32_t* bottom = pixelAt(pixels, stride, at.x, at.y + 1);
        // Left and right pixels' channels as 16-bit lanes: l.b l.g l.r l.a r.b r.g r.r r.a.
        const __m128i t =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
        const __m128i column =
            _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(int16_t(128 - at.fy))),
                          _mm_mullo_epi16(b, _mm_set1_epi16(int16_t(at.fy))));
        // Each channel's left and right next to each other, weighed and added.
        const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
        const __m128i sum =
            _mm_madd_epi16(pairs, _mm_set1_epi32(int32_t((at.fx << 16) | (128 - at.fx))));
        const __m128i v = _mm_srli_epi32(sum, 14);
        out[k] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, zero), zero)));
    }
}

// One 32-bit lane per channel: a tap adds at most 255 x 2^16, and the taps'
// weights sum to 2^16 (each rounded), so the sum stays far within 32 bits.
__attribute__((target("sse4.1"))) void boxSse41(const uint8_t* pixels, int stride,
                                                const BoxTaps& kx, const BoxTaps& ky, int32_t x,
                                                int32_t y, int32_t dx, int32_t dy, int n,
                                                uint32_t* out) {
    const __m128i half = _mm_set1_epi32(0x8000);
    for (int k = 0; k < n; ++k, x += dx, y += dy) {
        const BoxSpot sx = boxSpot(kx, x), sy = boxSpot(ky, y);
        __m128i sum = _mm_setzero_si128();
        for (int i = 0; i < ky.width; ++i) {
            const int64_t wy = sy.weights[i];
            if (wy == 0) continue;
            const uint32_t* row = pixelAt(pixels, stride, sx.first, sy.first + i);
            for (int j = 0; j < kx.width; ++j) {
                const int64_t wx = sx.weights[j];
                if (wx == 0) continue;
                const __m128i p = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(row[j])));
                sum = _mm_add_epi32(sum,
                                    _mm_mullo_epi32(p, _mm_set1_epi32(int32_t(boxWeight(wx, wy)))));
            }
        }
        const __m128i v = _mm_srai_epi32(_mm_add_epi32(sum, half), 16);
        out[k] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(v, v), v)));
    }
}

}  // namespace

BilinearRow vectorBilinearRow(int maxBits) { return maxBits >= 128 ? &bilinearSse2 : nullptr; }

BoxRow vectorBoxRow(int maxBits) {
    static const bool sse41 = (__builtin_cpu_init(), __builtin_cpu_supports("sse4.1"));
    return maxBits >= 128 && sse41 ? &boxSse41 : nullptr;
}

}  // namespace platform::gfx::detail

#else

namespace platform::gfx::detail {

BilinearRow vectorBilinearRow(int) { return nullptr; }
BoxRow vectorBoxRow(int) { return nullptr; }

}  // namespace platform::gfx::detail

#endif
