/*
 * Builds small marker outlines as point lists around an anchor and passes them to the canvas.
 * Shapes that can turn send their points through rotateAbout before drawing. The outline and
 * filled triangles share one point list. drawApIndex picks a shape and a turn of 0 or 180 for an
 * autopilot index.
 */
#include "zentra/draw/symbols.h"

#include <cmath>

#include "platform/gfx/matrix.h"

namespace zentra {

namespace {

const float kCos60 = float(std::cos(M_PI / 3));
const float kSin60 = float(std::sin(M_PI / 3));

using P = gfx::PointF;

}  // namespace

void rotateAbout(gfx::PointF anchor, float angle, gfx::PointF* points, int count) {
    // An exact-zero angle skips the matrix entirely, and every unmirrored shape drawn by
    // drawApIndex takes this path.
    if (angle == 0.0f) return;
    gfx::Matrix matrix;
    matrix.translate(anchor.x, anchor.y);
    matrix.rotate(angle);
    matrix.translate(-anchor.x, -anchor.y);
    matrix.transformPoints(points, count);
}

void drawCircle(Canvas& canvas, const gfx::Pen* pen, gfx::PointF c, float r) {
    // The ellipse is given by its bounding square: the corner is at the centre minus the radius,
    // and the side is twice the radius.
    canvas.drawEllipse(pen, c.x - r, c.y - r, 2 * r, 2 * r);
}

std::array<gfx::PointF, 3> trianglePoints(gfx::PointF tip, float s, float angle) {
    // Each base corner lies s from the tip, and the two corners lie s apart. With s = 10 they sit
    // at x ∓ 5, y − 8.66, above the tip, so on a y-down canvas the tip points down.
    std::array<P, 3> points{P{tip.x, tip.y}, P{tip.x - kCos60 * s, tip.y - kSin60 * s},
                            P{tip.x + kCos60 * s, tip.y - kSin60 * s}};
    rotateAbout(tip, angle, points.data(), int(points.size()));
    return points;
}

void drawTriangle(Canvas& canvas, const gfx::Pen* pen, gfx::PointF tip, float s, float angle) {
    const auto points = trianglePoints(tip, s, angle);
    canvas.drawPolygon(pen, points.data(), int(points.size()));
}

void fillTriangle(Canvas& canvas, const gfx::Brush* brush, gfx::PointF tip, float s, float angle) {
    const auto points = trianglePoints(tip, s, angle);
    canvas.fillPolygon(brush, points.data(), int(points.size()));
}

void drawDiamond(Canvas& canvas, const gfx::Pen* pen, gfx::PointF c, float s) {
    const P points[] = {{c.x, c.y - s}, {c.x + s, c.y}, {c.x, c.y + s}, {c.x - s, c.y}};
    canvas.drawPolygon(pen, points, 4);
}

void drawLongDiamond(Canvas& canvas, const gfx::Pen* pen, gfx::PointF c, float s, int orientation) {
    float w = s;
    float v = s;
    // With s = 5, orientation 0 is 20 wide by 10 tall, and orientation 1 is 10 wide by 20 tall.
    if (orientation == 0) {
        w = 2 * s;
    } else if (orientation == 1) {
        v = 2 * s;
    }
    const P points[] = {{c.x, c.y - v}, {c.x + w, c.y}, {c.x, c.y + v}, {c.x - w, c.y}};
    canvas.drawPolygon(pen, points, 4);
}

void drawStar(Canvas& canvas, const gfx::Pen* pen, gfx::PointF c, float s) {
    const float i = 0.2f * s;
    // Four tips lie s out on the axes, and four waist corners lie at ±0.2 s on the diagonals. With
    // s = 10 the waist corners are 2 from the centre in both x and y.
    const P points[] = {{c.x - i, c.y - i}, {c.x, c.y - s}, {c.x + i, c.y - i}, {c.x + s, c.y},
                        {c.x + i, c.y + i}, {c.x, c.y + s}, {c.x - i, c.y + i}, {c.x - s, c.y}};
    canvas.drawPolygon(pen, points, 8);
}

void drawDoubleTriangle(Canvas& canvas, const gfx::Pen* pen, gfx::PointF a, float s, float angle) {
    // The outline runs along the base, up the right side, down to the anchor and up to the top
    // left corner. This gives two triangles, each s tall, meeting at the anchor.
    P points[] = {
        {a.x - s, a.y}, {a.x + s, a.y}, {a.x + s, a.y - s}, {a.x, a.y}, {a.x - s, a.y - s}};
    rotateAbout(a, angle, points, 5);
    canvas.drawPolygon(pen, points, 5);
}

void drawApShapeSmall(Canvas& canvas, const gfx::Pen* pen, gfx::PointF a, float s, float angle) {
    // The sides rise h = s / 2, and a notch dips to the anchor. With s = 8 the shape is 16 wide
    // and 4 tall, and its notch is 8 wide at the top.
    const float h = 0.5f * s;
    P points[] = {{a.x - s, a.y}, {a.x + s, a.y},     {a.x + s, a.y - h}, {a.x + h, a.y - h},
                  {a.x, a.y},     {a.x - h, a.y - h}, {a.x - s, a.y - h}};
    rotateAbout(a, angle, points, 7);
    canvas.drawPolygon(pen, points, 7);
}

void drawApShapeBig(Canvas& canvas, const gfx::Pen* pen, gfx::PointF a, float s, float angle) {
    // The notch is 0.6 s wide and 0.4 s deep. With s = 10 its top corners are 3 either side of x,
    // and its bottom is 6 above the anchor.
    P points[] = {{a.x - s, a.y},        {a.x + s, a.y},
                  {a.x + s, a.y - s},    {a.x + 0.3f * s, a.y - s},
                  {a.x, a.y - 0.6f * s}, {a.x - 0.3f * s, a.y - s},
                  {a.x - s, a.y - s}};
    rotateAbout(a, angle, points, 7);
    canvas.drawPolygon(pen, points, 7);
}

void drawApIndex(Canvas& canvas, const gfx::Pen* pen, SymbolShape shape, gfx::PointF at, float s) {
    switch (shape) {
        case SymbolShape::Triangle:
            drawTriangle(canvas, pen, at, s, 0);
            break;
        case SymbolShape::ApShapeSmall:
            drawApShapeSmall(canvas, pen, at, s, 0);
            break;
        case SymbolShape::ApShapeBig:
            drawApShapeBig(canvas, pen, at, s, 0);
            break;
        case SymbolShape::ApShapeSmallMirrored:
            drawApShapeSmall(canvas, pen, at, s, 180);
            break;
        case SymbolShape::ApShapeBigMirrored:
            drawApShapeBig(canvas, pen, at, s, 180);
            break;
        case SymbolShape::DoubleTriangle:
            drawDoubleTriangle(canvas, pen, at, s, 0);
            break;
        case SymbolShape::DoubleTriangleMirrored:
            drawDoubleTriangle(canvas, pen, at, s, 180);
            break;
        default:
            break;
    }
}

}  // namespace zentra
