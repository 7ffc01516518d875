/*
 * Collects the snapshot CSV in memory: a header at construction, then one row of time, frame and
 * snapshot values for each captured frame. finish writes the whole text in one atomic write, and
 * until then the file is untouched.
 */
#include "tools/zentra_tool/snapshot_recorder.h"

#include <cstdio>

#include "simhost/panels_table.h"
#include "simhost/simulator.h"
#include "simhost/whole_file.h"
#include "zentra/host_access/host_access.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_fields.h"

namespace zentra_tool {

SnapshotRecorder::SnapshotRecorder(std::string file) : file_(std::move(file)) {
    table_ = simhost::makePanelsTable();
    ImportTable.panels.table = &table_;
    text_ = "time,frame," + zentra::snapshotCsvHeader() + "\n";
}

SnapshotRecorder::~SnapshotRecorder() { ImportTable.panels.table = nullptr; }

void SnapshotRecorder::frame(const simhost::Simulator& sim, int64_t frame, bool captured) {
    zentra::sampleFrame();
    // Sampling runs on uncaptured frames as well; only the row is skipped.
    if (!captured) return;
    char head[64];
    // The time has three decimals, as in "1.250,75,".
    std::snprintf(head, sizeof head, "%.3f,%lld,", sim.timeOfFrame(frame),
                  static_cast<long long>(frame));
    text_ += head + zentra::snapshotCsvRow() + "\n";
}

void SnapshotRecorder::finish() { simhost::writeFileAtomically(file_, text_); }

}  // namespace zentra_tool
