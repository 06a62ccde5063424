#pragma once

#include <QString>
#include <array>
#include <optional>

// What the canvas puts side by side: one device, every comparison
// configuration of the current family, or the current configuration once per
// language of the current storefront. Pickers list the cases in this order.
enum class CompareMode { off, models, languages };

namespace CompareModes {

inline constexpr std::array<CompareMode, 3> all{CompareMode::off, CompareMode::models, CompareMode::languages};

// The case name, used wherever the mode is identified by text.
QString name(CompareMode mode);
std::optional<CompareMode> fromName(const QString &name);

} // namespace CompareModes
