// The texts after the instruments: the alert and status lists in their
// boxes, the information texts and the user messages; and the lists drawn
// by the render thread from the copy paint takes.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "tests/zentra/eicas/eicas_fixture.h"
#include "zentra/eicas/info_texts.h"

namespace zentra::eicas_test {
namespace {

using gfx::DrawKind;

// Builds a record with a text and level for the list tests; at most kAlertTextSize - 1 wide
// characters of the text are copied.
AlertRecord makeRecord(const wchar_t* text, int level) {
    AlertRecord r;
    std::wcsncpy(r.text, text, kAlertTextSize - 1);
    r.level = level;
    return r;
}

// The lists are drawn in the level colours: level 1 in HighAlertColor red, level 2 in yellow and
// level 3 in blue. The font size is fixed so the line height is the same in every fixture.
const char* const kListColours =
    "AlertFontSize=20\nHighAlertColor=RED\nMediumAlertColor=YELLOW\nLowAlertColor=BLUE\n";

// The list lines are picked out from the other texts as the text records that carry a clip
// rectangle.
std::vector<gfx::DrawRecord> clippedTexts(const std::vector<gfx::DrawRecord>& records) {
    return select(records,
                  [](const gfx::DrawRecord& r) { return r.kind == DrawKind::Text && r.clip; });
}

// The alerts are shown in the order THREE, ONE A, TWO, ONE B and come back sorted by level, ties
// in showing order. They stack down from the alert box's top-left corner (100, 200) one line
// height apart, while PARK goes alone to the status box corner (700, 200). Both clips start at
// their box's left edge, and the alert clip is 700 - 200 = 500 high.
TEST(EicasLists, LinesInLevelOrderFromTheBoxCornerInTheirLevelColours) {
    EicasFixture f(std::string(kListColours) +
                   "AlertBox=100,200,600,700\nStatusBox=700,200,900,700\n");
    AlertRecord records[] = {makeRecord(L"THREE", 3), makeRecord(L"ONE A", 1),
                             makeRecord(L"TWO", 2), makeRecord(L"ONE B", 1),
                             makeRecord(L"PARK", 3)};
    for (int i = 0; i < 4; ++i) f.eicas.messages().showAlert(records[i]);
    f.eicas.messages().showStatus(records[4]);
    const auto lines = clippedTexts(f.paint());
    ASSERT_EQ(lines.size(), 5u);
    const float h = f.eicas.alertLineHeight();
    ASSERT_GT(h, 10.0f);
    const struct {
        const wchar_t* text;
        uint32_t color;
        float x, y;
    } expected[] = {{L"ONE A", kRed, 100, 200},
                    {L"ONE B", kRed, 100, 200 + h},
                    {L"TWO", kYellow, 100, 200 + 2 * h},
                    {L"THREE", kBlue, 100, 200 + 3 * h},
                    {L"PARK", kBlue, 700, 200}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].text);
        EXPECT_EQ(lines[i].brushColor, drawn(expected[i].color)) << i;
        EXPECT_FLOAT_EQ(lines[i].points[0].x, expected[i].x) << i;
        EXPECT_NEAR(lines[i].points[0].y, expected[i].y, 1e-3f) << i;
        // Top left corner at the pen: no string format.
        EXPECT_EQ(lines[i].alignment, gfx::StringAlignment::Near);
    }
    EXPECT_FLOAT_EQ(lines[0].clip->x, 100.0f);
    EXPECT_FLOAT_EQ(lines[0].clip->height, 500.0f);
    EXPECT_FLOAT_EQ(lines[4].clip->x, 700.0f);
    // Hidden, gone at the next paint.
    f.eicas.messages().hideAlert(records[1]);
    // Once ONE A is hidden, ONE B moves up to the first line.
    EXPECT_EQ(clippedTexts(f.paint())[0].text, L"ONE B");
}

// The line height is measured in a probe fixture first. A box exactly 3 lines high then draws 2 of
// the 5 alerts and a box 4 lines high draws 3, so the last line that would exactly fill the box is
// not drawn.
TEST(EicasLists, ABoxThreeLinesHighDrawsTwo) {
    float h = 0;
    {
        EicasFixture probe(std::string(kListColours) + "AlertBox=0,0,500,500\n");
        probe.paint();
        h = probe.eicas.alertLineHeight();
    }
    ASSERT_GT(h, 0.0f);
    const int heights[] = {3, 4};
    for (int lines : heights) {
        EicasFixture f(std::string(kListColours) + "AlertBox=0,0,500," + std::to_string(lines * h) +
                       "\n");
        std::vector<AlertRecord> records(5, makeRecord(L"MSG", 2));
        for (auto& r : records) f.eicas.messages().showAlert(r);
        EXPECT_EQ(clippedTexts(f.paint()).size(), size_t(lines - 1)) << lines;
    }
}

