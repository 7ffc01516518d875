// Reading wave data: good files of each kind, and malformed ones failing
// cleanly (the sanitizer builds catch any read past the bytes).
#include "sound/wave_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/support/wave_audio.h"

namespace {

using test_support::makeWave;
using test_support::WaveSpec;

void set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    if (b.size() < at + 4) std::abort();  // a wrong fixture, not a wrong reader
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(WaveSource, ReadsFormatAndData) {
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6};
    const auto bytes = makeWave({1, 1, 16000, 16, {}}, data);
    sound::WaveSource s;
    ASSERT_EQ(s.openBytes(bytes.data(), bytes.size()), sound::kOk);
    EXPECT_EQ(s.format().formatTag, 1);
    EXPECT_EQ(s.format().samplesPerSec, 16000u);
    EXPECT_EQ(s.format().bitsPerSample, 16);
    EXPECT_EQ(s.format().blockAlign, 2);
    EXPECT_TRUE(s.format().extra.empty());
    ASSERT_EQ(s.dataSize(), 6u);
    uint8_t out[10] = {};
    EXPECT_EQ(s.read(out, 4), 4u);
    EXPECT_EQ(s.read(out + 4, 4), 2u);  // only what is left
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), data);
    s.rewind();
    EXPECT_EQ(s.read(out, 10), 6u);
}

TEST(WaveSource, NonPcmFormatKeepsItsExtraBytes) {
    std::vector<uint8_t> extra(22);
    for (size_t i = 0; i < extra.size(); ++i) extra[i] = static_cast<uint8_t>(i + 1);
    const auto bytes = makeWave({0xFFFE, 2, 8000, 16, extra}, std::vector<uint8_t>(8, 0));
    sound::WaveSource s;
    ASSERT_EQ(s.openBytes(bytes.data(), bytes.size()), sound::kOk);
    EXPECT_EQ(s.format().formatTag, 0xFFFE);
    EXPECT_EQ(s.format().extra, extra);
    EXPECT_EQ(s.dataSize(), 8u);
}

TEST(WaveSource, ChunksBeforeAndOddSizesAreWalked) {
    // A "LIST" chunk of odd size (with its pad byte) before "fmt ".
    auto good = makeWave({1, 1, 8000, 8, {}}, {9, 8, 7});
    std::vector<uint8_t> bytes(good.begin(), good.begin() + 12);
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.end(), std::begin(list), std::end(list));
    bytes.insert(bytes.end(), good.begin() + 12, good.end());
    set32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    sound::WaveSource s;
    ASSERT_EQ(s.openBytes(bytes.data(), bytes.size()), sound::kOk);
    EXPECT_EQ(s.dataSize(), 3u);
}

TEST(WaveSource, MalformedFilesFailCleanly) {
    const auto good = makeWave({1, 1, 8000, 8, {}}, {1, 2, 3, 4});
    // Offsets in the good file: RIFF size 4, form 8, fmt size 16, fmt 20,
    // data size 40, data 44.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto edited = [&](const char* what, auto edit) {
        std::vector<uint8_t> b = good;
        edit(b);
        cases.push_back({what, b});
    };
    edited("not RIFF", [](auto& b) { b[0] = 'X'; });
    edited("not WAVE", [](auto& b) { b[8] = 'X'; });
    edited("RIFF size past the end", [](auto& b) { set32(b, 4, static_cast<uint32_t>(b.size())); });
    edited("RIFF size below the form", [](auto& b) { set32(b, 4, 2); });
    edited("fmt size past the end", [](auto& b) { set32(b, 16, 1000); });
    edited("fmt size huge", [](auto& b) { set32(b, 16, 0xFFFFFFF0u); });
    edited("data size past the end", [](auto& b) { set32(b, 40, 5); });
    edited("data size huge", [](auto& b) { set32(b, 40, 0xFFFFFFFFu); });
    edited("no data chunk", [](auto& b) { b[36] = 'X'; });
    edited("no fmt chunk", [](auto& b) { b[12] = 'X'; });
    cases.push_back({"fmt of 14 bytes", [] {
                         auto b = makeWave({1, 1, 8000, 8, {}}, {1, 2});
                         set32(b, 16, 14);  // the data chunk now starts inside "fmt "
                         return b;
                     }()});
    cases.push_back({"non-PCM without extra size", [] {
                         auto b = makeWave({3, 1, 8000, 16, {}}, {1, 2});
                         // Cut the 2-byte extra size: fmt of 16 bytes.
                         b.erase(b.begin() + 36, b.begin() + 38);
                         set32(b, 16, 16);
                         set32(b, 4, static_cast<uint32_t>(b.size() - 8));
                         return b;
                     }()});
    cases.push_back({"extra size past the chunk", [] {
                         auto b = makeWave({3, 1, 8000, 16, {0xAA, 0xBB}}, {1, 2});
                         b[36] = 40;  // extra size 40, chunk holds 2
                         return b;
                     }()});
    cases.push_back({"empty", {}});
    for (const Case& c : cases) {
        sound::WaveSource s;
        EXPECT_EQ(s.openBytes(c.bytes.data(), c.bytes.size()), sound::kFail) << c.what;
    }
    // Every cut of a good file fails; only the whole file opens.
    for (size_t n = 0; n < good.size(); ++n) {
        sound::WaveSource s;
        EXPECT_EQ(s.openBytes(good.data(), n), sound::kFail) << "cut at " << n;
    }
    sound::WaveSource s;
    EXPECT_EQ(s.openBytes(good.data(), good.size()), sound::kOk);
}

}  // namespace
