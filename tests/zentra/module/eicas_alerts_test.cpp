// The MainGauge's alert evaluation posts to the EICAS lists while an EICAS
// exists, and neither side is left pointing at the other when one goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services.h"
#include "tests/zentra/frame/spy_display.h"
#include "tests/zentra/simdata/fake_host.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/module/dispatch.h"
#include "zentra/module/main_state.h"

namespace zentra {
namespace {

// Host variable ids the fake host answers; at 1 they raise the LDG LGTS alert and the PRK BRK SET
// status, and setting the first to 0 clears its alert.
constexpr int32_t kLandingLights = 14;
constexpr int32_t kParkingBrake = 323;

// Each test starts with the main gauge connected and the built-in EICAS class in use; TearDown
// disconnects both until their counts reach zero, so a test that leaves either connected does not
// carry over.
class EicasAlerts : public ::testing::Test {
  protected:
    void SetUp() override {
        setDisplayFactory(nullptr);
        // Nothing else set: no fuel (FUEL QTY) and no hydraulic pressure (HYD).
        host.setNumber(kLandingLights, 1.0);
        host.setNumber(kParkingBrake, 1.0);
        main(host::kConnectToWindow);
    }
    void TearDown() override {
        while (connectCount(DisplayType::Eicas) > 0) eicas(host::kDisconnect);
        while (mainGaugeConnectCount() > 0) main(host::kDisconnect);
    }
    static void main(int32_t id) { mainGaugeCallback(nullptr, id, 0); }
    void eicas(int32_t id) { eicasCallback(&gauge.header, id, 0); }

    static std::vector<std::wstring> texts(const MessageList& list) {
        std::vector<std::wstring> out;
        for (int i = 0; i < list.count(); ++i) out.emplace_back(list.at(i).text);
        return out;
    }
    // Reads the lists of the EICAS object now registered; the reference dynamic_cast throws if
    // that object is not an EicasDisplay.
    static EicasMessages& lists() {
        return dynamic_cast<EicasDisplay&>(*displayObject(DisplayType::Eicas)).messages();
    }

    simdata_test::FakeHost host;
    frame_test::PlacedGauge gauge;
    // The order the main gauge posts the SetUp values in: three alerts, one status.
    const std::vector<std::wstring> alerts{L"FUEL QTY", L"HYD", L"LDG LGTS"};
    const std::vector<std::wstring> status{L"PRK BRK SET"};
};

TEST_F(EicasAlerts, AlertsRaisedBeforeTheEicasExistsAreListedAtTheFirstFrameAfter) {
    main(host::kPreDraw);
    eicas(host::kConnectToWindow);
    // Connecting the EICAS fills nothing by itself; the main gauge's next PreDraw posts to it.
    EXPECT_TRUE(texts(lists().alertList()).empty());
    main(host::kPreDraw);
    EXPECT_EQ(texts(lists().alertList()), alerts);
    EXPECT_EQ(texts(lists().statusList()), status);

    host.setNumber(kLandingLights, 0.0);
    main(host::kPreDraw);
    EXPECT_EQ(texts(lists().alertList()), (std::vector<std::wstring>{L"FUEL QTY", L"HYD"}));
}

TEST_F(EicasAlerts, AReopenedEicasListsTheAlertsStillActive) {
    eicas(host::kConnectToWindow);
    main(host::kPreDraw);
    // Alerts evaluated while no EICAS exists are kept on the board, so the new EICAS lists every
    // alert still active at its first frame.
    eicas(host::kDisconnect);
    main(host::kPreDraw);
    eicas(host::kConnectToWindow);
    main(host::kPreDraw);
    EXPECT_EQ(texts(lists().alertList()), alerts);
    EXPECT_EQ(texts(lists().statusList()), status);
}

TEST_F(EicasAlerts, TheListsLetGoOfTheBoardWhenTheMainGaugeGoes) {
    eicas(host::kConnectToWindow);
    main(host::kPreDraw);
    // Freeing the main state empties both lists while the EICAS lives on, so neither keeps entries
    // tied to the gone board.
    main(host::kDisconnect);
    EXPECT_EQ(getMainState(), nullptr);
    EXPECT_EQ(lists().alertList().count(), 0);
    EXPECT_EQ(lists().statusList().count(), 0);

    main(host::kConnectToWindow);  // a new board: listed once each
    main(host::kPreDraw);
    // Each text appears once, not doubled by entries from the earlier board.
    EXPECT_EQ(texts(lists().alertList()), alerts);
    EXPECT_EQ(texts(lists().statusList()), status);
}

}  // namespace
}  // namespace zentra
