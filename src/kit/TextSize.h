#pragma once

namespace kit {

// The in-device text size (the device's text size setting) as a number of
// steps from the device's default size, which is 0 and so what every
// environment starts with. The kit only hands it down the tree; the page
// layer names the steps and clamps them to the sizes it knows. A type of its
// own, so that no other number is stored or read as a text size.
class TextSize {
public:
    constexpr TextSize() = default;
    constexpr explicit TextSize(int stepsFromDefault) : m_steps(stepsFromDefault) {}
    constexpr int stepsFromDefault() const { return m_steps; }
    constexpr bool operator==(const TextSize &) const = default;

private:
    int m_steps = 0;
};

} // namespace kit
