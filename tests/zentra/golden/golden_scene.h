#pragma once
// What the full-frame tests share: the frozen configuration's folder, the
// approach they fly and the alerts the EICAS lists.
#include <cwchar>
#include <string>

#include "tests/support/approach_scene.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {

inline std::string goldenDir() { return std::string(TEST_SOURCE_DIR) + "/tests/zentra/golden/"; }

// An ILS approach with the autopilot, both navaids, one engine running.
inline SimSnapshot approach() {
    SimSnapshot s = test_support::approachScene();
    s.trueHeading = 102;
    s.aircraftPosition = {47.0, 8.0, 3871};
    test_support::runEngineOnApproach(s);
    return s;
}

// Four alerts of the three levels. The display keeps the records it is
// shown: they must outlive it.
inline void raiseAlerts(EicasDisplay& eicas, AlertRecord (&alerts)[4]) {
    for (int i = 0; i < 4; ++i) {
        std::swprintf(alerts[i].text, kAlertTextSize, L"ALERT %d", i + 1);
        alerts[i].level = 1 + i % 3;
        eicas.messages().showAlert(alerts[i]);
    }
}

}  // namespace zentra
