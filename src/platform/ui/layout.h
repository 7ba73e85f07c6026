#pragma once

// The one place where layout units become pixels. Qt scales these pixels again on a dense screen.

#include <QRect>

struct Size {
    int width, height;
};

struct Place {
    int x, y, width, height;
};

// The largest windows then fit a 1366 × 768 screen, and the narrowest buttons still hold their Chinese captions.
constexpr int pixels_across(int units) {
    return (units * 26 + 50) / 100;
}

constexpr int pixels_down(int units) {
    return (units + 2) / 4;
}

constexpr QSize to_pixels(Size size) {
    return {pixels_across(size.width), pixels_down(size.height)};
}

// A control lower than `least_height` grows about its middle. Edges are rounded, so that neighbours never overlap.
constexpr QRect to_pixels(Place place, int least_height = 0) {
    const int left = pixels_across(place.x), top = pixels_down(place.y);
    const int height = pixels_down(place.y + place.height) - top;
    const int growth = std::max(0, least_height - height);
    return {left, top - growth / 2, pixels_across(place.x + place.width) - left, height + growth};
}
