#pragma once
// A window's background bitmap (panel key bitmap=): read once, checked
// against the window's size, and drawn under the gauges darkened by the
// panel lighting like any unlit panel art.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simhost/bitmap_image.h"
#include "simhost/panel_file.h"

namespace simhost {

// The folder beside simhost that the build draws the panel art into.
inline constexpr const char* kPanelArtFolder = "panels";

class PanelBackdrop {
  public:
    explicit PanelBackdrop(BitmapImage image) : image_(std::move(image)) {}

    // Fills `pixels` (0xFFRRGGBB, the window's size) with the bitmap as lit.
    // The darkened copy is kept until the lighting changes.
    void paint(std::vector<uint32_t>& pixels, double lighting) const;

  private:
    BitmapImage image_;
    mutable std::mutex mutex_;
    mutable int level_ = 1000;
    mutable std::vector<uint32_t> darkened_;
};

// The window's backdrop, or null when it names no bitmap. A relative name is
// looked up beside the panel file, then in `artFolder` (where the build puts
// the panel art). Throws HostError naming the panel file and the bitmap's
// line when it is missing, not a bitmap, or not the window's size.
std::shared_ptr<const PanelBackdrop> loadBackdrop(const WindowSpec& window,
                                                  const PanelLayout& panel,
                                                  const std::string& artFolder);

}  // namespace simhost
