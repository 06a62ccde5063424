/*
 * Turns the modifiers and builders of the view language into a tree of nodes. A modifier either
 * puts a new node around the receiver's, or copies that node and changes one input; text style and
 * colours travel as functions stored in environment nodes. Because nodes are shared between views,
 * each is written only while it is being built. Nothing is laid out or painted here, and component
 * and task functions are stored without being called.
 */
#include "kit/View.h"

#include "kit/ComponentNode.h"
#include "kit/input/Accessibility.h"
#include "kit/input/InputNodes.h"
#include "kit/layout/Containers.h"
#include "kit/layout/FrameNodes.h"
#include "kit/paint/EffectNodes.h"
#include "kit/paint/ImageNode.h"
#include "kit/paint/ShapeNode.h"
#include "kit/text/SymbolNode.h"
#include "kit/text/TextNode.h"

namespace kit {
namespace {

// The child is shared, not copied. Each call adds a layer outside the last one, so the order of
// modifiers matters: padding followed by background gives a background around the padding, and the
// reverse leaves the padding outside it.
template <class N, class... Args> View wrap(const View &content, Args &&...args)
{
    auto node = std::make_shared<N>(std::forward<Args>(args)...);
    node->children.push_back(content.node());
    return View(node);
}

// Order and count are kept: an empty view still contributes its EmptyNode, so the items after it
// do not change position.
std::vector<NodePtr> nodesOf(std::vector<View> views)
{
    std::vector<NodePtr> nodes;
    nodes.reserve(views.size());
    for (View &v : views)
        nodes.push_back(v.node());
    return nodes;
}

// Overwrites the node's children, so it must be given a newly made node that no other view holds.
View withChildren(NodePtr node, std::vector<View> items)
{
    node->children = nodesOf(std::move(items));
    return View(std::move(node));
}

// A copy of an interaction node this view already is, so chained handlers
// share one node; the receiver keeps its own.
std::shared_ptr<InteractionNode> interaction(const View &view, View &result)
{
    std::shared_ptr<InteractionNode> node;
    // Only the outermost node is looked at. A tap followed by a cursor shares one node, but with
    // padding between them the cursor gets a second node outside the padding.
    if (auto *existing = dynamic_cast<const InteractionNode *>(view.node().get())) {
        // The copy keeps the handlers and children already set. Setting the same input twice
        // replaces it, so of two onTap calls in a row only the second action remains.
        node = std::make_shared<InteractionNode>(*existing);
    } else {
        node = std::make_shared<InteractionNode>();
        node->children.push_back(view.node());
    }
    // The view and the returned pointer refer to the same node; callers set their one input
    // through the pointer before handing the view out.
    result = View(node);
    return node;
}

// A copy of the view's node with one input changed; the receiver keeps its own.
template <class Change> View withCopy(const View &view, Change change)
{
    // Changing the clone adds no layer to the tree, unlike wrap(). The input stays on this node,
    // and a modifier that wraps it later creates a new node without it.
    NodePtr copy = view.node()->clone();
    change(*copy);
    return View(std::move(copy));
}

} // namespace

// A real node rather than null, since the modifiers dereference the node without checking.
View::View() : m_node(std::make_shared<EmptyNode>()) {}

View View::padding(Insets insets) const
{
    return wrap<PaddingNode>(*this, insets);
}

View View::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const
{
    // A fixed size goes into the ideal slot, without minimum or maximum. A flexible frame with
    // only ideal sizes would give the same limits, so the last argument tells the two apart.
    return wrap<FrameNode>(*this, FlexLimits{std::nullopt, width, std::nullopt}, FlexLimits{std::nullopt, height, std::nullopt},
                           alignment, true);
}

View View::frame(const FlexFrame &f) const
{
    return wrap<FrameNode>(*this, FlexLimits{f.minWidth, f.idealWidth, f.maxWidth},
                           FlexLimits{f.minHeight, f.idealHeight, f.maxHeight}, f.alignment, false);
}

View View::fixedSize(Axis axis) const
{
    return wrap<FixedSizeNode>(*this, axis);
}

View View::layoutPriority(double priority) const
{
    return withCopy(*this, [priority](Node &n) {
        n.layoutPriority = priority;
        // The bit records that a priority was given, which the number alone could not show. zIndex
        // and transition do the same with their own bits.
        n.traitsSet |= Node::PriorityTrait;
    });
}

View View::offset(double x, double y) const
{
    return wrap<OffsetNode>(*this, QPointF(x, y));
}
View View::rotation(double degrees) const
{
    return wrap<RotationNode>(*this, degrees);
}

View View::overlay(View content, Alignment alignment) const
{
    auto node = std::make_shared<LayerNode>(LayerNode::Order::Overlay, alignment);
    // The receiver is the first child and the added content the second, here as well as for
    // background and mask; only the Order value tells the three apart. Code that reads these
    // children relies on that order.
    node->children = {m_node, content.node()};
    return View(node);
}

View View::background(View content, Alignment alignment) const
{
    auto node = std::make_shared<LayerNode>(LayerNode::Order::Background, alignment);
    node->children = {m_node, content.node()};
    return View(node);
}

View View::background(Fill fill) const
{
    // The fill becomes a rectangle view, which selects the overload above with its default centre
    // alignment.
    return background(color(std::move(fill)));
}

View View::zIndex(double z) const
{
    return withCopy(*this, [z](Node &n) {
        n.zIndex = z;
        n.traitsSet |= Node::ZIndexTrait;
    });
}

View View::clipShape(Shape shape) const
{
    return wrap<ClipNode>(*this, shape);
}

View View::mask(View content, Alignment alignment) const
{
    auto node = std::make_shared<LayerNode>(LayerNode::Order::Mask, alignment);
    node->children = {m_node, content.node()};
    return View(node);
}

View View::shadow(QColor color, double radius, double x, double y) const
{
    return wrap<ShadowNode>(*this, color, radius, QPointF(x, y));
}

View View::opacity(double value) const
{
    return wrap<OpacityNode>(*this, value);
}

View View::transition(Transition t) const
{
    return withCopy(*this, [t](Node &n) {
        n.transition = t;
        n.traitsSet |= Node::TransitionTrait;
    });
}

View View::environment(std::function<void(Environment &)> change) const
{
    // The function is kept in the node and runs after this call has returned, so it must own what
    // it uses. That is why the style modifiers below capture their arguments by value.
    return wrap<EnvironmentNode>(*this, std::move(change));
}

View View::font(Font f) const
{
    return environment([f](Environment &e) { e.font = f; });
}
View View::foreground(Fill fill) const
{
    return environment([fill](Environment &e) { e.foreground = fill; });
}
View View::lineLimit(std::optional<int> lines) const
{
    // No value is assigned as well, so passing nullopt lifts a limit inherited from further up.
    return environment([lines](Environment &e) { e.lineLimit = lines; });
}
View View::multilineTextAlignment(HAlign a) const
{
    return environment([a](Environment &e) { e.textAlignment = a; });
}
View View::minimumScaleFactor(double f) const
{
    return environment([f](Environment &e) { e.minimumScaleFactor = f; });
}
View View::lineSpacing(double s) const
{
    return environment([s](Environment &e) { e.lineSpacing = s; });
}
View View::kerning(double k) const
{
    return environment([k](Environment &e) { e.kerning = k; });
}
View View::uppercased() const
{
    return environment([](Environment &e) { e.uppercase = true; });
}
View View::textSelection(bool enabled) const
{
    return environment([enabled](Environment &e) { e.textSelection = enabled; });
}
View View::colorScheme(ColorScheme s) const
{
    return environment([s](Environment &e) { e.colorScheme = s; });
}

View View::tag(const QString &name) const
{
    // On a list, a condition or a component the tag passes to what it stands for.
    return withCopy(*this, [&name](Node &n) { n.addTag(name); });
}

View View::id(const QString &identifier) const
{
    // Capturing by reference is enough, as withCopy runs the change before it returns. A later id
    // replaces an earlier one, so the identifier given by forEach wins over one set inside its
    // build function.
    return withCopy(*this, [&identifier](Node &n) { n.explicitId = identifier; });
}

View View::accessibilityElement(const QString &label) const
{
    return wrap<AccessibilityNode>(*this, label);
}

View View::onTap(std::function<void()> action) const
{
    View result;
    interaction(*this, result)->tap = std::move(action);
    return result;
}

View View::onHover(std::function<void(bool)> action) const
{
    View result;
    interaction(*this, result)->hover = std::move(action);
    return result;
}

View View::cursor(Qt::CursorShape shape) const
{
    View result;
    interaction(*this, result)->cursor = shape;
    return result;
}

View View::pointingHand(bool enabled) const
{
    // False adds nothing and does not reset the cursor: one set earlier on this view stays in
    // force.
    return enabled ? cursor(Qt::PointingHandCursor) : *this;
}

View View::help(const QString &text) const
{
    View result;
    interaction(*this, result)->help = text;
    return result;
}

View View::contentShape(Shape shape) const
{
    View result;
    interaction(*this, result)->contentShape = shape;
    return result;
}

View View::allowsHitTesting(bool allowed) const
{
    View result;
    // Shares the node with the handlers, so turning it off after onTap silences that tap along
    // with the whole subtree.
    interaction(*this, result)->hitTesting = allowed;
    return result;
}

View View::onDrag(std::function<void(DragPhase, QPointF)> action) const
{
    View result;
    interaction(*this, result)->drag = std::move(action);
    return result;
}

View View::onKey(std::function<bool(int)> action) const
{
    View result;
    interaction(*this, result)->key = std::move(action);
    return result;
}

View View::task(const QVariant &key, std::function<void(CancelToken)> work) const
{
    // Always a node of its own, so two tasks in a row both remain, where a repeated handler would
    // be replaced.
    return wrap<TaskNode>(*this, key, std::move(work));
}

View empty()
{
    return View();
}

View vstack(std::vector<View> items)
{
    return vstack(HAlign::Center, std::nullopt, std::move(items));
}
View vstack(double spacing, std::vector<View> items)
{
    return vstack(HAlign::Center, spacing, std::move(items));
}
View vstack(HAlign alignment, std::optional<double> spacing, std::vector<View> items)
{
    // Only a missing spacing falls back to the default; an explicit 0 stays 0. The caller picks
    // the alignment across the stack, while the one along it is fixed to centre.
    return withChildren(std::make_shared<StackNode>(Axis::Vertical, spacing.value_or(kDefaultSpacing), alignment, VAlign::Center),
                        std::move(items));
}

View hstack(std::vector<View> items)
{
    return hstack(VAlign::Center, std::nullopt, std::move(items));
}
View hstack(double spacing, std::vector<View> items)
{
    return hstack(VAlign::Center, spacing, std::move(items));
}
View hstack(VAlign alignment, std::optional<double> spacing, std::vector<View> items)
{
    return withChildren(
        std::make_shared<StackNode>(Axis::Horizontal, spacing.value_or(kDefaultSpacing), HAlign::Center, alignment),
        std::move(items));
}

View zstack(std::vector<View> items)
{
    return zstack(Alignment::center(), std::move(items));
}
View zstack(Alignment alignment, std::vector<View> items)
{
    return withChildren(std::make_shared<ZStackNode>(alignment), std::move(items));
}

View group(std::vector<View> items)
{
    return withChildren(std::make_shared<GroupNode>(), std::move(items));
}

View spacer(std::optional<double> minLength)
{
    return View(std::make_shared<SpacerNode>(minLength.value_or(kDefaultSpacing)));
}

View text(const QString &content)
{
    return text(std::vector<TextRun>{TextRun{content, std::nullopt, std::nullopt}});
}
View text(std::vector<TextRun> runs)
{
    return View(std::make_shared<TextNode>(std::move(runs)));
}

View symbol(const QString &name)
{
    return View(std::make_shared<SymbolNode>(name));
}

View image(const QString &source, ContentMode mode, QColor placeholder)
{
    // The node takes both a source and a picture; this form passes a null picture, and the
    // overload below passes a picture without a source.
    return View(std::make_shared<ImageNode>(source, QImage(), mode, placeholder));
}

View image(const QImage &picture, ContentMode mode)
{
    return View(std::make_shared<ImageNode>(QString(), picture, mode, QColor(Qt::transparent)));
}

View color(Fill f)
{
    // The missing line width makes this a filled shape; stroke() builds the same node type with a
    // width.
    return View(std::make_shared<ShapeNode>(Shape::rectangle(), std::move(f), std::nullopt));
}
View fill(Shape shape, Fill f)
{
    return View(std::make_shared<ShapeNode>(shape, std::move(f), std::nullopt));
}
View stroke(Shape shape, Fill f, double lineWidth)
{
    return View(std::make_shared<ShapeNode>(shape, std::move(f), lineWidth));
}

View when(bool condition, View content)
{
    // When false, the conditional node stays with an empty view inside, so siblings keep their
    // positions.
    return ifElse(condition, std::move(content), View());
}

View ifElse(bool condition, View then, View otherwise)
{
    auto node = std::make_shared<ConditionalNode>(condition);
    // Both views were already built by the caller, but only the chosen one is kept. As either
    // would be child 0, the condition stored in the node is what tells the branches apart.
    node->children = {condition ? then.node() : otherwise.node()};
    return View(node);
}

View component(const QString &name, std::function<View(Context &)> build)
{
    // Only stores the function; the content does not exist until the node calls it with a context.
    return View(std::make_shared<ComponentNode>(name, std::move(build)));
}

View scrollView(Axis axis, View content, ScrollOptions options)
{
    // The margin is part of the content, so it scrolls away with it.
    const View padded = options.contentMargin > 0
                            ? content.padding(axis == Axis::Horizontal ? Edge::Horizontal : Edge::Vertical, options.contentMargin)
                            : content;
    // The options are moved away here, so the margin has to be read before this line. A margin of
    // 0 or less adds no padding node.
    return wrap<ScrollNode>(padded, axis, std::move(options));
}

} // namespace kit
