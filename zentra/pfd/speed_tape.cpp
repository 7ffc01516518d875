/*
 * Draws the PFD's moving speed tape. SpeedTape::layout copies the speed settings, AP index keys
 * and tape box into members and builds the scale and clip once. paint then reads only those copies
 * plus the simulator getters, so layout must run first. Each paint fills the background, then
 * inside a MovingTapeFrame draws the ticks and labels, the optional vertical line, the limit bands
 * and the AP index. After the frame closes it draws the border lines, and paintFixedIndex draws
 * the fixed speed index at the box's centre on its own.
 */
#include "zentra/pfd/speed_tape.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "zentra/draw/symbol_shape.h"
#include "zentra/draw/symbols.h"
#include "zentra/draw/text_anchor.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr int32_t kSpeedTapeMargin = 2;
constexpr double kKnotsPerMach = 658.5;
constexpr double kLowestMachRatioSpeed = 60.0;

}  // namespace

// With a non-zero Mach and at least 60 IAS, the AP Mach target is scaled by the current
// speed-to-Mach ratio: IAS 250 at Mach 0.5 with AP Mach 0.6 gives 300. Otherwise the target is
// multiplied by kKnotsPerMach, so 0.6 gives 395.1.
double machToSpeed(double indicatedAirspeed, double mach, double apMach) {
    if (mach != 0 && indicatedAirspeed >= kLowestMachRatioSpeed) {
        return indicatedAirspeed / mach * apMach;
    }
    return apMach * kKnotsPerMach;
}

double displayedSpeed(const SpeedSettings& settings) {
    const double ias = IndicatedAirspeed();
    // Speeds below speedMin display as speedMin, so IAS 20 with speedMin 30 shows 30.
    return ias > settings.speedMin ? ias : double(settings.speedMin);
}

void SpeedTape::layout(const PfdSettings& settings, float logicalWidth) {
    settings_ = settings.speed;
    apShape_ = settings.apSpeedIndexShape;
    apSize_ = settings.apIndexSize;
    tape_.box = settings.speedTapeBox;
    tape_.visibleRange = float(settings_.visibleRange);
    tape_.step = settings_.step;
    tape_.alignment = settings_.alignment;
    tape_.minimum = int32_t(settings_.speedMin);
    tape_.margin = kSpeedTapeMargin;
    scale_ = layoutTape(tape_);
    // The clip spans the tape's rows across the whole logical width, not just the box.
    clip_ = gfx::Region(gfx::RectF{0, tape_.box.y, logicalWidth, tape_.box.height});
}

void SpeedTape::paint(PfdPaint& p) const {
    Canvas& c = p.canvas;
    // This fill is skipped when the tape's background colour equals the general background colour.
    if (p.styles.style(kStyleSpeedTapeBackground).configuredColor !=
        p.styles.style(kStyleBackground).configuredColor) {
        c.fillRectangle(p.styles.brush(kStyleSpeedTapeBackground), tape_.box.x, tape_.box.y,
                        tape_.box.width, tape_.box.height);
    }
    const double u = displayedSpeed(settings_);
    const TickWindow window = tickWindow(u, tape_.visibleRange, tape_.step, tape_.margin);
    {
        // The frame exists only inside this block; the border lines are drawn after it closes, at
        // box coordinates.
        MovingTapeFrame frame(c, &clip_, tape_, scale_, u);
        drawTicks(p, frame, window);
        // The line runs from speedMin to the last tick in the window. It is drawn only when
        // verticalLine is set, there are ticks and there are no border lines.
        if (settings_.verticalLine && !settings_.borderLines && window.count > 0) {
            c.drawLine(p.styles.pen(kStyleSpeedTape), 0, frame.y(settings_.speedMin), 0,
                       frame.y(double(window.last())));
        }
        drawBands(p, frame, window, u);
        drawApIndex(p, frame);
    }
    if (settings_.borderLines) drawBorderLines(p);
}

