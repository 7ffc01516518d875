// The ND's aircraft-bound marks: track index, altitude arc, aircraft symbol.
#include <cmath>

#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/symbols.h"
#include "zentra/nd/nd_compass.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

void NdDisplay::drawTrackIndex() {
    if (settings_.trackIndexShape == SymbolShape::None) return;
    Canvas& c = paintCanvas();
    CanvasContainer turned(c);
    if (frame_.quality.antiAliasing) c.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
    // Turning by the drift angle moves the index away from the top of the compass ring, which sits
    // at (0, -radius) in the compass-centred frame that drawCompass sets.
    c.rotateTransform(float(DriftAngle()));
    const gfx::PointF tip{0, -geometry().radius};
    const float s = float(settings_.trackIndexSize);
    // When the fill slot is transparent, the triangle is outlined with the track index pen instead
    // of filled.
    if (styles_.isTransparent(kNdTrackIndexFill)) {
        drawTriangle(c, styles_.pen(kNdTrackIndex), tip, s, 0);
    } else {
        fillTriangle(c, styles_.brush(kNdTrackIndexFill), tip, s, 0);
    }
}

void NdDisplay::drawAltitudeArc() {
    const double miles =
        altitudeArcDistance(FlightPathAngle(), ApAltitude() - IndicatedAltitudeInt());
    if (miles <= 0) return;
    // Miles times the compass scale gives the arc's radius in logical units about the compass
    // centre.
    const float r = float(miles * compassScale_);
    const float a = settings_.altitudeArcAngle;
    // The sweep is centred on -90 degrees. For example, an arc angle of 40 starts at -70 and
    // sweeps -40, ending at -110.
    paintCanvas().drawArc(styles_.pen(kNdAltitudeArc), -r, -r, 2 * r, 2 * r, -(90 - a / 2), -a);
}

void NdDisplay::drawAircraftSymbol() {
    // This runs after drawCompass's compass container has closed, so it translates to the mode's
    // centre itself.
    if (mode_ == NdMode::Plan) return;
    const ModeGeometry& g = geometry();
    if (g.aircraftSymbol == AircraftSymbol::None) return;
    Canvas& c = paintCanvas();
    CanvasContainer placed(c);
    c.translateTransform(g.center.x, g.center.y);
    applyRenderingQuality(c, frame_.quality, false);
    const gfx::Pen* pen = styles_.pen(kNdAircraftSymbol);
    const float a = settings_.aircraftSymbolSize, h = a / 2;
    switch (g.aircraftSymbol) {
        case AircraftSymbol::Thin:
            // With a size of 30, the thin symbol is a vertical line from -10 to 20, wings of ±15
            // at y 0 and a tail of ±7.5 at y 15.
            c.drawLine(pen, 0, -a / 3, 0, 2 * a / 3);
            c.drawLine(pen, 0, 0, -h, 0);
            c.drawLine(pen, 0, 0, h, 0);
            c.drawLine(pen, 0, h, -a / 4, h);
            c.drawLine(pen, 0, h, a / 4, h);
            break;
        case AircraftSymbol::Thick: {
            const float w = 0.1f * a;
            c.drawLine(pen, -w, -h, -w, h);
            c.drawLine(pen, -w, h, -a / 3, h);
            c.drawLine(pen, -w, 0, -2 * a / 3, 0);
            c.drawLine(pen, w, -h, w, h);
            c.drawLine(pen, w, h, a / 3, h);
            c.drawLine(pen, w, 0, 2 * a / 3, 0);
            break;
        }
        case AircraftSymbol::Triangle: {
            // The apex sits on the centre, and the base lies a below it and a wide.
            const gfx::PointF outline[3] = {{0, 0}, {-h, a}, {h, a}};
            c.drawPolygon(pen, outline, 3);
            break;
        }
        case AircraftSymbol::None:
            break;
    }
}

}  // namespace zentra
