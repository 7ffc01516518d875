/*
 * Reads the ND's section keys other than colours and fonts into NdSettings and NdInitialView.
 * Small entry points read the rotating-numbers flag, the AP index keys and the initial view.
 * readNdLayoutKeys then fans out into helpers for pointers, each mode's geometry, traffic and info
 * fields, and passes user messages to readUserMessages. Per-mode keys are spelled by ModeKeys from
 * kNdModeKeyNames. readNdRotatingNumbers must run before readNdLayoutKeys, because the mode
 * geometry uses headingRotatingNumbers as the default for its rotating digits. Several keys are
 * read only when a flag or shape calls for them; the fields they would fill keep whatever the
 * struct already held.
 */
#include "zentra/nd/nd_settings.h"

#include <cstdio>

#include "zentra/config/info_keys.h"
#include "zentra/config/named_values.h"
#include "zentra/config/section_reader.h"
#include "zentra/nd/nd_info_fields.h"

namespace zentra {

namespace {

// "Heading%s<part>" and "%s<part>" of one mode.
class ModeKeys {
  public:
    // Only the pointer is kept, so the mode name must outlive the object.
    explicit ModeKeys(const char* mode) : mode_(mode) {}
    // Both methods write the same buffer and return it, so a result is valid only until the next
    // call; here each result goes straight to a reader. With mode "Arc", heading("Radius") gives
    // "HeadingArcRadius" and plain("ClipZone") gives "ArcClipZone"; snprintf truncates any key
    // longer than 79 characters.
    const char* heading(const char* part) {
        std::snprintf(buffer_, sizeof buffer_, "Heading%s%s", mode_, part);
        return buffer_;
    }
    const char* plain(const char* part) {
        std::snprintf(buffer_, sizeof buffer_, "%s%s", mode_, part);
        return buffer_;
    }

