// The ND's wind arrow and text, and its two ILS deviation scales.
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/nd/nd_texts.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

// Marks a fifth of the box apart about its middle, as the PFD's scales.
void layoutIlsScale(DeviationScale& scale, const ConfigBox& box, float extent) {
    // A vertical scale passes its box height and a horizontal one its width: a box 100 high gives
    // marks 20 apart.
    scale.spacing = 0.2f * extent;
    scale.centre = {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace

// Below 1 the wind draws nothing at all; with a radius of 0 or less only the text is drawn.
void NdDisplay::drawWind() {
    const int speed = WindSpeed();
    if (speed < 1) return;
    Canvas& c = paintCanvas();
    const NdWindSettings& w = settings_.wind;
    const float r = w.radius;
    if (r > 0) {
        CanvasContainer arrow(c);
        c.translateTransform(w.center.x, w.center.y);
        // Wind direction less heading turns the arrow relative to the nose, since the compass
        // frame has the nose up.
        c.rotateTransform(float(WindDirection() - Heading()));
        if (frame_.quality.antiAliasing) c.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
        const gfx::Pen* pen = styles_.pen(kNdWind);
        // The head at the downwind end: a wind from ahead points down.
        c.drawLine(pen, 0, -r, 0, r);
        // The two head strokes run back from the downwind end: with r = 20 they go from (0, 20) to
        // (5, 6) and (-5, 6).
        c.drawLine(pen, 0, r, 0.25f * r, 0.3f * r);
        c.drawLine(pen, 0, r, -0.25f * r, 0.3f * r);
    }
    const std::wstring text = windText(WindDirectionInt(), w.dirSuffix, speed, w.speedSuffix);
    // format_ is a member, so these alignments stay set for whatever draws with it later and does
    // not set its own.
    format_.setAlignment(gfx::StringAlignment::Center);
    format_.setLineAlignment(gfx::StringAlignment::Center);
    c.drawString(text.c_str(), -1, fonts_.font(kNdFontWind), w.position, &format_,
                 styles_.brush(kNdWindText));
}

void NdDisplay::drawIlsScales() {
    const NdIlsSettings& ils = settings_.ils;
    // The scales are laid out only on a full redraw, and before the display checks, so their
    // layout is ready whenever they become visible.
    if (fullRedraw_) {
        layoutIlsScale(ilsVertical_, ils.verticalBox, ils.verticalBox.height);
        layoutIlsScale(ilsHorizontal_, ils.horizontalBox, ils.horizontalBox.width);
    }
    if (ils.display == DisplayCondition::Never) return;
    // With OnSignal both validity values must be nonzero; either at zero hides both scales.
    if (ils.display == DisplayCondition::OnSignal && (HsiGsiValid() == 0 || HsiCdiValid() == 0))
        return;
    Canvas& c = paintCanvas();
    const bool filled = !styles_.isTransparent(kNdIlsBackground);
    // Shapes, pens and size are set on every paint, not only at layout, so style changes apply
    // without a full redraw.
    for (DeviationScale* s : {&ilsVertical_, &ilsHorizontal_}) {
        s->scaleShape = ils.scaleShape;
        s->indicatorShape = ils.indicatorShape;
        s->scalePen = styles_.pen(kNdIlsScale);
        s->indicatorPen = styles_.pen(kNdIlsIndicator);
        s->size = ils.scaleSize;
    }
    const ConfigBox& v = ils.verticalBox;
    if (filled) c.fillRectangle(styles_.brush(kNdIlsBackground), v.x, v.y, v.width, v.height);
    drawVerticalDeviationScale(c, ilsVertical_, float(HsiGsiNeedle()));
    const ConfigBox& h = ils.horizontalBox;
    if (filled) c.fillRectangle(styles_.brush(kNdIlsBackground), h.x, h.y, h.width, h.height);
    drawHorizontalDeviationScale(c, ilsHorizontal_, float(HsiCdiNeedleB()));
}

}  // namespace zentra
