/*
 * Maps each comparison mode to its text name and back; fromName compares against the output of
 * name, so both directions share one spelling.
 */
#include "app/CompareMode.h"

namespace CompareModes {

QString name(CompareMode mode)
{
    switch (mode) {
    case CompareMode::off:
        return QStringLiteral("off");
    case CompareMode::models:
        return QStringLiteral("models");
    case CompareMode::languages:
        break;
    }
    return QStringLiteral("languages");
}

std::optional<CompareMode> fromName(const QString &text)
{
    for (CompareMode mode : all) {
        if (name(mode) == text)
            return mode;
    }
    return std::nullopt;
}

} // namespace CompareModes
