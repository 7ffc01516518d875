#pragma once
// A gauge's bitmaps as the host draws them: premultiplied 32-bit pictures,
// black made see-through for images that ask for transparency, and darkened
// by the panel lighting for images without the bright flag. Made once per
// bitmap and look, kept for the run.
#include <map>
#include <memory>
#include <tuple>

#include "platform/gfx/bitmap.h"
#include "simhost/bitmap_image.h"

namespace simhost {

class PreparedImages {
  public:
    // brightness: 1 as the bitmap is, less to darken it.
    const platform::gfx::Bitmap* get(const BitmapImage* image, bool seeThrough, double brightness);

  private:
    using Key = std::tuple<const BitmapImage*, bool, int>;
    std::map<Key, std::unique_ptr<platform::gfx::Bitmap>> cache_;
};

}  // namespace simhost
