// The symbol font the instruments name draws its arrows through an
// installed Unicode font.
#include <gtest/gtest.h>

#include <string>

#include "gfx_test_util.h"

namespace platform::gfx {
namespace {

using gfx_test::Canvas;
using gfx_test::kBlack;

// Pixels of one string drawn at a fixed spot.
Canvas drawn(const char* family, const std::wstring& text) {
    // Draws at size 40 from the point (5,5) on a 160x60 canvas. EXPECT rather than ASSERT lets a
    // failed lookup still return a canvas to compare.
    Canvas c(160, 60);
    FontFamily f;
    EXPECT_EQ(FontFamily::fromName(family, &f), Status::Ok) << family;
    const Font font(f, 40);
    const SolidBrush brush(kBlack);
    EXPECT_EQ(c.g->drawString(text.c_str(), -1, &font, RectF{5, 5, 0, 0}, nullptr, &brush),
              Status::Ok);
    return c;
}

// Compares the fixed 160x60 area that drawn() produces, so both canvases must be at least that
// size.
bool samePixels(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (a.at(x, y) != b.at(x, y)) return false;
        }
    }
    return true;
}

TEST(SymbolFontTest, ArrowCodesDrawUnicodeArrows) {
    struct Case {
        std::wstring symbols;
        std::wstring unicode;
    } cases[] = {
        {L"\u00e1", L"\u2191"},              // up
        {L"\u00e2", L"\u2193"},              // down
        {L"\uf0e1\uf0e2", L"\u2191\u2193"},  // the same codes in the private page
        {L"\u00df\u00e0\u00e3\u00e6", L"\u2190\u2192\u2196\u2198"},
    };
    for (const Case& k : cases) {
        const Canvas symbols = drawn("wingdings", k.symbols);
        // The symbol codes must match the Unicode arrows drawn in the named family, and must
        // differ from that family drawing the raw codes, so codes passed through unmapped would
        // fail.
        EXPECT_TRUE(samePixels(symbols, drawn("DejaVu Sans", k.unicode)));
        EXPECT_FALSE(samePixels(symbols, drawn("DejaVu Sans", k.symbols)));
    }
}

// Lookup ignores case and reports the family under its own spelling. The recording keeps the code
// given, not the arrow that appears.
TEST(SymbolFontTest, KeepsItsNameAndTheTextAsGiven) {
    FontFamily f;
    ASSERT_EQ(FontFamily::fromName(L"WINGDINGS", &f), Status::Ok);
    EXPECT_EQ(f.name(), "Wingdings");
    DrawRecorder rec;
    std::unique_ptr<Graphics> g;
    ASSERT_EQ(Graphics::createRecording(100, 100, &rec, &g), Status::Ok);
    const Font font(f, 20);
    const SolidBrush brush(kBlack);
    g->drawString(L"\u00e1", -1, &font, RectF{10, 10, 0, 0}, nullptr, &brush);
    ASSERT_EQ(rec.records().size(), 1u);
    EXPECT_EQ(rec.records()[0].fontFamily, "Wingdings");
    EXPECT_EQ(rec.records()[0].text, L"\u00e1");
}

}  // namespace
}  // namespace platform::gfx
