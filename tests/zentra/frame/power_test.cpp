// Power and brightness over SimTime steps: the fade, the lighting target,
// the wheel, and the hand-over through the shared data block.
#include <gtest/gtest.h>

#include "host/services.h"
#include "host/shared_data.h"
#include "tests/support/config_file.h"
#include "tests/zentra/frame/frame_display.h"
#include "tests/zentra/frame/frame_host.h"
#include "tests/zentra/frame/spy_display.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

using frame_test::FrameDisplay;
using frame_test::FrameHost;
using frame_test::PlacedGauge;

// Every test starts from a fresh snapshot with one engine and the host in view mode 2. The PFD is
// read with MultiThreading=0, so onDraw paints on the calling thread.
class Power : public ::testing::Test {
  protected:
    void SetUp() override {
        liveSnapshot() = SimSnapshot{};
        liveSnapshot().engineCount = 1;
        host.viewMode = 2;
        test_support::ConfigFile file("[PFD]\nMultiThreading=0\n");
        display.loadSettings(file.path());
    }
    // A start counter of 20 counts as powered and 0 as unpowered for updatePowerState.
    static void setPower(bool on) { liveSnapshot().engines[0].startCounter = on ? 20.0 : 0.0; }
    static void setLighting(int mode) { liveSnapshot().lightingMode = mode; }
    // One SimTime step as the dispatch drives it: power first, then the draw.
    void frame() {
        // SimTime must advance, or the draw is taken for a paused frame and nothing is repainted.
        liveSnapshot().simTime += 1.0;
        display.updatePowerState();
        display.onDraw(&vc.header);
    }

    FrameHost host;
    FrameDisplay display;
    PlacedGauge vc;
};

TEST_F(Power, PowerOnTakesTheLightingTargetAtTheNextPaint) {
    struct Case {
        int lighting;
        float brightness;
    } cases[] = {{0, 1.0f}, {2, 0.7f}, {4, 0.4f}};
    for (const Case& c : cases) {
        // An unpowered frame comes first, so each case makes a fresh power-on transition from the
        // previous case's state.
        setPower(false);
        frame();
        setLighting(c.lighting);
        setPower(true);
        frame();
        EXPECT_EQ(display.powerState(), PowerState::On) << c.lighting;
        EXPECT_FLOAT_EQ(display.displayBrightness(), c.brightness) << c.lighting;
    }
}

TEST_F(Power, PowerLossFadesOverTwentyStepsThenStaysBlack) {
    setPower(true);
    frame();
    ASSERT_FLOAT_EQ(display.displayBrightness(), 1.0f);
    setPower(false);
    int steps = 0;
    // The 100-step bound stops the loop if the fade never reaches Off.
    while (display.powerState() != PowerState::Off && steps < 100) {
        frame();
        ++steps;
        if (display.powerState() == PowerState::Falling) {
            // Each step drops 0.05: step 10 expects 0.5, and step 20 reaches 0.0 and Off.
            EXPECT_NEAR(display.displayBrightness(), 1.0f - 0.05f * steps, 1e-4f);
        }
    }
    EXPECT_EQ(steps, 20);
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.0f);
    frame();
    EXPECT_EQ(display.powerState(), PowerState::Off);
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.0f);
}

TEST_F(Power, ALightingChangeWhileOnKeepsTheTargetUntilTheNextPowerOn) {
    setPower(true);
    frame();
    setLighting(4);
    frame();
    // Lighting mode 4 would give 0.4, but the target set at power-on stays 1.0 while powered.
    EXPECT_FLOAT_EQ(display.targetBrightness(), 1.0f);
    EXPECT_FLOAT_EQ(display.displayBrightness(), 1.0f);
    setPower(false);
    // 25 steps outlast the 20-step fade, so the display is Off before power returns.
    for (int i = 0; i < 25; ++i) frame();
    setPower(true);
    frame();
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.4f);
}

