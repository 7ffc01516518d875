#pragma once
// The EICAS's configuration: every key of section "EICAS" that is not a
// colour or a font. Member initialisers are the record's initial values; a
// key read only for some display types keeps them for the others.
#include <array>
#include <cstdint>
#include <string>

#include "zentra/config/config_reader.h"
#include "zentra/config/info_item.h"
#include "zentra/frame/user_messages.h"
#include "zentra/simdata/data_source.h"

namespace zentra {

constexpr int kEicasEngineInstruments = kEngineSourceCount;  // N1 ... HydQty
constexpr int kEicasSystemInstruments = kSystemSourceCount;  // LeftFuel ... ApuEGT
constexpr int kEicasInfoItems = int(kEicasInfoTextNames.size());
constexpr size_t kInstrumentTextLength = 49;
// EngineOffChar's default: no character.
constexpr unsigned char kNoEngineOffChar = 249;

// The information texts in the order of their slots and keys.
enum EicasInfo : int {
    kEicasInfoTotalFuel = 0,
    kEicasInfoSat,
    kEicasInfoTat,
    kEicasInfoGear,
    kEicasInfoSpoiler,
};

enum class DangerSense : int32_t { None = 0, Low = 1, High = 2 };

struct EicasInstrument {
    // Positions of kInstrumentTypeNames.
    enum class DisplayType : int32_t { None = 0, Quadrant, Ring, Bar, Stack, Text };

    DisplayType displayType = DisplayType::None;
    ConfigBox box{};
    float min = 0.0f;
    float max = 0.0f;
    float firstTick = 0.0f;
    double precision = 0.0;
    // Dials: degrees per unit; bars and stacks: logical units per unit.
    float scale = 0.0f;
    int32_t decimals = 0;
    bool displayZero = false;
    bool frame = false;
    bool dangerZone = false;
    float dangerThreshold = 0.0f;
    DangerSense dangerSense = DangerSense::None;
    bool extremumTick = false;
    float needleStartRadiusRatio = 0.0f;
    float needleEndRadiusRatio = 0.0f;
    float startAngle = 0.0f;
    float endAngle = 0.0f;
    int32_t orientation = 0;  // stored; bars and stacks are drawn vertical
    float thickness = 0.0f;
    bool barFrame = false;
    float blockSize = 0.0f;
    float blockInterval = 0.0f;
    bool valueDisplayed = false;
    ConfigPoint valueOffset{};
    std::wstring label;
    ConfigPoint labelOffset{};
    std::wstring legend;
    ConfigPoint legendOffset{};
    float tickSize = 0.0f;
    float tickInterval = 0.0f;
    float tickLabelInterval = 0.0f;
    int32_t tickLabelDecimals = 0;
    float tickValueDivider = 0.0f;
    float labelValueDivider = 0.0f;

    bool isDial() const {
        return displayType == DisplayType::Quadrant || displayType == DisplayType::Ring;
    }
};

// The danger test of a value under the instrument's sense.
bool inDanger(const EicasInstrument& instrument, double value);

struct CeprParameters {
    double n1Idle = 25.0;
    double n1Max = 100.0;
    double eprMin = 1.0;
    double eprMax = 1.8;
};

struct EicasSettings {
    UnitSystem units = UnitSystem::US;
    bool engineOffManaged = false;
    unsigned char engineOffChar = kNoEngineOffChar;
    CeprParameters cepr;
    std::array<EicasInstrument, kEicasEngineInstruments> engines{};
    std::array<EicasInstrument, kEicasSystemInstruments> systems{};
    ConfigBox flapBox{};
    ConfigBox alertBox{};
    ConfigBox statusBox{};
    std::array<InfoItem, kEicasInfoItems> info{};
    UserMessages userMessages{};

    bool hasEngineOffChar() const {
        return engineOffChar != kNoEngineOffChar && engineOffChar != 0;
    }
};

// One instrument's keys, "%sDisplayType" ... "%sLabelValueDivider", in order.
EicasInstrument readEicasInstrument(const char* file, const char* section, const char* name);
// "Units", "EngineOffManaged", "EngineOffChar", the engine instruments, then
// the CEPR parameters.
void readEicasEngineKeys(const char* file, const char* section, EicasSettings& settings);
// The system instruments, then "FlapBox", "AlertBox", "StatusBox".
void readEicasSystemKeys(const char* file, const char* section, EicasSettings& settings);
// The five information texts' keys; every item enabled after.
void readEicasInfoItems(const char* file, const char* section,
                        std::array<InfoItem, kEicasInfoItems>& items);

}  // namespace zentra
