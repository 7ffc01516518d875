/*
 * Backs process-wide draw recording with one file-writing observer. The host opens or closes the
 * file and sets the current frame and gauge. Each new graphics object calls attachDrawRecording,
 * which notes the gauge named at that moment against the object's number. Every onDraw then writes
 * one JSON line with the shared stamp, under the same mutex.
 */
#include "platform/gfx/draw_recording.h"

#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/gfx/draw_record.h"

namespace platform::gfx {
namespace {

// Lives for the whole process: graphics objects keep a pointer to it even
// after recording has been switched off.
class FileRecorder : public DrawObserver {
  public:
    // Objects attached before recording stopped still call in; with no file open, their records
    // are dropped. The gauge is looked up per record. The line and its newline are written under
    // the lock, so lines from several threads never interleave.
    void onDraw(const DrawRecord& record) override {
        std::lock_guard lock(mutex_);
        if (file_ == nullptr) return;
        stamp_.gauge.clear();
        if (auto it = makers_.find(record.source); it != makers_.end()) stamp_.gauge = it->second;
        const std::string line = toJsonLine(record, &stamp_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
    }

    Status open(const std::string& path) {
        std::lock_guard lock(mutex_);
        // Reopening closes the old file and forgets old makers, so object numbers from an earlier
        // run carry no gauge.
        closeLocked();
        makers_.clear();
        if (path.empty()) return Status::Ok;
        // "wb" truncates. If the open fails, file_ stays null and recording is off.
        file_ = std::fopen(path.c_str(), "wb");
        return file_ != nullptr ? Status::Ok : Status::GenericError;
    }

    bool active() {
        std::lock_guard lock(mutex_);
        return file_ != nullptr;
    }

    void flush() {
        std::lock_guard lock(mutex_);
        if (file_ != nullptr) std::fflush(file_);
    }

    void setFrame(int64_t frame, double time) {
        std::lock_guard lock(mutex_);
        stamp_.frame = frame;
        stamp_.time = time;
    }

    void setGauge(const std::string& name) {
        std::lock_guard lock(mutex_);
        gauge_ = name;
    }

    bool attach(uint32_t source) {
        std::lock_guard lock(mutex_);
        if (file_ == nullptr) return false;
        // An object made while no gauge is named gets no entry, and its lines carry an empty
        // gauge.
        if (!gauge_.empty()) makers_[source] = gauge_;
        return true;
    }

  private:
    void closeLocked() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    DrawStamp stamp_;
    std::string gauge_;
    std::unordered_map<uint32_t, std::string> makers_;  // graphics object -> gauge
};

FileRecorder& recorder() {
    // Allocated once and never deleted, so the pointers handed out stay valid even during static
    // destruction. Initialising the local static is thread-safe.
    static FileRecorder* r = new FileRecorder;
    return *r;
}

}  // namespace

Status setDrawRecordingFile(const std::string& path) { return recorder().open(path); }

DrawObserver* drawRecordingObserver() {
    FileRecorder& r = recorder();
    return r.active() ? &r : nullptr;
}

void flushDrawRecording() { recorder().flush(); }

void setDrawRecordingFrame(int64_t frame, double time) { recorder().setFrame(frame, time); }

void setDrawRecordingGauge(const std::string& name) { recorder().setGauge(name); }

DrawObserver* attachDrawRecording(uint32_t source) {
    FileRecorder& r = recorder();
    return r.attach(source) ? &r : nullptr;
}

}  // namespace platform::gfx
