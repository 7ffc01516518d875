/*
 * Turns a DrawRecord into one line of JSON and keeps records in memory for tests. toJsonLine
 * writes keys in a fixed order through small helpers for numbers, colours, strings and rectangles,
 * and adds the figure, angle, pen, brush, text and image keys only when the record's kind or flags
 * call for them. DrawRecorder guards its vector with one mutex, so render threads may call onDraw
 * while a test reads or takes the records.
 */
#include "platform/gfx/draw_record.h"

#include <cmath>
#include <cstdio>

#include "platform/gfx/detail/text_utf8.h"

namespace platform::gfx {
namespace {

// Writes v with at most three decimals and no trailing zeros: 1.5 prints as "1.500" and becomes
// "1.5", 2.0 becomes "2", and -0.0001 rounds to "-0.000", trims to "-0" and is written as "0". NaN
// and infinities become null, because JSON has no number for them.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    out += s;
}

void appendColor(std::string& out, Argb c) {
    char buf[16];
    // Eight upper-case hex digits in quotes, alpha first: 0xFF00FF00 gives "#FF00FF00".
    std::snprintf(buf, sizeof buf, "\"#%08X\"", unsigned(c));
    out += buf;
}

void appendString(std::string& out, const std::string& utf8) {
    out += '"';
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

void appendRect(std::string& out, const RectF& r) {
    out += '[';
    appendNumber(out, r.x);
    out += ',';
    appendNumber(out, r.y);
    out += ',';
    appendNumber(out, r.width);
    out += ',';
    appendNumber(out, r.height);
    out += ']';
}

bool isTextKind(DrawKind k) { return k == DrawKind::Text; }

}  // namespace

const char* drawKindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Clear:
            return "clear";
        case DrawKind::Line:
            return "line";
        case DrawKind::Lines:
            return "lines";
        case DrawKind::Rectangle:
            return "rectangle";
        case DrawKind::Ellipse:
            return "ellipse";
        case DrawKind::Arc:
            return "arc";
        case DrawKind::Pie:
            return "pie";
        case DrawKind::Polygon:
            return "polygon";
        case DrawKind::Path:
            return "path";
        case DrawKind::FillRectangle:
            return "fillRectangle";
        case DrawKind::FillEllipse:
            return "fillEllipse";
        case DrawKind::FillPie:
            return "fillPie";
        case DrawKind::FillPolygon:
            return "fillPolygon";
        case DrawKind::FillPath:
            return "fillPath";
        case DrawKind::FillRegion:
            return "fillRegion";
        case DrawKind::Text:
            return "text";
        case DrawKind::Image:
            return "image";
    }
    // Reached for a value outside the listed kinds, such as an integer cast to DrawKind.
    return "unknown";
}

std::string toJsonLine(const DrawRecord& r) {
    std::string out;
    out.reserve(256);
    out += "{\"kind\":\"";
    out += drawKindName(r.kind);
    out += "\",\"source\":";
    out += std::to_string(r.source);
    out += ",\"points\":[";
    for (size_t i = 0; i < r.points.size(); ++i) {
        if (i) out += ',';
        out += '[';
        appendNumber(out, r.points[i].x);
        out += ',';
        appendNumber(out, r.points[i].y);
        out += ']';
    }
    out += ']';
    // Written only when there are figure sizes; a reader splits points by them.
    if (!r.figureSizes.empty()) {
        out += ",\"figures\":[";
        for (size_t i = 0; i < r.figureSizes.size(); ++i) {
            if (i) out += ',';
            out += std::to_string(r.figureSizes[i]);
        }
        out += ']';
    }
    // Angles appear only for Arc, Pie and FillPie; other kinds leave them out rather than writing
    // zeros.
    if (r.kind == DrawKind::Arc || r.kind == DrawKind::Pie || r.kind == DrawKind::FillPie) {
        out += ",\"start\":";
        appendNumber(out, r.startAngle);
        out += ",\"sweep\":";
        appendNumber(out, r.sweepAngle);
    }
    if (r.hasPen) {
        out += ",\"pen\":{\"color\":";
        appendColor(out, r.penColor);
        out += ",\"width\":";
        appendNumber(out, r.penWidth);
        out += ",\"dash\":[";
        for (size_t i = 0; i < r.dash.size(); ++i) {
            if (i) out += ',';
            appendNumber(out, r.dash[i]);
        }
        // Caps are written as the integer values of their enum, not as names.
        out += "],\"startCap\":" + std::to_string(int(r.startCap));
        out += ",\"endCap\":" + std::to_string(int(r.endCap)) + "}";
    }
    if (r.hasBrush) {
        out += ",\"brush\":{\"color\":";
        appendColor(out, r.brushColor);
        // hatch and back are added only for hatch brushes; a solid brush has hatchStyle -1 and
        // gets just its colour.
        if (r.hatchStyle >= 0) {
            out += ",\"hatch\":" + std::to_string(r.hatchStyle) + ",\"back\":";
            appendColor(out, r.hatchBackColor);
        }
        out += '}';
    }
    // clip is always present: either the device bounds, or null when nothing is clipped.
    out += ",\"clip\":";
    if (r.clip)
        appendRect(out, *r.clip);
    else
        out += "null";
    out += ",\"transform\":[";
    // The six transform elements in the record's order: m11, m12, m21, m22, dx, dy.
    for (int i = 0; i < 6; ++i) {
        if (i) out += ',';
        appendNumber(out, r.transform[i]);
    }
    out += "],\"smoothing\":" + std::to_string(int(r.smoothing));
    // Text fields follow only for Text records; the wide text is converted to UTF-8 before
    // escaping.
    if (isTextKind(r.kind)) {
        out += ",\"text\":";
        appendString(out, detail::toUtf8(r.text));
        out += ",\"font\":{\"family\":";
        appendString(out, r.fontFamily);
        out += ",\"size\":";
        appendNumber(out, r.fontSize);
        out += ",\"deviceSize\":";
        appendNumber(out, r.fontDeviceSize);
        out += ",\"style\":" + std::to_string(r.fontStyle) + "}";
        out += ",\"align\":" + std::to_string(int(r.alignment));
        out += ",\"lineAlign\":" + std::to_string(int(r.lineAlignment));
        out += ",\"textHint\":" + std::to_string(int(r.textHint));
        out += ",\"bounds\":";
        appendRect(out, r.bounds);
    }
    if (r.kind == DrawKind::Image) {
        out += ",\"image\":[" + std::to_string(r.imageWidth) + "," + std::to_string(r.imageHeight) +
               "]";
    }
    out += '}';
    return out;
}

void DrawRecorder::onDraw(const DrawRecord& record) {
    // Copies the record under the lock, since several render threads may call at once.
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

// Returns a copy, so the caller can read it while drawing goes on.
std::vector<DrawRecord> DrawRecorder::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<DrawRecord> DrawRecorder::take() {
    std::lock_guard lock(mutex_);
    std::vector<DrawRecord> out;
    // Swapping under one lock hands over every record so far and empties the recorder in one step,
    // so no record drawn between a read and a clear is lost.
    out.swap(records_);
    return out;
}

size_t DrawRecorder::size() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

void DrawRecorder::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace platform::gfx
