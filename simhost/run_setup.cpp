/*
 * Builds what a run needs before its first frame, in order. Panel and scenario are parsed first,
 * so bad input fails before any side effect. Then the data folder is made current and the window
 * class registered, and only then is the Simulator built. The destructor undoes this in reverse:
 * it destroys the simulator before unregistering the class.
 */
#include "simhost/run_setup.h"

#include "platform/win32/paths.h"
#include "platform/win32/window_lookup.h"
#include "simhost/embedded_defaults.h"
#include "simhost/host_error.h"
#include "simhost/run.h"

namespace simhost {

namespace {
constexpr const char* kMainWindowClass = "FS98MAIN";
}  // namespace

RunSetup::RunSetup(const RunOptions& o) {
    PanelLayout panel = o.panelFile.empty() ? parsePanel(defaultPanelText(), kDefaultPanelName)
                                            : readPanelFile(o.panelFile);
    Scenario scenario = o.scenarioFile.empty()
                            ? parseScenario(defaultScenarioText(), kDefaultScenarioName)
                            : readScenarioFile(o.scenarioFile);
    // The built-in scenario also serves panels of one display or two.
    if (o.scenarioFile.empty()) scenario.leavesOutAbsentTargets = true;
    RunSettings settings;
    settings.modulesDir = o.modulesDir.empty() ? executableDir() + "/modules" : o.modulesDir;
    settings.rate = o.rate;
    const std::string baseDataDir = o.dataDir.empty() ? executableDir() : o.dataDir;
    // configFolder_ is a member, so the folder it provides stays in place as dataDir_ for the
    // whole run.
    if (!o.configFile.empty()) configFolder_.emplace(o.configFile, baseDataDir);
    dataDir_ = configFolder_ ? configFolder_->path() : baseDataDir;
    if (!platform::win32::setCurrentDirectory(dataDir_.c_str())) {
        throw HostError(dataDir_, 0, "no such folder (--data)");
    }
    // The modules look for the simulator's main window by its class.
    platform::win32::registerWindowClass(kMainWindowClass);
    windowClass_ = true;
    // A throwing constructor never reaches ~RunSetup, so the class is unregistered here before
    // rethrowing.
    try {
        sim_ = std::make_unique<Simulator>(std::move(panel), std::move(scenario), settings);
    } catch (...) {
        platform::win32::unregisterWindowClass(kMainWindowClass);
        throw;
    }
}

RunSetup::~RunSetup() {
    sim_.reset();
    if (windowClass_) platform::win32::unregisterWindowClass(kMainWindowClass);
}

}  // namespace simhost
