#pragma once
// What one simhost run is told to do (the command's options, docs/simhost.md).
#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

struct RunOptions {
    std::string panelFile;     // empty: the built-in default panel
    std::string scenarioFile;  // empty: the built-in default scenario
    std::string outDir = "out";
    std::vector<double> atTimes;  // seconds of simulation time, from every --at
    double everySeconds = 0.0;    // pictures every so many seconds (0: off)
    int64_t everyFrames = 0;      // or every so many frames (0: off)
    std::string eventsFile;       // empty: <outDir>/events.csv
    std::string modulesDir;       // empty: <simhost's folder>/modules
    std::string dataDir;          // folder the simulator runs in; empty: simhost's folder
    std::string configFile;       // configuration text or store for this run; empty: the data's
    double rate = 18.0;           // frames per simulated second
    bool progress = true;
    std::string recordDrawFile;  // every drawing call as JSON lines; empty: off
    std::string snapshotFile;    // zentra snapshot values per captured frame (CSV); empty: off
    std::string audioFile;       // the sound mixdown (WAV); empty: <outDir>/audio.wav
    std::string videoFile;       // the main window and the mixdown as MP4; empty: off
    // simhost view: this many frames as fast as they go, then the frame times
    // (0: live at the clock's pace until quit).
    int64_t viewFrames = 0;
};

}  // namespace simhost
