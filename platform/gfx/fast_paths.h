#pragma once
// Shortcuts of the raster backend that draw the same pixels as its general
// path, only cheaper. All are on by default; tests and benches turn them
// off to compare pixels or to measure what they save. Process-wide.
namespace platform::gfx {

struct FastPaths {
    // A whole 24-bit or 5-6-5 image copied 1:1 and unclipped onto a 24-bit
    // or 32-bit surface goes straight to its pixels.
    bool directCopy = true;
    // The widest vector registers the direct paths may use, as far as the
    // CPU has them: the copy widens 5-6-5 rows with 256 or 512 bits, the
    // turned images filter with 128; less: none.
    int vectorBits = 512;
    // A 32-bit image turned, scaled or moved onto a 32-bit surface under no
    // clip or a whole-pixel rectangle is filtered straight into its pixels.
    bool directTransform = true;
    // An anti-aliased stroke or fill in one colour under a clip with slanted
    // or curved edges is cut by that clip rendered once, not once per call.
    bool clipShapes = true;
};

void setFastPaths(const FastPaths& paths);
FastPaths fastPaths();

}  // namespace platform::gfx
