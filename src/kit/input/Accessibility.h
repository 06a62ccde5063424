#pragma once

#include "kit/layout/Containers.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace kit {

// Marks its subtree as one accessibility element with a label. The elements
// inside stay reachable as the element's children, so assistive tools can
// name the whole and still step into its parts.
class AccessibilityNode : public SingleChildNode {
public:
    explicit AccessibilityNode(QString label) : m_label(std::move(label)) {}
    QString kindName() const override { return QStringLiteral("Accessibility"); }
    NodePtr clone() const override { return copyNode(*this); }
    const QString &label() const { return m_label; }

private:
    QString m_label;
};

// One element of the accessibility tree: a labelled container made with
// `View::accessibilityElement`, or a text, which describes itself by its text.
struct AccessibleElement {
    enum class Kind { Container, Text };
    Kind kind = Kind::Container;
    QString label;
    // Host coordinates (the root's points), turns of the subtree applied: the
    // bounding box of what is drawn.
    QRectF frame;
    std::vector<AccessibleElement> children;
};

// The accessibility elements of a placed tree, outermost first in drawing
// order. Nodes that are not elements pass their elements up to the nearest
// enclosing element (or to the top level).
std::vector<AccessibleElement> accessibilityTree(const Placed &root);

// The element at `path` (child indices from the top level); null when the
// path leads nowhere in this tree.
const AccessibleElement *elementAt(const std::vector<AccessibleElement> &tree, const std::vector<int> &path);

} // namespace kit