TEST_F(Power, TheWheelStepsOnlyWhileOn) {
    setPower(true);
    frame();
    // Each wheel notch moves 0.05: 1.0 down to 0.95, then up twice to 1.05.
    display.brightnessDown();
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.95f);
    display.brightnessUp();
    display.brightnessUp();
    EXPECT_FLOAT_EQ(display.displayBrightness(), 1.05f);  // no upper limit
    setPower(false);
    frame();
    // One unpowered frame starts the fade; the wheel must leave the Falling brightness alone.
    const float falling = display.displayBrightness();
    display.brightnessUp();
    EXPECT_FLOAT_EQ(display.displayBrightness(), falling);
    // 30 frames finish the fade, and the wheel is ignored in Off too.
    for (int i = 0; i < 30; ++i) frame();
    display.brightnessUp();
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.0f);
}

TEST_F(Power, ThePanelOpenSetsOnOrOffFromThePowerWithoutTouchingBrightness) {
    setPower(true);
    display.onPanelOpen(&vc.header);
    EXPECT_EQ(display.powerState(), PowerState::On);
    // Only the state is set; the brightness keeps the 0.0 a new display starts with.
    EXPECT_FLOAT_EQ(display.displayBrightness(), 0.0f);
    setPower(false);
    display.onPanelOpen(&vc.header);
    EXPECT_EQ(display.powerState(), PowerState::Off);
}

TEST_F(Power, RisingPublishesTheBrightnessAtEachStep) {
    setPower(true);
    frame();                          // rising, target not yet known: on at once
    EXPECT_EQ(display.publishes, 2);  // the rising step, then the lighting target
}

TEST_F(Power, EachDisplayTypeHandsItsBrightnessOverThroughItsOwnSharedField) {
    host::SharedData block{};
    // The block lives on this test's stack, so it is detached at the end and no later test reaches
    // it.
    setSharedData(&block);
    struct Case {
        DisplayType type;
        float host::SharedData::*field;  // null: no field, the wheel steps the display itself
    } cases[] = {{DisplayType::Pfd, &host::SharedData::pfdBrightness},
                 {DisplayType::Nd, &host::SharedData::ndBrightness},
                 {DisplayType::Eicas, &host::SharedData::eicasBrightness},
                 {DisplayType::Debug, nullptr}};
    test_support::ConfigFile file(
        "[PFD]\nMultiThreading=0\n[ND]\nMultiThreading=0\n[EICAS]\nMultiThreading=0\n"
        "[Debug]\nMultiThreading=0\n");
    setPower(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(traitsOf(c.type).section);
        // All fields go back to 0.5 in each case, so a field written in an earlier case cannot
        // pass for this one.
        block.pfdBrightness = block.ndBrightness = block.eicasBrightness = 0.5f;
        // A new display per type, each reading its own section of the shared file.
        FrameDisplay d(c.type);
        d.loadSettings(file.path());
        liveSnapshot().simTime += 1.0;
        d.updatePowerState();
        d.onDraw(&vc.header);
        ASSERT_EQ(d.powerState(), PowerState::On);
        ASSERT_FLOAT_EQ(d.displayBrightness(), 1.0f);

        // For Pfd the wheel writes 0.5 - 0.05 = 0.45 into pfdBrightness and the display takes it
        // back. Debug has no field, so it steps its own 1.0 to 0.95 and the block stays at 0.5.
        d.brightnessDown();
        d.takeSharedBrightness();
        for (auto field : {&host::SharedData::pfdBrightness, &host::SharedData::ndBrightness,
                           &host::SharedData::eicasBrightness}) {
            // Comparing member pointers picks out the one field this case expects to change.
            EXPECT_FLOAT_EQ(block.*field, field == c.field ? 0.45f : 0.5f);
        }
        EXPECT_FLOAT_EQ(d.displayBrightness(), c.field != nullptr ? 0.45f : 0.95f);
    }
    setSharedData(nullptr);
}

}  // namespace
}  // namespace zentra
