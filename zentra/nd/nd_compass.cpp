// The compass frame of the ND: one frame's compass in its mode, with the
// heading window and the clip zone over it.
#include "zentra/nd/nd_compass.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "zentra/draw/display_text.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

std::wstring headingWindowText(double heading) {
    // A heading that is not a number reads 0. Adding 0.5 before floor rounds halves up, so 359.6
    // becomes 360 and reads "360".
    const double rounded = std::isfinite(heading) ? std::floor(heading + 0.5) : 0.0;
    // Beyond any heading a host gives; kept in int range for the format.
    const int degrees = int(std::fmax(-99999.0, std::fmin(99999.0, rounded)));
    char text[16];
    std::snprintf(text, sizeof text, "%03d", degrees);
    // Ending the string at the fourth byte keeps at most three characters: 1234 would read "123",
    // while -5 reads "-05" in full.
    text[3] = '\0';
    return toDisplayText(text);
}

std::wstring rangeRingText(float value) {
    char text[64];
    if (std::isfinite(value) && value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", double(value));
    } else {
        std::snprintf(text, sizeof text, "%.1f", double(value));
    }
    return toDisplayText(text);
}

double altitudeArcDistance(double flightPathAngle, int altitudeDifference) {
    const double c = std::cos(flightPathAngle);
    const double d = std::fabs(double(altitudeDifference));
    // The negated test also returns 0 when the cosine is not a number. Level flight gives a cosine
    // of exactly 1.
    if (!(c < 1.0) || d <= 100.0) return 0.0;
    constexpr double kMetresPerFoot = 0.30480370641307;
    constexpr double kMilesPerMetre = 0.00054;
    // cos / sqrt(1 - cos²) is the cotangent of the angle, so this turns feet to go into a ground
    // distance. For example, 1000 ft at a cosine of 0.8 gives 304.8 m × 0.8 / 0.6 ≈ 406 m, about
    // 0.22 miles.
    return d * kMetresPerFoot * c / std::sqrt(1.0 - c * c) * kMilesPerMetre;
}

std::array<gfx::PointF, 7> headingWindowOutline(const ConfigBox& b, float s) {
    const float mid = b.x + b.width / 2, bottom = b.y + b.height;
    return {{{b.x, b.y},
             {b.x + b.width, b.y},
             {b.x + b.width, bottom},
             {mid + s, bottom},
             {mid, bottom + s},
             {mid - s, bottom},
             {b.x, bottom}}};
}

void NdDisplay::drawCompass() {
    Canvas& c = paintCanvas();
    const ModeGeometry& g = geometry();
    const float r = g.radius;
    // The window's anchor and outline are rebuilt only on a full redraw. drawHeadingWindow uses
    // the values cached here between redraws.
    if (fullRedraw_ && g.window) {
        const ConfigBox& b = g.windowBox;
        windowAnchor_ = {b.x + b.width / 2, b.y + b.height / 2};
        if (g.windowTriangleSize > 0)
            windowOutline_ = headingWindowOutline(b, g.windowTriangleSize);
    }
    // This is logical units per mile. The loaders and takeSharedRange keep the range positive, so
    // the scale stays finite.
    compassScale_ = r / range_;
    {
        CanvasContainer compass(c);
        c.translateTransform(g.center.x, g.center.y);
        // The line alignment set here stays in format_. It also centres the heading window's text
        // vertically, because drawHeadingWindow resets only the horizontal alignment.
        format_.setAlignment(gfx::StringAlignment::Center);
        format_.setLineAlignment(gfx::StringAlignment::Center);
        applyRenderingQuality(c, frame_.quality, false);
        if (g.borderLine) c.drawEllipse(styles_.pen(kNdForeground), -r, -r, 2 * r, 2 * r);
        drawFixIndexes();
        if (mode_ != NdMode::Plan) {
            {
                CanvasContainer card(c);
                // Only the card and the autopilot heading index turn with the heading. Once this
                // inner container closes, the heading index draws unturned.
                c.rotateTransform(float(-Heading()));
                drawCard();
                drawApHeadingIndex();
            }
            drawHeadingIndex();
        }
        drawRangeRings();
        drawTraffic();
        // The flight plan, altitude arc and bearing needles are cut to the compass disc built in
        // layoutRegions. The track index is drawn after resetClip, so it is not cut.
        c.setClip(&compassClip_);
        applyRenderingQuality(c, frame_.quality, true);
        drawFlightPlan(mode_ == NdMode::Plan);
        if (mode_ == NdMode::Arc) drawAltitudeArc();
        if (mode_ != NdMode::Plan) drawBearingNeedles();
        c.resetClip();
        if (mode_ != NdMode::Plan) drawTrackIndex();
    }
    // The clip zone is filled after the compass container closes, in untranslated coordinates, so
    // it covers compass drawing there. The aircraft symbol and heading window come afterwards and
    // stay on top of it.
    if (!g.clipZone.empty()) {
        c.fillPolygon(styles_.brush(kNdBackground), g.clipZone.data(), int(g.clipZone.size()));
    }
    drawAircraftSymbol();
    drawHeadingWindow();
    c.resetClip();
}

void NdDisplay::drawHeadingWindow() {
    const ModeGeometry& g = geometry();
    if (!g.window) return;
    Canvas& c = paintCanvas();
    const gfx::Pen* pen = styles_.pen(kNdHeadingWindow);
    // No outline is made for a negative triangle: it draws the plain box too.
    if (g.windowTriangleSize > 0) {
        c.drawPolygon(pen, windowOutline_.data(), int(windowOutline_.size()));
    } else {
        const ConfigBox& b = g.windowBox;
        c.drawRectangle(pen, b.x, b.y, b.width, b.height);
    }
    format_.setAlignment(gfx::StringAlignment::Center);
    const std::wstring text = headingWindowText(Heading());
    c.drawString(text.c_str(), -1, fonts_.font(ndModeFont(kNdFontArcWindow, mode_)), windowAnchor_,
                 &format_, styles_.brush(kNdHeadingWindowText));
}

}  // namespace zentra
