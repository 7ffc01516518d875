#pragma once
// The ND's configuration: every key of section "ND" that is not a colour or
// a font, grouped by what reads it. Member initialisers are the defaults; a
// key skipped by its condition keeps them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "zentra/config/config_reader.h"
#include "zentra/config/info_item.h"
#include "zentra/config/user_message.h"
#include "zentra/draw/heading_line_timer.h"
#include "zentra/draw/symbol_shape.h"
#include "zentra/nd/nd_traffic_settings.h"

namespace zentra {

// The compass modes, as the shared data block numbers them.
enum class NdMode : int32_t { Arc = 0, Rose = 1, Plan = 2 };
constexpr int kNdModes = 3;
// How the per-mode keys spell the modes ("Heading%sRadius").
inline constexpr const char* kNdModeKeyNames[kNdModes] = {"Arc", "Rose", "Plan"};

// A mode number of the block that names a mode.
constexpr bool isNdMode(int32_t m) { return m >= 0 && m < kNdModes; }

// "%sAircraftSymbolShape", as kMarkSizeNames numbers them.
enum class AircraftSymbol : int32_t { None = 0, Thin, Thick, Triangle };
// "HeadingPlanFixIndexDisplay", as kPlanFixIndexNames numbers them.
enum class PlanFixIndexes : int32_t { None = 0, NorthOnly, AllDirections };
// "HeadingTickOrientation", as kTickOrientationNames numbers them.
enum class TickOrientation : int32_t { Interior = 0, Exterior };

constexpr int kNdClipZonePoints = 100;

struct ModeGeometry {
    float bigTickSize = 40.0f;
    float smallTickSize = 20.0f;
    float verySmallTickSize = 0.0f;
    ConfigPoint center{500, 1000};
    float radius = 300.0f;  // R
    float labelRadius = 350.0f;
    bool window = true;
    ConfigBox windowBox{450, 650, 100, 50};
    float windowTriangleSize = 30.0f;
    AircraftSymbol aircraftSymbol = AircraftSymbol::Thin;
    int32_t rings = 2;  // N: rings 1 to N - 1 are drawn
    bool borderLine = false;
    bool rangeLine = false;
    bool rangeDigits = false;
    float rangeDigitAngle = 0.0f;
    ConfigPoint rangeDigitOffsetPoint{0, 0};  // fixed digits
    float rangeDigitOffset = 0.0f;            // rotating digits
    bool rangeDigitRotating = false;
    bool rangeDigitMirroring = false;
    bool rangeDigitTransparent = false;  // kept; nothing draws with it
    float fixIndexSize = 30.0f;
    SymbolShape fixIndexShape = SymbolShape::Triangle;
    std::vector<ConfigPoint> clipZone;  // at most kNdClipZonePoints
};

// A bearing pointer: VOR 1, VOR 2, ADF or the course pointer.
struct NdPointer {
    ArrowShape shape = ArrowShape::Thin;
    bool closed = true;
    float headSize = 10.0f;
    float spacing = 10.0f;  // read only for shapes other than THIN
};
enum NdPointerIndex : int { kPointerVor1 = 0, kPointerVor2, kPointerAdf, kPointerCourse };

struct NdWindSettings {
    ConfigPoint center{-1000, -1000};
    float radius = 15.0f;
    ConfigPoint position{-1000, -1000};
    std::string dirSuffix;  // at most 9 characters
    std::string speedSuffix;
};

struct NdFlightPlanSettings {
    bool visible = true;
    std::string noPlanMessage = "NO_FP";  // at most 99 characters
    ConfigPoint noPlanPosition{-1000, -1000};
    SymbolShape waypointShape = SymbolShape::Star;
    float waypointSize = 30.0f;
    ConfigPoint labelOffset{-1000, -1000};
};

struct NdIlsSettings {
    ConfigBox verticalBox{800, 200, 100, 600};
    ConfigBox horizontalBox{200, 800, 600, 100};
    DisplayCondition display = DisplayCondition::OnSignal;
    float scaleSize = 30.0f;
    SymbolShape scaleShape = SymbolShape::Circle;
    SymbolShape indicatorShape = SymbolShape::Diamond;
};

// The information fields in the order of their style and font slots.
constexpr int kNdInfoFields = 18;
enum NdInfoField : int {
    kNdInfoGS = 0,
    kNdInfoTAS,
    kNdInfoTAT,
    kNdInfoSAT,
    kNdInfoClock,
    kNdInfoVOR1Id,
    kNdInfoVOR1Bearing,
    kNdInfoVOR1Distance,
    kNdInfoVOR2Id,
    kNdInfoVOR2Bearing,
    kNdInfoVOR2Distance,
    kNdInfoADFId,
    kNdInfoADFBearing,
    kNdInfoWaypointId,
    kNdInfoWaypointBearing,
    kNdInfoWaypointDistance,
    kNdInfoWaypointETA,
    kNdInfoCourse,
};

struct NdSettings {
    bool headingRotatingNumbers = false;
    SymbolShape apHeadingIndexShape = SymbolShape::DoubleTriangle;
    float apIndexSize = 40.0f;

    bool headingSmallDigits = false;
    SymbolShape headingIndexShape = SymbolShape::Triangle;
    float headingIndexSize = 30.0f;
    bool headingIndexTransparency = true;  // read with the styles
    TickOrientation tickOrientation = TickOrientation::Interior;
    float aircraftSymbolSize = 40.0f;
    HeadingLineStyle headingLineStyle = HeadingLineStyle::None;  // read with the styles
    double headingLineTime = 1.0;
    bool navNeedlesVisible = true;

    std::array<NdPointer, 4> pointers{};  // NdPointerIndex
    float obiCircleSize = 10.0f;
    float obiFromToLocation = 0.3f;
    float obiFromToSize = 10.0f;

    std::array<ModeGeometry, kNdModes> modes{};

    int32_t arcVisibleRange = 180;
    bool planFixIndexLabels = true;  // kept; nothing draws with it
    PlanFixIndexes planFixIndexes = PlanFixIndexes::NorthOnly;
    bool planModeAvailable = true;

    SymbolShape trackIndexShape = SymbolShape::Triangle;
    int32_t trackIndexSize = 20;
    NdWindSettings wind;
    NdFlightPlanSettings flightPlan;
    float altitudeArcAngle = 60.0f;
    NdIlsSettings ils;

    NdTrafficSettings traffic;
    std::array<InfoItem, kNdInfoFields> info{};
    UserMessages userMessages{};

    const ModeGeometry& mode(NdMode m) const { return modes[size_t(m)]; }
};

// What only the first load of a process reads.
struct NdInitialView {
    NdMode mode = NdMode::Arc;
    float range = 40.0f;  // -1: leave the shared data block as it is
};

// The readers in configuration order; the style and font keys come between
// the first two (nd_styles.h).
void readNdRotatingNumbers(const char* file, const char* section, NdSettings& s);
void readNdApIndexKeys(const char* file, const char* section, NdSettings& s);
NdInitialView readNdInitialView(const char* file, const char* section);
// From "HeadingSmallDigits" to the user messages.
void readNdLayoutKeys(const char* file, const char* section, NdSettings& s);

}  // namespace zentra
