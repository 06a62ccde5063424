#include "PhoneRowInvariants.h"

#include "kit/text/TextNode.h"
#include "page/PageEnvironment.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr double kEpsilon = 0.01;
// Caret stops and the layout's own measure of a word may differ by rounding.
constexpr double kMeasureSlack = 0.5;

using PageInvariants::Path;
using PageInvariants::visit;

// Every placed node under `p` (itself included) for which `pick` holds, in drawing order.
std::vector<const kit::Placed *> under(const kit::Placed &p, const std::function<bool(const kit::Placed &)> &pick)
{
    std::vector<const kit::Placed *> found;
    visit(p, [&](const kit::Placed &q, const Path &) {
        if (pick(q))
            found.push_back(&q);
    });
    return found;
}

const kit::TextNode *textOf(const kit::Placed &p)
{
    return p.frame.isEmpty() ? nullptr : dynamic_cast<const kit::TextNode *>(p.node);
}

std::vector<const kit::Placed *> textsUnder(const kit::Placed &p)
{
    return under(p, [](const kit::Placed &q) { return textOf(q) != nullptr; });
}

QString describe(const kit::Placed &p)
{
    const auto *text = textOf(p);
    return QStringLiteral("%1 \"%2\" at (%3,%4) %5×%6")
        .arg(p.node->kindName(), text ? text->plainText() : p.node->tag)
        .arg(p.frame.x(), 0, 'f', 1)
        .arg(p.frame.y(), 0, 'f', 1)
        .arg(p.frame.width(), 0, 'f', 1)
        .arg(p.frame.height(), 0, 'f', 1);
}

bool truncated(const kit::Placed &p)
{
    return p.text && p.text->truncated;
}

IOSTextSize textSizeOf(const kit::TextNode &text)
{
    return text.env ? PageEnvironment::iosTextSize(*text.env) : IOSTextSize();
}

// The point size a text is drawn at: its font's size times the scale it shrank to.
double drawnSize(const kit::Placed &p, const kit::TextNode &text)
{
    return (text.env ? text.env->font.size : 0) * (p.text ? p.text->scale : 1);
}

// --- other-app rows -------------------------------------------------------

const kit::Placed *firstTagged(const kit::Placed &p, const QString &tag)
{
    const auto found = under(p, [&tag](const kit::Placed &q) { return q.node->hasTag(tag); });
    return found.empty() ? nullptr : found.front();
}

// The first word of a name, up to its first white space.
qsizetype firstWordEnd(const QString &text)
{
    const auto space = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    return space - text.begin();
}

void checkOtherAppRow(const kit::Placed &row, QStringList &found)
{
    const kit::Placed *nameFrame = firstTagged(row, QStringLiteral("otherapp.name"));
    const kit::Placed *subtitleFrame = firstTagged(row, QStringLiteral("otherapp.subtitle"));
    const kit::Placed *buttonFrame = firstTagged(row, QStringLiteral("otherapp.button"));
    const std::vector<const kit::Placed *> nameTexts = nameFrame ? textsUnder(*nameFrame) : std::vector<const kit::Placed *>{};
    if (nameTexts.empty())
        return;
    const kit::Placed &name = *nameTexts.front();
    const kit::TextNode &nameText = *textOf(name);
    const kit::SelectableText laid = nameText.selectable(name);
    const QString plain = laid.text;
    if (!laid.lines.empty()) {
        const qsizetype wordEnd = firstWordEnd(plain);
        if (laid.lines.front().end < wordEnd && (truncated(name) || laid.lines.size() > 1))
            found.append(QStringLiteral("first word of the name cut in ") + describe(name));
        if (laid.lines.size() > 1 && textSizeOf(nameText).value() <= IOSTextSize::large)
            found.append(QStringLiteral("name on %1 lines at the text size %2 in ")
                             .arg(laid.lines.size())
                             .arg(textSizeOf(nameText).rawValue())
                         + describe(name));
    }

    const std::vector<const kit::Placed *> subtitles =
        subtitleFrame ? textsUnder(*subtitleFrame) : std::vector<const kit::Placed *>{};
    const bool subtitleCut = !subtitles.empty() && truncated(*subtitles.front());
    const std::vector<const kit::Placed *> labels = buttonFrame ? textsUnder(*buttonFrame) : std::vector<const kit::Placed *>{};
    if (labels.empty() || !(truncated(name) || subtitleCut))
        return;
    // The capsule could still give way when its label may shrink further and
    // the capsule is wider than its least width by more than a cut text can
    // leave unused (a character that did not fit and the blank before it:
    // about one and a half times its point size).
    const kit::Placed &cut = truncated(name) ? name : *subtitles.front();
    const kit::Placed &label = *labels.front();
    const kit::TextNode &labelText = *textOf(label);
    const double minimumScale = labelText.env ? labelText.env->minimumScaleFactor : 1;
    const double scale = label.text ? label.text->scale : 1;
    const double capsule = buttonFrame->frame.width(), labelWidth = label.frame.width();
    const double least = std::max(74.0, capsule - labelWidth + labelWidth * minimumScale / scale);
    if (scale > minimumScale + kEpsilon && capsule - least > 1.5 * drawnSize(cut, *textOf(cut)))
        found.append(QStringLiteral("%1 cut beside a capsule at scale %2, %3 wide: ")
                         .arg(truncated(name) ? QStringLiteral("name") : QStringLiteral("subtitle"))
                         .arg(scale)
                         .arg(capsule)
                     + describe(cut));
}

