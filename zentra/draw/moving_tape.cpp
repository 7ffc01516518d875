/*
 * Lays out the vertical moving tapes and opens the canvas frame they draw in. layoutTape derives
 * the centre line and scale once per layout. tickWindow and visibleMarks then choose which ticks
 * and limit-band marks a frame visits. MovingTapeFrame shifts the canvas so that value v is drawn
 * at y(v). The frame must stay alive for every draw that relies on its transform, because its
 * destructor undoes it.
 */
#include "zentra/draw/moving_tape.h"

#include <algorithm>
#include <cmath>

#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/text_anchor.h"

namespace zentra {

TapeScale layoutTape(const TapeGeometry& tape) {
    TapeScale scale;
    scale.centreY = tape.box.y + tape.box.height / 2;
    // A range of 0 would put every value at infinity: such a tape stands still.
    scale.k = tape.visibleRange != 0 ? -(tape.box.height / tape.visibleRange) : 0;
    return scale;
}

float tapeEdgeX(const TapeGeometry& tape) {
    return (tape.alignment & TextAnchor::LEFT) ? tape.box.x : tape.box.right();
}

float tickDirection(int32_t alignment) { return (alignment & TextAnchor::LEFT) ? 1.0f : -1.0f; }

TickWindow tickWindow(double value, float visibleRange, int32_t step, int32_t margin) {
    TickWindow window;
    window.step = step;
    if (step <= 0 || !std::isfinite(value) || !std::isfinite(visibleRange)) return window;
    const double steps = std::trunc(value / step);
    // Example: value 1234, range 400, step 20 and margin 2 give steps 61 and halfRange 12, so 25
    // ticks from 980 to 1460. trunc moves negative values toward zero, so −35 centres on −20.
    const double halfRange = std::trunc(std::trunc(double(visibleRange) / 2) / step) + margin;
    // Values this far out are not a reading; they would overflow the ticks.
    if (std::fabs(steps * step) > 1e15 || halfRange < 0) return window;
    const int64_t halfSteps =
        std::min<int64_t>(int64_t(halfRange), (TickWindow::kMaxTicks - 1) / 2);
    window.centre = int64_t(steps) * step;
    window.half = halfSteps * step;
    window.count = int(2 * halfSteps + 1);
    return window;
}

MarkSpan visibleMarks(double from, double to, int dir, double pitch, double reach, double top,
                      double bottom) {
    MarkSpan span;
    const double length = dir < 0 ? from - to : to - from;
    // The negated tests also reject NaN.
    if (!(pitch >= MarkSpan::kFinestPitch) || !(length >= 0) || !std::isfinite(length)) {
        return span;
    }
    // Distances from `from` at which a mark still meets the visible part.
    const double a = dir < 0 ? from - bottom - reach : top - reach - from;
    const double b = dir < 0 ? from - top + reach : bottom + reach - from;
    const double lo = std::max(0.0, a);
    const double hi = std::min(length, b);
    if (!(lo <= hi)) return span;
    // Example with dir +1: from 0, to 100, pitch 10, reach 2, top 35 and bottom 62 give lo 33 and
    // hi 64, so marks 4 to 6 (at 40, 50 and 60).
    span.first = int64_t(std::ceil(lo / pitch));
    span.last = int64_t(std::floor(hi / pitch));
    return span;
}

MovingTapeFrame::MovingTapeFrame(Canvas& canvas, const gfx::Region* clip, const TapeGeometry& tape,
                                 const TapeScale& scale, double value)
    : canvas_(canvas), k_(scale.k) {
    if (clip != nullptr) canvas_.setClip(clip);
    outerOpen_ = canvas_.beginContainer(&outer_) == gfx::Status::Ok;
    canvas_.translateTransform(tapeEdgeX(tape), scale.centreY);
    innerOpen_ = canvas_.beginContainer(&inner_) == gfx::Status::Ok;
    const double shift = -value * k_;
    // A non-finite shift falls back to none, which puts value 0 on the centre line. The destructor
    // closes the inner container before the outer one, so this shift is undone before the edge
    // translation.
    canvas_.translateTransform(0, std::isfinite(shift) ? float(shift) : 0.0f);
    forceAntiAliasedText(canvas_);
}

MovingTapeFrame::~MovingTapeFrame() {
    if (innerOpen_) canvas_.endContainer(inner_);
    if (outerOpen_) canvas_.endContainer(outer_);
    canvas_.resetClip();
}

}  // namespace zentra
