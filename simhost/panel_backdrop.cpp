/*
 * Loads a window's background bitmap and paints it at the current panel lighting. loadBackdrop
 * tries the candidate paths in order and decodes the first one that exists. paint() keeps one
 * darkened copy for the last brightness level, guarded by a mutex so that concurrent const calls
 * do not race on that cache.
 */
#include "simhost/panel_backdrop.h"

#include <filesystem>

#include "simhost/host_error.h"
#include "simhost/panel_lighting.h"
#include "simhost/whole_file.h"

namespace simhost {

namespace fs = std::filesystem;

namespace {

// Paths are quoted whole: the folder tells the user where simhost looked.
std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

void PanelBackdrop::paint(std::vector<uint32_t>& pixels, double lighting) const {
    const int level = brightnessLevel(panelBrightness(lighting));
    // At full brightness (lighting 0 or below, or non-finite) the bitmap is copied as is, and the
    // cache is left alone.
    if (level >= 1000) {
        pixels = image_.pixels;
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The darkened copy is rebuilt only when the rounded level changes. For example, lighting 4
    // gives brightness 0.3 and level 300, which stays cached until another level is asked for.
    if (darkened_.empty() || level != level_) {
        darkened_.resize(image_.pixels.size());
        for (size_t i = 0; i < darkened_.size(); ++i)
            darkened_[i] = darkenPixel(image_.pixels[i], level);
        level_ = level;
    }
    pixels = darkened_;
}

std::shared_ptr<const PanelBackdrop> loadBackdrop(const WindowSpec& window,
                                                  const PanelLayout& panel,
                                                  const std::string& artFolder) {
    if (window.bitmap.empty()) return nullptr;
    auto fail = [&](const std::string& problem) -> HostError {
        return HostError(panel.file, window.bitmapLine, problem);
    };
    const fs::path name(window.bitmap);
    std::vector<fs::path> tried;
    if (name.is_absolute()) {
        tried.push_back(name);
    } else {
        if (!panel.folder.empty()) tried.push_back(fs::path(panel.folder) / name);
        if (!artFolder.empty()) tried.push_back(fs::path(artFolder) / name);
    }
    std::string where;
    for (const fs::path& path : tried) {
        std::error_code ec;
        // A path that does not exist, or cannot be checked, only adds to the list named in the
        // final error. A path that exists but fails to read, decode or match the size throws at
        // once, without trying the next one.
        if (!fs::exists(path, ec)) {
            where += (where.empty() ? "" : " nor ") + path.string();
            continue;
        }
        std::string bytes, why;
        if (!readWholeFile(path.string(), bytes, why))
            throw fail("cannot read bitmap " + quoted(path) + ": " + why);
        std::optional<BitmapImage> image =
            decodeBitmap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (!image) throw fail("bitmap " + quoted(path) + " is not a Windows bitmap simhost reads");
        if (image->width != window.width || image->height != window.height) {
            throw fail("bitmap " + quoted(path) + " is " + std::to_string(image->width) + " x " +
                       std::to_string(image->height) + ", the window is " +
                       std::to_string(window.width) + " x " + std::to_string(window.height));
        }
        return std::make_shared<const PanelBackdrop>(std::move(*image));
    }
    throw fail("no bitmap " + inQuotes(window.bitmap) +
               (where.empty() ? std::string() : " (looked for " + where + ")"));
}

}  // namespace simhost
