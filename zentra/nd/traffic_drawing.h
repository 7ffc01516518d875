#pragma once
// The traffic on the ND's compass: a symbol per aircraft at its place
// around the own aircraft, coloured by its distance, with its altitude
// difference in hundreds of feet and an arrow when it climbs or descends.
#include "platform/gfx/string_format.h"
#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/style_table.h"
#include "zentra/nd/nd_traffic_settings.h"
#include "zentra/nd/traffic_tracker.h"

namespace zentra {

// What the compass hands over: its mode, range and scale.
struct TrafficFrame {
    bool planMode = false;
    float range = 0.0f;         // nautical miles
    float compassScale = 0.0f;  // logical units per nautical mile
};

// What the traffic draws with: the display's tables, its string format
// (whose horizontal alignment this sets; the compass set the vertical one)
// and its rendering quality.
struct TrafficPens {
    const StyleTable& styles;
    const FontTable& fonts;
    gfx::StringFormat& format;
    const RenderingQuality& quality;
};

// Draws in the compass frame: origin at the aircraft, up the nose. Runs the
// tracker's timed refresh first.
void drawTraffic(Canvas& canvas, const TrafficPens& pens, const NdTrafficSettings& settings,
                 TrafficTracker& tracker, const TrafficFrame& frame);

}  // namespace zentra
