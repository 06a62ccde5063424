#pragma once

#include "kit/Alignment.h"
#include "kit/Animation.h"
#include "kit/Context.h"
#include "kit/Environment.h"
#include "kit/Fill.h"
#include "kit/Font.h"
#include "kit/ImageProvider.h"
#include "kit/Node.h"
#include "kit/Shape.h"
#include "kit/StateStore.h"
#include "kit/input/CancelToken.h"
#include "kit/input/DragPhase.h"
#include "kit/input/ScrollOptions.h"
#include "kit/layout/FlexFrame.h"
#include "kit/text/TextLayout.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// A value describing a subtree; cheap to copy (shares its node, which never
// changes once built). Every modifier returns a new view and leaves this one
// as it was, so one view may stand in several places and hosts at once.
class View {
public:
    View(); // the empty view: no size, no spacing in stacks
    explicit View(NodePtr node) : m_node(std::move(node)) {}
    const NodePtr &node() const { return m_node; }

    // Layout.
    View padding(double all) const { return padding(Insets::all(all)); }
    View padding(unsigned edges, double length) const { return padding(Insets::edges(edges, length)); }
    View padding(Insets insets) const;
    View frame(std::optional<double> width, std::optional<double> height, Alignment alignment = Alignment::center()) const;
    View frame(const FlexFrame &limits) const;
    View fixedSize() const { return fixedSize(Axis::Horizontal).fixedSize(Axis::Vertical); }
    View fixedSize(Axis axis) const;
    View layoutPriority(double priority) const;
    View offset(double x, double y) const;
    View rotation(double degrees) const;
    View overlay(View content, Alignment alignment = Alignment::center()) const;
    View background(View content, Alignment alignment = Alignment::center()) const;
    View background(Fill fill) const;
    View zIndex(double z) const;

    // Effects.
    View clipped() const { return clipShape(Shape::rectangle()); }
    View clipShape(Shape shape) const;
    View mask(View content, Alignment alignment = Alignment::center()) const;
    View shadow(QColor color, double radius, double x = 0, double y = 0) const;
    View opacity(double value) const;
    View transition(Transition transition) const;

    // Environment (text style, colours, scheme); inherited by the subtree.
    View font(Font font) const;
    View foreground(Fill fill) const;
    View lineLimit(std::optional<int> lines) const;
    View multilineTextAlignment(HAlign alignment) const;
    View minimumScaleFactor(double factor) const;
    View lineSpacing(double spacing) const;
    View kerning(double kerning) const;
    View uppercased() const;
    // Texts below can be selected with the pointer and copied (still renders show no selection).
    View textSelection(bool enabled) const;
    View colorScheme(ColorScheme scheme) const;
    View environment(std::function<void(Environment &)> change) const;

    // Identity and the test hook.
    View tag(const QString &name) const;
    View id(const QString &identifier) const;

    // Accessibility: the subtree becomes one element named `label` that
    // contains the elements inside it.
    View accessibilityElement(const QString &label) const;

    // Interaction.
    View onTap(std::function<void()> action) const;
    View onHover(std::function<void(bool)> action) const;
    View cursor(Qt::CursorShape shape) const;
    View pointingHand(bool enabled) const;
    View help(const QString &text) const;
    View contentShape(Shape shape) const;
    View allowsHitTesting(bool allowed) const;
    View onDrag(std::function<void(DragPhase, QPointF translation)> action) const;
    // Keys (Escape, arrows) sent to the page; return true when handled.
    View onKey(std::function<bool(int key)> action) const;
    // Starts `work` after an evaluation whenever `key` differs from the last
    // one seen at this position; never in still renders.
    View task(const QVariant &key, std::function<void(CancelToken)> work) const;

private:
    NodePtr m_node;
};

// Builders.
View empty();
View vstack(std::vector<View> items);
View vstack(double spacing, std::vector<View> items);
View vstack(HAlign alignment, std::optional<double> spacing, std::vector<View> items);
View hstack(std::vector<View> items);
View hstack(double spacing, std::vector<View> items);
View hstack(VAlign alignment, std::optional<double> spacing, std::vector<View> items);
View zstack(std::vector<View> items);
View zstack(Alignment alignment, std::vector<View> items);
View group(std::vector<View> items);
View spacer(std::optional<double> minLength = std::nullopt);
View text(const QString &content);
View text(std::vector<TextRun> runs);
View symbol(const QString &name);
View image(const QString &source, ContentMode mode, QColor placeholder);
View image(const QImage &image, ContentMode mode);
View color(Fill fill);
View fill(Shape shape, Fill fill);
View stroke(Shape shape, Fill fill, double lineWidth);
View when(bool condition, View content);
View ifElse(bool condition, View then, View otherwise);
View component(const QString &name, std::function<View(Context &)> build);

View scrollView(Axis axis, View content, ScrollOptions options = {});

// A list whose items keep their identity (and state) by identifier.
template <class Container, class IdFn, class BuildFn> View forEach(const Container &items, IdFn idOf, BuildFn build)
{
    std::vector<View> views;
    views.reserve(size_t(items.size()));
    for (const auto &item : items)
        views.push_back(build(item).id(idOf(item)));
    return group(std::move(views));
}

} // namespace kit
