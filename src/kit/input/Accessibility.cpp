#include "kit/input/Accessibility.h"

#include "kit/text/TextNode.h"

#include <QTransform>

namespace kit {
namespace {

// `toHost` maps the placed frames of this subtree to host coordinates: frames
// below a turn stay untransformed in the layout, as they are for painting.
void collect(const Placed &placed, const QTransform &toHost, std::vector<AccessibleElement> &out)
{
    const Node &node = *placed.node;
    QTransform below = toHost;
    if (auto t = node.transform(placed))
        below = *t * toHost;
    const QRectF frame = toHost.mapRect(placed.frame);

    if (auto *text = dynamic_cast<const TextNode *>(&node)) {
        out.push_back({AccessibleElement::Kind::Text, text->plainText(), frame, {}});
        return;
    }
    std::vector<AccessibleElement> *into = &out;
    if (auto *element = dynamic_cast<const AccessibilityNode *>(&node)) {
        out.push_back({AccessibleElement::Kind::Container, element->label(), frame, {}});
        into = &out.back().children;
    }
    const std::vector<const Placed *> order = drawingOrder(placed);
    for (const Placed *child : order) {
        // Children that hit testing skips (mask views) only shape pixels; they
        // show no content of their own.
        if (node.hitsChild(size_t(child - placed.children.data())))
            collect(*child, below, *into);
    }
}

} // namespace

std::vector<AccessibleElement> accessibilityTree(const Placed &root)
{
    std::vector<AccessibleElement> out;
    if (root.node)
        collect(root, QTransform(), out);
    return out;
}

const AccessibleElement *elementAt(const std::vector<AccessibleElement> &tree, const std::vector<int> &path)
{
    const std::vector<AccessibleElement> *level = &tree;
    const AccessibleElement *found = nullptr;
    for (int index : path) {
        if (index < 0 || size_t(index) >= level->size())
            return nullptr;
        found = &(*level)[size_t(index)];
        level = &found->children;
    }
    return found;
}

} // namespace kit
