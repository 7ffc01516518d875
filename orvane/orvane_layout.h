#pragma once
// Bitmap ids, sizes and the mouse areas of the orvane gauges. The module's
// gauge declarations and its art program both read this file, so every key
// cap and button of the art lies exactly under its mouse area.
#include "host/elements.h"

namespace orvane {

struct BitmapSpec {
    int id;
    int width;
    int height;
    int depth;  // bits per pixel
};

constexpr BitmapSpec kKeypadBitmap{4352, 157, 105, 24};
constexpr BitmapSpec kDedBitmap{4368, 148, 55, 1};  // all black: fully see-through
constexpr BitmapSpec kButtonBarBitmap{4384, 230, 37, 24};
constexpr BitmapSpec kEfisBitmap{4400, 152, 147, 1};  // all black: fully see-through

enum class Key { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Zero, Clear, Enter };

struct KeySpec {
    Key key;
    host::Box box;          // mouse area and key cap, in keypad pixels
    const char* legend;     // upper line of the cap
    const char* subLegend;  // the digit under it; "" for a one-line cap
};

constexpr KeySpec kKeys[] = {
    {Key::One, {2, 2, 26, 25}, "T-ILS", "1"},    {Key::Two, {40, 2, 26, 25}, "ALOW", "2"},
    {Key::Three, {79, 2, 26, 25}, "", "3"},      {Key::Clear, {129, 2, 26, 25}, "CLR", ""},
    {Key::Four, {3, 40, 26, 25}, "ALT", "4"},    {Key::Five, {40, 40, 26, 25}, "HDG", "5"},
    {Key::Six, {80, 40, 26, 25}, "TIME", "6"},   {Key::Enter, {129, 42, 26, 25}, "ENTER", ""},
    {Key::Seven, {3, 78, 26, 25}, "MARK", "7"},  {Key::Eight, {40, 78, 26, 25}, "FIX", "8"},
    {Key::Nine, {79, 78, 26, 25}, "A-CAL", "9"}, {Key::Zero, {118, 78, 26, 25}, "V-SEL", "0"},
};

enum class Button { Com, Nav, Iff, List, AirToAir, AirToGround };

struct ButtonSpec {
    Button button;
    host::Box box;  // in button bar pixels
    const char* legend;
    bool clickable;  // IFF and LIST have no mouse area
};

constexpr ButtonSpec kButtons[] = {
    {Button::Com, {9, 3, 29, 29}, "COM", true},
    {Button::Nav, {46, 3, 29, 29}, "NAV", true},
    {Button::Iff, {84, 3, 29, 29}, "IFF", false},
    {Button::List, {122, 3, 29, 29}, "LIST", false},
    {Button::AirToAir, {160, 3, 29, 29}, "A-A", true},
    {Button::AirToGround, {198, 3, 29, 29}, "A-G", true},
};

}  // namespace orvane
