#pragma once
// Compares a configuration text with what the display loaders read from it:
// keys nobody reads, values a reader did not take as written, lines the
// reader skips, and repeats that the first occurrence hides.
#include <functional>
#include <string>
#include <vector>

#include "zentra/config/config_read_log.h"

namespace zentra {

struct ConfigFinding {
    int line = 0;
    std::string section;  // empty for lines outside a key
    std::string key;
    std::string message;
};

// What the display loaders ask of another configuration text. With it the
// check tries other values of the keys that decide what else is read (names
// and booleans), to tell a key read only under other settings from one no
// display reads.
using ConfigReadsOf = std::function<std::vector<ConfigRead>(const std::string& text)>;

// Findings in line order; text is the file's content, reads what the loaders
// asked of that file. A key no display reads comes with the nearest key
// read in its section ("did you mean"), a section with the nearest section.
std::vector<ConfigFinding> checkConfiguration(const std::string& text,
                                              const std::vector<ConfigRead>& reads,
                                              const ConfigReadsOf& readsOf = {});

// Edits to turn a into b, letters compared without regard to case; a swap
// of two neighbours counts as one.
size_t nameDistance(const std::string& a, const std::string& b);

// "LINE: [Section] Key: message"
std::string formatFinding(const ConfigFinding& finding);

}  // namespace zentra
