/*
 * Turns mixed mono 16-bit samples into a WAV file, or throws them away. makeWavFileOutput opens
 * PATH.part, and the writer first puts down a header with zero sizes. Each write appends
 * little-endian samples. finish() rewrites the header with the final data size, closes the file
 * and renames it to PATH. Destroying a writer that was never finished closes and deletes the part
 * file instead.
 */
#include "platform/audio/outputs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace platform::audio {

namespace {

// Little-endian whatever the host byte order, as RIFF requires.
void put16(std::FILE* f, uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, uint32_t v) {
    put16(f, static_cast<uint16_t>(v));
    put16(f, static_cast<uint16_t>(v >> 16));
}

// The most sample bytes the 32-bit RIFF size can count (36 header bytes).
constexpr uint64_t kMaxDataBytes = (0xFFFFFFFFull - 36) & ~uint64_t{1};

// Mono 16-bit PCM; the sizes in the header are written by finish().
class WavFileOutput : public Output {
  public:
    WavFileOutput(std::string path, std::FILE* file, uint32_t rate)
        : path_(std::move(path)), file_(file), rate_(rate) {
        // The zero-size header fills the 44 bytes in front of the data; finish() seeks back and
        // overwrites it with the real sizes.
        writeHeader(0);
    }
    ~WavFileOutput() override {
        // finish() clears file_, so only an unfinished output gets past this, and its part file is
        // deleted.
        if (!file_) return;
        std::fclose(file_);
        std::error_code ec;
        std::filesystem::remove(path_ + ".part", ec);
    }
    uint32_t rate() const override { return rate_; }
    void write(const int16_t* samples, size_t count) override {
        // The RIFF sizes are 32-bit: a longer mix ends the file at the limit.
        count = static_cast<size_t>(std::min<uint64_t>(count, (kMaxDataBytes - dataBytes_) / 2));
        // Zero once the limit is reached: with dataBytes_ at 4294967256, two below kMaxDataBytes,
        // at most 1 sample is written, and after that none.
        if (count == 0) return;
        // bytes_ is reused between calls, so its storage only grows to the largest write and is
        // not allocated again each time.
        bytes_.resize(count * 2);
        for (size_t i = 0; i < count; ++i) {
            const auto v = static_cast<uint16_t>(samples[i]);
            bytes_[2 * i] = static_cast<uint8_t>(v);
            bytes_[2 * i + 1] = static_cast<uint8_t>(v >> 8);
        }
        std::fwrite(bytes_.data(), 1, bytes_.size(), file_);
        dataBytes_ += bytes_.size();
    }
    bool finish() override {
        if (!file_) return false;
        std::fseek(file_, 0, SEEK_SET);
        // The cast holds because write() never lets dataBytes_ pass kMaxDataBytes.
        writeHeader(static_cast<uint32_t>(dataBytes_));
        const bool ok = std::ferror(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        // Cleared so that a second finish() returns false and the destructor does nothing.
        file_ = nullptr;
        std::error_code ec;
        // The rename happens only when the stream saw no error and the close succeeded; any
        // failure, a failed rename included, deletes the part file and returns false.
        if (ok && closed) std::filesystem::rename(path_ + ".part", path_, ec);
        if (!ok || !closed || ec) {
            std::filesystem::remove(path_ + ".part", ec);
            return false;
        }
        return true;
    }

  private:
    void writeHeader(uint32_t dataBytes) {
        std::fwrite("RIFF", 1, 4, file_);
        // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the data.
        put32(file_, 36 + dataBytes);
        std::fwrite("WAVEfmt ", 1, 8, file_);
        put32(file_, 16);
        put16(file_, 1);  // PCM
        put16(file_, 1);  // mono
        put32(file_, rate_);
        // Bytes per second at two per mono 16-bit sample, so 22050 Hz gives 44100.
        put32(file_, rate_ * 2);
        put16(file_, 2);
        put16(file_, 16);
        std::fwrite("data", 1, 4, file_);
        put32(file_, dataBytes);
    }

    std::string path_;
    std::FILE* file_;
    uint32_t rate_;
    uint64_t dataBytes_ = 0;
    std::vector<uint8_t> bytes_;
};

// Reports its rate and discards every sample written to it.
class NullOutput : public Output {
  public:
    explicit NullOutput(uint32_t rate) : rate_(rate) {}
    uint32_t rate() const override { return rate_; }
    void write(const int16_t*, size_t) override {}

  private:
    uint32_t rate_;
};

}  // namespace

std::unique_ptr<Output> makeWavFileOutput(const std::string& path, uint32_t rate) {
    // A zero rate fails here, before any header is written; "wb" truncates any earlier part file
    // at that path.
    if (rate == 0) return nullptr;
    std::FILE* f = std::fopen((path + ".part").c_str(), "wb");
    if (!f) return nullptr;
    return std::make_unique<WavFileOutput>(path, f, rate);
}

std::unique_ptr<Output> makeNullOutput(uint32_t rate) {
    return rate == 0 ? nullptr : std::make_unique<NullOutput>(rate);
}

}  // namespace platform::audio
