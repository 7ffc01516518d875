/*
 * Turns the logged events into CSV text under a fixed header. Times get three decimals, and text
 * fields are quoted by csvField. The text is written with writeFileAtomically.
 */
#include "simhost/event_log.h"

#include <cstdio>

#include "simhost/csv_field.h"
#include "simhost/whole_file.h"

namespace simhost {

std::string EventLog::csv() const {
    // The columns here must stay in the order in which fields are appended below.
    std::string out = "time,frame,kind,id,parameter,source,detail\n";
    char time[32];
    for (const LoggedEvent& e : events_) {
        std::snprintf(time, sizeof time, "%.3f", e.time);
        out += time;
        out += ',' + std::to_string(e.frame) + ',' + csvField(e.kind) + ',' + std::to_string(e.id) +
               ',' + std::to_string(e.parameter) + ',' + csvField(e.source) + ',' +
               csvField(e.detail) + '\n';
    }
    return out;
}

void EventLog::write(const std::string& path) const { writeFileAtomically(path, csv()); }

}  // namespace simhost