void SpeedTape::drawTicks(PfdPaint& p, const MovingTapeFrame& frame,
                          const TickWindow& window) const {
    Canvas& c = p.canvas;
    const gfx::Pen* pen = p.styles.pen(kStyleSpeedTape);
    const gfx::Brush* brush = p.styles.brush(kStyleSpeedTape);
    const gfx::Font* font = p.fonts.font(kFontSpeedTape);
    const float direction = tickDirection(settings_.alignment);
    gfx::StringFormat format;
    format.setAlignment((settings_.alignment & TextAnchor::RIGHT) ? gfx::StringAlignment::Far
                                                                  : gfx::StringAlignment::Near);
    format.setLineAlignment(gfx::StringAlignment::Center);
    wchar_t label[24];
    for (int i = 0; i < window.count; ++i) {
        const int64_t v = window.value(i);
        if (double(v) < settings_.speedMin) continue;
        // Multiples of 10 are big only with a step of 10 or less: with step 5, 30 is big and 35 is
        // small; with step 20, every tick is small.
        const bool big = v % 10 == 0 && settings_.step <= 10;
        const float length = direction * (big ? settings_.bigTickSize : settings_.smallTickSize);
        const float y = frame.y(double(v));
        c.drawLine(pen, 0, y, length, y);
        // Every multiple of 20 gets a zero-padded three-digit label at twice the tick length, so
        // 40 reads 040 beside its tick.
        if (v % 20 == 0) {
            const int n = std::swprintf(label, 24, L"%03lld", static_cast<long long>(v));
            c.drawString(label, n, font, gfx::PointF{2 * length, y}, &format, brush);
        }
    }
}

void SpeedTape::drawBands(PfdPaint& p, const MovingTapeFrame& frame, const TickWindow& window,
                          double u) const {
    // No limit bands are drawn while OnGround reports a non-zero value.
    if (OnGround() != 0) return;
    Canvas& c = p.canvas;
    const double min = settings_.speedMin;
    const double half = double(window.half);
    const float h = settings_.scaleHeight;
    // Only dots within the ticks' window are visited, however far the band
    // reaches.
    const double top = frame.y(u + half);
    const double bottom = frame.y(u - half);
    const auto dots = [&](float e, float f, int dir, float w, const gfx::Brush* brush) {
        const MarkSpan span = visibleMarks(e, f, dir, 2.0 * h, h, top, bottom);
        // The first drawn dot sits span.first periods of 2h from e, so y starts there rather than
        // at e; each dot is h tall with an h gap.
        float y = span.first == 0 ? e : float(e + dir * 2.0 * h * double(span.first));
        for (int64_t i = span.first; i <= span.last; ++i, y += float(dir) * 2 * h) {
            // A dot stepping with dir -1 extends from y towards smaller y, and one with dir 1
            // towards larger y.
            c.fillRectangle(brush, 0, dir < 0 ? y - h : y, w, h);
        }
    };

    const double maxSpeed = MaximumSpeed();
    const LimitBand maxShape = settings_.maxSpeedShape;
    // The band is skipped when MaximumSpeed is 0 or negative. It starts at the limit, raised to
    // speedMin, and runs to the window edge at u + half.
    if (maxShape != LimitBand::None && maxSpeed > 0) {
        const float e = frame.y(std::max(maxSpeed, min));
        const float f = frame.y(u + half);
        const float w = settings_.maxSpeedWidth;
        if (maxShape == LimitBand::Line || maxShape == LimitBand::Scale) {
            c.drawLine(p.styles.pen(kStyleMaxSpeedPen), w, e, w, f);
        }
        if (maxShape == LimitBand::Dots || maxShape == LimitBand::Scale) {
            dots(e, f, -1, w, p.styles.brush(kStyleMaxSpeedFill));
        }
    }

    const double minSpeed = MinimumSpeed();
    const LimitBand minShape = settings_.minSpeedShape;
    // The min band mirrors the max band, running from the limit to u - half, with its dots
    // stepping the other way.
    if (minShape != LimitBand::None && minSpeed > 0) {
        const float e = frame.y(std::max(minSpeed, min));
        const float f = frame.y(u - half);
        const float w = settings_.minSpeedWidth;
        if (minShape == LimitBand::Line || minShape == LimitBand::Scale) {
            c.drawLine(p.styles.pen(kStyleMinSpeedPen), w, e, w, f);
        }
        if (minShape == LimitBand::Dots || minShape == LimitBand::Scale) {
            dots(e, f, 1, w, p.styles.brush(kStyleMinSpeedFill));
        }
    }
}

