/*
 * Derives the two title parts from the optional selection and joins them for the title bar.
 */
#include "window/WindowTitle.h"

#include <QCoreApplication>

namespace WindowTitle {

QString title(const std::optional<AppRef> &selected)
{
    return selected ? selected->name : QCoreApplication::translate("Window", "Vitrolan");
}

QString subtitle(const std::optional<AppRef> &selected)
{
    return selected && selected->developer ? *selected->developer : QString();
}

QString caption(const std::optional<AppRef> &selected)
{
    // Testing the text covers both a missing developer and an empty one: either gives the title
    // without a dash.
    const QString sub = subtitle(selected);
    return sub.isEmpty() ? title(selected) : title(selected) + QStringLiteral(" – ") + sub;
}

} // namespace WindowTitle
