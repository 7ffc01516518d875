/*
 * Lays out and paints the needle-style vertical speed scale. layout derives the scale centre, a
 * pivot two box widths right of the box's left edge, the digit size, the left tick edge and the
 * unit spacing u_. It then builds an outline with a notch where the altitude window overlaps, and
 * a clip region from that outline. paint draws ticks, labels and the needle from those cached
 * values, so layout must run first. vsNeedleOffset maps feet per minute onto the same unit
 * spacing.
 */
#include "zentra/pfd/vertical_speed.h"

#include <algorithm>
#include <cmath>

#include "zentra/draw/rolling_digits.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr float kMaxRate = 4000.0f;
// Marks 6, 4, 2 and 0 carry these labels, in thousands of feet per minute.
constexpr const wchar_t* kLabels[4] = {L"4", L"2", L"1", L"0"};

}  // namespace

// Piecewise scale in units of u: 0.002 per fpm up to 2000, where it reaches 4u, then 0.001 per fpm
// out to the 4000 clamp at 6u. So 1000 fpm lands on mark 2, 3000 fpm at 5u, and 6000 fpm stays at
// 6u; NaN gives 0.
float vsNeedleOffset(double feetPerMinute, float u) {
    if (std::isnan(feetPerMinute)) return 0;
    const float v = float(std::clamp(feetPerMinute, double(-kMaxRate), double(kMaxRate)));
    if (std::fabs(v) <= 2000) return v * 0.002f * u;
    return std::copysign(4 * u + (std::fabs(v) - 2000) * 0.001f * u, v);
}

void VerticalSpeedIndicator::layout(PfdPaint& p) {
    const PfdSettings& set = p.settings;
    const AnnunciatorSettings& a = set.annunciators;
    box_ = set.vsBox;
    const float x = box_.x, y = box_.y, w = box_.width, h = box_.height;
    cy_ = y + h / 2;
    pivot_ = {x + 2 * w, cy_};
    gfx::RectF four;
    gfx::StringFormat measure;
    // If measuring fails, tw_ and th_ keep the values they already had.
    if (p.canvas.measureString(L"4", 1, p.fonts.font(kFontVs), {0, 0}, &measure, &four) ==
        gfx::Status::Ok) {
        tw_ = four.width;
        th_ = four.height;
    }
    x0_ = a.vsDigitsVisible ? x + tw_ : x;
    // Six units span from the centre up to half a digit width below the top of the box.
    u_ = (cy_ - (y + tw_ / 2)) / 6;

    float d = 0, top = cy_, bottom = cy_;
    if (set.altitude.window) {
        const gfx::RectF& wb = set.altitudeWindowBox;
        // d is how far the altitude window reaches right of the box's left edge, and the notch is
        // cut that deep with 45-degree corners. Without an altitude window d is 0 and top and
        // bottom both sit on the centre, so the notch shrinks to a point on the left edge.
        d = std::max(0.0f, wb.right() - x);
        const float drum = set.altitude.rollingDigits < 2 ? 0.0f : set.altitude.rollingHeight;
        if (drum > 0) {
            const float wcy = wb.y + wb.height / 2;
            top = wcy - drum / 2;
            bottom = wcy + drum / 2;
        } else {
            top = wb.y;
            bottom = wb.bottom();
        }
        top -= d;
        bottom += d;
    }
    outline_ = {gfx::PointF{x, y},    {x, top},      {x + d, top + d},   {x + d, bottom - d},
                {x, bottom},          {x, y + h},    {x + w / 2, y + h}, {x + w, cy_ + h / 3},
                {x + w, cy_ - h / 3}, {x + w / 2, y}};
    clip_ = outlineRegion(outline_.data(), int(outline_.size()));
}

void VerticalSpeedIndicator::paint(PfdPaint& p) const {
    const AnnunciatorSettings& a = p.settings.annunciators;
    if (!a.vsDisplay || VsShape(a.vsShape) != VsShape::Needle) return;
    Canvas& c = p.canvas;
    c.setClip(&clip_);
    if (p.styles.style(kStyleVsBackground).configuredColor !=
            p.styles.style(kStyleBackground).configuredColor &&
        !p.styles.isTransparent(kStyleVsBackground)) {
        c.fillPolygon(p.styles.brush(kStyleVsBackground), outline_.data(), int(outline_.size()));
    }
    const gfx::Pen* pen = p.styles.pen(kStyleVsScale);
    const gfx::Brush* brush = p.styles.brush(kStyleVsScale);
    const gfx::Font* font = p.fonts.font(kFontVs);
    const float big = a.vsBigTickSize, small = a.vsSmallTickSize;
    const float x = box_.x;
    // The angle of the line from the upper mark 6 to the pivot.
    const float theta = std::atan2(6 * u_, pivot_.x - x0_);
    gfx::StringFormat topLeft;
    for (int n = 6; n >= 0; --n) {
        for (float side : {-1.0f, 1.0f}) {
            if (n == 0 && side > 0) continue;  // one centre mark
            const float my = cy_ + side * float(n) * u_;
            if (n % 2 == 0) {
                if (a.vsDigitsVisible) {
                    c.drawString(kLabels[(6 - n) / 2], -1, font, gfx::PointF{x, my - th_ / 2},
                                 &topLeft, brush);
                }
                if (a.vsRadialTicks) {
                    c.drawLine(pen, x0_, my, pivot_.x, pivot_.y);
                } else {
                    c.drawLine(pen, x0_, my, x0_ + big, my);
                }
            } else if (a.vsRadialTicks) {
                // Odd radial ticks start r along the mark-6 angle, which makes them shorter than
                // the even ones by about big minus small.
                const float r = big - small;
                c.drawLine(pen, x0_ + r * std::cos(theta), my - side * r * std::sin(theta),
                           pivot_.x, pivot_.y);
            } else if (a.vsDigitsVisible) {
                c.drawLine(pen, x0_ + big - small, my, x0_ + big, my);
            } else {
                c.drawLine(pen, x0_, my, x0_ + small, my);
            }
        }
    }
    const double vs = VerticalSpeed();
    const float xs = a.vsDigitsVisible && !a.vsRadialTicks ? x0_ + big : x0_;
    // Beyond vsHighThreshold in either direction the needle takes the high style.
    const int slot = std::fabs(vs) > a.vsHighThreshold ? kStyleVsHighNeedle : kStyleVsNeedle;
    c.drawLine(p.styles.pen(slot), pivot_.x, pivot_.y, xs, cy_ - vsNeedleOffset(vs, u_));
    c.resetClip();
}

}  // namespace zentra
