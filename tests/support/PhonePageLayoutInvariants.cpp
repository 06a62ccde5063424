/*
 * Walks the placed tree of a laid-out page, picks out nodes by tag and compares their frames,
 * turning every mismatch into a line of text for the failure message. The rules take the root,
 * share no state and can run in any order; small helpers find tagged nodes, gather the frames of
 * drawn glyphs and read the text size from a text's environment. The hero and status row rules
 * report missing nodes as a fault, while the information row and info strip rules find nothing on
 * a page without such rows.
 */
#include "PhonePageLayoutInvariants.h"

#include "PageInvariants.h"

#include "devices/DeviceCatalog.h"
#include "kit/text/TextNode.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Slack for comparing edges that are sums of doubles, so that rounding alone is no fault.
constexpr double kEpsilon = 0.01;
// The least room between the texts of two neighbouring info-strip cells.
constexpr double kCellTextGap = 8;
// The gap the hero keeps between its texts and the buy button.
constexpr double kHeroButtonGap = 8;

using PageInvariants::Path;
using PageInvariants::visit;

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1,%2) %3×%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

bool isGlyphs(const kit::Placed &p)
{
    // An empty frame draws nothing, and counting it would still pull the minimum and maximum edges
    // taken from these frames.
    const QString kind = p.node->kindName();
    return !p.frame.isEmpty() && (kind == QLatin1String("Text") || kind == QLatin1String("Symbol"));
}

// The frames of every text and symbol at or under `p`.
std::vector<QRectF> glyphFrames(const kit::Placed &p)
{
    std::vector<QRectF> frames;
    visit(p, [&frames](const kit::Placed &placed, const Path &) {
        if (isGlyphs(placed))
            frames.push_back(placed.frame);
    });
    return frames;
}

std::vector<const kit::Placed *> tagged(const kit::Placed &root, const QString &tag)
{
    std::vector<const kit::Placed *> found;
    visit(root, [&](const kit::Placed &p, const Path &) {
        if (p.node->hasTag(tag))
            found.push_back(&p);
    });
    return found;
}

// The first match in drawing order, or null. The pointer leads into the tree of `root` and must
// not outlive it.
const kit::Placed *firstTagged(const kit::Placed &root, const QString &tag)
{
    const std::vector<const kit::Placed *> found = tagged(root, tag);
    return found.empty() ? nullptr : found.front();
}

// Whether the page's text size, as the texts at or under `p` have it, is
// above the default.
bool aboveLarge(const kit::Placed &p)
{
    // One text above the default is enough. Texts without an environment are passed over, so a
    // subtree with no usable text counts as not above it.
    bool above = false;
    visit(p, [&above](const kit::Placed &placed, const Path &) {
        if (dynamic_cast<const kit::TextNode *>(placed.node) && placed.node->env)
            above = above || PageEnvironment::iosTextSize(*placed.node->env).value() > IOSTextSize::large;
    });
    return above;
}

bool inInformationRow(const Path &path)
{
    // The loop goes on after a row is found, because a "detail.line" deeper in the path must still
    // overrule it: "info.x" followed by "detail.line" gives false. "info.rowLine" alone does not
    // make a row.
    bool row = false;
    for (const kit::Placed *p : path) {
        const QString &tag = p->node->tag;
        if (p->node->hasTag(QStringLiteral("detail.line")))
            return false; // an open row's lines wrap; they never cut
        if ((tag.startsWith(QLatin1String("info.")) && tag != QLatin1String("info.rowLine"))
            || tag.startsWith(QLatin1String("ipad.item.")))
            row = true;
    }
    return row;
}

} // namespace

namespace PhonePageLayoutInvariants {

QList<DeviceConfiguration> phoneConfigurations()
{
    QList<DeviceConfiguration> configs;
    for (const DeviceModel &model : DeviceCatalog::models()) {
        if (model.family == DeviceFamily::iPhone)
            configs.append({model, DeviceOrientation::portrait, false});
        else if (model.family == DeviceFamily::duo) {
            configs.append({model, DeviceOrientation::portrait, false});
            configs.append({model, DeviceOrientation::portrait, true});
        }
    }
    return configs;
}

QString nameOf(const DeviceConfiguration &config)
{
    // The Duo is listed twice under one model name; the suffix tells the two layouts apart in
    // failure messages.
    return config.model.name + (config.duoOpen ? QStringLiteral(" (open)") : QString());
}

QStringList informationRowsCutAboveLarge(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &p, const Path &path) {
        const auto *text = dynamic_cast<const kit::TextNode *>(p.node);
        // The null tests must come before `truncated` is read. The text size is taken from the cut
        // text itself, not from the page.
        if (!text || !p.text || !p.text->truncated || !inInformationRow(path) || !aboveLarge(p))
            return;
        found.append(QStringLiteral("\"%1\" cut in %2").arg(text->plainText(), describe(p.frame)));
    });
    return found;
}