void SpeedTape::drawApIndex(PfdPaint& p, const MovingTapeFrame& frame) const {
    // The engaged colour is used while speed or Mach hold is on, and the armed colour otherwise; a
    // transparent slot hides the index.
    const int slot = (ApSpeedHold() != 0 || ApMachHold() != 0) ? kStyleApEngaged : kStyleApArmed;
    if (p.styles.isTransparent(slot)) return;
    double speed = ApSpeed();
    if (p.machSelected) speed = machToSpeed(IndicatedAirspeed(), Mach(), ApMach());
    // The negated test also sends a NaN speed to speedMin.
    if (!(speed > settings_.speedMin)) speed = settings_.speedMin;
    const gfx::PointF anchor{0, frame.y(speed)};
    const gfx::Pen* pen = p.styles.pen(slot);
    Canvas& c = p.canvas;
    // Mirrored shapes are drawn at 270 instead of 90; any other shape value draws no index.
    switch (SymbolShape(apShape_)) {
        case SymbolShape::Triangle:
            drawTriangle(c, pen, anchor, apSize_, 90);
            break;
        case SymbolShape::ApShapeSmall:
            drawApShapeSmall(c, pen, anchor, apSize_, 90);
            break;
        case SymbolShape::ApShapeBig:
            drawApShapeBig(c, pen, anchor, apSize_, 90);
            break;
        case SymbolShape::ApShapeSmallMirrored:
            drawApShapeSmall(c, pen, anchor, apSize_, 270);
            break;
        case SymbolShape::ApShapeBigMirrored:
            drawApShapeBig(c, pen, anchor, apSize_, 270);
            break;
        case SymbolShape::DoubleTriangle:
            drawDoubleTriangle(c, pen, anchor, apSize_, 90);
            break;
        case SymbolShape::DoubleTriangleMirrored:
            drawDoubleTriangle(c, pen, anchor, apSize_, 270);
            break;
        default:
            break;
    }
}

void SpeedTape::drawBorderLines(PfdPaint& p) const {
    Canvas& c = p.canvas;
    const gfx::Pen* pen = p.styles.pen(kStyleSpeedTape);
    const gfx::RectF& b = tape_.box;
    // The edge the ticks start from, as the tape frame places it.
    const float x = tapeEdgeX(tape_);
    c.drawLine(pen, x, b.y, x, b.bottom());
    c.drawLine(pen, b.x, b.y, b.right(), b.y);
    c.drawLine(pen, b.x, b.bottom(), b.right(), b.bottom());
}

void SpeedTape::paintFixedIndex(PfdPaint& p) const {
    const gfx::RectF& b = tape_.box;
    const float cy = b.y + b.height / 2;
    const SymbolShape shape = SymbolShape(settings_.indexShape);
    // LineTriangle draws both the line across the box and the filled triangle at its right edge.
    if (shape == SymbolShape::Line || shape == SymbolShape::LineTriangle) {
        p.canvas.drawLine(p.styles.pen(kStyleSpeedIndexPen), b.x, cy, b.right(), cy);
    }
    if (shape == SymbolShape::Triangle || shape == SymbolShape::LineTriangle) {
        fillTriangle(p.canvas, p.styles.brush(kStyleSpeedIndexFill), {b.right(), cy},
                     settings_.indexSize, 90);
    }
}

}  // namespace zentra
