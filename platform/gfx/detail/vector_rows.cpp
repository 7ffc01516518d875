#include "platform/gfx/detail/vector_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <array>

namespace platform::gfx::detail {

namespace {

using host::PixelFormat;

// Each channel's bits masked in place, then one high multiply shifts them
// down and repeats their high bits: (r << 11) * 264 >> 16 == r << 3 | r >> 2,
// (g << 5) * 8320 >> 16 == g << 2 | g >> 4. Blue is moved up to red's place
// first. Gives blue | green << 8 and red in 16-bit lanes.
#define WIDEN_565(W, v, bg, r)                                                                  \
    const auto r = _mm##W##_mulhi_epu16(                                                        \
        _mm##W##_and_si##W(v, _mm##W##_set1_epi16(int16_t(0xF800))), _mm##W##_set1_epi16(264)); \
    const auto bg = _mm##W##_or_si##W(                                                          \
        _mm##W##_mulhi_epu16(_mm##W##_slli_epi16(v, 11), _mm##W##_set1_epi16(264)),             \
        _mm##W##_slli_epi16(                                                                    \
            _mm##W##_mulhi_epu16(_mm##W##_and_si##W(v, _mm##W##_set1_epi16(0x07E0)),            \
                                 _mm##W##_set1_epi16(8320)),                                    \
            8))

// Sixteen pixels as bytes B, G, R, 0 in 32-bit lanes: pixels 0-3 and 8-11 in
// lo, 4-7 and 12-15 in hi (the 256-bit unpacks work per 128-bit half).
__attribute__((target("avx2"))) inline void widen16(const uint8_t* in, __m256i alpha, __m256i* lo,
                                                    __m256i* hi) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    WIDEN_565(256, v, bg, r);
    *lo = _mm256_unpacklo_epi16(bg, _mm256_or_si256(r, alpha));
    *hi = _mm256_unpackhi_epi16(bg, _mm256_or_si256(r, alpha));
}

__attribute__((target("avx2"))) int rgb24Avx2(const uint8_t* in, uint8_t* out, int n) {
    // Three bytes of each 32-bit lane to the low twelve of each half.
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0,
                                          1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    // Sixteen-byte stores twelve bytes apart: the last one runs four bytes
    // past the block, which must still be in the row.
    for (; x + 18 <= n; x += 16) {
        __m256i lo, hi;
        widen16(in + 2 * x, _mm256_setzero_si256(), &lo, &hi);
        lo = _mm256_shuffle_epi8(lo, pack);
        hi = _mm256_shuffle_epi8(hi, pack);
        uint8_t* o = out + 3 * x;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(lo));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 12), _mm256_castsi256_si128(hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 24), _mm256_extracti128_si256(lo, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 36), _mm256_extracti128_si256(hi, 1));
    }
    return x;
}

__attribute__((target("avx2"))) int argb32Avx2(const uint8_t* in, uint8_t* out, int n) {
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m256i lo, hi;
        widen16(in + 2 * x, _mm256_set1_epi16(int16_t(0xFF00)), &lo, &hi);
        __m256i* o = reinterpret_cast<__m256i*>(out + 4 * x);
        _mm256_storeu_si256(o, _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(o + 1, _mm256_permute2x128_si256(lo, hi, 0x31));
    }
    return x;
}

// Permutes over blue | green << 8 (indexes 0-63) and red (64-127) of 32
// pixels: the 96 bytes B, G, R of each in turn.
struct Rgb24Picks {
    alignas(64) std::array<uint8_t, 128> bytes{};
    constexpr Rgb24Picks() {
        for (int k = 0; k < 96; ++k) {
            const int pixel = k / 3, channel = k % 3;
            bytes[size_t(k)] = uint8_t(channel == 2 ? 64 + 2 * pixel : 2 * pixel + channel);
        }
    }
};
constexpr Rgb24Picks kRgb24Picks;

// The same for 32-bit pixels, in 16-bit words: blue | green << 8 (0-31),
// then red | alpha << 8 (32-63).
struct Argb32Picks {
    alignas(64) std::array<uint16_t, 64> words{};
    constexpr Argb32Picks() {
        for (int k = 0; k < 64; ++k) words[size_t(k)] = uint16_t(k % 2 == 0 ? k / 2 : 32 + k / 2);
    }
};
constexpr Argb32Picks kArgb32Picks;

__attribute__((target("avx512bw,avx512vbmi"))) int rgb24Avx512(const uint8_t* in, uint8_t* out,
                                                               int n) {
    const __m512i first = _mm512_load_si512(kRgb24Picks.bytes.data());
    const __m512i second = _mm512_load_si512(kRgb24Picks.bytes.data() + 64);
    int x = 0;
    for (; x + 32 <= n; x += 32) {
        const __m512i v = _mm512_loadu_si512(in + 2 * x);
        WIDEN_565(512, v, bg, r);
        uint8_t* o = out + 3 * x;
        _mm512_storeu_si512(o, _mm512_permutex2var_epi8(bg, first, r));
        // The low 32 bytes of the second permute.
        _mm512_mask_storeu_epi8(o + 64, 0xFFFFFFFFull, _mm512_permutex2var_epi8(bg, second, r));
    }
    return x;
}

__attribute__((target("avx512bw"))) int argb32Avx512(const uint8_t* in, uint8_t* out, int n) {
    const __m512i first = _mm512_load_si512(kArgb32Picks.words.data());
    const __m512i second = _mm512_load_si512(kArgb32Picks.words.data() + 32);
    int x = 0;
    for (; x + 32 <= n; x += 32) {
        const __m512i v = _mm512_loadu_si512(in + 2 * x);
        WIDEN_565(512, v, bg, r);
        const __m512i ra = _mm512_or_si512(r, _mm512_set1_epi16(int16_t(0xFF00)));
        uint8_t* o = out + 4 * x;
        _mm512_storeu_si512(o, _mm512_permutex2var_epi16(bg, first, ra));
        _mm512_storeu_si512(o + 64, _mm512_permutex2var_epi16(bg, second, ra));
    }
    return x;
}

#undef WIDEN_565

struct Cpu {
    bool avx2, avx512bw, avx512vbmi;
    Cpu() {
        __builtin_cpu_init();
        avx2 = __builtin_cpu_supports("avx2");
        avx512bw = __builtin_cpu_supports("avx512bw");
        avx512vbmi = avx512bw && __builtin_cpu_supports("avx512vbmi");
    }
};

}  // namespace

VectorRow vectorRow565(PixelFormat target, int maxBits) {
    static const Cpu cpu;
    const bool rgb24 = target == PixelFormat::Rgb24;
    if (!rgb24 && target != PixelFormat::Argb32) return nullptr;
    if (maxBits >= 512 && (rgb24 ? cpu.avx512vbmi : cpu.avx512bw))
        return rgb24 ? &rgb24Avx512 : &argb32Avx512;
    if (maxBits >= 256 && cpu.avx2) return rgb24 ? &rgb24Avx2 : &argb32Avx2;
    return nullptr;
}

}  // namespace platform::gfx::detail

#else

namespace platform::gfx::detail {

VectorRow vectorRow565(host::PixelFormat, int) { return nullptr; }

}  // namespace platform::gfx::detail

#endif
