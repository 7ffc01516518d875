/*
 * Reads every EICAS key that is not a colour or font into EicasSettings. PrefixedKeys builds each
 * key name from a head, a prefix and a part in one reused buffer, then forwards to the config
 * readers. readEicasInstrument reads one instrument's keys in a fixed order and derives its danger
 * sense and scale from min and max. The engine, system and info readers loop over their name
 * tables and call it or PrefixedKeys. Keys that only some display types read are skipped for the
 * other types, so those fields keep their initial values.
 */
#include "zentra/eicas/eicas_settings.h"

#include <cstdio>

#include "zentra/config/named_values.h"
#include "zentra/draw/text_anchor.h"

namespace zentra {

namespace {

// The threshold reader's default; read back exactly, the key was absent.
constexpr float kNoThreshold = -99999.99f;

using Type = EicasInstrument::DisplayType;

// Keys "<prefix><part>" of one instrument or item.
class PrefixedKeys {
  public:
    // The head goes before the prefix in every name: head "Info", prefix P and part "Suffix" give
    // "InfoPSuffix".
    PrefixedKeys(const char* file, const char* section, const char* prefix, const char* head = "")
        : file_(file), section_(section), prefix_(prefix), head_(head) {}

    float real(const char* part, float def) { return readFloat(file_, section_, key(part), def); }
    double precise(const char* part, double def) {
        return readDouble(file_, section_, key(part), def);
    }
    int32_t integer(const char* part, int32_t def) {
        return readInt(file_, section_, key(part), def);
    }
    // The reader takes and returns an int, and any nonzero result counts as true.
    bool flag(const char* part, bool def) {
        return readBool(file_, section_, key(part), def ? 1 : 0) != 0;
    }
    int32_t named(const char* part, int count, const char* const* names, int def) {
        return readNamed(file_, section_, key(part), count, names, def);
    }
    ConfigBox box(const char* part) { return readBox(file_, section_, key(part), "0,0,0,0"); }
    ConfigPoint point(const char* part, const char* def) {
        return readPoint(file_, section_, key(part), def);
    }
    // A longer value is cut to limit characters, so a label keeps at most kInstrumentTextLength
    // (49).
    std::wstring text(const char* part, size_t limit) {
        std::wstring value = readWideText(file_, section_, key(part), L"");
        if (value.size() > limit) value.resize(limit);
        return value;
    }
    int32_t alignment(const char* part, int32_t def) {
        return readAlignment(file_, section_, key(part), def);
    }

  private:
    // Returns the shared buffer, so a name stays valid only until the next key call, and each
    // reader uses it before then. Names longer than 95 characters are cut by snprintf.
    const char* key(const char* part) {
        std::snprintf(buffer_, sizeof buffer_, "%s%s%s", head_, prefix_, part);
        return buffer_;
    }

