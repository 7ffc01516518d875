/*
 * Maps a module's font name to a family by an exact, lower-cased match in a fixed table, falling
 * back to DejaVu Sans. It then resolves the platform FontFamily for that family and caches it
 * under the mapped family name.
 */
#include "simhost/font_mapping.h"

#include <map>

#include "simhost/text_words.h"

namespace simhost {
namespace {

struct FontMap {
    const char* moduleName;  // lower case
    const char* family;
};

// Tahoma: a humanist sans; Arial Narrow: its metric twin; Quartz: a
// seven-segment face; Courier: a metric-compatible monospace.
constexpr FontMap kFonts[] = {
    {"tahoma", "DejaVu Sans"},          {"arial narrow", "Liberation Sans Narrow"},
    {"quartz", "DSEG7 Classic"},        {"courier", "Liberation Mono"},
    {"courier new", "Liberation Mono"}, {"arial", "Liberation Sans"},
};
constexpr const char* kDefaultFamily = "DejaVu Sans";

}  // namespace

std::string mappedFontFamily(const char* moduleFontName) {
    // A null name becomes empty, which matches no entry and so gets the default family.
    const std::string name = moduleFontName ? lowerCase(moduleFontName) : "";
    // Only whole names match: "Courier New" finds its own entry rather than "courier", so the
    // order of the table does not matter.
    for (const FontMap& f : kFonts) {
        if (name == f.moduleName) return f.family;
    }
    return kDefaultFamily;
}

const platform::gfx::FontFamily& fontFamilyFor(const char* moduleFontName) {
    // Keyed by the mapped family, so "Arial" and "ARIAL" share one entry, and a family that is not
    // installed is stored as the generic sans-serif and not looked up again. std::map nodes do not
    // move, so the returned reference stays valid as entries are added.
    static std::map<std::string, platform::gfx::FontFamily> found;
    const std::string family = mappedFontFamily(moduleFontName);
    auto it = found.find(family);
    if (it == found.end()) {
        platform::gfx::FontFamily f;
        if (platform::gfx::FontFamily::fromName(family, &f) != platform::gfx::Status::Ok) {
            f = platform::gfx::FontFamily::genericSansSerif();
        }
        it = found.emplace(family, f).first;
    }
    return it->second;
}

}  // namespace simhost
