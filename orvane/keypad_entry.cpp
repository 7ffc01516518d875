/*
 * Runs the DED's keypad entry as a small state machine over ModuleState. With no entry running,
 * some keys start one (switching to its page) or change the page. While an entry runs, every digit
 * key types into the scratchpad, whose last character is the cursor. ENTER turns the scratchpad
 * into a simulator event when committedEvent accepts it, and both ENTER and CLEAR end the entry.
 */
#include "orvane/keypad_entry.h"

#include "orvane/frequency_format.h"
#include "orvane/host_values.h"

namespace orvane {
namespace {

DedPage pageOf(EntryMode mode) {
    switch (mode) {
        case EntryMode::Com1:
        case EntryMode::Com2:
            return DedPage::Com;
        case EntryMode::Nav1:
        case EntryMode::Nav2:
            return DedPage::Nav;
        // Alt, Hdg, Spd and also None land here.
        default:
            return DedPage::Autopilot;
    }
}

void start(ModuleState& s, EntryMode mode) {
    s.entry = mode;
    // The underscore is the cursor that typeDigit overwrites.
    s.scratchpad = "_";
    s.page = pageOf(mode);
}

void typeDigit(ModuleState& s, char d) {
    // Keys typed with no entry running are dropped; the size checked includes the cursor.
    if (s.entry == EntryMode::None || s.scratchpad.size() > kMaxDigits) return;
    if (s.scratchpad.empty()) s.scratchpad = "_";
    // The digit replaces the cursor and a new cursor follows: "35_" and '0' give "350_".
    s.scratchpad.back() = d;
    s.scratchpad += '_';
}

// The digits before the cursor as a number; `none` when there are none.
long typedNumber(const std::string& scratchpad, long none) {
    long n = 0;
    size_t digits = 0;
    for (char c : scratchpad) {
        // Stops at the cursor or at any other non-digit.
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        ++digits;
    }
    return digits == 0 ? none : n;
}

std::optional<KeyEvent> frequencyEvent(uint32_t id, const std::string& scratchpad, double low,
                                       double high) {
    // An empty scratchpad reads as 0 MHz, below both bands, so it commits nothing.
    const double f = typedFrequency(typedNumber(scratchpad, 0));
    // The upper bound is exclusive: 136.0 is refused on COM and 118.0 on NAV.
    if (f < low || f >= high) return std::nullopt;
    return KeyEvent{id, frequencyBcd(f)};
}

// Keys 1 and 2 start a radio entry on the COM and NAV pages.
void radioKey(ModuleState& s, EntryMode com, EntryMode nav, char d) {
    // Key 1 or 2 only starts an entry and is not typed as its first digit; on the AP page with no
    // entry it does nothing.
    if (s.entry == EntryMode::None && s.page == DedPage::Com) {
        start(s, com);
    } else if (s.entry == EntryMode::None && s.page == DedPage::Nav) {
        start(s, nav);
    } else {
        typeDigit(s, d);
    }
}

// Keys that start an entry (or, for 9, show the AP page) when none runs.
void modeKey(ModuleState& s, EntryMode mode, char d) {
    if (s.entry == EntryMode::None) {
        start(s, mode);
    } else {
        typeDigit(s, d);
    }
}

}  // namespace

std::optional<KeyEvent> committedEvent(EntryMode mode, const std::string& scratchpad) {
    switch (mode) {
        case EntryMode::Alt: {
            const long n = typedNumber(scratchpad, -1);
            // Numbers under 1000 are taken as hundreds of feet, so 350 gives 35000 and 5000 stays
            // 5000; 0 or nothing typed is refused.
            if (n < 1) return std::nullopt;
            return KeyEvent{kEventApAltitude, static_cast<uint32_t>(n < 1000 ? n * 100 : n)};
        }
        case EntryMode::Hdg: {
            const long n = typedNumber(scratchpad, -1);
            if (n < 0 || n > 360) return std::nullopt;
            return KeyEvent{kEventHeadingBug, static_cast<uint32_t>(n)};
        }
        case EntryMode::Spd: {
            const long n = typedNumber(scratchpad, -1);
            // The speed must exceed 100: 100 is refused and 250 is sent.
            if (n <= 100) return std::nullopt;
            return KeyEvent{kEventApAirspeed, static_cast<uint32_t>(n)};
        }
        case EntryMode::Com1:
            return frequencyEvent(kEventCom1, scratchpad, 118, 136);
        case EntryMode::Com2:
            return frequencyEvent(kEventCom2, scratchpad, 118, 136);
        case EntryMode::Nav1:
            return frequencyEvent(kEventNav1, scratchpad, 108, 118);
        case EntryMode::Nav2:
            return frequencyEvent(kEventNav2, scratchpad, 108, 118);
        case EntryMode::None:
            break;
    }
    return std::nullopt;
}

void pressKey(ModuleState& s, Key key) {
    switch (key) {
        case Key::One:
            return radioKey(s, EntryMode::Com1, EntryMode::Nav1, '1');
        case Key::Two:
            return radioKey(s, EntryMode::Com2, EntryMode::Nav2, '2');
        case Key::Four:
            return modeKey(s, EntryMode::Alt, '4');
        case Key::Five:
            return modeKey(s, EntryMode::Hdg, '5');
        case Key::Zero:
            return modeKey(s, EntryMode::Spd, '0');
        case Key::Nine:
            if (s.entry == EntryMode::None) {
                s.page = DedPage::Autopilot;
            } else {
                typeDigit(s, '9');
            }
            return;
        case Key::Three:
            return typeDigit(s, '3');
        case Key::Six:
            return typeDigit(s, '6');
        case Key::Seven:
            return typeDigit(s, '7');
        case Key::Eight:
            return typeDigit(s, '8');
        case Key::Clear:
            if (s.entry != EntryMode::None) {
                s.scratchpad = "_";
                // The page is set from the entry before the entry is cleared, since pageOf needs
                // it.
                s.page = pageOf(s.entry);
            }
            s.entry = EntryMode::None;
            return;
        case Key::Enter:
            if (s.entry != EntryMode::None) {
                // A refused value sends nothing, yet the entry still ends below and the scratchpad
                // is kept.
                if (auto e = committedEvent(s.entry, s.scratchpad)) {
                    module_link::sendEvent(e->id, e->parameter);
                }
            }
            s.entry = EntryMode::None;
            return;
    }
}

}  // namespace orvane
