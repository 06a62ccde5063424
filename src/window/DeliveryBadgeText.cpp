/*
 * Turns a device's media choice into the wording, symbol and colour of its badge. state() reduces
 * the choice to one of four cases, and the other functions work from that case, so text and
 * appearance cannot disagree.
 */
#include "window/DeliveryBadgeText.h"
#include "window/WindowColors.h"
#include "window/WindowText.h"

#include "devices/MediaKeys.h"

#include <QCoreApplication>

namespace DeliveryBadgeText {
State state(const std::optional<MediaChoice> &choice)
{
    if (!choice)
        return State::loading;
    switch (choice->status()) {
    case MediaChoice::Status::missing:
        return State::missing;
    case MediaChoice::Status::native:
        return State::native;
    case MediaChoice::Status::fallback:
        // Fallback leaves the switch and is returned below it, which gives the function a result
        // on every path without a default label.
        break;
    }
    return State::fallback;
}

QString countText(qsizetype count)
{
    if (count == 1)
        return wtr("1 Bild");
    return wtr("%1 Bilder").arg(count);
}

QString text(const std::optional<MediaChoice> &choice, bool compact)
{
    const State s = state(choice);
    if (s == State::loading)
        return wtr("Lädt …");
    if (s == State::missing)
        return compact ? wtr("keine Bilder") : wtr("Keine Bilder für dieses Gerät");
    // Loading and missing have returned above, so the choice is set here. A native or fallback
    // status has to come with a pick, as its key is read directly.
    const QString key = choice->pick->key;
    const qsizetype count = choice->screenshots.size();
    const QString shortKey = MediaKeys::shortLabel(key);
    // Native and fallback read alike in the compact form; only symbol and tint tell them apart.
    if (compact)
        return shortKey + QStringLiteral(" · ") + QString::number(count);
    // Passing both values in one arg() call fills the places in a single pass, so a percent sign
    // within the first value is not taken for a place.
    if (s == State::native)
        return wtr("Eigener Satz · %1 · %2").arg(shortKey, countText(count));
    return wtr("Rückfall auf %1 · %2").arg(MediaKeys::label(key), countText(count));
}

QString symbol(State state)
{
    switch (state) {
    case State::loading:
        return QStringLiteral("hourglass");
    case State::missing:
        return QStringLiteral("xmark.circle.fill");
    case State::native:
        return QStringLiteral("checkmark.circle.fill");
    case State::fallback:
        break;
    }
    return QStringLiteral("arrow.uturn.down.circle.fill");
}

QColor tint(State state, QColor secondary)
{
    // The window's signal red, green and orange.
    switch (state) {
    case State::loading:
        return secondary;
    case State::missing:
        return WindowColors::red;
    case State::native:
        return WindowColors::green;
    case State::fallback:
        break;
    }
    return WindowColors::orange;
}

QString helpText()
{
    return wtr("Herkunft im Inspektor zeigen");
}

} // namespace DeliveryBadgeText
