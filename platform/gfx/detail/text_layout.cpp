/*
 * Lays out a string as lines for a font inside a layout rectangle, measuring each line with a
 * cairo scaled font sized to the font's world em. The text is split on line feeds and each line is
 * trimmed of trailing spaces. A line is mapped through a symbol font when the family has one, then
 * measured. The widest line plus padding on both sides, and the row count times the line spacing,
 * give the box. The box is aligned in the layout rectangle, and each line is aligned within the
 * widest line to get its start x and baseline.
 */
#include "platform/gfx/detail/text_layout.h"

#include <algorithm>

#include "platform/gfx/detail/symbol_fonts.h"
#include "platform/gfx/detail/text_utf8.h"

namespace platform::gfx::detail {
namespace {

cairo_font_options_t* makeOptions(cairo_antialias_t aa) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, aa);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return o;
}

// An empty line measures 0 without calling cairo. The x advance is used rather than the ink
// extents, so the pen movement of each glyph counts.
float advanceOf(cairo_scaled_font_t* sf, const std::string& utf8) {
    if (utf8.empty()) return 0;
    cairo_text_extents_t ext;
    cairo_scaled_font_text_extents(sf, utf8.c_str(), &ext);
    return float(ext.x_advance);
}

// Example: origin 10, extent 100 and size 40 give 10, 40 and 70 for Near, Center and Far; with
// extent 0, Center gives 10 - 20 = -10.
float placed(float origin, float extent, float size, StringAlignment a) {
    // A zero extent is a point: the box is placed relative to it.
    switch (a) {
        case StringAlignment::Near:
            return origin;
        case StringAlignment::Center:
            return origin + (extent - size) / 2;
        case StringAlignment::Far:
            return origin + extent - size;
    }
    return origin;
}

}  // namespace

const cairo_font_options_t* fontOptions(int textHint) {
    // Kept for the life of the process: render threads may still draw at exit.
    static const cairo_font_options_t* gray = makeOptions(CAIRO_ANTIALIAS_GRAY);
    static const cairo_font_options_t* mono = makeOptions(CAIRO_ANTIALIAS_NONE);
    // Hints 1 and 2 get no antialiasing; every other value, including the 4 that layoutText
    // measures with, gets gray antialiasing.
    return (textHint == 1 || textHint == 2) ? mono : gray;
}

Status layoutText(std::wstring_view text, const Font& font, const RectF& layout,
                  const StringFormat* format, TextLayout* out) {
    if (!font.valid() || out == nullptr) return Status::InvalidParameter;
    *out = {};
    const FamilyInfo& info = *font.family().info();
    const StyleFace& face = info.face(font.style());
    const FaceMetrics& m = face.metrics;
    const float em = font.worldSize();
    // Metrics are in the face's design units, and dividing by emHeight scales them to the em: em
    // 12 with line spacing 2355 over emHeight 2048 gives about 13.8.
    const float ascent = em * m.cellAscent / m.emHeight;
    const float lineHeight = em * m.lineSpacing / m.emHeight;
    // The padding on each side of the box is one sixth of the em, for example 2 for em 12.
    const float pad = em / 6;
    out->em = em;
    out->face = &face;

    cairo_matrix_t fm, ctm;
    // The font matrix scales glyphs to the em in world units and the device matrix is the
    // identity, so advances come out in world units.
    cairo_matrix_init_scale(&fm, em, em);
    cairo_matrix_init_identity(&ctm);
    const ScaledFontPtr sf(cairo_scaled_font_create(face.face.get(), &fm, &ctm, fontOptions(4)));

    std::vector<std::wstring_view> rows;
    size_t start = 0;
    // The loop runs to text.size() inclusive so the last row is closed. "a\r\nb" gives rows a and
    // b; "a\n" gives a and an empty row.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == L'\n') {
            std::wstring_view row = text.substr(start, i - start);
            if (!row.empty() && row.back() == L'\r') row.remove_suffix(1);
            rows.push_back(row);
            start = i + 1;
        }
    }
    // Without this, empty text would leave one empty row; clearing it gives no lines and a box of
    // zero size.
    if (text.empty()) rows.clear();

    float widest = 0;
    for (std::wstring_view row : rows) {
        std::wstring_view trimmed = row;
        while (!trimmed.empty() && trimmed.back() == L' ') trimmed.remove_suffix(1);
        TextLine line;
        line.utf8 = info.symbols ? toUtf8(mapSymbolText(*info.symbols, trimmed)) : toUtf8(trimmed);
        line.advance = advanceOf(sf.get(), line.utf8);
        widest = std::max(widest, line.advance);
        // codepoints counts each row before trimming, plus one per line break added after the
        // loop; a carriage return removed from a row is not counted.
        out->codepoints += int(row.size());
        out->lines.push_back(std::move(line));
    }
    if (!rows.empty()) out->codepoints += int(rows.size()) - 1;

    const StringAlignment align = format ? format->alignment() : StringAlignment::Near;
    const StringAlignment lineAlign = format ? format->lineAlignment() : StringAlignment::Near;
    // No rows means zero width, so empty text gets no padding.
    const float width = rows.empty() ? 0 : widest + 2 * pad;
    const float height = float(rows.size()) * lineHeight;
    out->box = {placed(layout.x, layout.width, width, align),
                placed(layout.y, layout.height, height, lineAlign), width, height};
    for (size_t i = 0; i < out->lines.size(); ++i) {
        TextLine& line = out->lines[i];
        float inner = 0;
        // Lines align within the widest line, not within the layout rectangle, because the box
        // alignment has already placed that width.
        if (align == StringAlignment::Center) inner = (widest - line.advance) / 2;
        if (align == StringAlignment::Far) inner = widest - line.advance;
        line.x = out->box.x + pad + inner;
        // Each baseline sits one ascent below the top of its row.
        line.baseline = out->box.y + float(i) * lineHeight + ascent;
    }
    return Status::Ok;
}

}  // namespace platform::gfx::detail
