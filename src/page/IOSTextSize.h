#pragma once

#include "kit/Font.h"

#include <QString>

#include <array>
#include <optional>

// The eleven in-device text styles that index the point-size table.
enum class IOSTextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2,
};

// The in-device text size (the simulated device's content size setting).
// Identified by its raw value, the case name; persisted and given on the
// command line in that form.
class IOSTextSize {
public:
    enum Case { xSmall, small, medium, large, xLarge, xxLarge, xxxLarge };

    constexpr IOSTextSize() = default; // large, the device's default
    constexpr IOSTextSize(Case c) : m_case(c) {}

    // The case whose raw value equals the text exactly (letter case counts).
    static std::optional<IOSTextSize> fromRawValue(const QString &raw);
    // All seven, smallest first.
    static const std::array<IOSTextSize, 7> &allCases();

    constexpr Case value() const { return m_case; }
    QString rawValue() const;
    // The short menu label; only "L (Standard)" is a program text.
    QString title() const;

    // Table point size of a style at this size.
    double pointSize(IOSTextStyle style) const;
    // The system font of the style's size in the given weight, at that fixed
    // size; headline asked with the regular weight comes out semibold, as on
    // the device.
    kit::Font font(IOSTextStyle style, kit::Weight weight = kit::Weight::Regular) const;

    constexpr bool operator==(const IOSTextSize &) const = default;

private:
    Case m_case = large;
};

size_t qHash(const IOSTextSize &size, size_t seed = 0);
