// make-tone OUT.wav HZ RATE SECONDS: a full-scale sine as 8-bit mono PCM,
// the shape of the altimeter's tone resources.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Appends v low byte first, as RIFF fields are little-endian: put(out, 16, 4) appends the bytes
// 16, 0, 0, 0.
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make-tone OUT.wav HZ RATE SECONDS\n");
        return 2;
    }
    const double hz = std::atof(argv[2]);
    const long rate = std::atol(argv[3]);
    const double seconds = std::atof(argv[4]);
    // Written as !(x > 0) so that a NaN fails too; HZ must stay below half the rate, so a 1000 Hz
    // tone needs a rate above 2000.
    if (!(hz > 0) || rate < 1000 || rate > 192000 || !(seconds > 0) || seconds > 60 ||
        hz >= rate / 2.0) {
        std::fprintf(stderr, "make-tone: bad tone %s Hz at %s per second for %s s\n", argv[2],
                     argv[3], argv[4]);
        return 2;
    }
    // One byte per frame: 0.5 s at 8000 per second gives 4000 frames.
    const auto frames = static_cast<uint32_t>(std::lround(seconds * static_cast<double>(rate)));
    std::vector<uint8_t> data(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        // 8-bit PCM is unsigned around 128; full scale is 1 to 255.
        const double s = std::sin(2 * std::numbers::pi * hz * i / static_cast<double>(rate));
        // s = 1 gives 255, s = -1 gives 1, and s = 0 gives 128.
        data[i] = static_cast<uint8_t>(std::lround(128.0 + 127.0 * s));
    }
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // Counts everything after this field, including the pad byte: "WAVE", the fmt header and its
    // 16-byte body, the data header and the samples; 4001 frames give 36 + 4001 + 1 = 4038.
    put(out, 4 + 8 + 16 + 8 + frames + (frames & 1), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<uint32_t>(rate), 4);
    put(out, static_cast<uint32_t>(rate), 4);
    put(out, 1, 2);
    put(out, 8, 2);
    putTag(out, "data");
    put(out, frames, 4);
    out.insert(out.end(), data.begin(), data.end());
    // Chunks end on an even offset; this pad byte is left out of the data size written above.
    if (frames & 1) out.push_back(0);

    const std::string path = argv[1];
    // OUT appears only through the rename after a full write and close, so it never holds a
    // partial file.
    const std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make-tone: %s: cannot write\n", part.c_str());
        return 2;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose is checked too, because buffered bytes may fail only on close; any failure removes
    // the .part file.
    if (std::fclose(f) != 0 || !ok || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        std::fprintf(stderr, "make-tone: %s: cannot write\n", path.c_str());
        return 2;
    }
    return 0;
}
