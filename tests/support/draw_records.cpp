/*
 * Helpers over recorded draw calls: select copies the records that pass a predicate, keeping their
 * order; ofKind filters on the kind; texts collects the strings of text records; and
 * horizontalLine tests for a flat line.
 */
#include "tests/support/draw_records.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace test_support {

namespace gfx = platform::gfx;

std::vector<gfx::DrawRecord> select(const std::vector<gfx::DrawRecord>& records,
                                    const std::function<bool(const gfx::DrawRecord&)>& keep) {
    std::vector<gfx::DrawRecord> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out), keep);
    return out;
}

std::vector<gfx::DrawRecord> ofKind(const std::vector<gfx::DrawRecord>& records,
                                    gfx::DrawKind kind) {
    return select(records, [kind](const gfx::DrawRecord& r) { return r.kind == kind; });
}

std::vector<std::wstring> texts(const std::vector<gfx::DrawRecord>& records) {
    std::vector<std::wstring> out;
    for (const auto& r : records) {
        if (r.kind == gfx::DrawKind::Text) out.push_back(r.text);
    }
    return out;
}

bool horizontalLine(const gfx::DrawRecord& record) {
    // Only the first two points are compared, so a line of several points counts when its first
    // segment is flat to within 0.001.
    return record.kind == gfx::DrawKind::Line && record.points.size() >= 2 &&
           std::abs(record.points[0].y - record.points[1].y) < 1e-3f;
}

}  // namespace test_support
