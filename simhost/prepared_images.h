#pragma once
// A gauge's bitmaps as the host draws them: premultiplied 32-bit pictures,
// black made see-through for images that ask for transparency, and darkened
// by the panel lighting for images without the bright flag. Made once per
// bitmap and look, kept for the run, as are their visible parts.
#include <map>
#include <memory>
#include <tuple>

#include "platform/gfx/bitmap.h"
#include "simhost/bitmap_image.h"

namespace simhost {

// The part of a prepared bitmap that can show: its non-transparent pixels
// with a see-through margin wide enough for the smoothing filter, and where
// that part lies in the whole bitmap. Drawn there under any transform it
// draws what the whole bitmap draws, at a fraction of the cost for needles
// and pointers on large transparent fields. Null when nothing shows.
struct VisiblePart {
    const platform::gfx::Bitmap* bitmap = nullptr;
    int x = 0;
    int y = 0;
};

// The transparent margin kept around the visible pixels.
inline constexpr int kVisibleMargin = 3;

// Cuts a 32-bit premultiplied bitmap to its visible part; the cut is made
// into `cut` unless the whole bitmap is needed (then the part is the bitmap).
VisiblePart cutVisiblePart(const platform::gfx::Bitmap& whole,
                           std::unique_ptr<platform::gfx::Bitmap>* cut);

class PreparedImages {
  public:
    // brightness: 1 as the bitmap is, less to darken it.
    const platform::gfx::Bitmap* get(const BitmapImage* image, bool seeThrough, double brightness);
    // The visible part of a bitmap get() made (the whole bitmap for others).
    VisiblePart visiblePart(const platform::gfx::Bitmap* prepared);

  private:
    struct Cut {
        std::unique_ptr<platform::gfx::Bitmap> bitmap;
        VisiblePart part;
    };
    using Key = std::tuple<const BitmapImage*, bool, int>;
    std::map<Key, std::unique_ptr<platform::gfx::Bitmap>> cache_;
    std::map<const platform::gfx::Bitmap*, Cut> cuts_;
};

}  // namespace simhost
