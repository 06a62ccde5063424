#pragma once

#include "devices/MediaChoice.h"

#include <QColor>
#include <QString>
#include <optional>

// What the small capsule under a device tile says about the screenshots the
// store delivers for that device: still loading, the developer's own set,
// a fallback to another device class's set, or nothing at all.
namespace DeliveryBadgeText {

enum class State { loading, missing, native, fallback };

// Loading without a choice; otherwise the choice's status.
State state(const std::optional<MediaChoice> &choice);

// The line shown; the compact form fits a comparison's narrow columns. Looked
// up in the interface language at every call.
QString text(const std::optional<MediaChoice> &choice, bool compact);
// "1 Bild", "%1 Bilder" (also for none).
QString countText(qsizetype count);

// The state's symbol name and tint (`secondary` is the window's own
// secondary text colour, used while loading).
QString symbol(State state);
QColor tint(State state, QColor secondary);

// The tooltip of every badge.
QString helpText();

} // namespace DeliveryBadgeText