    const char* file_;
    const char* section_;
    const char* prefix_;
    const char* head_;
    char buffer_[96];
};

// A scale over an empty range would divide by zero: it stays 0.
float perUnit(float span, float min, float max) { return max != min ? span / (max - min) : 0.0f; }

// Both angles default to 180, so with no angle keys the sweep is zero and the dial's scale comes
// out as 0 degrees per unit.
void readDialKeys(PrefixedKeys& k, EicasInstrument& r) {
    r.displayZero = k.flag("DisplayZero", true);
    r.startAngle = k.real("StartAngle", 180.0f);
    r.endAngle = k.real("EndAngle", 180.0f);
    r.needleStartRadiusRatio = k.real("NeedleStartRadiusRatio", 0.0f);
    r.needleEndRadiusRatio = k.real("NeedleEndRadiusRatio", 1.0f);
    r.extremumTick = k.flag("ExtremumTick", false);
}

// Bars and stacks share the orientation, thickness and frame fields.
void readColumnKeys(PrefixedKeys& k, EicasInstrument& r, const char* kind) {
    // Builds "<kind><what>" in a local buffer, for example "Bar" and "Thickness" give
    // "BarThickness", and PrefixedKeys then puts the instrument's name in front.
    char part[48];
    const auto named = [&](const char* what) {
        std::snprintf(part, sizeof part, "%s%s", kind, what);
        return part;
    };
    r.orientation = k.named(named("Orientation"), countOf(kOrientationNames), kOrientationNames, 1);
    // Thickness and block sizes are read as integers and stored as floats.
    r.thickness = float(k.integer(named("Thickness"), 20));
    // Only stacks have block keys; bars keep blockSize and blockInterval at 0.
    if (r.displayType == Type::Stack) {
        r.blockSize = float(k.integer(named("BlockSize"), 20));
        r.blockInterval = float(k.integer(named("BlockInterval"), 5));
    }
    r.barFrame = k.flag(named("Frame"), true);
}

// A threshold at or below the middle of the range marks low values as dangerous, and one above it
// marks high values: with min 0 and max 100, a threshold of 50 gives Low and 51 gives High.
DangerSense senseOf(float threshold, float min, float max) {
    return threshold <= min + (max - min) / 2 ? DangerSense::Low : DangerSense::High;
}

}  // namespace

// Both tests include the threshold itself: with sense High and threshold 90, exactly 90 is in
// danger. With sense None, no value is.
bool inDanger(const EicasInstrument& r, double v) {
    switch (r.dangerSense) {
        case DangerSense::High:
            return v >= r.dangerThreshold;
        case DangerSense::Low:
            return v <= r.dangerThreshold;
        default:
            return false;
    }
}

EicasInstrument readEicasInstrument(const char* file, const char* section, const char* name) {
    PrefixedKeys k(file, section, name);
    EicasInstrument r;
    r.displayType =
        Type(k.named("DisplayType", countOf(kInstrumentTypeNames), kInstrumentTypeNames, 0));
    r.box = k.box("Box");
    r.min = k.real("Min", 0.0f);
    r.max = k.real("Max", 100.0f);
    // FirstTick defaults to Min, so Min must be read first.
    r.firstTick = k.real("FirstTick", r.min);
    r.precision = k.precise("Precision", 1.0);
    r.decimals = k.integer("Decimals", 0);
    r.dangerZone = k.flag("DangerZone", false);
    // The danger sense depends on min and max, so both must be read before this line.
    const float threshold = k.real("DangerThreshold", kNoThreshold);
    if (threshold == kNoThreshold) {
        r.dangerSense = DangerSense::None;
        r.dangerThreshold = 0.0f;
    } else {
        r.dangerSense = senseOf(threshold, r.min, r.max);
        r.dangerThreshold = threshold;
    }
    r.frame = k.flag("Frame", false);
    // The dial scale is in degrees per unit: start 180, end -90, min 0 and max 100 give -2.7.
    if (r.isDial()) {
        readDialKeys(k, r);
        r.scale = perUnit(r.endAngle - r.startAngle, r.min, r.max);
    } else if (r.displayType == Type::Bar) {
        readColumnKeys(k, r, "Bar");
    } else if (r.displayType == Type::Stack) {
        readColumnKeys(k, r, "Stack");
    }
    // The column scale is box height per unit: a 200-high box over 0..50 gives 4. When min equals
    // max the scale stays 0.
    if (r.displayType == Type::Bar || r.displayType == Type::Stack) {
        r.scale = perUnit(r.box.height, r.min, r.max);
    }
    // Text instruments always show their value and never read ValueDisplayed. The offset is read
    // only when the value shows; otherwise it stays 0,0.
    r.valueDisplayed = r.displayType == Type::Text || k.flag("ValueDisplayed", false);
    if (r.valueDisplayed) r.valueOffset = k.point("ValueOffset", "0,0");
    r.label = k.text("Label", kInstrumentTextLength);
    r.labelOffset = k.point("LabelOffset", "0,0");
    r.legend = k.text("Legend", kInstrumentTextLength);
    r.legendOffset = k.point("LegendOffset", "0,0");
    r.tickSize = k.real("TickSize", 0.0f);
    r.tickInterval = k.real("TickInterval", 0.0f);
    r.tickLabelInterval = k.real("TickLabelInterval", 0.0f);
    r.tickLabelDecimals = k.integer("TickLabelDecimals", 0);
    r.tickValueDivider = k.real("TickValueDivider", 1.0f);
    r.labelValueDivider = k.real("LabelValueDivider", 1.0f);
    return r;
}

// The instruments are read in the order of the data source table, so engines[i] pairs with
// engineDataSources()[i].
void readEicasEngineKeys(const char* file, const char* section, EicasSettings& s) {
    s.units = UnitSystem(readNamed(file, section, "Units", countOf(kUnitsNames), kUnitsNames, 0));
    s.engineOffManaged = readBool(file, section, "EngineOffManaged", 0) != 0;
    // Only the first byte counts; the default stands for none.
    s.engineOffChar = static_cast<unsigned char>(
        readChar(file, section, "EngineOffChar", char(kNoEngineOffChar)));
    for (int i = 0; i < kEicasEngineInstruments; ++i) {
        s.engines[size_t(i)] =
            readEicasInstrument(file, section, engineDataSources()[size_t(i)].name);
    }
    s.cepr.n1Idle = readDouble(file, section, "CEPR_N1Idle", 25.0);
    s.cepr.n1Max = readDouble(file, section, "CEPR_N1Max", 100.0);
    s.cepr.eprMin = readDouble(file, section, "CEPR_EPRMin", 1.0);
    s.cepr.eprMax = readDouble(file, section, "CEPR_EPRMax", 1.8);
}

void readEicasSystemKeys(const char* file, const char* section, EicasSettings& s) {
    // systems[i] pairs with systemDataSources()[i]; the three boxes that follow default to an
    // empty box.
    for (int i = 0; i < kEicasSystemInstruments; ++i) {
        s.systems[size_t(i)] =
            readEicasInstrument(file, section, systemDataSources()[size_t(i)].name);
    }
    s.flapBox = readBox(file, section, "FlapBox", "0,0,0,0");
    s.alertBox = readBox(file, section, "AlertBox", "0,0,0,0");
    s.statusBox = readBox(file, section, "StatusBox", "0,0,0,0");
}

void readEicasInfoItems(const char* file, const char* section,
                        std::array<InfoItem, kEicasInfoItems>& items) {
    for (int i = 0; i < kEicasInfoItems; ++i) {
        // Each item's keys are "Info", then its name from kEicasInfoTextNames, then the part, in
        // EicasInfo order.
        PrefixedKeys k(file, section, kEicasInfoTextNames[size_t(i)], "Info");
        InfoItem& item = items[size_t(i)];
        item.prefix = k.text("Prefix", kInfoPartLength);
        item.suffix = k.text("Suffix", kInfoPartLength);
        item.position = k.point("Position", "-1000,-1000");
        item.anchor = k.alignment("Alignment", 2);
        item.display = DisplayCondition(
            k.named("Display", countOf(kDisplayConditionNames), kDisplayConditionNames, 2));
        // drawInfoTexts skips an item only when visible is false, so after this read every item
        // draws.
        item.visible = true;
    }
}

}  // namespace zentra
