/*
 * Drives one offline run. runSimhost checks options and output paths before anything is written,
 * builds the simulator through RunSetup, then steps frames 0 to lastFrame. For each frame it first
 * advances sound, then steps the loop, then informs the observer and video. On capture frames it
 * also writes a PNG of each shown window. Afterwards it closes the recordings, writes the event
 * log, removes pictures an earlier run left, and reports counts and warnings.
 */
#include "simhost/run.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>

#include "platform/gfx/draw_recording.h"
#include "simhost/capture_frames.h"
#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/frame_observer.h"
#include "simhost/host_error.h"
#include "simhost/output_paths.h"
#include "simhost/picture_set.h"
#include "simhost/png_writer.h"
#include "simhost/progress_bar.h"
#include "simhost/run_setup.h"
#include "simhost/run_warnings.h"
#include "simhost/simulator.h"
#include "simhost/sound_recording.h"
#include "simhost/text_words.h"
#include "simhost/video_recording.h"
#include "simhost/whole_file.h"

namespace simhost {

namespace fs = std::filesystem;

// On Linux, /proc/self/exe links to the running executable. When it cannot be read, "." is
// returned.
std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

int runSimhost(const RunOptions& o, std::ostream& report, std::ostream& warnings,
               FrameObserver* observer) {
    // The snapshot is sampled by the module's own code, which simhost does
    // not hold: taking the option without writing the file would hide that.
    if (!o.snapshotFile.empty() && observer == nullptr) {
        throw HostError(o.snapshotFile, 0, "--snapshot is written by zentra-tool snapshot");
    }
    RunSetup setup(o);
    Simulator& sim = setup.sim();
    const double duration = sim.scenario().duration;
    // These are the frame numbers, within 0 to lastFrame inclusive, that get pictures.
    const std::set<int64_t> captures = captureFrames(o, sim.rate(), sim.lastFrame(), duration);
    const std::string eventsFile = o.eventsFile.empty() ? o.outDir + "/events.csv" : o.eventsFile;
    // Each output is paired with the option that sets it. All are checked against the panel and
    // scenario files before any folder is made.
    std::vector<OutputPath> outputs = {{o.outDir, "--out", true}, {eventsFile, "--events"}};
    if (!o.snapshotFile.empty()) outputs.push_back({o.snapshotFile, "--snapshot"});
    if (!o.recordDrawFile.empty()) outputs.push_back({o.recordDrawFile, "--record-draw"});
    const std::string audioFile = o.audioFile.empty() ? o.outDir + "/audio.wav" : o.audioFile;
    const std::string soundsFile = o.outDir + "/sounds.csv";
    outputs.push_back({audioFile, "--audio"});
    outputs.push_back({soundsFile, "--out"});
    if (!o.videoFile.empty()) outputs.push_back({o.videoFile, "--video"});
    checkOutputs(outputs, {o.panelFile, o.scenarioFile});
    makeOutputFolders(outputs);
    // Opened once everything else checked out, so a bad run leaves no file.
    if (!o.recordDrawFile.empty() &&
        platform::gfx::setDrawRecordingFile(o.recordDrawFile) != platform::gfx::Status::Ok) {
        throw HostError(o.recordDrawFile, 0, "cannot write the draw recording (--record-draw)");
    }

    std::optional<VideoRecording> video;
    // The lambda holds video by reference. video is declared before sound, so it is destroyed
    // after sound and outlives every call sound can make.
    if (!o.videoFile.empty()) video.emplace(o.videoFile, sim, kMixRate);
    SoundListener videoSound;
    if (video) videoSound = [&video](const int16_t* s, size_t n) { video->addSound(s, n); };
    SoundRecording sound(audioFile, sim, std::move(videoSound));
    FrameLoop loop(sim);
    ProgressBar progress(sim.lastFrame() + 1, o.progress);
    std::set<std::string> pictures;
    RunWarnings dark;
    loop.start();
    for (int64_t f = 0; f <= sim.lastFrame(); ++f) {
        // Sound is brought up to the frame's start time before the frame is stepped.
        sound.advanceTo(sim.timeOfFrame(f));
        loop.step(f);
        if (observer) observer->frame(sim, f, captures.count(f) != 0);
        if (video) video->frame();
        // Pictures are taken after the step, so they show what this frame drew. RunWarnings hears
        // of each picture only after it is written.
        if (captures.count(f)) {
            for (const PanelWindow& w : sim.windows()) {
                if (!w.shown) continue;
                WindowPicture pic = composeWindow(w, sim.panelLighting());
                const std::string name = pictureName(w.layout.section, sim.timeOfFrame(f));
                writeFileAtomically(o.outDir + "/" + name,
                                    encodePng(pic.pixels, pic.width, pic.height));
                pictures.insert(name);
                dark.picture(w, name, f);
            }
        }
        progress.update(f + 1);
    }
    // The last frame's sound lasts as long as the frame.
    sound.advanceTo(sim.timeOfFrame(sim.lastFrame() + 1));
    loop.finish();
    sound.finish(soundsFile);
    if (video) video->finish();
    if (!o.recordDrawFile.empty()) platform::gfx::setDrawRecordingFile("");
    progress.finish();
    sim.eventLog().write(eventsFile);
    if (observer) observer->finish();
    std::vector<std::string> sections;
    for (const PanelWindow& w : sim.windows()) sections.push_back(w.layout.section);
    // This runs only after every frame succeeded, and it keeps every name in `pictures`. A run
    // that throws midway leaves earlier files it did not overwrite in place.
    removeStalePictures(o.outDir, sections, pictures);

    char line[256];
    // snprintf truncates rather than overflows if the line exceeds 256 bytes.
    std::snprintf(line, sizeof line, "simhost: %lld frames (%g s at %g per second), %d pictures",
                  static_cast<long long>(sim.lastFrame() + 1), duration, sim.rate(),
                  static_cast<int>(pictures.size()));
    report << line << " in " << o.outDir << ", " << sim.eventLog().events().size() << " events in "
           << eventsFile << "\n";
    for (const std::string& w : dark.lines(sim, setup.dataDir())) warnings << w << "\n";
    return 0;
}

}  // namespace simhost