  private:
    const char* mode_;
    char buffer_[80];
};

// count is passed to named together with kSymbolShapeNames. Callers pass 7, 8 or 14, or countOf
// for the AP heading index, and a default such as Star may lie past the names offered.
SymbolShape shapeOf(const SectionReader& r, const char* key, int count, SymbolShape def) {
    return SymbolShape(r.named(key, count, kSymbolShapeNames, int(def)));
}

// Numbers are taken in pairs as x,y. An odd last number is dropped, so 5 numbers give 2 points,
// and at most kNdClipZonePoints points fit. The zone is cleared first, so a reload replaces the
// points instead of appending to them.
void readClipZone(const SectionReader& r, const char* key, std::vector<ConfigPoint>& zone) {
    double numbers[2 * kNdClipZonePoints];
    const int count = readNumberList(r.file, r.section, key, numbers, 2 * kNdClipZonePoints);
    zone.clear();
    for (int i = 0; i + 1 < count; i += 2) {
        zone.push_back({float(numbers[i]), float(numbers[i + 1])});
    }
}

// rotatingDefault is this mode's default for RangeDigitRotating. The window box and triangle size
// are read only when the window is on; otherwise they keep their prior values.
void readMode(const SectionReader& r, const char* name, bool rotatingDefault, ModeGeometry& g) {
    ModeKeys k(name);
    g.bigTickSize = r.real(k.heading("BigTickSize"), 40.0f);
    g.smallTickSize = r.real(k.heading("SmallTickSize"), 20.0f);
    g.verySmallTickSize = r.real(k.heading("VerySmallTickSize"), 0.0f);
    g.center = r.point(k.heading("Center"), "500,1000");
    g.radius = r.real(k.heading("Radius"), 300.0f);
    g.labelRadius = r.real(k.heading("LabelRadius"), 350.0f);
    g.window = r.flag(k.heading("Window"), true);
    if (g.window) {
        g.windowBox = r.box(k.heading("WindowBox"), "450,650,550,700");
        g.windowTriangleSize = r.real(k.heading("WindowTriangleSize"), 30.0f);
    }
    g.aircraftSymbol =
        r.choice(k.plain("AircraftSymbolShape"), kMarkSizeNames, AircraftSymbol::Thin);
    g.rings = r.integer(k.heading("Rings"), 2);
    g.borderLine = r.flag(k.heading("BorderLine"), false);
    g.rangeLine = r.flag(k.heading("RangeLine"), false);
    g.rangeDigits = r.flag(k.heading("RangeDigitDisplay"), false);
    g.rangeDigitAngle = r.real(k.heading("RangeDigitAngle"), 0.0f);
    // One key, two forms: the rotating digits' offset is a distance, the
    // fixed digits' a point.
    g.rangeDigitRotating = r.flag(k.heading("RangeDigitRotating"), rotatingDefault);
    // Only one of the two offset forms is read; the other keeps its prior value.
    if (g.rangeDigitRotating) {
        g.rangeDigitOffset = r.real(k.heading("RangeDigitOffset"), 0.0f);
    } else {
        g.rangeDigitOffsetPoint = r.point(k.heading("RangeDigitOffset"), "0,0");
    }
    g.rangeDigitMirroring = r.flag(k.heading("RangeDigitMirroring"), false);
    g.rangeDigitTransparent = r.flag(k.heading("RangeDigitTransparent"), false);
    g.fixIndexSize = r.real(k.heading("FixIndexSize"), 30.0f);
    g.fixIndexShape = shapeOf(r, k.heading("FixIndexShape"), 14, SymbolShape::Triangle);
    readClipZone(r, k.plain("ClipZone"), g.clipZone);
}

void readPointers(const SectionReader& r, NdSettings& s) {
    char key[64];
    // The lambda shares one key buffer across all its keys. Spacing is read only for shapes other
    // than THIN, so THIN pointers keep the spacing they already had.
    const auto pointer = [&](const char* name, NdPointer& p) {
        std::snprintf(key, sizeof key, "%sArrowSize", name);
        p.headSize = r.real(key, 10.0f);
        std::snprintf(key, sizeof key, "%sArrowClosed", name);
        p.closed = r.flag(key, true);
        std::snprintf(key, sizeof key, "%sArrowShape", name);
        p.shape = r.choice(key, kArrowShapeNames, ArrowShape::Thin);
        if (p.shape != ArrowShape::Thin) {
            std::snprintf(key, sizeof key, "%sArrowSpacing", name);
            p.spacing = r.real(key, 10.0f);
        }
    };
    pointer("VOR1", s.pointers[kPointerVor1]);
    pointer("VOR2", s.pointers[kPointerVor2]);
    pointer("ADF", s.pointers[kPointerAdf]);
    // The OBI circle and from/to keys are read before the course pointer, whose keys use the
    // prefix "OBI".
    s.obiCircleSize = r.real("OBICircleSize", 10.0f);
    s.obiFromToLocation = r.real("OBIFromToIndicatorLocation", 0.3f);
    s.obiFromToSize = r.real("OBIFromToIndicatorSize", 10.0f);
    pointer("OBI", s.pointers[kPointerCourse]);
}

void readTraffic(const SectionReader& r, NdTrafficSettings& t) {
    // The struct is reset first, so with TCAS off every field, display included, holds its default
    // and not a value from an earlier read.
    t = NdTrafficSettings{};
    t.display = r.flag("TCASDisplay", false);
    if (!t.display) return;
    t.arrow = r.flag("TCASArrow", true);
    if (t.arrow) {
        // The integer is cast to 16 bits, so 70000 would become 4464.
        t.upArrowChar = uint16_t(r.integer("TCASUpArrowChar", 225));
        t.downArrowChar = uint16_t(r.integer("TCASDownArrowChar", 226));
    }
    t.altitudeDifference = r.flag("TCASAltitudeDifference", true);
    t.shape = shapeOf(r, "TCASShape", 8, SymbolShape::Diamond);
    t.symbolSize = r.real("TCASSymbolSize", 15.0f);
    t.lowerLimit = r.integer("TCASLowerLimit", 0);
    t.upperLimit = r.integer("TCASUpperLimit", 0);
    t.rangeMax = r.real("TCASRangeMax", 40.0f);
    t.nearDistance = r.real("TCASNearDistance", 9.0f);
    t.dangerDistance = r.real("TCASDangerDistance", 4.0f);
    t.minimumHeight = r.integer("TCASMinimumHeight", 0);
}

// Fields are filled in table order. A field with anchorFrom below zero defaults to alignment 2 and
// Always. Otherwise it takes the anchor and display held by that slot when the loop reaches this
// field; that is this read's value only if the source field comes earlier in the table.
void readInfoFields(const SectionReader& r, std::array<InfoItem, kNdInfoFields>& fields) {
    InfoKeys keys(r.file, r.section);
    for (int i = 0; i < kNdInfoFields; ++i) {
        const NdInfoFieldDef& d = kNdInfoFieldDefs[i];
        const InfoItem* from = d.anchorFrom < 0 ? nullptr : &fields[size_t(d.anchorFrom)];
        InfoItem& f = fields[size_t(i)];
        f.prefix = keys.text(d.name, "Prefix", L"");
        f.suffix = keys.text(d.name, "Suffix", L"");
        f.position = keys.position(d.name);
        f.anchor = keys.alignment(d.name, from != nullptr ? from->anchor : 2);
        f.display =
            keys.display(d.name, from != nullptr ? from->display : DisplayCondition::Always);
        // visible is set true on every read, whatever it held before.
        f.visible = true;
    }
}

}  // namespace

// Reads a single flag through a temporary reader; each mode later uses it as its rotating-digits
// default.
void readNdRotatingNumbers(const char* file, const char* section, NdSettings& s) {
    s.headingRotatingNumbers = SectionReader{file, section}.flag("HeadingRotatingNumbers", false);
}

void readNdApIndexKeys(const char* file, const char* section, NdSettings& s) {
    const SectionReader r{file, section};
    // Unlike the other shape keys, this one offers every name in kSymbolShapeNames.
    s.apHeadingIndexShape =
        shapeOf(r, "APHeadingIndexShape", countOf(kSymbolShapeNames), SymbolShape::DoubleTriangle);
    s.apIndexSize = r.real("APIndexSize", 40.0f);
}

NdInitialView readNdInitialView(const char* file, const char* section) {
    const SectionReader r{file, section};
    NdInitialView v;
    // PLAN is not among the names: a display never starts in it.
    v.mode = r.choice("HeadingInitialMode", kHeadingModeNames, NdMode::Arc);
    v.range = r.real("HeadingInitialRange", 40.0f);
    return v;
}

void readNdLayoutKeys(const char* file, const char* section, NdSettings& s) {
    const SectionReader r{file, section};
    s.headingSmallDigits = r.flag("HeadingSmallDigits", false);
    s.headingIndexShape = shapeOf(r, "HeadingIndexShape", 14, SymbolShape::Triangle);
    s.headingIndexSize = r.real("HeadingIndexSize", 30.0f);
    s.tickOrientation =
        r.choice("HeadingTickOrientation", kTickOrientationNames, TickOrientation::Interior);
    s.aircraftSymbolSize = r.real("AircraftSymbolSize", 40.0f);
    s.headingLineTime = r.real64("HeadingLineTime", 1.0);
    s.navNeedlesVisible = r.flag("HeadingNavNeedlesVisible", true);

    readPointers(r, s);
    // Mode m reads keys spelled with kNdModeKeyNames[m] into modes[m], so ARC, ROSE and PLAN each
    // keep their own geometry.
    for (int m = 0; m < kNdModes; ++m) {
        readMode(r, kNdModeKeyNames[m], s.headingRotatingNumbers, s.modes[size_t(m)]);
    }

    s.arcVisibleRange = r.integer("HeadingArcVisibleRange", 180);
    s.planFixIndexLabels = r.flag("HeadingPlanFixIndexLabels", true);
    s.planFixIndexes =
        r.choice("HeadingPlanFixIndexDisplay", kPlanFixIndexNames, PlanFixIndexes::NorthOnly);
    s.planModeAvailable = r.flag("PlanModeAvailable", true);

    s.trackIndexShape = shapeOf(r, "TrackIndexShape", 14, SymbolShape::Triangle);
    s.trackIndexSize = r.integer("TrackIndexSize", 20);
    NdWindSettings& w = s.wind;
    w.center = r.point("WindIndicatorCenter", "-1000,-1000");
    w.radius = r.real("WindIndicatorRadius", 15.0f);
    w.position = r.point("WindIndicatorPosition", "-1000,-1000");
    // The length passed to text limits the suffixes to 9 characters and the no-plan message to 99.
    w.dirSuffix = r.text("WindIndicatorDirSuffix", "", 9);
    w.speedSuffix = r.text("WindIndicatorSpeedSuffix", "", 9);
    NdFlightPlanSettings& fp = s.flightPlan;
    fp.visible = r.flag("FPVisible", true);
    fp.noPlanMessage = r.text("NoFPMessage", "NO_FP", 99);
    fp.noPlanPosition = r.point("NoFPMessagePosition", "-1000,-1000");
    // STAR is the default but lies beyond the names offered.
    fp.waypointShape = shapeOf(r, "FPWaypointShape", 8, SymbolShape::Star);
    fp.waypointSize = r.real("FPWaypointSize", 30.0f);
    fp.labelOffset = r.point("FPWaypointLabelOffset", "-1000,-1000");
    s.altitudeArcAngle = r.real("AltitudeArcAngle", 60.0f);
    NdIlsSettings& ils = s.ils;
    ils.verticalBox = r.box("ILSVerticalBox", "800,200,900,800");
    ils.horizontalBox = r.box("ILSHorizontalBox", "200,800,800,900");
    ils.display = r.choice("ILSDisplay", kDisplayConditionNames, DisplayCondition::OnSignal);
    ils.scaleSize = r.real("ILSScaleSize", 30.0f);
    ils.scaleShape = shapeOf(r, "ILSScaleShape", 7, SymbolShape::Circle);
    ils.indicatorShape = shapeOf(r, "ILSIndicatorShape", 8, SymbolShape::Diamond);

    // Traffic, info fields and user messages are read last; readUserMessages takes the raw file
    // and section instead of the reader.
    readTraffic(r, s.traffic);
    readInfoFields(r, s.info);
    readUserMessages(file, section, s.userMessages);
}

}  // namespace zentra
