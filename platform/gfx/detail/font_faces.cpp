/*
 * Resolves font family names to cached FamilyInfo records and builds the cairo face for each bold
 * and italic style on demand. findFamily lowercases the name and checks a process-lifetime map; on
 * a miss it wraps a known symbol font or asks fontconfig for a match, accepting it only when the
 * match lists the requested name, and caches the result even when it is null. FamilyInfo::face
 * builds each of the four styles once through makeFace, which matches a pattern, reads design
 * metrics from the font file with FreeType and falls back to cairo's toy sans face. One mutex
 * serialises the cache and all fontconfig and FreeType work, and matchPattern takes it itself, so
 * no caller may already hold it (std::mutex is not recursive).
 */
#include "platform/gfx/detail/font_faces.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>

#include "platform/gfx/detail/font_library_ptr.h"
#include "platform/gfx/detail/gfx_init.h"
#include "platform/gfx/detail/symbol_fonts.h"

namespace platform::gfx::detail {
namespace {

// Guards the family cache and every FreeType call (the library handle is
// not safe to share between threads).
std::mutex& libraryMutex() {
    static std::mutex m;
    return m;
}

FT_Library freetype() {
    // Initialised once, thread-safely, on first use; if FreeType fails to start, the handle stays
    // null for the whole process and readMetrics returns default metrics.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// Queries fontconfig for the family with bold from style bit 1 and italic from bit 2, applies the
// configured and default substitutions, and returns the best match; null when the pattern cannot
// be created or nothing matches.
PatternRef matchPattern(const std::string& family, int style) {
    ensureInitialised();
    // Matching is rare (once per family and style), so it is simply serialised.
    std::lock_guard lock(libraryMutex());
    const PatternRef pat(FcPatternCreate());
    if (pat == nullptr) return nullptr;
    FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat.get(), FC_WEIGHT, (style & 1) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat.get(), FC_SLANT, (style & 2) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
    FcDefaultSubstitute(pat.get());
    FcResult result = FcResultNoMatch;
    // The match is a new pattern owned by the returned PatternRef; the result code is not
    // inspected.
    return PatternRef(FcFontMatch(nullptr, pat.get(), &result));
}

// The best match may be a substitute family, so this checks whether any of its family values
// equals the name, ignoring case.
bool hasFamily(FcPattern* match, const std::string& name) {
    FcChar8* s = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &s) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(s, reinterpret_cast<const FcChar8*>(name.c_str())) == 0) return true;
    return false;
}

std::string firstFamily(FcPattern* match) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &s) == FcResultMatch)
        return reinterpret_cast<const char*>(s);
    return {};
}

// Fills FaceMetrics in design units from the matched file. Any failure (no file, no library,
// unopenable face, zero units per em) returns the struct's defaults. The caller must hold
// libraryMutex, because this uses the shared FreeType library.
FaceMetrics readMetrics(FcPattern* match) {
    FaceMetrics m;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return m;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Library lib = freetype();
    if (lib == nullptr) return m;
    FT_Face opened = nullptr;
    if (FT_New_Face(lib, reinterpret_cast<const char*>(file), index, &opened) != 0) return m;
    const FreeTypeFace owner(opened);
    const FT_Face face = owner.get();
    if (face->units_per_EM > 0) {
        m.emHeight = face->units_per_EM;
        // FreeType gives the descender as negative below the baseline, so it is negated; negative
        // values on either side clamp to 0.
        m.cellAscent = uint16_t(std::max<int>(0, face->ascender));
        m.cellDescent = uint16_t(std::max<int>(0, -face->descender));
        if (face->underline_thickness > 0) {
            m.underlinePosition = face->underline_position;
            m.underlineThickness = face->underline_thickness;
        }
        // Default strikeout sits 0.26 em up (2048 units gives 532.48), with the thickness of the
        // underline, whether read from the font or the default 90.
        m.strikeoutPosition = m.emHeight * 0.26f;
        m.strikeoutSize = m.underlineThickness;
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // FreeType reports version 0xFFFF when the font has no real OS/2 table.
        if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent > 0) {
            // The cell is the Windows ascent and descent: what the instruments
            // were laid out against.
            m.cellAscent = os2->usWinAscent;
            m.cellDescent = os2->usWinDescent;
            if (os2->yStrikeoutSize > 0) {
                m.strikeoutPosition = os2->yStrikeoutPosition;
                m.strikeoutSize = os2->yStrikeoutSize;
            }
        }
        // The cell height capped to fit 16 bits; the defaults give 1901 + 483 = 2384.
        m.lineSpacing = uint16_t(std::min<int>(65535, m.cellAscent + m.cellDescent));
    }
    return m;
}

