// The video writer's cost per frame at the main panel's size: a picture
// made of the PFD and ND pictures, turning a little every frame as the
// displays do, encoded with the run's settings; sound at the mixdown's rate
// goes along.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "simhost/png_writer.h"
#include "simhost/sound_recording.h"
#include "simhost/video_writer.h"
#include "simhost/whole_file.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr double kRate = 18.0;
constexpr int64_t kPictures = 8;

// CPU seconds of the whole process, the encoder's threads included.
double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Tile {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

Tile readPicture(const std::string& name) {
    Tile t;
    const std::string bytes =
        simhost::readWholeFile(TEST_SOURCE_DIR + "/docs/pictures/" + name, "bench");
    if (!simhost::decodePng(bytes, t.pixels, t.width, t.height)) t = {};
    return t;
}

// The tiles side by side, each shifted by the frame so every frame differs.
void paint(std::vector<uint32_t>& out, const std::vector<Tile>& tiles, int64_t frame) {
    int left = 0;
    for (const Tile& t : tiles) {
        const int shift = 3 * static_cast<int>(frame);
        for (int y = 0; y < kHeight; ++y) {
            const int sy = std::clamp(y + shift, 0, t.height - 1);
            for (int x = 0; x < t.width && left + x < kWidth; ++x) {
                out[static_cast<size_t>(y) * kWidth + left + x] =
                    t.pixels[static_cast<size_t>(sy) * t.width + x];
            }
        }
        left += t.width;
    }
}

void BM_VideoFrame(benchmark::State& state) {
    const std::vector<Tile> tiles = {readPicture("pfd-approach.png"),
                                     readPicture("nd-route-traffic.png")};
    for (const Tile& t : tiles) {
        if (t.pixels.empty()) {
            state.SkipWithError("cannot read the pictures under docs/pictures");
            return;
        }
    }
    test_support::TempDir dir("bench_video");
    // A few pictures made beforehand, so the loop times the writer alone.
    std::vector<std::vector<uint32_t>> pictures(kPictures);
    for (int64_t f = 0; f < kPictures; ++f) {
        pictures[f].assign(static_cast<size_t>(kWidth) * kHeight, 0xFF181C20u);
        paint(pictures[f], tiles, f);
    }
    std::vector<int16_t> sound(static_cast<size_t>(simhost::kMixRate / kRate));
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<int16_t>(8000 * std::sin(0.2 * static_cast<double>(i)));
    }
    simhost::VideoWriter writer(dir.file("v.mp4"), kWidth, kHeight, kRate, simhost::kMixRate);
    const double cpuBefore = processCpuSeconds();
    int64_t frame = 0;
    for (auto _ : state) {
        writer.addSound(sound.data(), sound.size());
        writer.addPicture(pictures[frame % kPictures]);
        ++frame;
    }
    writer.finish();
    // What a run pays per frame, the encoder's threads included, on a busy
    // machine as on an idle one.
    state.counters["cpu_ms_per_frame"] =
        1000.0 * (processCpuSeconds() - cpuBefore) / static_cast<double>(frame);
}
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMillisecond)->Iterations(360);

}  // namespace

BENCHMARK_MAIN();
