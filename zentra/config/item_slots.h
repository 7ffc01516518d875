#pragma once
// A run of items (info fields, user messages) that each own one style slot
// and one font slot, consecutive in a display's style and font tables. The
// PFD, ND and EICAS slot tables name their runs with it; loaders and
// painters reach an item's slots only through it.

namespace zentra {

struct ItemSlots {
    int firstStyle;
    int firstFont;
    int count;

    constexpr int style(int item) const { return firstStyle + item; }
    constexpr int font(int item) const { return firstFont + item; }
    // True when the run ends exactly where the given style and font slots
    // start: the tables hold the items with no gap and no overlap.
    constexpr bool endsAt(int nextStyle, int nextFont) const {
        return firstStyle + count == nextStyle && firstFont + count == nextFont;
    }
};

}  // namespace zentra
