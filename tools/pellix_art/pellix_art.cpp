// pellix-art DIR: draws pellix's pictures into DIR as BMP files at their
// declared sizes and depths: the probe (10 x 10, 1 bit, all see-through
// black) and a guarded toggle switch off and on in two styles (27 x 47,
// 24 bit; 30 x 34, 8 bit). Placeholder art until the art pipeline draws
// them; deterministic, plain pixel geometry.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Ordered by red, then green, then blue, so colours can key the std::map in encodeBmp.
struct Rgb {
    uint8_t r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

struct Canvas {
    int w, h;
    std::vector<Rgb> px;
    // Pixels are stored row-major, top row first, and all start as the fill colour.
    Canvas(int w_, int h_, Rgb fill) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), fill) {}
    void set(int x, int y, Rgb c) {
        // Writes outside the canvas are dropped, so shapes may run off its edges.
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = c;
    }
    // Both corners are inclusive.
    void rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
    // Scans every pixel and tests its centre against the radius.
    void disc(double cx, double cy, double r, Rgb c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) set(x, y, c);
    }
    // A line of the given half width between two points.
    void bar(double ax, double ay, double bx, double by, double half, Rgb c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double px_ = x + 0.5, py = y + 0.5;
                const double dx = bx - ax, dy = by - ay;
                // Projects the pixel centre onto the segment and clamps the result to the
                // segment's ends. The distance to that nearest point decides the pixel, which
                // gives the bar round ends.
                double t = ((px_ - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
                t = t < 0 ? 0 : t > 1 ? 1 : t;
                if (std::hypot(px_ - (ax + t * dx), py - (ay + t * dy)) <= half) set(x, y, c);
            }
    }
};

struct Style {
    Rgb plate, edge, screw, guard, guardStripe, nut, lever, knob, markOn, markOff;
};

