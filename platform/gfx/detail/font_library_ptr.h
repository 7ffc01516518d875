#pragma once
// Owning handles for fontconfig patterns and FreeType faces.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace platform::gfx::detail {

struct FontLibraryRelease {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};

using PatternRef = std::unique_ptr<FcPattern, FontLibraryRelease>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FontLibraryRelease>;

}  // namespace platform::gfx::detail
