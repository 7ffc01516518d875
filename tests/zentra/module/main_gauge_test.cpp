// The data-sampling gauge: MainState life, the shared data lookup, the first
// configuration load and the per-frame data work with its flight-plan cadence.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "host/gps_data.h"
#include "host/services.h"
#include "host/shared_data.h"
#include "platform/gfx/startup.h"
#include "platform/win32/beep.h"
#include "platform/win32/paths.h"
#include "tests/support/temp_dir.h"
#include "tests/zentra/module/spy_factory.h"
#include "tests/zentra/simdata/fake_host.h"
#include "zentra/config/store_codec.h"
#include "zentra/module/configuration_load.h"
#include "zentra/module/main_state.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {
namespace {

using frame_test::PlacedGauge;
using frame_test::spyCounts;
using simdata_test::FakeHost;

// Each test gets spy displays, an empty beep record and a fresh FakeHost; TearDown disconnects the
// main gauge until its count is zero, so no MainState outlives a test.
class MainGauge : public ::testing::Test {
  protected:
    void SetUp() override {
        spyCounts() = {};
        setDisplayFactory(&module_test::spyFactory);
        platform::win32::clearRecordedBeeps();
    }
    void TearDown() override {
        while (mainGaugeConnectCount() > 0) mainGaugeCallback(nullptr, host::kDisconnect, 0);
        setDisplayFactory(nullptr);
    }
    // The main gauge's services are sent with a null header.
    static void service(int32_t id) { mainGaugeCallback(nullptr, id, 0); }
    FakeHost host;
};

// Before any connect there is no MainState, so PreInstall and PreDraw make no host lookups, read
// no variables and run no configuration load, even with a value set in the host.
TEST_F(MainGauge, ServicesBeforeTheConnectDoNothing) {
    host.setNumber(604, 3.0);
    service(host::kPreInstall);
    service(host::kPreDraw);
    EXPECT_EQ(getMainState(), nullptr);
    EXPECT_TRUE(host.namedLookups.empty());
    EXPECT_EQ(host.lookupCount, 0);
    EXPECT_TRUE(platform::win32::recordedBeeps().empty());  // no configuration load ran
}

// The first connect creates MainState with one graphics startup and builds the alert board at
// once, record 42 already holding its text; the second connect and first disconnect keep the same
// object, and the last disconnect frees it and the startup.
TEST_F(MainGauge, MainStateLivesFromFirstConnectToLastDisconnect) {
    const int before = platform::gfx::activeStartups();
    service(host::kConnectToWindow);
    MainState* state = getMainState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(platform::gfx::activeStartups(), before + 1);
    EXPECT_EQ(std::wstring(state->alertBoard().record(42).text), L"PRK BRK SET");
    service(host::kConnectToWindow);
    EXPECT_EQ(getMainState(), state);
    service(host::kDisconnect);
    EXPECT_EQ(getMainState(), state);
    service(host::kDisconnect);
    EXPECT_EQ(getMainState(), nullptr);
    EXPECT_EQ(platform::gfx::activeStartups(), before);
}

// Each PreInstall looks the shared block up by name until a lookup finds it and then stops, so
// three PreInstalls make two lookups; the last disconnect drops the pointer.
TEST_F(MainGauge, SharedDataIsLookedUpAtEachPreInstallUntilFound) {
    service(host::kConnectToWindow);
    service(host::kPreInstall);
    EXPECT_EQ(getSharedData(), nullptr);
    host::SharedData block{};
    host.setNamed(host::kSharedDataName, &block);
    service(host::kPreInstall);
    EXPECT_EQ(getSharedData(), &block);
    service(host::kPreInstall);
    EXPECT_EQ(host.namedLookups,
              (std::vector<std::string>{host::kSharedDataName, host::kSharedDataName}));
    service(host::kDisconnect);
    EXPECT_EQ(getSharedData(), nullptr);
}

// One PreDraw copies the values set for 604 and 61 into the snapshot that SimTime() and
// IndicatedAirspeed() read.
TEST_F(MainGauge, PreDrawSamplesTheSimulation) {
    service(host::kConnectToWindow);
    host.setNumber(604, 7.25);
    host.setNumber(61, 180.0);
    service(host::kPreDraw);
    EXPECT_EQ(SimTime(), 7.25);
    EXPECT_EQ(IndicatedAirspeed(), 180.0);
}

// The store is packed under Calvera in the current directory; the first PreInstall loads each
// display existing then, in connect order, with a path naming F16.dll, and writes no such file
// beside the store.
TEST_F(MainGauge, FirstPreInstallLoadsTheStoreIntoTheDisplaysThatExist) {
    namespace fs = std::filesystem;
    const test_support::TempDir folder("zentra_store");
    const fs::path dir = folder.path();
    folder.write("Calvera/F16.bin", packStore("[PFD]\nPopupWindowId=5\n"));
    ASSERT_TRUE(platform::win32::setCurrentDirectory(dir.c_str()));

    PlacedGauge g;
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    ndCallback(&g.header, host::kConnectToWindow, 0);
    service(host::kConnectToWindow);
    service(host::kPreInstall);
    ASSERT_EQ(spyCounts().loads.size(), 2u);
    EXPECT_EQ(spyCounts().loads[0].rfind("PFD:", 0), 0u);
    EXPECT_EQ(spyCounts().loads[1].rfind("ND:", 0), 0u);
    EXPECT_NE(spyCounts().loads[0].find("F16.dll"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "Calvera" / "F16.dll"));

    service(host::kPreInstall);  // only once in the module's life
    EXPECT_EQ(spyCounts().loads.size(), 2u);

    eicasCallback(&g.header, host::kConnectToWindow, 0);  // too late for the first load
    EXPECT_FALSE(displayObject(DisplayType::Eicas)->configured());
    // reloadConfiguration loads every registered display again: PFD, ND and the new EICAS add
    // three loads to the first two, with no beep.
    EXPECT_TRUE(reloadConfiguration());
    EXPECT_TRUE(displayObject(DisplayType::Eicas)->configured());
    EXPECT_EQ(spyCounts().loads.size(), 5u);
    EXPECT_TRUE(platform::win32::recordedBeeps().empty());

    for (auto cb : {&pfdCallback, &ndCallback, &eicasCallback}) cb(&g.header, host::kDisconnect, 0);
}

// With no store in the current directory the first load beeps once and the displays stay
// unconfigured.
TEST_F(MainGauge, AMissingStoreBeepsAndLeavesTheDisplaysUnconfigured) {
    const test_support::TempDir folder("zentra_nostore");
    ASSERT_TRUE(platform::win32::setCurrentDirectory(folder.path().c_str()));
    PlacedGauge g;
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    service(host::kConnectToWindow);
    service(host::kPreInstall);
    EXPECT_FALSE(displayObject(DisplayType::Pfd)->configured());
    EXPECT_EQ(platform::win32::recordedBeeps().size(), 1u);
    pfdCallback(&g.header, host::kDisconnect, 0);
}

TEST_F(MainGauge, FlightPlanIsCopiedTwiceASecondOfSimTimeAndWaitsAfterAReset) {
    // A plan whose waypoint count tells which frame's copy the table holds.
    std::vector<uint8_t> block(256, 0);
    const uint32_t size = 256;
    // The size field says 256 bytes, the whole buffer.
    std::memcpy(block.data() + host::gps::kSizeOffset, &size, sizeof size);
    host.setNamed(host::kGpsDataName, block.data());
    service(host::kConnectToWindow);

    struct Step {
        double simTime;
        bool copies;
    };
    // The steps fit a copy whenever simTime reaches the last copy time plus 0.5: copies at 0.5,
    // 1.0, 1.5 and 2.0. After the jump back to 0.1 the last copy time stays 1.0, so 0.5 and 1.4
    // wait and 1.5 copies.
    const Step steps[] = {{0.0, false}, {0.4, false}, {0.5, true},  {0.9, false},
                          {1.0, true},  {1.2, false}, {0.1, false}, {0.5, false},
                          {1.4, false}, {1.5, true},  {1.6, false}, {2.0, true}};
    int32_t frame = 0;
    int32_t expectedCount = 0;
    for (const Step& s : steps) {
        ++frame;
        // Each frame writes its number as the waypoint count, so the table's count names the frame
        // whose copy it holds and stays put on frames that do not copy.
        std::memcpy(block.data() + host::gps::kCountOffset, &frame, sizeof frame);
        host.setNumber(604, s.simTime);
        service(host::kPreDraw);
        if (s.copies) expectedCount = frame;
        EXPECT_EQ(flightPlanTable().count, expectedCount) << "at " << s.simTime;
    }
    EXPECT_EQ(lastFlightPlanCopyTime(), 2.0);
}

}  // namespace
}  // namespace zentra
