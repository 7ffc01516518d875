/*
 * Draws the PFD's altitude readout window. layout derives from the settings the window box,
 * pointer size, drum digits and step, the text anchor and format, the drum metrics, the outline
 * and its clip region, so it must run before paint. paint fills and outlines the box, or the
 * outline when a pointer or drum is set, then shows the indicated altitude rounded to the step:
 * "NEG" below zero, plain digits without a drum, or rolling digits clipped to the outline.
 */
#include "zentra/pfd/altitude_window.h"

#include <string>

#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/text_format.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

int64_t altitudeWindowValue(int32_t altitudeInt, int32_t drumStep) {
    // A step that is not positive would divide by zero: the value is shown unrounded.
    if (drumStep <= 0) return altitudeInt;
    // Integer division truncates toward zero: 1234 with step 20 gives 1220, -35 gives -20 and -15
    // gives 0, so small negatives still read as 0 and not "NEG".
    return int64_t(altitudeInt) / drumStep * drumStep;
}

void AltitudeWindow::layout(PfdPaint& p) {
    const AltitudeSettings& a = p.settings.altitude;
    box_ = p.settings.altitudeWindowBox;
    pointer_ = a.windowTriangleSize;
    // Fewer than 2 rolling digits means no drum, and plain digits then round to 10.
    digits_ = a.rollingDigits < 2 ? 0 : a.rollingDigits;
    step_ = digits_ == 0 ? 10 : a.rollingStep;
    // Without a drum the outline gets no drum height.
    const float drumHeight = digits_ == 0 ? 0.0f : a.rollingHeight;
    anchor_ = rollingReadoutAnchor(box_, a.windowAlignment);
    format_.setAlignment(anchor_.alignment);
    format_.setLineAlignment(gfx::StringAlignment::Center);
    metrics_ = measureRollingMetrics(p.canvas, p.fonts.font(kFontAltitudeRolling), digits_,
                                     anchor_.point, &format_);
    outline_ = rollingWindowOutline(box_, pointer_, drumHeight, metrics_.drumWidth, false);
    clip_ = outlineRegion(outline_.data(), int(outline_.size()));
    divisor_ = powerOfTen(digits_);
}

void AltitudeWindow::paint(PfdPaint& p) const {
    Canvas& c = p.canvas;
    const gfx::Brush* background = p.styles.brush(kStyleAltitudeWindowBackground);
    const gfx::Pen* pen = p.styles.pen(kStyleAltitudeWindow);
    // With neither pointer nor drum the window is a plain rectangle; otherwise the outline polygon
    // built by layout is filled and drawn.
    if (pointer_ == 0 && digits_ == 0) {
        c.fillRectangle(background, box_.x, box_.y, box_.width, box_.height);
        c.drawRectangle(pen, box_.x, box_.y, box_.width, box_.height);
    } else {
        c.fillPolygon(background, outline_.data(), int(outline_.size()));
        c.drawPolygon(pen, outline_.data(), int(outline_.size()));
    }
    const int64_t n = altitudeWindowValue(IndicatedAltitudeInt(), step_);
    const gfx::Brush* text = p.styles.brush(kStyleAltitudeWindowText);
    const gfx::Font* font = p.fonts.font(kFontAltitudeWindow);
    if (n < 0) {
        // "NEG" is laid out in the whole box rather than at the anchor point.
        c.drawString(L"NEG", -1, font, box_, &format_, text);
    } else if (digits_ == 0) {
        const std::wstring digits = std::to_wstring(n);
        c.drawString(digits.c_str(), -1, font, anchor_.point, &format_, text);
    } else {
        // The clip and anti-aliased text are set inside the container's scope, which closes with
        // the drawing.
        CanvasContainer drum(c);
        c.setClip(&clip_);
        forceAntiAliasedText(c);
        // The drum gets both the exact altitude and the rounded value n, with the divisor and step
        // from layout.
        drawRollingDigits(c, text, font, p.fonts.font(kFontAltitudeRolling), IndicatedAltitude(), n,
                          divisor_, step_, digits_, anchor_.point, metrics_,
                          p.settings.altitude.windowAlignment, 0.9);
    }
}

}  // namespace zentra