// Fuel is cut down to tens, so 12345.6 reads 12340. While gearAllDown stays true, setting
// gearAllUp switches the text to UP, and spoilersArmed gives ARMED even with the spoiler still
// extended.
TEST(EicasInfoTexts, ValuesFormedFromTheSnapshot) {
    SimSnapshot s;
    s.totalFuel = 12345.6;
    s.staticAirTemperature = -12;
    s.totalAirTemperature = 7;
    s.gearAllDown = true;
    s.spoilerLeft = 0.5;
    {
        // The binding keeps s in place for this scope, so changes made to s inside the scope are
        // seen by the next call.
        SnapshotBinding b(s);
        EXPECT_EQ(eicasInfoValue(kEicasInfoTotalFuel, UnitSystem::US), L"12340");
        EXPECT_EQ(eicasInfoValue(kEicasInfoSat, UnitSystem::US), L"-12");
        EXPECT_EQ(eicasInfoValue(kEicasInfoTat, UnitSystem::US), L"7");
        EXPECT_EQ(eicasInfoValue(kEicasInfoGear, UnitSystem::US), L"DOWN");
        EXPECT_EQ(eicasInfoValue(kEicasInfoSpoiler, UnitSystem::US), L"EXT");
        s.gearAllUp = true;
        s.spoilersArmed = 1;
        EXPECT_EQ(eicasInfoValue(kEicasInfoGear, UnitSystem::US), L"UP");
        EXPECT_EQ(eicasInfoValue(kEicasInfoSpoiler, UnitSystem::US), L"ARMED");
    }
    const struct {
        double fuel;
        const wchar_t* text;
    } fuel[] = {{12345.6, L"12340"}, {9.9, L"0"}, {-5, L"0"}, {-25, L"-20"}, {1e300, nullptr}};
    for (const auto& c : fuel) {
        const std::wstring text = fuelTensText(c.fuel);
        if (c.text != nullptr)
            EXPECT_EQ(text, c.text) << c.fuel;
        else
            EXPECT_FALSE(text.empty());
    }
}

// The underscores in the prefix and suffix are drawn as spaces. The metric fuel is cut to tens, so
// 4535.9 reads 4530. RIGHT alignment gives a Far string format with the pen at x 500. The second
// and third texts are SAT and TAT.
TEST(EicasInfoTexts, DrawnJoinedAtTheirAnchorsAndMetricFuelInKilograms) {
    EicasFixture f(
        "Units=METRIC\nInfoTotalFuelPrefix=FOB_\nInfoTotalFuelSuffix=_KG\n"
        "InfoTotalFuelPosition=500,900\nInfoTotalFuelAlignment=RIGHT\n"
        "InfoTATColor=RED\nInfoSATColor=BLUE\n");
    f.snapshot.totalFuel = 10000;  // 4535.9 kg
    const auto records = f.paint();
    const auto infos = ofKind(records, DrawKind::Text);
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[0].text, L"FOB 4530 KG");
    EXPECT_FLOAT_EQ(infos[0].points[0].x, 500.0f);
    EXPECT_EQ(infos[0].alignment, gfx::StringAlignment::Far);
    EXPECT_EQ(infos[1].brushColor, drawn(kBlue));
    EXPECT_EQ(infos[2].brushColor, drawn(kRed));
}

// Message 1 has a position but no label, so it is skipped. Six texts are the five information
// texts plus message 2, whose underscore is drawn as a space.
TEST(EicasUserMessages, OnlyMessagesWithALabelAreDrawn) {
    EicasFixture f(
        "UserMessage1Position=10,10\nUserMessage2Label=CHECK_FUEL\n"
        "UserMessage2Position=300,400\nUserMessage2Color=GREEN\n");
    const auto records = f.paint();
    const auto drawnTexts = ofKind(records, DrawKind::Text);
    ASSERT_EQ(drawnTexts.size(), 6u);
    EXPECT_EQ(drawnTexts[0].text, L"CHECK FUEL");
    EXPECT_EQ(drawnTexts[0].brushColor, drawn(kGreen));
    EXPECT_FLOAT_EQ(drawnTexts[0].points[0].y, 400.0f);
}

// The gauge thread shows and hides records between paints while the render
// thread draws; the render reads only the copy paint took. Run under the
// thread checker, a read of the live list would be reported.
TEST(EicasLists, RenderThreadDrawsTheListsAsPaintFoundThem) {
    LoadedEicas l(std::string(kListColours) + "AlertBox=0,0,1000,1000\n", true);
    draw_test::RecordingCanvas rc;
    l.eicas.setCanvas(&rc.canvas, 1000, 1000);
    std::vector<AlertRecord> records;
    // The levels cycle 1, 2, 3 across the eight records A0 to A7.
    for (int i = 0; i < 8; ++i) {
        wchar_t text[16];
        std::swprintf(text, 16, L"A%d", i);
        records.push_back(makeRecord(text, 1 + i % 3));
    }
    SimSnapshot s;
    s.batteryMaster = 1;
    SnapshotBinding binding(s);
    // Each frame toggles record frame % 8 right after the paint. After 60 frames A0 to A3 have
    // been toggled 8 times and end hidden, while A4 to A7 have been toggled 7 times and end shown.
    for (int frame = 0; frame < 60; ++frame) {
        s.simTime = frame;
        l.eicas.updatePowerState();
        l.eicas.paint();
        // Changed while the frame is being drawn.
        AlertRecord& r = records[size_t(frame % 8)];
        if (r.shown) {
            l.eicas.messages().hideAlert(r);
        } else {
            l.eicas.messages().showAlert(r);
        }
    }
    // Waiting first keeps a render from the loop from writing into the recorder after it has been
    // cleared.
    l.eicas.waitForRender();
    rc.recorder.clear();
    // The next render draws the lists as they are now.
    l.eicas.paint();
    l.eicas.waitForRender();
    const auto lines = clippedTexts(rc.take());
    const MessageList& list = l.eicas.messages().alertList();
    // Every line drawn must match the live list, in count and in order.
    ASSERT_EQ(lines.size(), size_t(list.count()));
    for (int i = 0; i < list.count(); ++i) EXPECT_EQ(lines[size_t(i)].text, list.at(i).text);
    l.eicas.shutdown();
}

}  // namespace
}  // namespace zentra::eicas_test