// A plate with screws, the lever's nut, a U-shaped guard round the lever
// and the lever up (on) or down (off), with a lit mark beside "on".
Canvas drawSwitch(int w, int h, const Style& s, bool on) {
    Canvas c(w, h, s.plate);
    // A one-pixel edge colour runs round the border.
    c.rect(0, 0, w - 1, 0, s.edge);
    c.rect(0, h - 1, w - 1, h - 1, s.edge);
    c.rect(0, 0, 0, h - 1, s.edge);
    c.rect(w - 1, 0, w - 1, h - 1, s.edge);
    // Screws sit 3.5 in from each corner.
    for (double y : {3.5, h - 3.5}) {
        c.disc(3.5, y, 1.6, s.screw);
        c.disc(w - 3.5, y, 1.6, s.screw);
    }
    const double cx = w / 2.0, cy = h / 2.0;
    const double reach = h * 0.30;
    // Guard: two posts from the nut's level up past the lever's reach, a cap.
    const int gx0 = static_cast<int>(cx - w * 0.30), gx1 = static_cast<int>(cx + w * 0.30) - 1;
    const int gTop = static_cast<int>(cy - reach - 3), gBottom = static_cast<int>(cy + 2);
    for (int y = gTop; y <= gBottom; ++y) {
        // The colours alternate every two rows; the f16 style's two guard colours are equal, so
        // its posts look plain.
        const Rgb stripe = ((y - gTop) / 2) % 2 ? s.guardStripe : s.guard;
        c.rect(gx0, y, gx0 + 1, y, stripe);
        c.rect(gx1 - 1, y, gx1, y, stripe);
    }
    c.rect(gx0, gTop, gx1, gTop + 1, s.guard);
    c.disc(cx, cy, w * 0.16, s.nut);
    // The lever ends 0.30 of the height above the centre when on and below it when off: rows 9.4
    // or 37.6 for a height of 47.
    const double tip = on ? cy - reach : cy + reach;
    c.bar(cx, cy, cx, tip, 1.3, s.lever);
    c.disc(cx, tip, 2.2, s.knob);
    // Lamp marks: the lit one shows the state.
    c.rect(2, h / 2 - 1, 3, h / 2 + 1, on ? s.markOn : s.markOff);
    return c;
}

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    // Writes the value little-endian, lowest byte first, as BMP header fields are stored.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bottom-up BMP of 1, 8 or 24 bits; palettes hold the canvas's colours.
std::vector<uint8_t> encodeBmp(const Canvas& c, int bits) {
    std::vector<Rgb> palette;
    std::map<Rgb, int> index;
    if (bits < 24) {
        // 1 bit uses a fixed black and white palette. 8 bit lists each colour in order of first
        // appearance, scanning from the top row.
        if (bits == 1) palette = {{0, 0, 0}, {255, 255, 255}};
        for (const Rgb& p : c.px) {
            if (bits == 8 && !index.count(p)) {
                index[p] = static_cast<int>(palette.size());
                palette.push_back(p);
            }
        }
        if (bits == 1)
            for (const Rgb& p : c.px) index[p] = (p.r | p.g | p.b) ? 1 : 0;
    }
    // Rows are padded to a multiple of 4 bytes: 27 pixels at 24 bits need 81 bytes, stride 84; 10
    // pixels at 1 bit need stride 4.
    const int stride = ((c.w * bits + 31) / 32) * 4;
    // A 14-byte file header, a 40-byte info header and 4 bytes per palette entry; the pixel data
    // starts right after.
    const uint32_t headers = 14 + 40 + static_cast<uint32_t>(palette.size()) * 4;
    const uint32_t size = headers + static_cast<uint32_t>(stride * c.h);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put(out, size, 4);
    put(out, 0, 4);
    put(out, headers, 4);
    put(out, 40, 4);
    put(out, static_cast<uint32_t>(c.w), 4);
    // A positive height marks the rows as stored bottom-up.
    put(out, static_cast<uint32_t>(c.h), 4);
    put(out, 1, 2);
    put(out, static_cast<uint32_t>(bits), 2);
    // No compression, then the image size, 2835 pixels per metre both ways, the palette colours
    // used, and 0 important colours.
    put(out, 0, 4);
    put(out, static_cast<uint32_t>(stride * c.h), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, static_cast<uint32_t>(palette.size()), 4);
    put(out, 0, 4);
    for (const Rgb& p : palette) {
        // Palette entries are stored blue, green, red, then a zero byte.
        out.push_back(p.b);
        out.push_back(p.g);
        out.push_back(p.r);
        out.push_back(0);
    }
    // The bottom row comes first; padding bytes stay zero.
    for (int y = c.h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(static_cast<size_t>(stride), 0);
        for (int x = 0; x < c.w; ++x) {
            const Rgb& p = c.px[static_cast<size_t>(y * c.w + x)];
            if (bits == 24) {
                row[static_cast<size_t>(3 * x)] = p.b;
                row[static_cast<size_t>(3 * x + 1)] = p.g;
                row[static_cast<size_t>(3 * x + 2)] = p.r;
            } else if (bits == 8) {
                row[static_cast<size_t>(x)] = static_cast<uint8_t>(index[p]);
            } else if (index[p]) {
                // The leftmost pixel goes in the byte's high bit.
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool write(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Writes beside the target and renames only after a full write and a successful close, so the
    // final name only receives a finished file; any failure removes the partial file.
    const std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Usage errors and write failures both exit 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellix-art DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Fields follow Style's order: plate, edge, screw, guard, guard stripe, nut, lever, knob, lit
    // mark, dark mark.
    const Style f16{{58, 62, 66},    {20, 22, 24},    {140, 140, 135}, {200, 30, 30}, {200, 30, 30},
                    {110, 112, 115}, {215, 218, 222}, {240, 240, 240}, {90, 230, 90}, {40, 60, 40}};
    const Style mirage{{24, 24, 26},   {70, 70, 74}, {120, 120, 118}, {235, 200, 20},
                       {20, 20, 20},   {90, 90, 96}, {190, 195, 200}, {230, 230, 235},
                       {250, 170, 40}, {60, 45, 20}};
    struct Picture {
        int id, bits;
        Canvas canvas;
    };
    const Picture pictures[] = {
        {4352, 1, Canvas(10, 10, {0, 0, 0})},        {4368, 24, drawSwitch(27, 47, f16, false)},
        {4369, 24, drawSwitch(27, 47, f16, true)},   {4384, 8, drawSwitch(30, 34, mirage, false)},
        {4385, 8, drawSwitch(30, 34, mirage, true)},
    };
    for (const Picture& p : pictures) {
        const std::string path = dir + "/pellix_" + std::to_string(p.id) + ".bmp";
        // Stops at the first failure; pictures already written stay in DIR.
        if (!write(path, encodeBmp(p.canvas, p.bits))) {
            std::fprintf(stderr, "pellix-art: %s: cannot write\n", path.c_str());
            return 2;
        }
    }
    return 0;
}
