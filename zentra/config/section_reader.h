#pragma once
// One section of one configuration file, with the typed readers bound to it:
// what every display's loader reads its keys through.
#include <cstddef>
#include <string>

#include "zentra/config/config_reader.h"

namespace zentra {

struct SectionReader {
    const char* file;
    const char* section;

    int integer(const char* key, int def) const { return readInt(file, section, key, def); }
    float real(const char* key, float def) const { return readFloat(file, section, key, def); }
    double real64(const char* key, double def) const { return readDouble(file, section, key, def); }
    bool flag(const char* key, bool def) const { return readBool(file, section, key, def) != 0; }
    ConfigBox box(const char* key, const char* def) const {
        return readBox(file, section, key, def);
    }
    ConfigPoint point(const char* key, const char* def) const {
        return readPoint(file, section, key, def);
    }
    int anchor(const char* key, int def) const { return readAlignment(file, section, key, def); }
    int named(const char* key, int count, const char* const* names, int def) const {
        return readNamed(file, section, key, count, names, def);
    }
    template <typename E, size_t N>
    E choice(const char* key, const char* const (&names)[N], E def) const {
        return E(readNamed(file, section, key, int(N), names, int(def)));
    }
    // Display text cut to at most limit characters.
    std::wstring wide(const char* key, const wchar_t* def, size_t limit) const {
        std::wstring value = readWideText(file, section, key, def);
        if (value.size() > limit) value.resize(limit);
        return value;
    }
    // Narrow text (underscores made spaces) cut to at most limit characters.
    std::string text(const char* key, const char* def, size_t limit) const {
        std::string value = readText(file, section, key, def);
        if (value.size() > limit) value.resize(limit);
        return value;
    }
};

}  // namespace zentra