// --- section titles -------------------------------------------------------

// One laid-out line of a title in page coordinates: its characters and the
// x of each caret stop.
struct TitleLine {
    QString text;
    std::vector<double> xs; // one per character boundary, text.size() + 1 of them
    double top = 0, bottom = 0;
    // The text's last line ends in an ellipsis this wide (about its point size).
    double ellipsis = 0;
    double left() const { return xs.front(); }
    double right() const { return xs.back(); }
};

std::vector<TitleLine> titleLines(const std::vector<const kit::Placed *> &texts)
{
    std::vector<TitleLine> lines;
    for (const kit::Placed *p : texts) {
        const kit::SelectableText laid = textOf(*p)->selectable(*p);
        for (const kit::SelectableLine &line : laid.lines) {
            if (line.stops.empty())
                continue;
            TitleLine out;
            out.text = laid.text.mid(line.start, line.end - line.start);
            for (int i = line.start; i <= line.end; ++i) {
                auto stop =
                    std::find_if(line.stops.begin(), line.stops.end(), [i](const kit::CaretStop &s) { return s.index >= i; });
                out.xs.push_back(p->frame.left() + (stop == line.stops.end() ? line.stops.back().x : stop->x));
            }
            if (p->text && p->text->truncated && &line == &laid.lines.back())
                out.ellipsis = drawnSize(*p, *textOf(*p));
            out.top = p->frame.top() + line.top;
            out.bottom = p->frame.top() + line.bottom;
            lines.push_back(out);
        }
    }
    return lines;
}

// Whether moving the last word of the first line down, or the first word of
// the second line up, would make the longer line shorter and still fit `room`.
// `trailing` is what follows the second line (gap and chevron).
QString unbalanced(const TitleLine &first, const TitleLine &second, double trailing, double room)
{
    const double w1 = first.right() - first.left(), w2 = second.right() - second.left() + trailing;
    const double longest = std::max(w1, w2);
    const qsizetype lastSpace = first.text.lastIndexOf(QLatin1Char(' '));
    if (lastSpace > 0) {
        const double moved = first.right() - first.xs[lastSpace];
        const double down = std::max(first.xs[lastSpace] - first.left(), w2 + moved);
        if (w2 + moved <= room + kMeasureSlack && down < longest - kMeasureSlack)
            return QStringLiteral("moving \"%1\" down gives %2 instead of %3")
                .arg(first.text.mid(lastSpace + 1))
                .arg(down)
                .arg(longest);
    }
    const qsizetype firstSpace = second.text.indexOf(QLatin1Char(' '));
    if (firstSpace > 0) {
        const double moved = second.xs[firstSpace + 1] - second.left();
        const double up = std::max(w1 + moved, w2 - moved);
        if (w1 + moved <= room + kMeasureSlack && up < longest - kMeasureSlack)
            return QStringLiteral("moving \"%1\" up gives %2 instead of %3")
                .arg(second.text.left(firstSpace))
                .arg(up)
                .arg(longest);
    }
    return {};
}

// The phone page tags a title's chevron after its title, the iPad page by kind.
bool isChevron(const kit::Placed &p)
{
    const auto starts = [](const QString &tag) {
        return tag.startsWith(QLatin1String("chevron.")) || tag == QLatin1String("ipad.chevron");
    };
    return starts(p.node->tag) || std::any_of(p.node->outerTags.begin(), p.node->outerTags.end(), starts);
}

// The nearest vertical stack around the title and how far the title stands
// in from it: the title may use the stack's width less that inset on both sides.
double roomOf(const kit::Placed &title, const Path &path)
{
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->node->kindName() == QLatin1String("VStack") && (*it)->frame.width() > title.frame.width() + kEpsilon)
            return (*it)->frame.width() - 2 * (title.frame.left() - (*it)->frame.left());
    return title.frame.width();
}

