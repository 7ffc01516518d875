/*
 * Builds each field key as "Info" followed by the field and the part, in one shared buffer, and
 * passes it to the matching config reader. Every part of a field is therefore read under the same
 * naming. Text reads are cut to a limit, 19 characters by default. A missing position falls back
 * to -1000,-1000, which is also InfoItem's default place.
 */
#pragma once
// The keys of one information field, "Info<field><part>", with the readers
// the PFD's and the ND's field loaders share.
#include <cstdint>
#include <cstdio>
#include <string>

#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"

namespace zentra {

// DisplayCondition of a field, as the names NEVER, ON_SIGNAL, ALWAYS are numbered.
enum class DisplayCondition : int32_t { Never = 0, OnSignal, Always };

class InfoKeys {
  public:
    InfoKeys(const char* file, const char* section) : file_(file), section_(section) {}

    std::wstring text(const char* field, const char* part, const wchar_t* def,
                      size_t limit = kInfoTextLength) {
        std::wstring value = readWideText(file_, section_, key(field, part), def);
        // A value longer than the limit keeps its first limit characters. A 25-character suffix
        // read with the default limit keeps 19.
        if (value.size() > limit) value.resize(limit);
        return value;
    }
    ConfigPoint position(const char* field) {
        return readPoint(file_, section_, key(field, "Position"), "-1000,-1000");
    }
    int32_t alignment(const char* field, int32_t def) {
        return readAlignment(file_, section_, key(field, "Alignment"), def);
    }
    DisplayCondition display(const char* field, DisplayCondition def) {
        return DisplayCondition(readNamed(file_, section_, key(field, "Display"),
                                          countOf(kDisplayConditionNames), kDisplayConditionNames,
                                          int(def)));
    }
    float real(const char* field, const char* part, float def) {
        return readFloat(file_, section_, key(field, part), def);
    }
    int32_t named(const char* field, const char* part, int count, const char* const* names,
                  int def) {
        return readNamed(file_, section_, key(field, part), count, names, def);
    }

    static constexpr size_t kInfoTextLength = 19;

  private:
    // Each call overwrites buffer_, so the returned key holds only until the next key call. Every
    // reader above passes it on before that happens. A key longer than 95 characters is cut by
    // snprintf.
    const char* key(const char* field, const char* part) {
        std::snprintf(buffer_, sizeof buffer_, "Info%s%s", field, part);
        return buffer_;
    }

    const char* file_;
    const char* section_;
    char buffer_[96];
};

}  // namespace zentra
