#include "simhost/needle_angle.h"

#include <cmath>
#include <vector>

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxTable = 4096;

// Degrees clockwise from straight up, seen from the pivot (y grows down).
double direction(host::Point pivot, host::Point at) {
    return std::atan2(double(at.x - pivot.x), double(pivot.y - at.y)) * 180.0 / kPi;
}

}  // namespace

double needleRotation(const host::Needle& n, double value) {
    if (!n.table || n.tableCount <= 0) return value;
    const int count = n.tableCount < kMaxTable ? n.tableCount : kMaxTable;
    // Directions unwrapped along the table: each within half a turn of the last.
    std::vector<double> dir(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double d = direction(n.header.position, n.table[i].pt);
        if (i > 0) d += 360.0 * std::round((dir[i - 1] - d) / 360.0);
        dir[i] = d;
    }
    // A bitmap drawn pointing right is turned a quarter less than its direction.
    auto rotation = [](double d) { return d - 90.0; };
    for (int i = 0; i + 1 < count; ++i) {
        const double v0 = n.table[i].value, v1 = n.table[i + 1].value;
        const bool within = (v0 <= value && value <= v1) || (v1 <= value && value <= v0);
        if (!within) continue;
        const double f = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
        return rotation(dir[i] + f * (dir[i + 1] - dir[i]));
    }
    // Outside the table (or NaN): the end whose value lies nearer.
    const double first = n.table[0].value, last = n.table[count - 1].value;
    const bool nearFirst = std::fabs(value - first) <= std::fabs(value - last);
    return rotation(nearFirst ? dir[0] : dir[count - 1]);
}

double turnToward(double previous, double target, double maxPerTick) {
    if (!(maxPerTick > 0.0)) return target;
    const double step = target - previous;
    if (step > maxPerTick) return previous + maxPerTick;
    if (step < -maxPerTick) return previous - maxPerTick;
    return target;
}

}  // namespace simhost
