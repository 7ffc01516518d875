// Power and brightness: dark while the aircraft has no power, fading in
// and out by SimTime steps, at the day or night brightness.
#include "zentra/frame/display_base.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr int32_t kDuskLighting = 2;
constexpr int32_t kNightLighting = 4;

}  // namespace

bool DisplayBase::isPowered() { return IsPowered(); }

void DisplayBase::publishBrightness() {}

float* DisplayBase::sharedBrightnessSlot() const {
    // The traits give a pointer to a member of the shared block. A display type without a slot has
    // null, and so does a missing block; either way there is no slot.
    const auto field = traitsOf(type_).sharedBrightness;
    host::SharedData* block = getSharedData();
    if (field == nullptr || block == nullptr) return nullptr;
    return &(block->*field);
}

void DisplayBase::publishSharedBrightness() {
    if (float* slot = sharedBrightnessSlot()) *slot = brightness_;
    refreshStyles();
}

void DisplayBase::publishAfterRender() {
    // Pens and brushes are rebuilt: not under a running render.
    waitForRender();
    publishBrightness();
}

void DisplayBase::updatePowerState() {
    const bool powered = isPowered();
    // On a power edge the state turns Rising or Falling. Rising also forgets the target and the
    // lighting mode so that followLighting chooses them afresh.
    if (powered != lastPowered_) {
        if (powered) {
            targetBrightness_ = -1.0f;
            lastLightingMode_ = -1;
            powerState_ = PowerState::Rising;
        } else {
            powerState_ = PowerState::Falling;
        }
        lastPowered_ = powered;
    }
    switch (powerState_) {
        case PowerState::Rising:
            // Just after power-on the target is still negative, so the display turns On without
            // fading. At the next paint, followLighting sees lastLightingMode_ at -1 with the
            // state On and sets the brightness straight to the new target.
            if (targetBrightness_ < 0.0f) {
                // The lighting target comes with the next paint.
                powerState_ = PowerState::On;
            } else {
                // Each call climbs 0.05. From 0 toward a target of 0.72, the fifteenth step
                // reaches 0.75, which is cut back to 0.72.
                brightness_ += kBrightnessStep;
                if (brightness_ > targetBrightness_) {
                    brightness_ = targetBrightness_;
                    powerState_ = PowerState::On;
                }
            }
            // Each fade step republishes so that the styles follow the brightness.
            publishAfterRender();
            break;
        case PowerState::Falling:
            // Falling steps down by 0.05 until the value goes below 0, then rests at 0 in Off.
            brightness_ -= kBrightnessStep;
            if (brightness_ < 0.0f) {
                brightness_ = 0.0f;
                powerState_ = PowerState::Off;
            }
            publishAfterRender();
            break;
        case PowerState::On:
        case PowerState::Off:
            break;
    }
}

void DisplayBase::followLighting() {
    const int32_t mode = LightingMode();
    if (mode == lastLightingMode_) return;
    // The target is chosen once per power-on; later lighting changes keep it because it is no
    // longer negative.
    if (targetBrightness_ < 0.0f) {
        if (mode == kNightLighting) {
            targetBrightness_ = frame_.nightBrightness;
        } else if (mode == kDuskLighting) {
            // Dusk takes the midpoint: day 1.0 and night 0.4 give 0.7.
            targetBrightness_ = (frame_.dayBrightness + frame_.nightBrightness) * 0.5f;
        } else {
            targetBrightness_ = frame_.dayBrightness;
        }
    }
    // Only the first lighting mode seen after power-on sets the brightness at once.
    if (lastLightingMode_ == -1 && powerState_ == PowerState::On) {
        brightness_ = targetBrightness_;
        publishAfterRender();
    }
    lastLightingMode_ = mode;
}

void DisplayBase::takeSharedBrightness() {
    const float* slot = sharedBrightnessSlot();
    if (slot == nullptr) return;
    // A value another module wrote into the slot, including a wheel step, is taken over and
    // republished. An equal value does nothing.
    if (*slot != brightness_) {
        brightness_ = *slot;
        publishAfterRender();
    }
}

void DisplayBase::stepBrightness(float step) {
    // Wheel steps are ignored while the display is dark or fading.
    if (powerState_ != PowerState::On) return;
    auto stepped = [step](float value) {
        value += step;
        // The stepped value is held at 0 from below but has no upper limit here.
        return value < 0.0f ? 0.0f : value;
    };
    if (float* slot = sharedBrightnessSlot()) {
        // The display takes the new value at its next paint.
        *slot = stepped(*slot);
        return;
    }
    brightness_ = stepped(brightness_);
    publishAfterRender();
}

void DisplayBase::brightnessUp() { stepBrightness(kBrightnessStep); }
void DisplayBase::brightnessDown() { stepBrightness(-kBrightnessStep); }

}  // namespace zentra
