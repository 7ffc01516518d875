/*
 * Shows the ILS glide slope and localizer deviation scales. layout() caches the dot spacing, a
 * fifth of each box's height or width, and each box's centre. paint() draws nothing unless
 * ilsScalesShown allows it. It then fills one DeviationScale with the shared shapes, pens and
 * size, and changes only the spacing and centre between the vertical and horizontal scales.
 */
#include "zentra/pfd/deviation_display.h"

#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

// OnSignal needs both the glide slope and the localizer to be valid; a value outside the enum
// hides the scales.
bool ilsScalesShown(DisplayCondition display, bool glideSlopeValid, bool localizerValid) {
    switch (display) {
        case DisplayCondition::Always:
            return true;
        case DisplayCondition::OnSignal:
            return glideSlopeValid && localizerValid;
        case DisplayCondition::Never:
        default:
            return false;
    }
}

void DeviationDisplay::layout(const PfdSettings& settings) {
    const gfx::RectF& v = settings.ilsVerticalBox;
    const gfx::RectF& h = settings.ilsHorizontalBox;
    verticalSpacing_ = 0.2f * v.height;
    verticalCentre_ = {v.x + v.width / 2, v.y + v.height / 2};
    horizontalSpacing_ = 0.2f * h.width;
    horizontalCentre_ = {h.x + h.width / 2, h.y + h.height / 2};
}

void DeviationDisplay::paint(PfdPaint& p) const {
    const AnnunciatorSettings& a = p.settings.annunciators;
    if (!ilsScalesShown(a.ilsDisplay, HsiGsiValid() != 0, HsiCdiValid() != 0)) return;
    DeviationScale scale;
    scale.scaleShape = SymbolShape(a.ilsScaleShape);
    scale.indicatorShape = SymbolShape(a.ilsIndicatorShape);
    scale.scalePen = p.styles.pen(kStyleIlsScale);
    scale.indicatorPen = p.styles.pen(kStyleIlsIndicator);
    scale.size = float(a.ilsScaleSize);
    scale.spacing = verticalSpacing_;
    scale.centre = verticalCentre_;
    // The vertical scale takes the glide slope needle; the horizontal scale takes the
    // HsiCdiNeedleB reading.
    drawVerticalDeviationScale(p.canvas, scale, float(HsiGsiNeedle()));
    scale.spacing = horizontalSpacing_;
    scale.centre = horizontalCentre_;
    drawHorizontalDeviationScale(p.canvas, scale, float(HsiCdiNeedleB()));
}

}  // namespace zentra
