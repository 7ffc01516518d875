// Strokes, fills and text under clips with slanted and curved edges, drawn
// with the clip rendered once against cairo's own way, byte for byte:
// random pens (widths, caps, joins, dashes, arrows), fonts and sizes,
// turned and scaled transforms, see-through colours, clips of one path, two
// paths and a rectangle with a path, on the formats the displays draw on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/brush.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/graphics_path.h"
#include "platform/gfx/pen.h"
#include "platform/gfx/region.h"

namespace platform::gfx {
namespace {

// Shapes start anywhere from -20 to 150, so many cross the clip and the bitmap edges.
constexpr int kSide = 160;

GraphicsPath ellipse(float x, float y, float w, float h) {
    GraphicsPath p;
    p.addEllipse(x, y, w, h);
    return p;
}

GraphicsPath polygon(std::initializer_list<PointF> pts) {
    GraphicsPath p;
    p.addPolygon(pts.begin(), int(pts.size()));
    return p;
}

// Clip 0: an ellipse; 1: a slanted polygon with a second path (two
// leaves); 2: a rectangle with an ellipse; 3: an axis-aligned rectangle
// path, which cairo keeps as boxes.
void setClip(Graphics& g, int kind) {
    switch (kind) {
        case 0:
            g.setClip(ellipse(12.3f, 20.6f, 131.1f, 118.7f));
            break;
        case 1:
            g.setClip(polygon({{10.2f, 30.5f}, {140.7f, 8.1f}, {150.3f, 150.2f}, {20.9f, 120.4f}}));
            // Intersect keeps only the overlap of the ellipse and the polygon before it.
            g.setClip(ellipse(0.5f, 0.5f, 150, 140), CombineMode::Intersect);
            break;
        case 2:
            // A plain rectangle first, then a path cutting it.
            g.setClip(RectF{8, 12, 130, 120});
            g.setClip(ellipse(30.5f, 5.25f, 120, 150), CombineMode::Intersect);
            break;
        default:
            g.setClip(polygon({{15, 15}, {140, 15}, {140, 130}, {15, 130}}));
            break;
    }
}

// Turns the clip shortcut on or off before the graphics object exists and resets it afterwards. It
// returns every row with its stride padding, so bytes outside the clip and past the width are
// compared too.
std::vector<uint8_t> drawn(host::PixelFormat format, int clipKind, unsigned seed, bool shortcut) {
    setFastPaths(FastPaths{.clipShapes = shortcut});
    Bitmap target(kSide, kSide, format);
    std::unique_ptr<Graphics> g;
    EXPECT_EQ(Graphics::create(&target, &g), Status::Ok);
    // Cleared before the clip is set, so the whole bitmap starts from a known background.
    g->clear(makeArgb(255, 20, 40, 60));
    g->setSmoothingMode(SmoothingMode::AntiAlias);
    setClip(*g, clipKind);
    // Every random draw below happens in the same order whatever the shortcut, so a seed gives the
    // same 60 shapes in both runs.
    std::mt19937 rng(seed);
    auto uni = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int i = 0; i < 60; ++i) {
        // Reset each time, so transforms do not pile up from one shape to the next.
        g->resetTransform();
        g->translateTransform(uni(0, 30), uni(0, 30));
        if (pick(2) == 0) g->rotateTransform(uni(-40, 40));
        if (pick(3) == 0) g->scaleTransform(uni(0.6f, 1.7f), uni(0.6f, 1.7f));
        // One colour in three is translucent: 60 + pick(190) ranges over 60 to 249.
        const Argb colour = makeArgb(pick(3) == 0 ? uint8_t(60 + pick(190)) : 255,
                                     uint8_t(pick(256)), uint8_t(pick(256)), uint8_t(pick(256)));
        const float x0 = uni(-20, 150), y0 = uni(-20, 150);
        // One time in four each end coordinate repeats the start, giving vertical, horizontal or
        // zero-length strokes.
        const float x1 = pick(4) == 0 ? x0 : uni(-20, 150);
        const float y1 = pick(4) == 0 ? y0 : uni(-20, 150);
        // Outlines take two of the six picks (0 and 1). Ellipses, rectangles and triangles take
        // one each, and text takes the last (5).
        switch (pick(6)) {
            case 0:
            case 1: {
                Pen pen(colour, uni(0.5f, 6));
                if (pick(3) == 0) pen.setLineCap(LineCap::Round, LineCap::Square);
                if (pick(4) == 0) pen.setEndCap(LineCap::ArrowAnchor);
                if (pick(3) == 0) pen.setLineJoin(LineJoin::Round);
                if (pick(4) == 0) {
                    const float dashes[] = {uni(1, 4), uni(1, 3)};
                    pen.setDashPattern(dashes, 2);
                }
                if (pick(2) == 0) {
                    g->drawLine(&pen, x0, y0, x1, y1);
                } else {
                    const PointF pts[] = {{x0, y0}, {x1, y1}, {uni(0, 150), uni(0, 150)}};
                    g->drawPolygon(&pen, pts, 3);
                }
                break;
            }
            case 2: {
                Pen pen(colour, uni(0.5f, 4));
                g->drawEllipse(&pen, x0, y0, uni(3, 80), uni(3, 80));
                break;
            }
            case 3: {
                SolidBrush brush(colour);
                g->fillRectangle(&brush, x0, y0, uni(1, 70), uni(1, 70));
                break;
            }
            case 4: {
                SolidBrush brush(colour);
                const PointF pts[] = {{x0, y0}, {x1, y1}, {uni(0, 150), uni(0, 150)}};
                g->fillPolygon(&brush, pts, 3);
                break;
            }
            default: {
                SolidBrush brush(colour);
                const Font font(FontFamily::genericSansSerif(), uni(6, 30),
                                pick(2) == 0 ? FontStyleRegular : FontStyleBold);
                const wchar_t* texts[] = {L"FL 350", L"-10", L"ILS 110.30", L"W"};
                // A length of -1 draws the whole string, laid out in a 200 by 60 box from the
                // start point.
                g->drawString(texts[pick(4)], -1, &font, RectF{x0, y0, 200, 60}, nullptr, &brush);
                break;
            }
        }
    }
    // The graphics object is destroyed before the shortcut is cleared and the pixels are read.
    g.reset();
    setFastPaths(FastPaths{});
    const uint8_t* p = target.pixels();
    return std::vector<uint8_t>(p, p + size_t(target.stride()) * kSide);
}

TEST(ClippedShapes, DrawTheSamePixelsAsCairo) {
    // Three formats times four clips times six seeds gives 72 pairs, each drawn once without the
    // shortcut and once with it.
    for (host::PixelFormat f :
         {host::PixelFormat::Argb32, host::PixelFormat::Rgb565, host::PixelFormat::Rgb24}) {
        for (int clip = 0; clip < 4; ++clip) {
            for (unsigned seed = 1; seed <= 6; ++seed) {
                const std::vector<uint8_t> want = drawn(f, clip, seed, false);
                const std::vector<uint8_t> got = drawn(f, clip, seed, true);
                size_t first = 0;
                while (first < got.size() && got[first] == want[first]) ++first;
                EXPECT_EQ(first, got.size()) << "format " << int(f) << " clip " << clip << " seed "
                                             << seed << ": first byte apart at " << first;
            }
        }
    }
}

}  // namespace
}  // namespace platform::gfx
