#pragma once

namespace kit {

// Weights as in the font files (100 thin .. 900 black).
enum class Weight {
    UltraLight = 200,
    Thin = 100,
    Light = 300,
    Regular = 400,
    Medium = 500,
    Semibold = 600,
    Bold = 700,
    Heavy = 800,
    Black = 900
};

// The system text font of a size (points) and weight; Inter stands in for it.
struct Font {
    double size = 17;
    Weight weight = Weight::Regular;

    static Font system(double size, Weight weight = Weight::Regular) { return {size, weight}; }
    Font weighted(Weight w) const { return {size, w}; }
    Font scaled(double factor) const { return {size * factor, weight}; }
    friend bool operator==(const Font &a, const Font &b) { return a.size == b.size && a.weight == b.weight; }
};

} // namespace kit