std::unique_ptr<StyleFace> makeFace(const FamilyInfo& info, int style) {
    auto sf = std::make_unique<StyleFace>();
    const std::string family = info.symbols   ? symbolFontStandIn(*info.symbols)
                               : info.generic ? info.requested
                                              : info.name;
    if (const PatternRef match = matchPattern(family, style)) {
        {
            std::lock_guard lock(libraryMutex());
            // Locked separately because matchPattern has already taken and released the same
            // mutex.
            sf->metrics = readMetrics(match.get());
        }
        sf->face.reset(cairo_ft_font_face_create_for_pattern(match.get()));
    }
    // This also covers a failed match, where face is still null and the metrics keep their
    // defaults.
    if (sf->face == nullptr || cairo_font_face_status(sf->face.get()) != CAIRO_STATUS_SUCCESS) {
        // No usable font file: the toy sans face still draws something.
        sf->face.reset(cairo_toy_font_face_create(
            "sans-serif", (style & 2) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            (style & 1) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    }
    return sf;
}

}  // namespace

// Only the bold and italic bits select the face. The family's own mutex makes concurrent first
// calls build it once, and the returned reference stays valid because a built slot is never
// replaced.
const StyleFace& FamilyInfo::face(int style) const {
    const int key = style & 3;
    std::lock_guard lock(mutex);
    if (!faces[key]) faces[key] = makeFace(*this, key);
    return *faces[key];
}

std::shared_ptr<const FamilyInfo> findFamily(const std::string& utf8Name) {
    // Empty names return null without touching the cache.
    if (utf8Name.empty()) return nullptr;
    // Kept for the life of the process, with the cairo faces the families hold.
    static auto& cache = *new std::map<std::string, std::shared_ptr<const FamilyInfo>>;
    // Names that differ only in ASCII case share one cache entry.
    std::string key = utf8Name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    {
        std::lock_guard lock(libraryMutex());
        // The lock is dropped while matching, so two threads may resolve the same name at once;
        // emplace below keeps the first entry stored, and both return that one.
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    std::shared_ptr<FamilyInfo> info;
    // Symbol fonts take precedence over any installed family.
    if (const SymbolFont* symbols = findSymbolFont(utf8Name)) {
        // Even where the font itself is installed: its codes would not reach
        // its symbols through the Unicode text we hand the font library.
        info = std::make_shared<FamilyInfo>();
        info->requested = utf8Name;
        info->name = symbolFontName(*symbols);
        info->symbols = symbols;
    } else if (const PatternRef match = matchPattern(utf8Name, 0);
               match && hasFamily(match.get(), utf8Name)) {
        info = std::make_shared<FamilyInfo>();
        info->requested = utf8Name;
        info->name = firstFamily(match.get());
        // Keep the system's spelling of the name asked for.
        FcChar8* v = nullptr;
        // Asking for "my font" where the match lists "My Font" stores "My Font" rather than the
        // match's first family.
        for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &v) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(v, reinterpret_cast<const FcChar8*>(utf8Name.c_str())) == 0)
                info->name = reinterpret_cast<const char*>(v);
    }
    std::lock_guard lock(libraryMutex());
    auto [it, inserted] = cache.emplace(key, info);
    return it->second;
}

// Built once on first call; the name is fontconfig's first family for sans-serif, or the literal
// "sans-serif" when matching yields none.
std::shared_ptr<const FamilyInfo> genericSansSerifFamily() {
    static const std::shared_ptr<const FamilyInfo>& family =
        *new std::shared_ptr<const FamilyInfo>([] {
            auto info = std::make_shared<FamilyInfo>();
            info->requested = "sans-serif";
            info->generic = true;
            if (const PatternRef match = matchPattern("sans-serif", 0))
                info->name = firstFamily(match.get());
            if (info->name.empty()) info->name = "sans-serif";
            return std::shared_ptr<const FamilyInfo>(std::move(info));
        }());
    return family;
}

}  // namespace platform::gfx::detail