QStringList heroButtonAwayFromItsFoot(const kit::Placed &root)
{
    const kit::Placed *icon = firstTagged(root, QStringLiteral("heroIcon"));
    const kit::Placed *button = firstTagged(root, QStringLiteral("buyButton"));
    const kit::Placed *name = firstTagged(root, QStringLiteral("heroName"));
    // The subtitle is optional, but without these three there is nothing to measure, and an empty
    // result would pass as a rule that holds.
    if (!icon || !button || !name)
        return {QStringLiteral("no hero icon, name or buy button")};
    double textsBottom = name->frame.bottom();
    if (const kit::Placed *subtitle = firstTagged(root, QStringLiteral("heroSubtitle")))
        textsBottom = std::max(textsBottom, subtitle->frame.bottom());
    // Texts and button that fit beside the icon end with it; taller ones
    // keep the gap and set the foot.
    const bool besideTheIcon = textsBottom + button->frame.height() <= icon->frame.bottom() + kEpsilon;
    // The test for fitting beside the icon leaves the gap out. With the icon ending at 200 and a
    // button 30 high, texts ending at 165 give 195, so the foot is 200; texts ending at 175 give
    // 205, so the foot is 175 + 8 + 30 = 213.
    const double foot = besideTheIcon ? icon->frame.bottom() : textsBottom + kHeroButtonGap + button->frame.height();
    if (std::abs(button->frame.bottom() - foot) <= kEpsilon)
        return {};
    return {QStringLiteral("buy button %1 ends at %2, not at %3 (icon ends at %4, texts at %5)")
                .arg(describe(button->frame))
                .arg(button->frame.bottom())
                .arg(foot)
                .arg(icon->frame.bottom())
                .arg(textsBottom)};
}

QStringList infoStripCellsCrowded(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &row, const Path &) {
        if (row.node->kindName() != QLatin1String("HStack"))
            return;
        // The last cell passed and the divider seen since then. Children that are neither are
        // skipped without clearing these, so a spacer between cells does not matter.
        const kit::Placed *before = nullptr;
        const kit::Placed *divider = nullptr;
        for (const kit::Placed &child : row.children) {
            // The phone's strip and the iPad's info row tag their parts alike.
            const kit::Placed *line = firstTagged(child, QStringLiteral("carousel.divider"));
            if (!line)
                line = firstTagged(child, QStringLiteral("ipad.infoDivider"));
            // Tested before the cell tags, so a child that merely wraps a divider counts as the
            // divider.
            if (line) {
                divider = line;
                continue;
            }
            if (!child.node->hasTag(QStringLiteral("carousel.cell")) && !child.node->hasTag(QStringLiteral("ipad.infoCell")))
                continue;
            if (before) {
                const std::vector<QRectF> left = glyphFrames(*before), right = glyphFrames(child);
                // Starting from infinities, a cell without glyphs leaves the gap infinite and
                // passes the gap check.
                double leftEnd = -std::numeric_limits<double>::infinity(), rightStart = -leftEnd;
                double top = rightStart, bottom = leftEnd;
                for (const QRectF &r : left) {
                    leftEnd = std::max(leftEnd, r.right());
                    top = std::min(top, r.top());
                    bottom = std::max(bottom, r.bottom());
                }
                for (const QRectF &r : right) {
                    rightStart = std::min(rightStart, r.left());
                    top = std::min(top, r.top());
                    bottom = std::max(bottom, r.bottom());
                }
                // Texts ending at 100 and starting at 106 leave 6 and fail; a start at 108 passes.
                // Overlapping texts give a negative gap and fail too.
                if (rightStart - leftEnd < kCellTextGap - kEpsilon)
                    found.append(QStringLiteral("cells %1 and %2: %3 pt between their texts")
                                     .arg(describe(before->frame), describe(child.frame))
                                     .arg(rightStart - leftEnd));
                // A missing divider is a fault at any text size; its height is checked only above
                // the default. For texts from 40 to 90, a divider from 45 to 90 fails.
                if (!divider)
                    found.append(
                        QStringLiteral("no separator between %1 and %2").arg(describe(before->frame), describe(child.frame)));
                else if (aboveLarge(child)
                         && (divider->frame.top() > top + kEpsilon || divider->frame.bottom() < bottom - kEpsilon))
                    found.append(QStringLiteral("separator %1 does not span the texts from %2 to %3")
                                     .arg(describe(divider->frame))
                                     .arg(top)
                                     .arg(bottom));
            }
            before = &child;
            // Cleared so that the next pair needs a divider of its own; one standing before the
            // first cell is dropped here as well.
            divider = nullptr;
        }
    });
    return found;
}

QStringList statusRowUnderTheTopButtons(const kit::Placed &root)
{
    const kit::Placed *row = firstTagged(root, QStringLiteral("statusbar.row"));
    const std::vector<const kit::Placed *> circles = tagged(root, QStringLiteral("topbuttons.circle"));
    if (!row || circles.empty())
        return {QStringLiteral("no status row or top buttons")};
    // The highest button sets the limit. The check above guarantees at least one circle, so this
    // ends up finite.
    double buttonsTop = std::numeric_limits<double>::infinity();
    for (const kit::Placed *circle : circles)
        buttonsTop = std::min(buttonsTop, circle->frame.top());
    QStringList found;
    // Only heights are compared: glyphs reaching below the limit are faults even when they stand
    // to the side of the buttons, while touching it is allowed.
    for (const QRectF &glyphs : glyphFrames(*row))
        if (glyphs.bottom() > buttonsTop + kEpsilon)
            found.append(
                QStringLiteral("status row content %1 reaches into the top buttons at %2").arg(describe(glyphs)).arg(buttonsTop));
    return found;
}

} // namespace PhonePageLayoutInvariants
