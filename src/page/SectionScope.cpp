/*
 * Ties a column's sections to one evaluation context: attach fetches the state stored under
 * "expanded", and isOpen and toggle hand that same handle to ExpandedItems.
 */
#include "page/SectionScope.h"

#include "kit/Context.h"
#include "page/ExpandedItems.h"

namespace {

constexpr double rowAnimationSeconds = 0.2;

} // namespace

void SectionScope::attach(kit::Context &context)
{
    openUrl = context.env().openUrl;
    expanded = context.state<QSet<QString>>(QStringLiteral("expanded"), QSet<QString>());
}

bool SectionScope::isOpen(const QString &label) const
{
    return ExpandedItems::contains(expanded, label);
}

void SectionScope::toggle(const QString &label) const
{
    ExpandedItems::toggle(expanded, label, rowAnimationSeconds);
}
