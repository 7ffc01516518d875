#pragma once
// The turning card of a compass: ticks every 5 degrees with labels every 30
// and optional small digits every 10, drawn about the origin of the current
// frame (a compass centre turned so that up is north).
#include <cstdint>

#include "zentra/draw/canvas.h"

namespace zentra {

struct CompassCard {
    float radius = 0;  // R: where the ticks start
    float labelRadius = 0;
    float bigTick = 0;        // every 30 degrees, with the label
    float smallTick = 0;      // every 10 degrees
    float verySmallTick = 0;  // the other multiples of 5
    bool exterior = false;    // ticks outward from R, else inward
    const gfx::Pen* tickPen = nullptr;
    const gfx::Brush* labelBrush = nullptr;
    const gfx::Font* labelFont = nullptr;
    const gfx::Font* smallFont = nullptr;  // the tens digits at the 10-degree ticks
    bool smallDigits = false;
    const gfx::StringFormat* format = nullptr;
};

// Whole degrees from start (a multiple of 10) up to end, end excluded.
struct CardTicks {
    int64_t start = 0;
    int64_t end = 360;
};

// The ticks a window of visibleRange degrees each side of the heading needs:
// from heading - range and heading + range, each cut toward zero, to the
// tens around them. The range counts at most a full turn, and a heading
// that is not a number as 0, so the card never runs away.
CardTicks cardTicksAround(double heading, double visibleRange);

void drawCompassCard(Canvas& canvas, const CompassCard& card, CardTicks ticks);

}  // namespace zentra
