/*
 * Turns the columns of a cleaned log, plus the ground state worked out for it, into named channel
 * series with one value or text per row. A file-local Builder appends each series to its out
 * vector in call order: copies of a column, copies through a conversion, or values computed per
 * row index. A column the log lacks produces no channel from it, so the output holds only what the
 * log can feed. logChannels drives the Builder in a fixed order, with LogChannelOptions giving the
 * rpm scale, fuel density, tank size and running threshold, and returns the collected vector.
 */
#include "simhost/log_channels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "simhost/log_flight_plan.h"

namespace simhost {
namespace {

using F = LogField;
constexpr double kHpaPerInHg = 33.8639;

// Holds only a reference to the rows, so a Builder must not outlive them; series pile up in out in
// the order they are added.
class Builder {
  public:
    explicit Builder(const LogRows& rows) : rows_(rows) {}

    // A channel straight from a column, through f.
    template <typename Fn>
    void from(const char* channel, LogField field, Fn f) {
        // A column the log lacks adds no channel at all, rather than an empty or zero-filled one.
        if (!rows_.has(field)) return;
        ChannelSeries s{channel, {}, {}};
        s.values.reserve(rows_.size());
        for (double v : rows_.of(field)) s.values.push_back(f(v));
        out.push_back(std::move(s));
    }
    void from(const char* channel, LogField field) {
        from(channel, field, [](double v) { return v; });
    }
    // A channel worked out per row.
    template <typename Fn>
    void rowwise(const char* channel, Fn f) {
        // Unlike from, a per-row channel is always added with exactly rows_.size() values, so f is
        // called for every row index.
        ChannelSeries s{channel, {}, {}};
        s.values.reserve(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i) s.values.push_back(f(i));
        out.push_back(std::move(s));
    }
    // Takes a whole precomputed series as it is; matching its length to the rows is left to the
    // caller.
    void values(const char* channel, const std::vector<double>& v) {
        out.push_back({channel, v, {}});
    }
    // A flat channel, still one value per row so it lines up with the other series.
    void constant(const char* channel, double v) {
        rowwise(channel, [v](size_t) { return v; });
    }

    std::vector<ChannelSeries> out;

  private:
    const LogRows& rows_;
};

// Keeps a deflection needle within full scale either side, e.g. 1.4 becomes 1.0 and -2 becomes -1.
double clampUnit(double v) { return std::clamp(v, -1.0, 1.0); }

// Exact, case-sensitive match against any of the words; an empty list matches nothing.
bool oneOf(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (s == w) return true;
    }
    return false;
}

}  // namespace

