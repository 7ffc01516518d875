/*
 * Builds the text of simhost channels in this order: token channels, the panel lighting row,
 * aircraft variables, variables no channel feeds, derived channels in fill order, and shared data
 * fields with their byte offsets. Each row is formatted into a fixed 512-byte buffer using fixed
 * column widths.
 */
#include "simhost/channel_list.h"

#include <cstdio>

#include "simhost/aircraft_vars.h"
#include "simhost/derived_channels.h"
#include "simhost/scenario.h"
#include "simhost/shared_data_block.h"
#include "simhost/token_table.h"

namespace simhost {
namespace {

// Gives the blend word shown in the listing; the empty string appears only for a value outside the
// enum.
const char* blendName(Blend b) {
    switch (b) {
        case Blend::Linear:
            return "linear";
        case Blend::Angle:
            return "angle";
        case Blend::Step:
            return "step";
    }
    return "";
}

// Gives the encoding word shown in the listing, taken from the token entry's encoding.
const char* encodingName(const TokenEntry& e) {
    switch (e.encoding) {
        case Encoding::Scale:
            return "scale";
        case Encoding::Rankine:
            return "rankine";
        case Encoding::Bcd:
            return "bcd";
        case Encoding::AdfLow:
            return "adf-low";
        case Encoding::AdfHigh:
            return "adf-high";
        case Encoding::Text:
            return "text";
    }
    return "";
}

}  // namespace

std::string channelListText() {
    std::string out;
    char line[512];
    out += "channel                      unit      blend   token  encoding  meaning\n";
    for (const TokenEntry& e : tokenTable()) {
        char enc[48];
        // A scale entry whose factor is not 1 shows the factor itself, so 0.5 prints "x0.5"; a
        // factor of exactly 1 prints "scale".
        if (e.encoding == Encoding::Scale && e.factor != 1.0) {
            std::snprintf(enc, sizeof enc, "x%.10g", e.factor);
        } else {
            std::snprintf(enc, sizeof enc, "%s", encodingName(e));
        }
        std::snprintf(line, sizeof line, "%-28s %-9s %-7s %5d  %-9s %s\n", e.channel.c_str(),
                      e.unit.c_str(), blendName(e.blend), e.token, enc, e.meaning.c_str());
        out += line;
    }
    // Panel lighting is not in the token table, so it gets its own row, with dashes in the token
    // and encoding columns.
    std::snprintf(line, sizeof line, "%-28s %-9s %-7s %5s  %-9s %s\n", kPanelLightingChannel,
                  "enum", "step", "-", "-", "panel lighting: 0 day, 2 dusk, 4 night");
    out += line;
    out += "\naircraft variables (read by id, units and index, or as (A:NAME, units)):\n";
    for (const AircraftVarEntry& e : aircraftVarTable()) {
        // Ids print with at least three hex digits, so 0x18 shows as 0x018 and 0x200 as 0x200.
        std::snprintf(line, sizeof line, "%-28s %-9s %-7s 0x%03x  index %d  %s (\"%s\")\n",
                      e.channel.c_str(), e.unit.c_str(), blendName(e.blend), e.id, e.index,
                      e.meaning.c_str(), e.name.c_str());
        out += line;
    }
    // No channel can move these: the sampler has no host variable for them.
    out +=
        "\nread by the modules from no host variable (always 0, no channel):\n"
        "ApuRPM, ApuEGT, SeatBeltsSign, NoSmokingSign, MinimumSpeed\n";
    out +=
        "\nderived channels (filled each frame, in this order, unless the scenario sets them):\n";
    for (const Derivation& d : derivations()) {
        std::snprintf(line, sizeof line, "%-28s %s\n", d.channel, d.rule);
        out += line;
    }
    out += std::string("\nshared data fields (\"") + host::kSharedDataName +
           "\", set with TIME shared FIELD VALUE):\n";
    for (const SharedField& f : sharedFields()) {
        // Any type that is neither Float nor Int32 prints as uint32.
        const char* type = f.type == SharedFieldType::Float   ? "float"
                           : f.type == SharedFieldType::Int32 ? "int32"
                                                              : "uint32";
        std::snprintf(line, sizeof line, "%-28s byte %-3d %-6s %s\n", f.name,
                      static_cast<int>(f.offset), type, f.meaning);
        out += line;
    }
    return out;
}

}  // namespace simhost
