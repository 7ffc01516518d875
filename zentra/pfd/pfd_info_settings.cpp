/*
 * Reads the info field settings from one section through InfoKeys. First come the four mode flags
 * with their overridable labels, then the AP, Mach, ground speed, airspeed, DH and Baro fields
 * with prefixes, suffixes, positions and alignments, then VS and Course. Last, the navigation
 * range is read, and its alignment and display defaults are copied from a source field. Alignment
 * defaults to 2 except where a navigation source supplies another value.
 */
#include <cstdio>
#include <string>

#include "zentra/config/info_keys.h"
#include "zentra/config/named_values.h"
#include "zentra/pfd/pfd_settings.h"

namespace zentra {

namespace {

void readPlain(InfoKeys& keys, const char* name, PfdInfoFieldSettings& f) {
    f.prefix = keys.text(name, "Prefix", L"");
    f.suffix = keys.text(name, "Suffix", L"");
    f.position = keys.position(name);
    f.alignment = keys.alignment(name, 2);
}

// The field whose anchor and display a navigation field takes by default.
int navigationDefaultSource(int field) {
    switch (field) {
        case kInfoVOR1Bearing:
        case kInfoVOR1Distance:
        case kInfoVOR2Id:
        case kInfoADFId:
        case kInfoWaypointId:
        case kInfoCourse:
            return kInfoVOR1Id;
        case kInfoVOR2Bearing:
        case kInfoVOR2Distance:
            return kInfoVOR2Id;
        case kInfoADFBearing:
            return kInfoADFId;
        case kInfoWaypointBearing:
        case kInfoWaypointDistance:
            return kInfoWaypointId;
        default:
            return -1;
    }
}

}  // namespace

void readPfdInfoFields(const char* file, const char* section, PfdInfoSettings& info) {
    InfoKeys keys(file, section);
    auto& fields = info.fields;

    // The four mode flags have a fixed label; YawDamper's keys say "YD".
    static constexpr struct {
        int field;
        const char* keyName;
        const wchar_t* label;
    } kLabelled[] = {{kInfoAP, "AP", L"A/P"},
                     {kInfoFD, "FD", L"F/D"},
                     {kInfoATHR, "ATHR", L"A/THR"},
                     {kInfoYawDamper, "YD", L"YD"}};
    for (const auto& l : kLabelled) {
        PfdInfoFieldSettings& f = fields[size_t(l.field)];
        // Only these four fields read a Label key. The built-in label is the default, so an empty
        // configured value replaces it.
        f.label = keys.text(l.keyName, "Label", l.label);
        f.position = keys.position(l.keyName);
        f.alignment = keys.alignment(l.keyName, 2);
    }

    for (int field : {kInfoAPSpeed, kInfoAPAltitude, kInfoAPHeading}) {
        readPlain(keys, kPfdInfoFieldNames[field], fields[size_t(field)]);
    }

    // Mach reads no suffix key, so mach.suffix is left as it was. Its Min key goes to info.machMin
    // rather than to the field.
    PfdInfoFieldSettings& mach = fields[kInfoMach];
    mach.prefix = keys.text("Mach", "Prefix", L"");
    mach.position = keys.position("Mach");
    info.machMin = keys.real("Mach", "Min", 0.0f);
    mach.alignment = keys.alignment("Mach", 2);

    for (int field : {kInfoGS, kInfoTAS, kInfoDH}) {
        readPlain(keys, kPfdInfoFieldNames[field], fields[size_t(field)]);
    }

    PfdInfoFieldSettings& baro = fields[kInfoBaro];
    info.baroStandardLabel = keys.text("Baro", "StandardLabel", L"STD");
    baro.prefix = keys.text("Baro", "Prefix", L"");
    baro.suffix = keys.text("Baro", "Suffix", L"");
    baro.position = keys.position("Baro");
    baro.alignment = keys.alignment("Baro", 2);
    // The format picks among all kBaroFormatNames, defaulting to index 0. The per-unit suffixes
    // are kept apart from baro.suffix.
    info.baroFormat = keys.named("Baro", "Format", countOf(kBaroFormatNames), kBaroFormatNames, 0);
    info.baroInHgSuffix = keys.text("Baro", "InHgSuffix", L"");
    info.baroMbSuffix = keys.text("Baro", "MbSuffix", L"");

    readPlain(keys, "VS", fields[kInfoVS]);
    readPlain(keys, "Course", fields[kInfoCourse]);

    // Navigation fields; Course is read again here, and this read decides.
    for (int field = kInfoVOR1Id; field <= kInfoCourse; ++field) {
        const char* name = kPfdInfoFieldNames[field];
        const int source = navigationDefaultSource(field);
        // The source's values are read from fields as they stand when the loop reaches this field.
        // A source already visited in this loop therefore passes on its configured alignment and
        // display, while one not yet visited passes on whatever the field held before.
        const int32_t alignmentDefault = source < 0 ? 2 : fields[size_t(source)].alignment;
        const DisplayCondition displayDefault =
            source < 0 ? DisplayCondition::Always : fields[size_t(source)].display;
        PfdInfoFieldSettings& f = fields[size_t(field)];
        f.prefix = keys.text(name, "Prefix", L"");
        f.suffix = keys.text(name, "Suffix", L"");
        f.position = keys.position(name);
        f.alignment = keys.alignment(name, alignmentDefault);
        f.display = keys.display(name, displayDefault);
    }
}

}  // namespace zentra
