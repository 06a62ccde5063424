#pragma once

// Reading texts out of a laid-out kit tree, for the page, sub-page and Mac
// page tests.

#include "kit/Node.h"
#include "kit/text/TextNode.h"

#include <QString>
#include <QStringList>
#include <functional>

// The texts drawn inside the first node under `root` carrying `tag`, in
// drawing order.
inline QStringList textsTagged(const kit::Placed &root, const QString &tag)
{
    const std::function<const kit::Placed *(const kit::Placed &)> find = [&](const kit::Placed &p) -> const kit::Placed * {
        if (p.node->hasTag(tag))
            return &p;
        for (const kit::Placed &child : p.children)
            if (const kit::Placed *hit = find(child))
                return hit;
        return nullptr;
    };
    QStringList out;
    const std::function<void(const kit::Placed &)> collect = [&](const kit::Placed &p) {
        if (auto *t = dynamic_cast<const kit::TextNode *>(p.node))
            out.append(t->plainText());
        for (const kit::Placed &child : p.children)
            collect(child);
    };
    if (const kit::Placed *hit = find(root))
        collect(*hit);
    return out;
}
