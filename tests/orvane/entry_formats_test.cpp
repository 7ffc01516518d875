// What ENTER sends for each entry, the frequency formats both ways, and the
// radar target texts with their missing forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "orvane/frequency_format.h"
#include "orvane/host_values.h"
#include "orvane/keypad_entry.h"
#include "orvane/radar_texts.h"

namespace orvane {
namespace {

// Each case pairs a mode and scratchpad (the trailing "_" is the cursor) with the event ENTER
// sends, or none if the entry is refused. For ALT, values below 1000 count as hundreds (350 →
// 35000), and 0 is refused. HDG takes 0 to 360, and SPD must be above 100. COM and NAV digits are
// first scaled to MHz, so 121, 1215 and 12150 all give 121.5. The four digits after the leading 1
// are then packed as BCD, which gives 0x2150. COM refuses 117.99, 136 and 215, and NAV refuses
// 118.
TEST(KeypadEntry, CommitChecksAndParameters) {
    const struct {
        EntryMode mode;
        const char* scratchpad;
        std::optional<KeyEvent> sent;
    } cases[] = {
        {EntryMode::Alt, "350_", KeyEvent{kEventApAltitude, 35000}},  // hundreds below 1000
        {EntryMode::Alt, "999_", KeyEvent{kEventApAltitude, 99900}},
        {EntryMode::Alt, "1000_", KeyEvent{kEventApAltitude, 1000}},
        {EntryMode::Alt, "0_", std::nullopt},
        {EntryMode::Alt, "_", std::nullopt},
        {EntryMode::Alt, "123456789_", KeyEvent{kEventApAltitude, 123456789}},
        {EntryMode::Hdg, "0_", KeyEvent{kEventHeadingBug, 0}},
        {EntryMode::Hdg, "360_", KeyEvent{kEventHeadingBug, 360}},
        {EntryMode::Hdg, "361_", std::nullopt},
        {EntryMode::Hdg, "_", std::nullopt},
        {EntryMode::Spd, "100_", std::nullopt},
        {EntryMode::Spd, "101_", KeyEvent{kEventApAirspeed, 101}},
        {EntryMode::Com1, "215_", std::nullopt},  // 215 MHz
        {EntryMode::Com1, "12150_", KeyEvent{kEventCom1, 0x2150}},
        {EntryMode::Com1, "1215_", KeyEvent{kEventCom1, 0x2150}},
        {EntryMode::Com1, "121_", KeyEvent{kEventCom1, 0x2100}},
        {EntryMode::Com1, "118725_", KeyEvent{kEventCom1, 0x1872}},  // third decimal dropped
        {EntryMode::Com1, "11799_", std::nullopt},
        {EntryMode::Com1, "136_", std::nullopt},
        {EntryMode::Com1, "_", std::nullopt},
        {EntryMode::Com2, "13597_", KeyEvent{kEventCom2, 0x3597}},
        {EntryMode::Nav1, "108_", KeyEvent{kEventNav1, 0x0800}},
        {EntryMode::Nav1, "11795_", KeyEvent{kEventNav1, 0x1795}},
        {EntryMode::Nav1, "118_", std::nullopt},
        {EntryMode::Nav2, "11305_", KeyEvent{kEventNav2, 0x1305}},
        {EntryMode::None, "350_", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scratchpad) + " mode " + std::to_string(int(c.mode)));
        const auto sent = committedEvent(c.mode, c.scratchpad);
        // This is an ASSERT, so a mismatch leaves the test before a missing expected value is
        // read.
        ASSERT_EQ(sent.has_value(), c.sent.has_value());
        if (sent) {
            EXPECT_EQ(sent->id, c.sent->id);
            // The parameter is printed in hex so that a BCD word reads as its frequency digits.
            EXPECT_EQ(sent->parameter, c.sent->parameter) << std::hex << sent->parameter;
        }
    }
}

// The host word holds the four BCD digits after the leading 1. For COM, a last digit of 2 or 7
// gives .x25 or .x75, and 0 or 5 gives .x00 or .x50. NAV always appends 00. For -1, each nibble is
// 15 and prints as two digits.
TEST(FrequencyFormat, HostWordsToTexts) {
    EXPECT_EQ(comFrequencyText(0x1872), "118.725");
    EXPECT_EQ(comFrequencyText(0x1802), "118.025");
    EXPECT_EQ(comFrequencyText(0x2150), "121.500");
    EXPECT_EQ(comFrequencyText(0x3597), "135.975");
    EXPECT_EQ(navFrequencyText(0x1050), "110.500");
    EXPECT_EQ(navFrequencyText(0x0800), "108.000");
    // Words that are not BCD give longer texts, never past the buffers.
    EXPECT_EQ(comFrequencyText(-1), "11515.15150");
}

// A typed integer is scaled down by its digit count, so 121 through 121500 all mean 121.5 MHz.
// frequencyBcd keeps only the first two decimals, so 135.975 gives 0x3597.
TEST(FrequencyFormat, TypedNumbersAndTheirBcd) {
    EXPECT_DOUBLE_EQ(typedFrequency(121), 121.0);
    EXPECT_DOUBLE_EQ(typedFrequency(1215), 121.5);
    EXPECT_DOUBLE_EQ(typedFrequency(12150), 121.5);
    EXPECT_DOUBLE_EQ(typedFrequency(121500), 121.5);
    EXPECT_EQ(frequencyBcd(118.05), 0x1805u);  // 18.049999... still rounds to 18.050
    EXPECT_EQ(frequencyBcd(135.975), 0x3597u);
}

// Missing values print as dashes of the field's width. With 300 and 250, a speed of 400 becomes
// 350, shifted by the 50 between them. At 20, though, it prints unchanged. An altitude of 1000
// with 10000 and 9900 gives 1100, the 100 ft between them added, and 2341 keeps its tens but shows
// units as 0.
TEST(RadarTexts, MissingFormsAndTheSpeedRule) {
    EXPECT_EQ(targetDistanceText(std::nullopt), "--.-");
    EXPECT_EQ(targetDistanceText(12.46), "12.5");
    EXPECT_EQ(targetSpeedText(std::nullopt, 300, 250), "---");
    EXPECT_EQ(targetSpeedText(400, 300, 250), "350");  // moved to airspeed terms
    EXPECT_EQ(targetSpeedText(400, 20, 250), "400");   // not above 20 kt: as the radar says
    EXPECT_EQ(targetAltitudeText(std::nullopt, 10000, 9900), "-----");
    EXPECT_EQ(targetAltitudeText(1000, 10000, 9900), "1100");
    EXPECT_EQ(targetAltitudeText(2341, 10000, 10000), "2340");  // tens kept, units 0
}

}  // namespace
}  // namespace orvane