std::vector<ChannelSeries> logChannels(const LogRows& rows, const GroundState& ground,
                                       const LogChannelOptions& o) {
    Builder b(rows);
    const size_t n = rows.size();
    // Written for every log, whatever columns it has.
    b.constant("battery_on", 1);
    b.constant("engine_count", 1);

    b.from("indicated_airspeed", F::Ias);
    b.from("true_airspeed", F::Tas);
    b.from("vertical_speed", F::VerticalSpeed);
    b.from("indicated_altitude", F::BaroAltitude);
    b.from("baro_inhg", F::Baro);
    b.from("baro_mb", F::Baro, [](double v) { return v * kHpaPerInHg; });
    // Added only when trueAltitude yields a non-empty series.
    if (const auto& alt = trueAltitude(rows); !alt.empty()) b.values("altitude", alt);
    b.from("static_air_temperature", F::Oat);
    b.from("pitch", F::Pitch);
    b.from("bank", F::Roll);
    b.from("heading", F::Heading);
    b.from("magnetic_variation", F::MagVar);
    b.from("wind_speed", F::WindSpeed);
    b.from("wind_direction", F::WindDirection);
    b.from("latitude", F::Latitude);
    b.from("longitude", F::Longitude);

    // The ground speed splits into its parts along and across the heading by
    // the drift, track less heading (both magnetic).
    if (rows.has(F::GroundSpeed)) {
        const auto& gs = rows.of(F::GroundSpeed);
        const bool drift = rows.has(F::Track) && rows.has(F::Heading);
        // Drift in radians from track minus heading in degrees; without both columns it is 0, so
        // all of the ground speed goes along the heading. E.g. 120 kt with the track 10 degrees
        // right of the heading gives about 118.2 along and 20.8 across.
        auto driftAngle = [&](size_t i) {
            return drift
                       ? (rows.of(F::Track)[i] - rows.of(F::Heading)[i]) * std::numbers::pi / 180.0
                       : 0.0;
        };
        b.from("gps_ground_speed", F::GroundSpeed);
        b.rowwise("ground_speed", [&](size_t i) { return gs[i] * std::cos(driftAngle(i)); });
        b.rowwise("lateral_speed", [&](size_t i) { return gs[i] * std::sin(driftAngle(i)); });
    }

    b.from("waypoint_distance", F::WaypointDistance);
    b.from("waypoint_bearing", F::WaypointBearing);
    b.from("nav1_frequency", F::Nav1);
    b.from("nav2_frequency", F::Nav2);
    b.from("com1_frequency", F::Com1);
    b.from("com2_frequency", F::Com2);
    b.from("nav1_course", F::Course);
    if (rows.has(F::Hcdi)) {
        b.from("hsi_cdi_needle", F::Hcdi, clampUnit);
        b.constant("hsi_cdi_valid", 1);
    }
    if (rows.has(F::Vcdi)) {
        b.from("hsi_gsi_needle", F::Vcdi, clampUnit);
        b.constant("hsi_gsi_valid", 1);
    }
    if (rows.has(LogText::HsiSource)) {
        const auto& src = rows.of(LogText::HsiSource);
        // 1 on rows whose HSI source text is exactly GPS, else 0.
        b.rowwise("gps_drives_nav", [&](size_t i) { return src[i] == "GPS" ? 1.0 : 0.0; });
    }

    // Fuel: quantities as a percentage of the tank, flow by weight.
    double capacity = o.tankCapacity;
    // With no tank size given, the largest quantity logged in either tank stands in for it, so
    // that tank reads 100 % at its fullest row.
    if (capacity <= 0.0) {
        for (LogField f : {F::FuelLeft, F::FuelRight}) {
            if (rows.has(f))
                capacity =
                    std::max(capacity, *std::max_element(rows.of(f).begin(), rows.of(f).end()));
        }
    }
    // Capacity stays 0 when there are no fuel columns or they only read zero; then no level
    // channels are made, which keeps the division below from dividing by zero.
    if (capacity > 0.0) {
        // Left fuel feeds tank 1 and right fuel tank 4; each capacity channel is written only
        // together with its level. E.g. 18 gal in a 24 gal tank reads 75.
        const char* tanks[2][2] = {{"fuel_tank1_level", "fuel_tank1_capacity"},
                                   {"fuel_tank4_level", "fuel_tank4_capacity"}};
        const LogField fields[2] = {F::FuelLeft, F::FuelRight};
        for (int k = 0; k < 2; ++k) {
            if (!rows.has(fields[k])) continue;
            b.constant(tanks[k][1], capacity);
            b.from(tanks[k][0], fields[k], [capacity](double g) { return g / capacity * 100.0; });
        }
    }
    // The weight per gallon goes out whenever any fuel column exists, even when no level channel
    // was made.
    if (rows.has(F::FuelLeft) || rows.has(F::FuelRight) || rows.has(F::FuelFlow)) {
        b.constant("fuel_weight_per_gallon", o.fuelDensity);
    }
    // Volume per hour becomes weight per hour, e.g. 10 gph at the default 6 lb/gal gives 60.
    b.from("engine1_fuel_flow", F::FuelFlow, [&](double gph) { return gph * o.fuelDensity; });
    b.from("fuel_flow", F::FuelFlow, [&](double gph) { return gph * o.fuelDensity; });

    // Engine: rpm as an N1-like percentage; the hottest cylinder's EGT.
    b.from("engine1_n1", F::Rpm, [&](double rpm) { return rpm / o.maxRpm * 100.0; });
    // Rows at or above runningRpm set the running level to 20 and the generator to 1, else both 0;
    // with the defaults, 400 rpm is the threshold and 2700 rpm reads 100 % N1.
    if (rows.has(F::Rpm)) {
        const auto& rpm = rows.of(F::Rpm);
        b.rowwise("engine1_running_level",
                  [&](size_t i) { return rpm[i] >= o.runningRpm ? 20.0 : 0.0; });
        b.rowwise("engine1_generator",
                  [&](size_t i) { return rpm[i] >= o.runningRpm ? 1.0 : 0.0; });
    }
    b.from("engine1_oil_temperature", F::OilTemp);
    b.from("engine1_oil_pressure", F::OilPressure);
    std::vector<const std::vector<double>*> egts;
    for (LogField f : {F::Egt1, F::Egt2, F::Egt3, F::Egt4}) {
        if (rows.has(f)) egts.push_back(&rows.of(f));
    }
    // The per-row maximum over whichever of the four EGT columns exist.
    if (!egts.empty()) {
        b.rowwise("engine1_egt", [&](size_t i) {
            double hottest = (*egts[0])[i];
            for (auto* e : egts) hottest = std::max(hottest, (*e)[i]);
            return hottest;
        });
    }

    // Autopilot: the master, and the modes it flies while on.
    const std::vector<double>* afcs = rows.has(F::AfcsOn) ? &rows.of(F::AfcsOn) : nullptr;
    // Without the master column the autopilot counts as engaged on every row, so the mode channels
    // then follow the mode text alone.
    auto engaged = [&](size_t i) { return !afcs || (*afcs)[i] != 0.0; };
    b.from("autopilot_on", F::AfcsOn, [](double v) { return v != 0.0 ? 1.0 : 0.0; });
    // A mode channel is 1 only while engaged and the column's text is one of the words; LOC and BC
    // set both nav hold and approach hold.
    auto mode = [&](const char* channel, LogText column, std::initializer_list<const char*> words) {
        if (!rows.has(column)) return;
        const auto& m = rows.of(column);
        b.rowwise(channel, [&](size_t i) { return engaged(i) && oneOf(m[i], words) ? 1.0 : 0.0; });
    };
    mode("ap_wing_leveler", LogText::RollMode, {"ROL"});
    mode("ap_heading_hold", LogText::RollMode, {"HDG"});
    mode("ap_nav_hold", LogText::RollMode, {"GPS", "VOR", "NAV", "LOC", "BC"});
    mode("ap_approach_hold", LogText::RollMode, {"LOC", "BC"});
    mode("ap_altitude_hold", LogText::PitchMode, {"ALT"});
    mode("ap_glideslope_hold", LogText::PitchMode, {"GS", "GP"});

    // Ground, height and gear.
    if (ground.elevationKnown) b.values("ground_elevation", ground.groundElevation);
    b.values("height_above_ground", ground.heightAboveGround);
    b.values("on_ground", ground.onGround);
    b.values("gear", ground.gear);

    // UTC time of day, to the minute.
    b.rowwise("zulu_hour", [&](size_t i) { return std::floor(rows.utcTime[i] / 3600.0); });
    b.rowwise("zulu_minute",
              [&](size_t i) { return std::floor(std::fmod(rows.utcTime[i], 3600.0) / 60.0); });

    // The only text channel: each row's active waypoint normalised by waypointIdent, the same form
    // the flight plan's idents take.
    if (rows.has(LogText::ActiveWaypoint)) {
        ChannelSeries s{"waypoint_id", {}, {}};
        s.texts.reserve(n);
        for (const std::string& w : rows.of(LogText::ActiveWaypoint))
            s.texts.push_back(waypointIdent(w));
        b.out.push_back(std::move(s));
    }
    // Moves the collected series out of the local Builder instead of copying them.
    return std::move(b.out);
}

}  // namespace simhost
