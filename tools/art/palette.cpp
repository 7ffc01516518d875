/*
 * Reduces 24-bit pixels to an 8-bit picture. quantize counts each colour in an ordered histogram.
 * It keeps the colours unchanged when at most 255 non-black ones remain, and otherwise asks
 * medianCut for 255 weighted box averages. It then maps every colour to the palette entry with the
 * smallest squared RGB distance. Entry 0 is held for black alone: black is dropped from the
 * histogram, mean never returns black, and the nearest search starts at entry 1.
 */
#include "tools/art/palette.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <unordered_map>

namespace art {
namespace {

struct Weighted {
    uint32_t colour;
    uint32_t count;
};

// Channel 0 is red (bits 16 to 23), 1 is green and 2 is blue; the top byte is ignored.
int channel(uint32_t colour, int c) { return static_cast<int>((colour >> (16 - 8 * c)) & 0xFF); }

struct ColourBox {
    std::vector<Weighted> colours;
    int widest = 0;  // channel with the largest range
    int range = 0;

    void measure() {
        // Starting below zero lets the first channel set widest even when every range is 0; on
        // ties the earlier channel stays.
        range = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Weighted& w : colours) {
                lo = std::min(lo, channel(w.colour, c));
                hi = std::max(hi, channel(w.colour, c));
            }
            if (hi - lo > range) range = hi - lo, widest = c;
        }
    }

    uint32_t mean() const {
        std::array<uint64_t, 3> sum{};
        uint64_t total = 0;
        for (const Weighted& w : colours) {
            for (int c = 0; c < 3; ++c) sum[c] += uint64_t(channel(w.colour, c)) * w.count;
            total += w.count;
        }
        uint32_t m = 0;
        // Rounded weighted mean per channel: counts 3 of value 10 and 1 of value 20 give (50 + 2)
        // / 4 = 13. A black mean would share entry 0, so the box's first colour, never black here,
        // stands in.
        for (int c = 0; c < 3; ++c) m |= uint32_t((sum[c] + total / 2) / total) << (16 - 8 * c);
        return m != 0 ? m : colours.front().colour;
    }
};

std::vector<uint32_t> medianCut(std::vector<Weighted> colours, size_t entries) {
    std::vector<ColourBox> boxes(1);
    boxes[0].colours = std::move(colours);
    boxes[0].measure();
    while (boxes.size() < entries) {
        // Picks the box with more than one colour and the widest range, the first on ties; when
        // every box holds one colour the loop stops early and fewer than `entries` come back.
        size_t pick = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].colours.size() > 1 &&
                (pick == boxes.size() || boxes[i].range > boxes[pick].range))
                pick = i;
        if (pick == boxes.size()) break;
        ColourBox& box = boxes[pick];
        const int c = box.widest;
        std::sort(box.colours.begin(), box.colours.end(),
                  [c](const Weighted& a, const Weighted& b) {
                      const int ca = channel(a.colour, c), cb = channel(b.colour, c);
                      // Ties are broken by the whole colour, so the order, and with it the
                      // palette, does not depend on how std::sort orders equal keys.
                      return ca != cb ? ca < cb : a.colour < b.colour;
                  });
        uint64_t total = 0;
        for (const Weighted& w : box.colours) total += w.count;
        uint64_t seen = 0;
        // Cuts where the lower part first holds half the pixel count, kept within 1 to size minus
        // 1 so both halves get a colour: counts 8,1,1 cut after the first colour, counts 1,1,8
        // after the second.
        size_t cut = 1;
        for (; cut < box.colours.size() - 1; ++cut) {
            seen += box.colours[cut - 1].count;
            if (2 * seen >= total) break;
        }
        ColourBox upper;
        upper.colours.assign(box.colours.begin() + static_cast<long>(cut), box.colours.end());
        box.colours.resize(cut);
        box.measure();
        upper.measure();
        // Pushed last because push_back may reallocate and leave `box` dangling.
        boxes.push_back(std::move(upper));
    }
    std::vector<uint32_t> palette;
    for (const ColourBox& b : boxes) palette.push_back(b.mean());
    return palette;
}

int distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) {
        const int e = channel(a, c) - channel(b, c);
        d += e * e;
    }
    return d;
}

}  // namespace

IndexedPixels quantize(const std::vector<uint32_t>& pixels) {
    std::map<uint32_t, uint32_t> histogram;  // ordered: the same palette every run
    for (uint32_t p : pixels) ++histogram[p & 0xFFFFFFu];
    histogram.erase(0);

    IndexedPixels out;
    out.palette.push_back(0);
    // Up to 255 non-black colours plus black fill at most 256 entries.
    if (histogram.size() <= 255) {
        for (const auto& [colour, count] : histogram) out.palette.push_back(colour);
    } else {
        std::vector<Weighted> colours;
        for (const auto& [colour, count] : histogram) colours.push_back({colour, count});
        const std::vector<uint32_t> cut = medianCut(std::move(colours), 255);
        out.palette.insert(out.palette.end(), cut.begin(), cut.end());
    }

    std::unordered_map<uint32_t, uint8_t> nearest{{0u, uint8_t{0}}};
    for (const auto& [colour, count] : histogram) {
        // Strict less-than sends ties to the lowest index; in an exact palette each colour finds
        // itself at distance 0.
        size_t best = 1;
        for (size_t i = 2; i < out.palette.size(); ++i)
            if (distance(colour, out.palette[i]) < distance(colour, out.palette[best])) best = i;
        nearest[colour] = static_cast<uint8_t>(best);
    }
    out.indices.reserve(pixels.size());
    for (uint32_t p : pixels) out.indices.push_back(nearest.at(p & 0xFFFFFFu));
    return out;
}

}  // namespace art
