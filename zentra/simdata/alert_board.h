#pragma once
// The crew alert messages the EICAS lists show: 42 alert records and 2
// status records, created with the MainState.
#include <array>

namespace zentra {

constexpr int kAlertRecordCount = 42;
constexpr int kStatusRecordCount = 2;
constexpr int kAlertTextSize = 100;

struct AlertRecord {
    wchar_t text[kAlertTextSize] = {};
    int level = 0;        // 1, 2 or 3; 0 for the unused records
    bool active = false;  // the condition held at the last evaluation
    bool shown = false;   // on an EICAS list; set and cleared by the EICAS
};

class AlertLists;

class AlertBoard {
  public:
    AlertBoard();

    // Gauge thread, after every sampleFrame: sets every record's condition
    // from the snapshot, then shows on lists the records that are active and
    // not shown and hides those shown and no longer active. Without lists
    // (no EICAS) the shown flags stay as they are.
    void evaluateAlerts(AlertLists* lists);

    // The lists went with their EICAS: no record is shown any more, so a new
    // EICAS gets every active record at its first evaluation.
    void forgetShown();

    AlertRecord& record(int index) { return records_[index]; }
    const AlertRecord& record(int index) const { return records_[index]; }
    static constexpr int size() { return kAlertRecordCount + kStatusRecordCount; }

  private:
    std::array<AlertRecord, kAlertRecordCount + kStatusRecordCount> records_{};
    bool oilTiming_ = false;  // OilAlertSource has held since oilSince_
    double oilSince_ = 0.0;
};

}  // namespace zentra
