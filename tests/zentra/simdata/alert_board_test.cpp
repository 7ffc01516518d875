// The alert conditions, the OIL timer and the show / hide traffic to the lists.
#include "zentra/simdata/alert_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "zentra/simdata/alert_lists.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

// Lists that keep what they were asked; a refusing spy leaves the flag clear,
// as a full list does.
struct SpyLists final : AlertLists {
    // Each override records the call and sets shown the way a list would: a show succeeds unless
    // refuse is set, and a hide always leaves the record unshown.
    void showAlert(AlertRecord& r) override { note("show alert", r, !refuse); }
    void hideAlert(AlertRecord& r) override { note("hide alert", r, false); }
    void showStatus(AlertRecord& r) override { note("show status", r, !refuse); }
    void hideStatus(AlertRecord& r) override { note("hide status", r, false); }
    // The record index comes from pointer difference against record 0, so board must be set and
    // the records must sit in one array; for example, a reference to record 15 logs "show alert
    // 15".
    void note(const char* what, AlertRecord& r, bool shown) {
        const int index = static_cast<int>(&r - &board->record(0));
        calls.push_back(std::string(what) + " " + std::to_string(index));
        r.shown = shown;
    }
    // Set in SetUp. note dereferences it, so the spy must not be called before then.
    const AlertBoard* board = nullptr;
    bool refuse = false;
    std::vector<std::string> calls;
};

// One running engine on the ground, full tanks: no alert holds.
void quiet(SimSnapshot& s) {
    // Starting from a value-initialised snapshot means no field from an earlier test survives.
    // Each pressure sits well above the 9.9 and 1999 that raise the pressure alerts, and 10000 lb
    // of fuel is far above the roughly 4409 lb limit.
    s = SimSnapshot{};
    s.simTime = 10.0;
    s.onGround = 1;
    s.engineCount = 1;
    s.engines[0].engineRunning = true;
    s.engines[0].generatorOn = 1;
    s.engines[0].oilPress = 60.0;
    s.engines[0].fuelPress = 3000.0;
    s.totalFuel = 10000.0;
}

class AlertBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // liveSnapshot is shared global state, so every test resets it first.
        quiet(liveSnapshot());
        spy_.board = &board_;
    }
    // Collects the indices of active records, the form the expectations use.
    std::set<int> active() const {
        std::set<int> out;
        for (int i = 0; i < AlertBoard::size(); ++i) {
            if (board_.record(i).active) out.insert(i);
        }
        return out;
    }
    SimSnapshot& s() { return liveSnapshot(); }

    AlertBoard board_;
    SpyLists spy_;
};

