// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace glyphora {

// All places and sizes of the window are in twips (1/1440 inch). They are converted to
// device-independent pixels once, where the controls are placed, so that Qt's high-DPI
// scaling keeps the proportions on any screen.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline constexpr int kInnerWidth = 6240;
// The outer height includes the title bar and the border.
inline constexpr int kOuterHeightClosed = 3450;
inline constexpr int kOuterHeightOpen = 5085;
// Title bar and border together as the outer heights were laid out for them, and as
// assumed until the window manager or the compositor reports the real ones. A taller frame would
// cut the lowest controls, so the inner area never gets smaller than an outer height less this.
inline constexpr int kDesignedFrameHeight = 450;

struct ControlDesign {
    const char* name;
    int left;  // from the left of the inner area
    int top;   // from the top of the inner area
    int width;
    int height;
    const char* caption;
};

// The controls of the window in tab order, measured from the top left of the inner area. Each
// row is made as the kind of its member of `Controls`, which lists them in the same order
// under the names of their roles. The short names here are the controls' object names, by
// which the tests find them from outside.
inline constexpr std::array kControls{
    ControlDesign{"Label1_txtS", -30, 120, 1245, 255, "Simb ( Asc() ):"},
    ControlDesign{"txtS", 1260, 90, 2625, 285, ""},
    ControlDesign{"Label1_txtN", -30, 480, 1245, 255, "Code ( Chr() ):"},
    ControlDesign{"txtN", 1260, 450, 2625, 285, ""},
    ControlDesign{"K01", 4080, 90, 1725, 315, "Conversion"},
    ControlDesign{"Chk1", 4080, 540, 1035, 195, "Add prefix"},
    ControlDesign{"Ver01", 5190, 600, 945, 165, "#err"},
    ControlDesign{"L1", 60, 810, 6105, 1800, ""},
    ControlDesign{"Chk2", 4470, 2700, 1755, 195, "Show descriptions"},
    ControlDesign{"Descrc", 60, 2760, 1545, 195, "Description:"},
    ControlDesign{"Descr", 60, 2970, 6105, 1545, ""},
};

// Every size is a whole number of pixels, so the conversion loses nothing.
constexpr bool WholePixels() {
    const auto whole = [](int twips) { return twips % kTwipsPerPixel == 0; };
    for (const ControlDesign& c : kControls) {
        if (!whole(c.left) || !whole(c.top) || !whole(c.width) || !whole(c.height)) {
            return false;
        }
    }
    return whole(kInnerWidth) && whole(kOuterHeightClosed) && whole(kOuterHeightOpen) &&
           whole(kDesignedFrameHeight);
}
static_assert(WholePixels());

}  // namespace glyphora
