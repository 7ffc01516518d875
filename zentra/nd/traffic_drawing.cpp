/*
 * Draws the traffic list on the compass. drawTraffic first lets the tracker run its timed refresh,
 * even in plan mode, then with a positive range takes a copy of the tracker's list and places each
 * aircraft from entry 1 on by great-circle distance and bearing from the own position, turned by
 * true heading. Aircraft at or below the minimum height above ground, or outside the altitude
 * window when one is set, are skipped. trafficStyle picks the colour slot by distance, drawSymbol
 * the shape, and the altitude difference and climb or descent arrow go beside it.
 */
#include "zentra/nd/traffic_drawing.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "zentra/draw/great_circle.h"
#include "zentra/draw/symbols.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/host_reader.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {
namespace {

// Only a vertical speed strictly beyond this shows an arrow; exactly 100 ft/min shows none.
constexpr int32_t kArrowThreshold = 100;  // ft/min either way

// Danger is checked first and both tests are strict: with the defaults 4 and 9, 3.9 nm is danger,
// 4.0 near and 9.0 normal.
int trafficStyle(const NdTrafficSettings& s, float distance) {
    if (distance < s.dangerDistance) return kNdTcasDanger;
    if (distance < s.nearDistance) return kNdTcasNear;
    return kNdTcasNormal;
}

// s is half the symbol's width, as the square's 2 * s sides show; any other shape draws nothing.
void drawSymbol(Canvas& canvas, const gfx::Pen* pen, SymbolShape shape, gfx::PointF at, float s) {
    switch (shape) {
        case SymbolShape::Square:
            canvas.drawRectangle(pen, at.x - s, at.y - s, 2 * s, 2 * s);
            break;
        case SymbolShape::Circle:
            drawCircle(canvas, pen, at, s);
            break;
        case SymbolShape::Diamond:
            drawDiamond(canvas, pen, at, s);
            break;
        default:
            break;
    }
}

}  // namespace

void drawTraffic(Canvas& canvas, const TrafficPens& pens, const NdTrafficSettings& settings,
                 TrafficTracker& tracker, const TrafficFrame& frame) {
    if (!settings.display) return;
    // Both limits at 0 means no altitude filter; otherwise they are offsets from the own altitude,
    // and bounds are exclusive: limits -2700 and 2700 at 5000 ft keep traffic strictly between
    // 2300 and 7700.
    const bool altitudeWindow = settings.lowerLimit != 0 || settings.upperLimit != 0;
    tracker.timedRefresh();
    if (frame.planMode || !(frame.range > 0.0f)) return;

    // 64 bits: configured limits may be anywhere in the int range.
    const int64_t own = IndicatedAltitudeInt();
    const int64_t low = own + settings.lowerLimit;
    const int64_t high = own + settings.upperLimit;
    const AircraftPositionRecord& position = AircraftPosition();
    const double heading = TrueHeading();
    const float s = settings.symbolSize;
    const TrafficList list = tracker.current();

    // Entry 0 is never drawn.
    for (int i = 1; i < list.count; ++i) {
        const TrafficEntry& e = list.entries[i];
        float distance = 0.0f, bearing = 0.0f;
        greatCircle(position.latitude, position.longitude, e.latitude, e.longitude, &distance,
                    &bearing);
        const float angle = float(std::fmod(trueBearingDegrees(bearing) - heading, 360.0));

        if (e.heightAboveGround <= settings.minimumHeight) continue;
        if (altitudeWindow && !(double(low) < e.altitude && e.altitude < double(high))) continue;

        const int slot = trafficStyle(settings, distance);
        // The aircraft is put straight ahead at its scaled distance, then turned about the own
        // aircraft: 10 nm at 8 units per nm starts at (0, -80).
        gfx::PointF at{0.0f, -distance * frame.compassScale};
        rotateAbout({0.0f, 0.0f}, angle, &at, 1);
        drawSymbol(canvas, pens.styles.pen(slot), settings.shape, at, s);
        // The quality is applied after each symbol, before its texts.
        applyRenderingQuality(canvas, pens.quality, true);

        const gfx::Brush* brush = pens.styles.brush(slot);
        float arrowX = at.x;
        if (settings.altitudeDifference) {
            // Integer division truncates toward zero: 250 ft above gives 2, 250 below gives -2,
            // and 50 below gives 0.
            const int64_t hundreds = (int64_t(truncToInt(e.altitude)) - own) / 100;
            const std::wstring text = std::to_wstring(hundreds);
            pens.format.setAlignment(gfx::StringAlignment::Near);
            canvas.drawString(text.c_str(), int(text.size()), pens.fonts.font(kNdFontTcas),
                              gfx::PointF{at.x + s, at.y}, &pens.format, brush);
            // The arrow is right-aligned at arrowX - 2 * s: with the text shown it ends at at.x -
            // s, without it at at.x - 2 * s (s = 15 puts these 15 and 30 left of the centre).
            arrowX = at.x + s;
        }
        if (settings.arrow &&
            (e.verticalSpeed > kArrowThreshold || e.verticalSpeed < -kArrowThreshold)) {
            // The configured codes are drawn as a single character in the TCAS symbol font.
            const wchar_t arrow =
                wchar_t(e.verticalSpeed > 0 ? settings.upArrowChar : settings.downArrowChar);
            pens.format.setAlignment(gfx::StringAlignment::Far);
            canvas.drawString(&arrow, 1, pens.fonts.font(kNdFontTcasSymbol),
                              gfx::PointF{arrowX - 2 * s, at.y}, &pens.format, brush);
        }
    }
}

}  // namespace zentra
