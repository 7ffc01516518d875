/*
 * Defines unique_ptr aliases for the cairo object types, all sharing one deleter whose overloads
 * call the matching destroy function.
 */
#pragma once
// Owning handles for cairo objects: each drops its one reference when it goes.
#include <cairo.h>

#include <memory>

namespace platform::gfx::detail {

// Overloads rather than a template, so a type without a destroy function here fails to compile;
// unique_ptr never calls the deleter for a null pointer.
struct CairoRelease {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_font_face_t* p) const { cairo_font_face_destroy(p); }
    void operator()(cairo_scaled_font_t* p) const { cairo_scaled_font_destroy(p); }
    void operator()(cairo_font_options_t* p) const { cairo_font_options_destroy(p); }
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
};

using ContextPtr = std::unique_ptr<cairo_t, CairoRelease>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoRelease>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoRelease>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoRelease>;
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, CairoRelease>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, CairoRelease>;
using CairoPathPtr = std::unique_ptr<cairo_path_t, CairoRelease>;

}  // namespace platform::gfx::detail