void checkTitle(const kit::Placed &title, const Path &path, QStringList &found)
{
    const std::vector<const kit::Placed *> texts = textsUnder(title);
    const std::vector<const kit::Placed *> chevrons = under(title, isChevron);
    const std::vector<TitleLine> lines = titleLines(texts);
    if (lines.empty())
        return;
    const TitleLine &last = lines.back();
    double trailing = 0;
    if (!chevrons.empty()) {
        const QRectF chevron = chevrons.front()->frame;
        const double middle = chevron.center().y();
        if (middle < last.top - kEpsilon || middle > last.bottom + kEpsilon || chevron.left() < last.right() - kMeasureSlack
            || chevron.left() > last.right() + last.ellipsis + 8)
            found.append(QStringLiteral("chevron at (%1,%2) not after \"%3\", which ends at (%4, %5–%6), in ")
                             .arg(chevron.left())
                             .arg(middle)
                             .arg(last.text)
                             .arg(last.right())
                             .arg(last.top)
                             .arg(last.bottom)
                         + describe(title));
        trailing = chevron.right() - last.right();
    }
    if (lines.size() == 2) {
        const QString why = unbalanced(lines[0], lines[1], trailing, roomOf(title, path));
        if (!why.isEmpty())
            found.append(QStringLiteral("\"%1 / %2\" unbalanced (%3) in ").arg(lines[0].text, lines[1].text, why)
                         + describe(title));
    }
}

} // namespace

namespace PhoneRowInvariants {

QStringList otherAppNamesGiveWayToThePrice(const kit::Placed &root)
{
    QStringList found;
    for (const kit::Placed *row :
         under(root, [](const kit::Placed &p) { return p.node->hasTag(QStringLiteral("otherapp.row")); }))
        checkOtherAppRow(*row, found);
    return found;
}

QStringList ratingButtonsShrunkOrCut(const kit::Placed &root)
{
    QStringList found;
    // The phone page tags the buttons' row, the iPad page the row's room for them.
    const kit::Placed *buttons = firstTagged(root, QStringLiteral("ratings.buttons"));
    if (!buttons)
        buttons = firstTagged(root, QStringLiteral("ipad.pills"));
    if (!buttons)
        return found;
    const std::vector<const kit::Placed *> pills =
        under(*buttons, [](const kit::Placed &p) { return p.node->hasTag(QStringLiteral("pill")); });
    const bool sideBySide = pills.size() == 2 && std::abs(pills[0]->frame.top() - pills[1]->frame.top()) < kEpsilon;
    const double defaultSize = IOSTextSize().pointSize(IOSTextStyle::headline);
    for (const kit::Placed *pill : pills)
        for (const kit::Placed *label : textsUnder(*pill)) {
            const kit::TextNode &text = *textOf(*label);
            const double drawn = drawnSize(*label, text), full = textSizeOf(text).pointSize(IOSTextStyle::headline);
            if (truncated(*label))
                found.append(QStringLiteral("label cut: ") + describe(*label));
            // Below the default text size the labels are as small as the size asks.
            const double least = std::min(full, defaultSize);
            if (drawn < least - kEpsilon)
                found.append(QStringLiteral("label at %1 pt, below %2 pt: ").arg(drawn).arg(least) + describe(*label));
            else if (sideBySide && drawn < full - kEpsilon)
                found.append(QStringLiteral("label side by side at %1 pt instead of %2 pt: ").arg(drawn).arg(full)
                             + describe(*label));
        }
    return found;
}

QStringList deviceRowItemsPastThePageEdge(const kit::Placed &root)
{
    QStringList found;
    const kit::Placed *row = firstTagged(root, QStringLiteral("deviceRow"));
    if (!row)
        row = firstTagged(root, QStringLiteral("ipad.deviceRow"));
    if (!row)
        row = firstTagged(root, QStringLiteral("mac.deviceRow"));
    if (!row)
        return found;
    for (const kit::Placed *text : textsUnder(*row))
        if (text->frame.right() > root.frame.right() + kEpsilon || text->frame.left() < root.frame.left() - kEpsilon)
            found.append(QStringLiteral("past the page edge at %1: ").arg(root.frame.right()) + describe(*text));
    return found;
}

QStringList sectionTitlesUnbalancedOrChevronAstray(const kit::Placed &root)
{
    QStringList found;
    std::vector<const kit::Placed *> seen;
    visit(root, [&](const kit::Placed &p, const Path &path) {
        // A title is the node tagged as one, or the stack that holds a
        // chevron and the title's text.
        const bool tagged = p.node->hasTag(QStringLiteral("sectionTitle")) || p.node->hasTag(QStringLiteral("ipad.title"));
        const bool holdsChevron =
            p.node->kindName() == QLatin1String("HStack")
            && std::any_of(p.children.begin(), p.children.end(), [](const kit::Placed &c) { return isChevron(c); });
        if (!tagged && !holdsChevron)
            return;
        if (std::any_of(path.begin(), path.end(),
                        [&seen](const kit::Placed *a) { return std::find(seen.begin(), seen.end(), a) != seen.end(); }))
            return;
        seen.push_back(&p);
        checkTitle(p, path, found);
    });
    return found;
}

} // namespace PhoneRowInvariants