TEST_F(AlertBoardTest, EachConditionRaisesItsRecords) {
    struct Case {
        const char* name;
        std::function<void(SimSnapshot&)> change;
        std::set<int> expected;
    };
    // Indices are record positions on the board. Fuel is in pounds: 4410 lb is about 2000.4 kg and
    // raises nothing, while 4400 lb is about 1995.8 kg and raises record 1.
    const std::vector<Case> cases = {
        {"quiet", [](SimSnapshot&) {}, {}},
        {"spoilers armed", [](SimSnapshot& s) { s.spoilersArmed = 1; }, {0}},
        {"fuel just over 2000 kg", [](SimSnapshot& s) { s.totalFuel = 4410.0; }, {}},
        {"fuel just under 2000 kg", [](SimSnapshot& s) { s.totalFuel = 4400.0; }, {1}},
        {"engine stopped on ground",
         [](SimSnapshot& s) { s.engines[0].engineRunning = false; },
         {}},
        {"engine stopped in the air",
         [](SimSnapshot& s) {
             // A stopped engine counts only in the air.
             s.onGround = 0;
             s.engines[0].engineRunning = false;
         },
         {5}},
        {"fire", [](SimSnapshot& s) { s.engines[0].engineFire = 1; }, {9}},
        {"door on ground", [](SimSnapshot& s) { s.doorOpenC = true; }, {}},
        {"door in the air",
         [](SimSnapshot& s) {
             s.onGround = 0;
             s.doorOpenB = true;
         },
         {13}},
        {"195 kt on ground", [](SimSnapshot& s) { s.gpsGroundSpeed = 195.0; }, {}},
        {"195.1 kt on ground", [](SimSnapshot& s) { s.gpsGroundSpeed = 195.1; }, {14}},
        {"195.1 kt in the air",
         [](SimSnapshot& s) {
             // The ground-speed record applies only on the ground.
             s.onGround = 0;
             s.gpsGroundSpeed = 195.1;
         },
         {}},
        {"stall", [](SimSnapshot& s) { s.stallWarning = 1; }, {15}},
        {"overspeed", [](SimSnapshot& s) { s.overspeedWarning = 1; }, {16}},
        {"gear down 210 kt",
         [](SimSnapshot& s) {
             s.gearAllDown = true;
             s.indicatedAirspeed = 210.0;
         },
         {17}},
        {"gear down 211 kt",
         [](SimSnapshot& s) {
             // 211 kt is past the 210 kt the gear-down case allows, so record 18 joins 17.
             s.gearAllDown = true;
             s.indicatedAirspeed = 211.0;
         },
         {17, 18}},
        {"gear moving 250 kt", [](SimSnapshot& s) { s.indicatedAirspeed = 250.0; }, {}},
        {"generator off", [](SimSnapshot& s) { s.engines[0].generatorOn = 0; }, {19}},
        {"elec", [](SimSnapshot& s) { s.elecAlertSource = 1; }, {25}},
        {"vacuum A", [](SimSnapshot& s) { s.vacuumAlertA = 1; }, {26}},
        {"vacuum B", [](SimSnapshot& s) { s.vacuumAlertB = 1; }, {27}},
        {"hydraulics", [](SimSnapshot& s) { s.hydraulicLost = true; }, {29}},
        {"landing lights", [](SimSnapshot& s) { s.landingLights = 1; }, {30}},
        {"taxi lights", [](SimSnapshot& s) { s.taxiLights = 1; }, {31}},
        {"oil pressure 9.9", [](SimSnapshot& s) { s.engines[0].oilPress = 9.9; }, {32}},
        {"fuel pressure 1999", [](SimSnapshot& s) { s.engines[0].fuelPress = 1999.0; }, {36}},
        {"seat belts", [](SimSnapshot& s) { s.seatBeltsSign = 1; }, {40}},
        {"no smoking", [](SimSnapshot& s) { s.noSmokingSign = 1; }, {41}},
        {"parking brake", [](SimSnapshot& s) { s.parkingBrake = 1; }, {42}},
        {"one spoiler out", [](SimSnapshot& s) { s.spoilerLeft = 0.5; }, {}},
        {"both spoilers out",
         [](SimSnapshot& s) {
             // Record 43 needs both spoilers out; one alone raises nothing.
             s.spoilerLeft = 0.5;
             s.spoilerRight = 0.2;
         },
         {43}},
    };
    // A fresh AlertBoard per case keeps the OIL timer and shown flags from leaking between cases.
    // Passing no lists sets only the active flags.
    for (const Case& c : cases) {
        AlertBoard board;
        quiet(s());
        c.change(s());
        board.evaluateAlerts(nullptr);
        std::set<int> got;
        for (int i = 0; i < AlertBoard::size(); ++i) {
            if (board.record(i).active) got.insert(i);
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// All four engine samples are zeroed, so each of the two counted engines raises its stopped,
// generator, oil and fuel-pressure records (5/6, 19/20, 32/33, 36/37). The fires on slots 2 and 3
// are ignored.
TEST_F(AlertBoardTest, EnginesBeyondEngineCountRaiseNothing) {
    s().onGround = 0;
    s().engineCount = 2;
    for (EngineSample& e : s().engines) e = EngineSample{};
    s().engines[2].engineFire = 1;
    s().engines[3].engineFire = 1;
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(active(), (std::set<int>{5, 6, 19, 20, 32, 33, 36, 37}));

    // A count the host makes up never reaches past the four slots.
    s().engineCount = 99;
    // Record 12 is the fire record of slot 3, since slot 0's is 9, so the count is cut to four
    // rather than rejected.
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(active().count(12), 1u);
}

TEST_F(AlertBoardTest, OilAlertNeedsMoreThanOneSecondOfSimulationTime) {
    const int oil = 28;
    s().oilAlertSource = 1;
    s().simTime = 10.0;
    board_.evaluateAlerts(&spy_);
    EXPECT_FALSE(board_.record(oil).active);
    // Paused: any number of frames at the same time does not count.
    s().simTime = 10.5;
    for (int frame = 0; frame < 100; ++frame) board_.evaluateAlerts(&spy_);
    EXPECT_FALSE(board_.record(oil).active);
    s().simTime = 11.0;
    board_.evaluateAlerts(&spy_);
    EXPECT_FALSE(board_.record(oil).active);
    s().simTime = 11.05;
    board_.evaluateAlerts(&spy_);
    EXPECT_TRUE(board_.record(oil).active);

    s().oilAlertSource = 0;  // clears at once, and the timer starts over
    board_.evaluateAlerts(&spy_);
    EXPECT_FALSE(board_.record(oil).active);
    // Restarted at 11.5: 12.4 is 0.9 s later and stays clear, while 12.6 is 1.1 s later and raises
    // it.
    s().oilAlertSource = 1;
    s().simTime = 11.5;
    board_.evaluateAlerts(&spy_);
    s().simTime = 12.4;
    board_.evaluateAlerts(&spy_);
    EXPECT_FALSE(board_.record(oil).active);
    s().simTime = 12.6;
    board_.evaluateAlerts(&spy_);
    EXPECT_TRUE(board_.record(oil).active);
}

// Starting the timer at simTime 0.0 still counts: 1.1 s later the record is active.
TEST_F(AlertBoardTest, OilTimerStartedAtTimeZeroStillCounts) {
    s().oilAlertSource = 1;
    s().simTime = 0.0;
    board_.evaluateAlerts(&spy_);
    s().simTime = 1.1;
    board_.evaluateAlerts(&spy_);
    EXPECT_TRUE(board_.record(28).active);
}

// Each state is evaluated twice to show that the lists are called only on a change. Gear down
// raises 17 as an alert, landing lights raise 30 as an alert and the parking brake raises 42 as a
// status, and the calls come in record order.
TEST_F(AlertBoardTest, ShowsOnceWhenRaisedAndHidesOnceWhenCleared) {
    s().landingLights = 1;
    s().parkingBrake = 1;
    s().gearAllDown = true;
    board_.evaluateAlerts(&spy_);
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(spy_.calls,
              (std::vector<std::string>{"show alert 17", "show alert 30", "show status 42"}));
    spy_.calls.clear();
    s().landingLights = 0;
    s().parkingBrake = 0;
    board_.evaluateAlerts(&spy_);
    board_.evaluateAlerts(&spy_);
    // Record 17 is not hidden because the gear stays down.
    EXPECT_EQ(spy_.calls, (std::vector<std::string>{"hide alert 30", "hide status 42"}));
}

// With no lists, records go active but stay unshown. The first evaluation with lists then shows
// each of them.
TEST_F(AlertBoardTest, WithoutListsFlagsWaitAndTheFirstListsGetEveryActiveRecord) {
    s().stallWarning = 1;
    s().parkingBrake = 1;
    board_.evaluateAlerts(nullptr);
    EXPECT_TRUE(board_.record(15).active);
    EXPECT_FALSE(board_.record(15).shown);
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(spy_.calls, (std::vector<std::string>{"show alert 15", "show status 42"}));

    // The lists go: nothing is shown any more, and new lists get both again.
    board_.evaluateAlerts(nullptr);
    // Evaluating without lists leaves shown untouched, so forgetShown is what makes the next lists
    // receive the shows again.
    EXPECT_TRUE(board_.record(15).shown);
    board_.forgetShown();
    spy_.calls.clear();
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(spy_.calls, (std::vector<std::string>{"show alert 15", "show status 42"}));
}

// A refused show leaves shown false, so the record is offered again on each evaluation: two
// refused calls, one accepted, then nothing on the fourth pass.
TEST_F(AlertBoardTest, ARecordTheListsHadNoRoomForIsOfferedAgain) {
    s().stallWarning = 1;
    spy_.refuse = true;
    board_.evaluateAlerts(&spy_);
    board_.evaluateAlerts(&spy_);
    spy_.refuse = false;
    board_.evaluateAlerts(&spy_);
    board_.evaluateAlerts(&spy_);
    EXPECT_EQ(spy_.calls,
              (std::vector<std::string>{"show alert 15", "show alert 15", "show alert 15"}));
    EXPECT_TRUE(board_.record(15).shown);
}

}  // namespace
}  // namespace zentra
